// Printing: the print panel, the printer's orientation and set-up, the print
// itself, and the printer's calibration.
#include "PrintSheet.h"
#include "app/App.h"
#include "app/TForm2.h"
#include "base/ProgramError.h"
#include "output/ExportFormats.h"
#include "output/RenderSheet.h"
#include "output/widgets/PrintPanel.h"
#include "ui/BusyCursor.h"
#include "ui/ComponentNames.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

namespace {
PrintPanel& printPanel(App& app) {
    return *qobject_cast<PrintPanel*>(app.form2().panel(QString::fromLatin1(PanelName::Print)));
}

// The sheet as the sample shows it: small, since the sample's paper is 170 pixels high.
QImage samplePicture(const App& app) {
    const QSize full(app.document().sheet().width(), app.document().sheet().height());
    if (full.isEmpty())
        return {};
    const QSize size = full.scaled(QSize(340, 340), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(size.width()) / full.width(), double(size.height()) / full.height());
    RenderSheet(p, app.document().tree(), app.document().sheet());
    return picture;
}

// Lays the sample out for the printer as it is now, with its calibration numbers.
void previewLayout(App& app) {
    PrintPanel& panel = printPanel(app);
    QPrinter& printer = app.printer();
    panel.showOrientation(printer.pageLayout().orientation() == QPageLayout::Landscape);
    panel.setPage(printerPage(printer));
    const double ppc = app.document().pixelsPerCm();
    panel.setSheet(samplePicture(app),
                   QSizeF(app.document().sheet().width() / ppc, app.document().sheet().height() / ppc));
    panel.setPrinter(printer.printerName(),
                     PrinterCalibration::load(app.run.settingsFolder, printer.printerName()));
}
// The page the printer would get, as a PDF: the printer's paper and
// orientation, the panel's fill, margins and cut marks.
void printedPageToPdf(App& app) {
    const auto choice =
        app.dialogs().saveFile(QStringLiteral("Сохранить как..."), exportFilter(ExportDialog::Pdf), 1,
                               exportDefaultExtension(ExportDialog::Pdf));
    if (!choice)
        return;
    const PrintPanel& panel = printPanel(app);
    const QPageLayout layout = app.printer().pageLayout();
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
    const Document& d = app.document();
    writeExport(exportTarget(ExportDialog::Pdf, choice->fileName, choice->filterIndex),
                ExportSheet{d.tree(), d.sheet(), d.pixelsPerCm(), d.title(), options});
}
} // namespace

QPrinter& App::printer() {
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void App::PrintCommand(OutputCode code) {
    switch (code) {
    case OutputCode::PrintPanel:
        // The page starts turned as the sheet is, so that the sample shows it whole.
        printer().setPageOrientation(document().sheet().width() >= document().sheet().height()
                                         ? QPageLayout::Landscape
                                         : QPageLayout::Portrait);
        form2().showPanel(QString::fromLatin1(PanelName::Print));
        previewLayout(*this);
        return;
    case OutputCode::PrinterOrientation:
        printer().setPageOrientation(printPanel(*this).landscapeChosen() ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
        previewLayout(*this);
        return;
    case OutputCode::PrinterSetupAndPreview:
        if (dialogs().printerSetup(printer()))
            previewLayout(*this);
        return;
    case OutputCode::Print: {
        // With no printer Qt falls back to a PDF file it has no name for.
        if (printer().printerName().isEmpty() && printer().outputFileName().isEmpty())
            throw ProgramError(QStringLiteral("Принтер не установлен. Печатную страницу можно сохранить в "
                                              "документ PDF кнопкой «В PDF»."));
        const PrintPanel& panel = printPanel(*this);
        const BusyCursor busy;
        printSheet(printer(), document().tree(), document().sheet(), document().pixelsPerCm(),
                   panel.margins(), panel.fill(),
                   PrinterCalibration::load(run.settingsFolder, printer().printerName()), document().title());
        return;
    }
    case OutputCode::PrintToPdf:
        printedPageToPdf(*this);
        return;
    case OutputCode::PrinterSetup:
        // Another printer may have been chosen: the shown panel takes its name, calibration
        // and page, so that a calibration edit is kept for the printer it belongs to.
        if (dialogs().printerSetup(printer()) && form2().currentPanel() == &printPanel(*this))
            previewLayout(*this);
        return;
    case OutputCode::CalibrationPage:
        printCalibrationPage(printer(),
                             PrinterCalibration::load(run.settingsFolder, printer().printerName()));
        return;
    case OutputCode::CalibrationEdited:
        printPanel(*this).calibration().save(run.settingsFolder, printer().printerName());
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
