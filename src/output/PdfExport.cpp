/*
 * Paints a sheet at real size into a one-page PDF, with optional room around it for bleed and crop
 * marks. The boxes are worked out in points from the page's top-left corner, the painter is then
 * scaled so that the sheet can be drawn in its own pixels, and the boxes and marks are added when
 * the document is finished.
 */
#include "PdfExport.h"

#include "CropMarks.h"
#include "PdfDocument.h"
#include "RenderSheet.h"
#include "base/ProgramError.h"
#include "base/SaveFile.h"
#include "base/Sheet.h"

#include <QPainter>

// A pixelsPerCm of zero or less gives the default QSizeF, which is -1 by -1 and so counts as empty
// in sheetPdf.
QSizeF sheetSizeMm(const TSheet& sheet, int pixelsPerCm) {
    if (pixelsPerCm <= 0)
        return {};
    return QSizeF(sheet.width() * 10.0 / pixelsPerCm, sheet.height() * 10.0 / pixelsPerCm);
}

QByteArray sheetPdf(const TObjectTree& tree, const TSheet& sheet, int pixelsPerCm, const QString& title,
                    const PdfPrintMarks& marks) {
    const QSizeF mm = sheetSizeMm(sheet, pixelsPerCm);
    if (mm.isEmpty())
        throw ProgramError(QStringLiteral("Лист не имеет размера: записывать нечего."));
    if (marks.bleedMm < 0 || marks.bleedMm > MaxBleedMm)
        throw ProgramError(
            QStringLiteral("Вылет %1 мм вне пределов: от 0 до %2 мм.").arg(marks.bleedMm).arg(MaxBleedMm));
    const double bleed = marks.bleedMm * PointsPerMm;
    // Room around the sheet: the bleed, and the marks outside it.
    const double room = marks.cropMarks ? cropMarksReach(bleed) : bleed;
    // With a 3 mm bleed and no marks, a 100 by 50 mm sheet starts 3 mm in, on a page of 106 by 56
    // mm before rounding to whole points.
    const QRectF trim(room, room, mm.width() * PointsPerMm, mm.height() * PointsPerMm);
    const QRectF bleedBox = trim.adjusted(-bleed, -bleed, bleed, bleed);

    PdfDocument pdf(title, trim.size() + QSizeF(2 * room, 2 * room));
    QPainter& painter = pdf.painter();
    painter.save();
    painter.setTransform(pdf.pointsToDevice());
    painter.translate(trim.topLeft());
    const double pointsPerPixel = PointsPerMm * 10.0 / pixelsPerCm;
    painter.scale(pointsPerPixel, pointsPerPixel);
    // The painter now works in sheet pixels, so the bleed is converted too: 3 mm at 45 pixels per
    // centimetre is 13.5 pixels.
    RenderSheetWithBleed(painter, tree, sheet, bleed / pointsPerPixel);
    painter.restore();
    return pdf.finish({trim, bleedBox}, marks.cropMarks
                                            ? cropMarksContent({trim}, bleed, pdf.mediaPoints().height())
                                            : QByteArray());
}

void writeSheetPdf(const QString& fileName, const TObjectTree& tree, const TSheet& sheet, int pixelsPerCm,
                   const QString& title, const PdfPrintMarks& marks) {
    // The bytes are complete before saving starts, so an error while painting never reaches the
    // file.
    saveWholeFile(fileName, sheetPdf(tree, sheet, pixelsPerCm, title, marks));
}
