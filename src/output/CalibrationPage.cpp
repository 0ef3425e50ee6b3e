/*
 * Works out a frame of whole centimetres inside the printable area, then paints it with marks,
 * numbers and a note for the ruler. The painting takes its frame from calibrationFrameCm and turns
 * centimetres into device units with a separate factor for each axis. A page too small for a frame
 * stays blank.
 */
#include "CalibrationPage.h"

#include <QFont>
#include <QPainter>
#include <cmath>

QRect calibrationFrameCm(const PageGeometry& page) {
    // A page whose dots fall a hair short of a whole centimetre (A4 at 1200 dots
    // per inch is 20.998 cm wide) still counts that centimetre.
    const int right = static_cast<int>(std::floor(page.widthCm() + 0.01)) - 1;
    const int bottom = static_cast<int>(std::floor(page.heightCm() + 0.01)) - 1;
    // Under about 3 cm either way the frame would have no extent; the null rectangle makes
    // paintCalibrationPage draw nothing.
    if (right <= 1 || bottom <= 1)
        return {};
    // Built from two corner points, the rectangle returns right() and bottom() exactly as given:
    // 20 for an A4 width of 20.998 cm.
    return QRect(QPoint(1, 1), QPoint(right, bottom));
}

void paintCalibrationPage(QPainter& painter, const PageGeometry& page) {
    const QRect frame = calibrationFrameCm(page);
    if (frame.isNull())
        return;
    const double cx = page.unitsPerCmX;
    const double cy = page.unitsPerCmY;
    auto at = [&](double xCm, double yCm) { return QPointF(xCm * cx, yCm * cy); };

    painter.save();
    QPen pen(Qt::black);
    pen.setWidthF(0.02 * cx); // 0.2 mm
    // Qt's default square cap would lengthen each mark by half the pen's width.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(at(frame.left(), frame.top()), at(frame.right(), frame.bottom())));

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, static_cast<int>(0.3 * cy)));
    painter.setFont(font);
    // Marks point inward from each side: 3 mm, 6 mm at every fifth centimetre.
    auto mark = [](int cm) { return cm % 5 == 0 ? 0.6 : 0.3; };
    // Numbers count from the printable area's corner, so mark 5 lies 4 cm from the frame's left
    // side.
    for (int x = frame.left(); x <= frame.right(); ++x) {
        painter.drawLine(at(x, frame.top()), at(x, frame.top() + mark(x)));
        painter.drawLine(at(x, frame.bottom()), at(x, frame.bottom() - mark(x)));
        if (x % 5 == 0)
            painter.drawText(at(x + 0.05, frame.top() + 0.95), QString::number(x));
    }
    for (int y = frame.top(); y <= frame.bottom(); ++y) {
        painter.drawLine(at(frame.left(), y), at(frame.left() + mark(y), y));
        painter.drawLine(at(frame.right(), y), at(frame.right() - mark(y), y));
        // The label starts 0.7 cm in, clear of the 0.6 cm mark.
        if (y % 5 == 0)
            painter.drawText(at(frame.left() + 0.7, y + 0.1), QString::number(y));
    }
    const QRectF note(at(frame.left() + 2, frame.top() + 2), at(frame.right() - 2, frame.top() + 5));
    painter.drawText(note, Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("Калибровочная страница. Отметки стоят через 1 см от угла печатной "
                                    "области. Измерьте линейкой, где легли отметки, и задайте смещения "
                                    "(мм) и масштаб (%) принтера на панели печати."));
    painter.restore();
}
