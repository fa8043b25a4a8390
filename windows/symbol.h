#pragma once

#include <QIcon>

// The program's icon, made once and shared by every window.
const QIcon& Programmsymbol();

// An installed game shows the icon of the desktop's icon theme, its own where the theme has
// none.
void SymbolAusDemThema();
