#pragma once

#include <QIcon>

// The program's icon, made once and shared by every window.
const QIcon& Programmsymbol();
