#include "PrintSheet.h"

#include "base/ProgramError.h"
#include "base/Sheet.h"
#include "output/CalibrationPage.h"
#include "output/RenderSheet.h"

#include <QPainter>
#include <QPrinter>

namespace {
// A one-page job: started here, ended when the painter goes. The painter
// paints in the printer's dots from the printable area's corner, through the
// printer's calibration.
void beginJob(QPainter& painter, QPrinter& printer, const PrinterCalibration& calibration) {
    if (!painter.begin(&printer)) {
        const QString name =
            printer.printerName().isEmpty() ? printer.outputFileName() : printer.printerName();
        throw ProgramError(QStringLiteral("Не удалось начать печать на принтере «%1».").arg(name));
    }
    painter.setTransform(calibration.transform(printer.resolution(), printer.resolution()));
}
} // namespace

PageGeometry printerPage(const QPrinter& printer) {
    const QSize dots = printer.pageRect(QPrinter::DevicePixel).toRect().size();
    return PageGeometry::fromDots(dots, printer.resolution(), printer.resolution());
}

void printSheet(QPrinter& printer, const TObjectTree& tree, const TSheet& sheet, int pixelsPerCm,
                const PrintMargins& margins, PageFill fill, const PrinterCalibration& calibration) {
    const QSizeF sheetCm(double(sheet.width()) / pixelsPerCm, double(sheet.height()) / pixelsPerCm);
    const QList<QRect> copies = sheetPlacements(printerPage(printer), sheetCm, margins, fill);
    QPainter painter;
    beginJob(painter, printer, calibration);
    const QRect sheetArea(0, 0, sheet.width(), sheet.height());
    for (const QRect& copy : copies) {
        painter.save();
        painter.translate(copy.topLeft());
        painter.scale(double(copy.width()) / sheet.width(), double(copy.height()) / sheet.height());
        painter.setClipRect(sheetArea, Qt::IntersectClip);
        RenderSheet(painter, tree, sheet);
        painter.restore();
    }
    painter.end();
}

void printCalibrationPage(QPrinter& printer, const PrinterCalibration& calibration) {
    QPainter painter;
    beginJob(painter, printer, calibration);
    paintCalibrationPage(painter, printerPage(printer));
    painter.end();
}
