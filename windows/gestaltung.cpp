#include "gestaltung.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QWidget>

QFont Schrift(const QString& familie, double punkte, bool fett)
{
    QFont schrift(familie);
    schrift.setPointSizeF(punkte);
    schrift.setWeight(fett ? QFont::Bold : QFont::Normal);
    return schrift;
}

QFont ComicSans(double punkte, bool fett)
{
    return Schrift(QStringLiteral("Comic Sans MS"), punkte, fett);
}

void Zentrieren(QWidget* fenster)
{
    QScreen* bildschirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    if (!bildschirm)
        return;
    QRect rahmen = fenster->frameGeometry();
    rahmen.moveCenter(bildschirm->availableGeometry().center());
    fenster->move(rahmen.topLeft());
}

Textlabel::Textlabel(QWidget* eltern, const QString& name, const QString& text, QRect platz,
                     Ausrichtung ausrichtung)
    : QLabel(eltern)
    , ausrichtung_(ausrichtung)
    , mitte_(platz.center().x())
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAlignment((ausrichtung == Ausrichtung::Mitte ? Qt::AlignHCenter : Qt::AlignLeft) |
                 Qt::AlignTop);
    setGeometry(platz);
    setzeText(text);
}

void Textlabel::setzeText(const QString& text)
{
    setText(text);
    anpassen();
}

void Textlabel::anpassen()
{
    const QSize groesse = sizeHint();
    const int links = ausrichtung_ == Ausrichtung::Mitte ? mitte_ - groesse.width() / 2 : x();
    setGeometry(links, y(), groesse.width(), groesse.height());
}

Festlabel::Festlabel(QWidget* eltern, const QString& name, const QString& text, QRect platz)
    : QLabel(text, eltern)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setGeometry(platz);
}

void Festlabel::paintEvent(QPaintEvent* ereignis)
{
    if (text().contains(u'\n') ||
        fontMetrics().horizontalAdvance(text()) <= contentsRect().width()) {
        setToolTip({});
        QLabel::paintEvent(ereignis);
        return;
    }
    setToolTip(text());
    QPainter maler(this);
    const QString gekuerzt =
        fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
    style()->drawItemText(&maler, contentsRect(), int(alignment()), palette(), isEnabled(),
                          gekuerzt, foregroundRole());
}
