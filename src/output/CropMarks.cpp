#include "CropMarks.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QSet>
#include <QTransform>
#include <algorithm>

namespace {
constexpr double Gap = 1 * PointsPerMm;    // between the bleed and a mark
constexpr double Length = 5 * PointsPerMm; // of a mark
constexpr double Hairline = 0.25;

// The edge positions of the copies, each once, in order (ignoring differences
// far below a printer's dot).
QList<double> edgeLines(QList<double> values) {
    std::sort(values.begin(), values.end());
    QList<double> lines;
    for (double v : values)
        if (lines.isEmpty() || v - lines.last() > 0.01)
            lines << v;
    return lines;
}
} // namespace

double cropMarksReach(double bleed) {
    return bleed + Gap + Length + 1 * PointsPerMm;
}

void paintCropMarks(QPainter& painter, const QTransform& pointsToDevice, const QList<QRectF>& trims,
                    double bleed) {
    if (trims.isEmpty())
        return;
    QRectF block;
    QList<double> xs, ys;
    for (const QRectF& t : trims) {
        block = block.isNull() ? t : block.united(t);
        xs << t.left() << t.right();
        ys << t.top() << t.bottom();
    }
    const double from = bleed + Gap;
    const double to = from + Length;
    painter.save();
    painter.setTransform(pointsToDevice);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor::fromCmykF(1, 1, 1, 1), Hairline, Qt::SolidLine, Qt::FlatCap));
    for (double x : edgeLines(xs)) {
        painter.drawLine(QPointF(x, block.top() - from), QPointF(x, block.top() - to));
        painter.drawLine(QPointF(x, block.bottom() + from), QPointF(x, block.bottom() + to));
    }
    for (double y : edgeLines(ys)) {
        painter.drawLine(QPointF(block.left() - from, y), QPointF(block.left() - to, y));
        painter.drawLine(QPointF(block.right() + from, y), QPointF(block.right() + to, y));
    }
    painter.restore();
}
