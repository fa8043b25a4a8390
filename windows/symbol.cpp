#include "symbol.h"

#include <QApplication>

static QIcon Eingebaut()
{
    Q_INIT_RESOURCE(symbol); // the picture is compiled into this library
    return QIcon(QStringLiteral(":/lexivor.png"));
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
    Symbol() = QIcon::fromTheme(QStringLiteral(LEXIVOR_ID), Symbol());
    QApplication::setWindowIcon(Symbol());
}
