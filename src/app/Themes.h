#pragma once

#include <QImage>

// The backdrop picture of a theme: 89 "Modern Blue", 91 "Modern Gray"; other
// themes have none (a null image). Drawn once and kept.
QImage themeBackdrop(int theme);
