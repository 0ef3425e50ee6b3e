#include "PdfExport.h"

#include "RenderSheet.h"
#include "base/ProgramError.h"
#include "base/SaveFile.h"
#include "base/Sheet.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {
// Device units per inch of the PDF painter; the sheet's pixels are scaled onto them.
constexpr int PdfResolution = 1200;
} // namespace

QSizeF sheetSizeMm(const TSheet& sheet, int pixelsPerCm) {
    if (pixelsPerCm <= 0)
        return {};
    return QSizeF(sheet.width() * 10.0 / pixelsPerCm, sheet.height() * 10.0 / pixelsPerCm);
}

QByteArray sheetPdf(const TObjectTree& tree, const TSheet& sheet, int pixelsPerCm, const QString& title) {
    const QSizeF mm = sheetSizeMm(sheet, pixelsPerCm);
    if (mm.isEmpty())
        throw ProgramError(QStringLiteral("Лист не имеет размера: записывать нечего."));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Morvantile"));
        writer.setResolution(PdfResolution);
        // A page size is given upright; a wide sheet turns it to landscape.
        const bool landscape = mm.width() > mm.height();
        const QPageSize size(landscape ? mm.transposed() : mm, QPageSize::Millimeter, QString(),
                             QPageSize::ExactMatch);
        writer.setPageLayout(QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer))
            throw ProgramError(QStringLiteral("Не удалось создать документ PDF."));
        const double k = PdfResolution / 2.54 / pixelsPerCm; // device units per sheet pixel
        painter.scale(k, k);
        RenderSheet(painter, tree, sheet);
        if (!painter.end())
            throw ProgramError(QStringLiteral("Не удалось создать документ PDF."));
    }
    return bytes;
}

void writeSheetPdf(const QString& fileName, const TObjectTree& tree, const TSheet& sheet, int pixelsPerCm,
                   const QString& title) {
    saveWholeFile(fileName, sheetPdf(tree, sheet, pixelsPerCm, title));
}
