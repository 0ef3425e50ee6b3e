/*
 * Paints the backdrop pictures of the themes and hands them out by theme code. Both are drawn at
 * the first call, whichever theme is asked for, and later calls share the same pixels.
 */
#include "Themes.h"

#include <QLinearGradient>
#include <QPainter>

namespace {
// A soft vertical gradient with a faint diagonal weave on top.
QImage drawBackdrop(QColor top, QColor bottom, QColor weave) {
    QImage img(256, 256, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, img.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(img.rect(), g);
    p.setPen(QPen(weave, 1));
    // Starting one height left of the picture lets the slanted lines reach its lower left corner:
    // x runs from -256 to 248, and the first line ends at (0, 256).
    for (int x = -img.height(); x < img.width(); x += 8) {
        p.drawLine(x, 0, x + img.height(), img.height());
        p.drawLine(x + img.height(), 0, x, img.height());
    }
    return img;
}
} // namespace

QImage themeBackdrop(WindowCode theme) {
    static const QImage blue =
        drawBackdrop(QColor(214, 229, 248), QColor(150, 184, 228), QColor(255, 255, 255, 40));
    static const QImage gray =
        drawBackdrop(QColor(236, 236, 236), QColor(178, 180, 184), QColor(255, 255, 255, 45));
    if (theme == WindowCode::ThemeModernBlue)
        return blue;
    if (theme == WindowCode::ThemeModernGray)
        return gray;
    return {}; // the standard theme has no backdrop
}
