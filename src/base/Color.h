#pragma once

#include <QColor>
#include <cstdint>

// Colours are kept as the 32-bit value 0x00BBGGRR with two special values,
// exactly as they are stored in project files, and turned into QColor only to paint.
using TColor = std::int32_t;

constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clGray = 0x808080;

constexpr TColor rgbToColor(int r, int g, int b) {
    return (b << 16) | (g << 8) | r;
}

// `fallback` stands for clDefault (black for a font, the control's own colour otherwise).
inline QColor toQColor(TColor c, QColor fallback = Qt::black) {
    if (c == clDefault)
        return fallback;
    if (c == clNone)
        return Qt::transparent;
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

inline TColor fromQColor(const QColor& q) {
    return rgbToColor(q.red(), q.green(), q.blue());
}
