#pragma once

#include "ShellCodes.h"

#include <QImage>

// The backdrop picture of a theme: "Modern Blue" and "Modern Gray" have one;
// "Standard" has none (a null image). Drawn once and kept.
QImage themeBackdrop(WindowCode theme);
