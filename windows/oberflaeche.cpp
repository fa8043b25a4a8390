#include "oberflaeche.h"

#include "files/dienste.h"
#include "files/programmverzeichnis.h"
#include "gestaltung.h"
#include "kontrast.h"
#include "symbol.h"

#include <QApplication>
#include <QFont>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>

namespace {

// A picture of the style made only when it is shown.
class SpaeteresSymbol : public QIconEngine {
public:
    SpaeteresSymbol(const QStyle* stil, QStyle::StandardPixmap art)
        : stil_(stil)
        , art_(art)
    {
    }

    void paint(QPainter* maler, const QRect& rechteck, QIcon::Mode modus,
               QIcon::State zustand) override
    {
        symbol().paint(maler, rechteck, Qt::AlignCenter, modus, zustand);
    }
    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        return symbol().pixmap(groesse, modus, zustand);
    }
    QSize actualSize(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        return symbol().actualSize(groesse, modus, zustand);
    }
    QIconEngine* clone() const override { return new SpaeteresSymbol(stil_, art_); }

private:
    const QIcon& symbol()
    {
        if (!geladen_) {
            symbol_ = stil_->standardIcon(art_);
            geladen_ = true;
        }
        return symbol_;
    }

    const QStyle* stil_;
    QStyle::StandardPixmap art_;
    QIcon symbol_;
    bool geladen_ = false;
};

// The style of the platform, but for the arrow a menu bar shows when it is too narrow for
// its menus: every menu bar asks for that picture when it is made, and loading it loads all
// of Qt's image plugins, a good part of the program's start. The game's menus always fit; the
// arrow is made when it is shown, should it ever be.
class Spielstil : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap art, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        if (art == SP_ToolBarHorizontalExtensionButton || art == SP_ToolBarVerticalExtensionButton)
            return QIcon(new SpaeteresSymbol(baseStyle(), art));
        return QProxyStyle::standardIcon(art, option, widget);
    }

    // An entry is chosen by a double-click or Enter on every desktop, never by a single click.
    int styleHint(StyleHint hinweis, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* antwort) const override
    {
        if (hinweis == SH_ItemView_ActivateItemOnSingleClick)
            return 0;
        return QProxyStyle::styleHint(hinweis, option, widget, antwort);
    }

    // The focus is a solid frame, wide and dark enough to be found at a glance: on buttons,
    // check boxes and the current entry of a list.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* maler,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect) {
            fokusrahmen(option, maler, option->rect);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, maler, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* maler,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, maler, widget);
        if (element == CE_PushButton && (option->state & State_HasFocus))
            fokusrahmen(option, maler, option->rect.adjusted(1, 1, -1, -1));
    }

private:
    static void fokusrahmen(const QStyleOption* option, QPainter* maler, const QRect& rahmen)
    {
        maler->save();
        maler->setRenderHint(QPainter::Antialiasing, false);
        maler->setPen(Qt::NoPen);
        maler->setBrush(Fokusfarbe(option->palette));
        QRegion ring(rahmen);
        ring -= QRegion(rahmen.adjusted(Fokusbreite, Fokusbreite, -Fokusbreite, -Fokusbreite));
        maler->setClipRegion(ring);
        maler->drawRect(rahmen);
        maler->restore();
    }
};

} // namespace

void AnwendungBenennen()
{
    QCoreApplication::setApplicationName(QStringLiteral("Lexivor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LEXIVOR_VERSION));
    // Wayland matches the window to its desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(LEXIVOR_ID));
}

void DeutschEinrichten(QCoreApplication& anwendung)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* uebersetzung = new QTranslator(&anwendung);
    if (uebersetzung->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(uebersetzung);
}

void OberflaecheEinrichten(QApplication& anwendung)
{
    QApplication::setStyle(new Spielstil);
    QPalette palette = QApplication::palette();
    KontrastEinrichten(palette);
    QApplication::setPalette(palette);
    // Free fonts close in width and weight to the game's own, for systems without them.
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("Arial Black"), QStringLiteral("Open Sans Extrabold"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QApplication::setFont(Schrift(QStringLiteral("MS Sans Serif"), 8.25));

    DeutschEinrichten(anwendung);
    AnwendungBenennen();
    // Windows without an icon of their own show the program's.
    QApplication::setWindowIcon(Programmsymbol());
    // Windows hand over to each other: between a close and the next show none is visible.
    QApplication::setQuitOnLastWindowClosed(false);
}

QString SpielordnerEinrichten(Meldungsdienst& meldung, Dateiprobleme* probleme)
{
    const QString warnung = Programmordnerwarnung(QCoreApplication::applicationDirPath());
    if (!warnung.isEmpty())
        meldung.warnen(warnung);
    const Programmort ort = SystemProgrammort();
    if (!ort.fehler.isEmpty()) {
        meldung.warnen(ort.fehler);
        return {};
    }
    Dateiprobleme eigene(meldung);
    SpielordnerPruefen(ort, probleme ? *probleme : eigene);
    if (ort.installiert)
        SymbolAusDemThema();
    return ort.verzeichnis;
}
