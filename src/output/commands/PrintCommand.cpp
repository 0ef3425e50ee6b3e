// Printing: the print panel, the printer's orientation and set-up, the print
// itself, and the printer's calibration.
#include "OutputController.h"
#include "OutputHost.h"
#include "PrintSheet.h"
#include "PrinterSource.h"
#include "base/ProgramError.h"
#include "base/ProgrammingError.h"
#include "output/ExportFormats.h"
#include "output/RenderSheet.h"
#include "output/widgets/PrintPanel.h"
#include "persist/Document.h"
#include "ui/BusyCursor.h"
#include "ui/Dialogs.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

namespace {
// The sheet as the sample shows it: small, since the sample's paper is 170 pixels high.
QImage samplePicture(const Document& d) {
    const QSize full(d.sheet().width(), d.sheet().height());
    if (full.isEmpty())
        return {};
    const QSize size = full.scaled(QSize(340, 340), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(size.width()) / full.width(), double(size.height()) / full.height());
    RenderSheet(p, d.tree(), d.sheet());
    return picture;
}
} // namespace

void OutputController::previewLayout() {
    PrintPanel& panel = m_host.printPanel();
    QPrinter& p = printer();
    panel.showOrientation(p.pageLayout().orientation() == QPageLayout::Landscape);
    panel.setPage(printerPage(p));
    const Document& d = m_document;
    const double ppc = d.pixelsPerCm();
    panel.setSheet(samplePicture(d), QSizeF(d.sheet().width() / ppc, d.sheet().height() / ppc));
    panel.setPrinter(p.printerName(), PrinterCalibration::load(m_host.settingsFolder(), p.printerName()));
}

// The printer's paper and orientation, the panel's fill, margins and cut marks.
void OutputController::printedPageToPdf() {
    const auto choice =
        m_dialogs.saveFile(QStringLiteral("Сохранить как..."), exportFilter(ExportDialog::Pdf), 1,
                           exportDefaultExtension(ExportDialog::Pdf));
    if (!choice)
        return;
    const PrintPanel& panel = m_host.printPanel();
    const QPageLayout layout = printer().pageLayout();
    Imposition im;
    const QSizeF paperMm = layout.pageSize().size(QPageSize::Millimeter);
    im.paperCm =
        QSizeF(std::min(paperMm.width(), paperMm.height()), std::max(paperMm.width(), paperMm.height())) / 10;
    im.landscape = layout.orientation() == QPageLayout::Landscape;
    im.fill = panel.fill();
    im.margins = panel.margins();
    im.cutMarks = panel.cutMarksChosen();
    ExportOptions options;
    options.imposition = im;
    const Document& d = m_document;
    writeExport(exportTarget(ExportDialog::Pdf, choice->fileName, choice->filterIndex),
                ExportSheet{d.tree(), d.sheet(), d.pixelsPerCm(), d.title(), options});
}

QPrinter& OutputController::printer() {
    if (!m_printer)
        m_printer = m_printers->makePrinter();
    return *m_printer;
}

void OutputController::setPrinterSource(std::unique_ptr<PrinterSource> source) {
    if (!source)
        programmingMistake(QStringLiteral("OutputController: no printer source"));
    m_printers = std::move(source);
    m_printer.reset();
}

void OutputController::PrintCommand(OutputCode code) {
    const Document& d = m_document;
    switch (code) {
    case OutputCode::PrintPanel:
        // The page starts turned as the sheet is, so that the sample shows it whole.
        printer().setPageOrientation(d.sheet().width() >= d.sheet().height() ? QPageLayout::Landscape
                                                                             : QPageLayout::Portrait);
        m_host.showPrintPanel();
        previewLayout();
        return;
    case OutputCode::PrinterOrientation:
        printer().setPageOrientation(m_host.printPanel().landscapeChosen() ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait);
        previewLayout();
        return;
    case OutputCode::PrinterSetupAndPreview:
        if (m_dialogs.printerSetup(printer()))
            previewLayout();
        return;
    case OutputCode::Print: {
        // A printer that reaches no device would be Qt's PDF file with no name; one
        // printing to a file the user named does print.
        if (!m_printers->reachesDevice(printer()) && printer().outputFileName().isEmpty())
            throw ProgramError(QStringLiteral("Принтер не установлен. Печатную страницу можно сохранить в "
                                              "документ PDF кнопкой «В PDF»."));
        const PrintPanel& panel = m_host.printPanel();
        const BusyCursor busy;
        printSheet(printer(), d.tree(), d.sheet(), d.pixelsPerCm(), panel.margins(), panel.fill(),
                   PrinterCalibration::load(m_host.settingsFolder(), printer().printerName()), d.title());
        return;
    }
    case OutputCode::PrintToPdf:
        printedPageToPdf();
        return;
    case OutputCode::PrinterSetup:
        // Another printer may have been chosen: the shown panel takes its name, calibration
        // and page, so that a calibration edit is kept for the printer it belongs to.
        if (m_dialogs.printerSetup(printer()) && m_host.printPanelInFront())
            previewLayout();
        return;
    case OutputCode::CalibrationPage:
        printCalibrationPage(printer(),
                             PrinterCalibration::load(m_host.settingsFolder(), printer().printerName()));
        return;
    case OutputCode::CalibrationEdited:
        m_host.printPanel().calibration().save(m_host.settingsFolder(), printer().printerName());
        return;
    case OutputCode::Render:
    case OutputCode::ToClipboard:
    case OutputCode::ShowAgain:
    case OutputCode::ToFile:
    case OutputCode::ToHtmlPage:
    case OutputCode::ToPdf:
        break; // OutputCommand's own: sending them here is a wiring mistake
    }
    unknownCode("PrintCommand", code);
}
