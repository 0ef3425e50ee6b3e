#include "SheetGeometry.h"

#include "page/ObjectTree.h"
#include "page/Units.h"

#include <algorithm>

namespace {
std::optional<double> commaNumber(const QString& text) {
    bool ok = false;
    const double v = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}
} // namespace

std::optional<QSizeF> sizeInCaption(const QString& caption) {
    const qsizetype open = caption.indexOf(QLatin1Char('('));
    const qsizetype x = caption.indexOf(QLatin1Char('x'), open + 1);
    const qsizetype close = caption.indexOf(QLatin1Char(')'), x + 1);
    if (open < 0 || x < 0 || close < 0)
        return std::nullopt;
    const auto w = commaNumber(caption.mid(open + 1, x - open - 1));
    const auto h = commaNumber(caption.mid(x + 1, close - x - 1));
    if (!w || !h)
        return std::nullopt;
    return QSizeF(*w, *h);
}

QSize sheetPixels(QSizeF cm, int pixelsPerCm) {
    return QSize(CmToPx(cm.width(), pixelsPerCm), CmToPx(cm.height(), pixelsPerCm));
}

SubtreeBox objectsBox(const TObjectTree& tree, QSize sheet) {
    const SubtreeBox box = SubtreeBounds(tree.root(), sheet);
    // No object below the project node leaves the starting box turned inside out.
    if (box.right < box.left || box.bottom < box.top)
        return {0, 0, sheet.width(), sheet.height()};
    return box;
}

QMargins objectMargins(const SubtreeBox& box, QSize sheet) {
    return QMargins(box.left, box.top, sheet.width() - box.right, sheet.height() - box.bottom);
}

SheetFit fitSheetToObjects(const SubtreeBox& box, const QMargins& m) {
    return {QPoint(m.left() - box.left, m.top() - box.top),
            QSize(box.right - box.left + m.left() + m.right(), box.bottom - box.top + m.top() + m.bottom())};
}
