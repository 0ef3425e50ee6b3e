#include "CropMarks.h"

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

QByteArray cropMarksContent(const QList<QRectF>& trims, double bleed, double pageHeight) {
    if (trims.isEmpty())
        return {};
    QRectF block;
    QList<double> xs, ys;
    for (const QRectF& t : trims) {
        block = block.isNull() ? t : block.united(t);
        xs << t.left() << t.right();
        ys << t.top() << t.bottom();
    }
    const double from = bleed + Gap;
    const double to = from + Length;
    const auto number = [](double v) { return QByteArray::number(v, 'f', 4); };
    QByteArray ops = "q\n/DeviceCMYK CS 1 1 1 1 SC\n" + number(Hairline) + " w 0 J [] 0 d\n";
    // From the top-left points of the page to PDF's own, y upwards.
    const auto line = [&](QPointF a, QPointF b) {
        ops += number(a.x()) + ' ' + number(pageHeight - a.y()) + " m " + number(b.x()) + ' ' +
               number(pageHeight - b.y()) + " l S\n";
    };
    for (double x : edgeLines(xs)) {
        line(QPointF(x, block.top() - from), QPointF(x, block.top() - to));
        line(QPointF(x, block.bottom() + from), QPointF(x, block.bottom() + to));
    }
    for (double y : edgeLines(ys)) {
        line(QPointF(block.left() - from, y), QPointF(block.left() - to, y));
        line(QPointF(block.right() + from, y), QPointF(block.right() + to, y));
    }
    return ops + "Q\n";
}
