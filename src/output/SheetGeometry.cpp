/*
 * Converts typed or captioned sizes to centimetres, centimetres to pixels, and the objects' box to
 * margins or a new sheet size. Text that does not have the expected form yields no value instead
 * of a partial size. The box from objectsBox is what objectMargins measures and fitSheetToObjects
 * closes in on; its right and bottom count as one past the last pixel, so their differences are
 * sizes.
 */
#include "SheetGeometry.h"

#include "page/ObjectTree.h"
#include "page/Units.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {
// Checks only that the text is a number; unlike centimetres(), it sets no range.
std::optional<double> commaNumber(const QString& text) {
    bool ok = false;
    const double v = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

constexpr double MaxSheetCm = 1000.0; // the range of the sheet's size fields

// A typed size's number of centimetres: a comma or a point before the decimals.
std::optional<double> centimetres(QString text) {
    text = text.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(text, &ok);
    // The parser accepts "inf" and "nan", and NaN would pass both range comparisons, hence the
    // finite check.
    if (!ok || !std::isfinite(v) || v <= 0.0 || v > MaxSheetCm)
        return std::nullopt;
    return v;
}
} // namespace

std::optional<QSizeF> parseSheetSize(const QString& text) {
    // The standard sizes write a Latin "x"; a Cyrillic "х" typed by hand is read as well.
    static const QString separators = QStringLiteral("xXхХ");
    qsizetype at = -1;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (separators.contains(text.at(i))) {
            // A second separator makes the text ambiguous, so "21x29x7" is refused.
            if (at >= 0)
                return std::nullopt;
            at = i;
        }
    if (at < 0)
        return std::nullopt;
    const std::optional<double> w = centimetres(text.left(at));
    const std::optional<double> h = centimetres(text.mid(at + 1));
    if (!w || !h)
        return std::nullopt;
    return QSizeF(*w, *h);
}

std::optional<QSizeF> sizeInCaption(const QString& caption) {
    const qsizetype open = caption.indexOf(QLatin1Char('('));
    const qsizetype x = caption.indexOf(QLatin1Char('x'), open + 1);
    const qsizetype close = caption.indexOf(QLatin1Char(')'), x + 1);
    if (open < 0 || x < 0 || close < 0)
        return std::nullopt;
    // In "A4 (21x29,7)" the marks stand at 3, 6 and 11, so the pieces are 2 characters from 4,
    // "21", and 4 characters from 7, "29,7".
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
    // A margin is negative on a side where the box reaches past the sheet.
    return QMargins(box.left, box.top, sheet.width() - box.right, sheet.height() - box.bottom);
}

SheetFit fitSheetToObjects(const SubtreeBox& box, const QMargins& m) {
    // With a box from 30 to 130 and margins of 10 left and 5 right, the shift is -20 and the new
    // width 100 + 15 = 115: the objects then span 10 to 110.
    return {QPoint(m.left() - box.left, m.top() - box.top),
            QSize(box.right - box.left + m.left() + m.right(), box.bottom - box.top + m.top() + m.bottom())};
}
