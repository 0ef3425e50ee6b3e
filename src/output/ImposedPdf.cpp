/*
 * Lays copies of a sheet on a paper page and returns that page as PDF bytes. Placement and the
 * blank-page check run first, in painter units, so a page that would be empty is refused before a
 * document is opened. The same rounded rectangles are painted and then converted to points for the
 * cut marks, which keeps marks and copies on the same edges.
 */
#include "ImposedPdf.h"

#include "CropMarks.h"
#include "PdfDocument.h"
#include "RenderSheet.h"
#include "SheetGeometry.h"
#include "base/ProgramError.h"
#include "base/Sheet.h"

#include <QPageSize>
#include <QPainter>

namespace {
// The placements' device units: the PDF painter's own.
constexpr double UnitsPerInch = 1200;
constexpr double PointsPerCm = 72 / 2.54;
} // namespace

std::optional<QSizeF> paperSize(const QString& text) {
    static const std::pair<const char*, QPageSize::PageSizeId> named[] = {
        {"a3", QPageSize::A3}, {"a4", QPageSize::A4},         {"a5", QPageSize::A5},
        {"a6", QPageSize::A6}, {"letter", QPageSize::Letter}, {"legal", QPageSize::Legal},
    };
    for (const auto& [name, id] : named)
        if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return QPageSize::size(id, QPageSize::Millimeter) / 10.0;
    const std::optional<QSizeF> typed = parseSheetSize(text);
    if (!typed)
        return std::nullopt;
    // A typed size may come in either order: 29.7 by 21 becomes 21 by 29.7, since landscape is
    // applied later to an upright size.
    return QSizeF(std::min(typed->width(), typed->height()), std::max(typed->width(), typed->height()));
}

QByteArray imposedPdf(const TObjectTree& tree, const TSheet& sheet, int pixelsPerCm, const QString& title,
                      const Imposition& im) {
    if (sheet.width() <= 0 || sheet.height() <= 0 || pixelsPerCm <= 0)
        throw ProgramError(QStringLiteral("Лист не имеет размера: печатать нечего."));
    // The copies reach the painter in these units, so UnitsPerInch must equal the resolution
    // PdfDocument sets on its writer.
    const PageGeometry page = PageGeometry::fromPaper(im.paperCm, im.landscape, UnitsPerInch);
    const QSizeF sheetCm(double(sheet.width()) / pixelsPerCm, double(sheet.height()) / pixelsPerCm);
    const QList<QRect> copies = sheetPlacements(page, sheetCm, im.margins, im.fill);
    if (const QString reason = blankPrintReason(page, im.margins, copies); !reason.isEmpty())
        throw ProgramError(reason);

    // This must turn the paper exactly when fromPaper turned its dots, or the copies would be laid
    // out for the other orientation.
    const QSizeF paperCm = im.landscape ? im.paperCm.transposed() : im.paperCm;
    PdfDocument pdf(title, paperCm * PointsPerCm);
    QPainter& painter = pdf.painter();
    RenderSheetCopies(painter, tree, sheet, copies);
    // 72 / 1200 is 0.06 point per unit, so a copy starting at unit 1181 has its trim edge at 70.86
    // points.
    const double pointsPerUnit = 72 / UnitsPerInch;
    QList<QRectF> trims;
    for (const QRect& copy : copies)
        trims << QRectF(copy.x() * pointsPerUnit, copy.y() * pointsPerUnit, copy.width() * pointsPerUnit,
                        copy.height() * pointsPerUnit);
    const QRectF paper(QPointF(0, 0), paperCm * PointsPerCm);
    return pdf.finish({paper, paper},
                      im.cutMarks ? cropMarksContent(trims, 0, pdf.mediaPoints().height()) : QByteArray());
}
