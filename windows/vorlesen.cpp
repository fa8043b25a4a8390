#include "vorlesen.h"

#include <QAccessible>
#include <QAccessibleWidget>

QString Buchstabiert(const QString& SuchWort)
{
    QStringList teile;
    int unbekannt = 0;
    for (const QChar c : SuchWort) {
        if (c == u'*') {
            teile.append(QStringLiteral("unbekannt"));
            ++unbekannt;
        } else if (c == u' ') {
            teile.append(QStringLiteral("Leerzeichen"));
        } else if (c == u'-') {
            teile.append(QStringLiteral("Bindestrich"));
        } else {
            teile.append(c.toUpper());
        }
    }
    if (teile.isEmpty())
        return {};
    const QString anzahl = unbekannt == 1
                               ? QStringLiteral("1 Buchstabe unbekannt")
                               : QStringLiteral("%1 Buchstaben unbekannt").arg(unbekannt);
    return teile.join(QStringLiteral(", ")) + QStringLiteral(". ") + anzahl;
}

Ansage::Ansage(QWidget* fenster)
    : QLabel(fenster)
{
    setObjectName(QStringLiteral("ansage"));
    setTextFormat(Qt::PlainText);
    // Nothing of it is seen; it is there for the screen reader alone.
    setGeometry(0, 0, 0, 0);
}

void Ansage::sagen(const QString& text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent ereignis(window(), text);
    QAccessible::updateAccessibility(&ereignis);
#else
    // The same text twice in a row is news twice.
    clear();
    setText(text);
#endif
}

namespace {

class LeisesLabel : public QAccessibleWidget {
public:
    explicit LeisesLabel(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }
    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Name)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(art);
    }
};

constexpr char Leise[] = "lexivorLeise";

QAccessibleInterface* LeiseFabrik(const QString&, QObject* objekt)
{
    auto* label = qobject_cast<QLabel*>(objekt);
    if (label && label->property(Leise).toBool())
        return new LeisesLabel(label);
    return nullptr;
}

} // namespace

void LeiseBeschriften(QLabel* label)
{
    static const bool eingerichtet = [] {
        QAccessible::installFactory(LeiseFabrik);
        return true;
    }();
    Q_UNUSED(eingerichtet);
    label->setProperty(Leise, true);
    // A label with a name of its own tells no change of its text; the interface above still
    // reads the text as the name.
    label->setAccessibleName(label->objectName());
    // An interface made for the label before it was marked is made anew.
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(label);
    if (zugang && !dynamic_cast<LeisesLabel*>(zugang))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(zugang));
}
