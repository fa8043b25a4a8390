/*
 * Builds the icon once, on first use, from the pixel tables built into the program;
 * SymbolAusDemThema may later swap that shared QIcon for the theme's.
 */
#include "symbol.h"

#include "symbol/symbolbilder.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

static QIcon Eingebaut()
{
    QIcon symbol;
    for (const Symbolbild& bild : Symbolbilder)
        symbol.addPixmap(
            QPixmap::fromImage(QImage(bild.bildpunkte, bild.breite, bild.hoehe, bild.breite * 4,
                                      QImage::Format_ARGB32_Premultiplied)));
    return symbol;
}

static QIcon& Symbol()
{
    static QIcon symbol = Eingebaut();
    return symbol;
}

const QIcon& Programmsymbol()
{
    return Symbol();
}

void SymbolAusDemThema()
{
    // Where the theme lacks this id, fromTheme returns the built-in icon.
    Symbol() = QIcon::fromTheme(QStringLiteral(LEXIVOR_ID), Symbol());
    QApplication::setWindowIcon(Symbol());
}
