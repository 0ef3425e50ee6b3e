#include "PrintSheet.h"

#include "base/ProgramError.h"
#include "base/Sheet.h"
#include "output/CalibrationPage.h"
#include "output/RenderSheet.h"

#include <QPainter>
#include <QPrinter>

namespace {
// The printer as a message names it: a file printer by its file.
QString printerLabel(const QPrinter& printer) {
    return printer.printerName().isEmpty() ? printer.outputFileName() : printer.printerName();
}

// A one-page job: started here, ended by endJob (or by the painter's going). The painter
// paints in the printer's dots from the printable area's corner, through the
// printer's calibration.
void beginJob(QPainter& painter, QPrinter& printer, const PrinterCalibration& calibration) {
    if (!painter.begin(&printer))
        throw ProgramError(
            QStringLiteral("Не удалось начать печать на принтере «%1».").arg(printerLabel(printer)));
    painter.setTransform(calibration.transform(printer.resolution(), printer.resolution()));
}

// Ends the job; a printer that could not take the page is reported, not passed off as printed.
void endJob(QPainter& painter, const QPrinter& printer) {
    if (!painter.end())
        throw ProgramError(
            QStringLiteral("Не удалось завершить печать на принтере «%1».").arg(printerLabel(printer)));
}
} // namespace

PageGeometry printerPage(const QPrinter& printer) {
    const QSize dots = printer.pageRect(QPrinter::DevicePixel).toRect().size();
    return PageGeometry::fromDots(dots, printer.resolution(), printer.resolution());
}

void printSheet(QPrinter& printer, const TObjectTree& tree, const TSheet& sheet, int pixelsPerCm,
                const PrintMargins& margins, PageFill fill, const PrinterCalibration& calibration,
                const QString& jobName) {
    // A sheet of no size would print an empty page.
    if (sheet.width() <= 0 || sheet.height() <= 0 || pixelsPerCm <= 0)
        throw ProgramError(QStringLiteral("Лист не имеет размера: печатать нечего."));
    const QSizeF sheetCm(double(sheet.width()) / pixelsPerCm, double(sheet.height()) / pixelsPerCm);
    const PageGeometry page = printerPage(printer);
    const QList<QRect> copies = sheetPlacements(page, sheetCm, margins, fill);
    // A page that would come out blank is not printed at all.
    if (const QString reason = blankPrintReason(page, margins, copies); !reason.isEmpty())
        throw ProgramError(reason);
    printer.setDocName(jobName.isEmpty() ? QStringLiteral("Morvantile") : jobName);
    QPainter painter;
    beginJob(painter, printer, calibration);
    RenderSheetCopies(painter, tree, sheet, copies);
    endJob(painter, printer);
}

void printCalibrationPage(QPrinter& printer, const PrinterCalibration& calibration) {
    QPainter painter;
    beginJob(painter, printer, calibration);
    paintCalibrationPage(painter, printerPage(printer));
    endJob(painter, printer);
}
