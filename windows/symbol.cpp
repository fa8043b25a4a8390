#include "symbol.h"

const QIcon& Programmsymbol()
{
    static const QIcon symbol = [] {
        Q_INIT_RESOURCE(symbol); // the picture is compiled into this library
        return QIcon(QStringLiteral(":/lexivor.png"));
    }();
    return symbol;
}
