// Output of the finished sheet: clipboard, graphic file, HTML page, PDF; the
// printer's codes are answered by PrintCommand.
#include "OutputController.h"

#include "OutputHost.h"
#include "PrinterSource.h"
#include "base/ProgramError.h"
#include "base/ProgrammingError.h"
#include "output/RenderSheet.h"
#include "output/widgets/OutputPanel.h"
#include "persist/Document.h"
#include "ui/BusyCursor.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QPrinter>

OutputController::OutputController(Document& document, Dialogs& dialogs, OutputHost& host)
    : m_document(document), m_dialogs(dialogs), m_host(host), m_printers(std::make_unique<SystemPrinters>()) {
}

// Defined where PrinterSource.h is included, since a unique_ptr needs the complete type to destroy
// what it owns.
OutputController::~OutputController() = default;

// Renders the sheet anew, keeps the picture for later commands and shows it in the panel. The
// picture is stored before the size check, so after the error the kept picture is null while the
// panel has not been given a new one.
void OutputController::renderOutput() {
    const Document& d = m_document;
    m_outputPicture = RenderSheetPicture(d.tree(), d.sheet(), d.pixelsPerCm());
    // A sheet of no size gives no picture quietly; one too large for memory is told.
    if (m_outputPicture.isNull() && d.sheet().width() > 0 && d.sheet().height() > 0)
        throw ProgramError(QStringLiteral("Лист %1 × %2 пикселей слишком велик для вывода рисунком. "
                                          "Уменьшите масштаб детализации или выведите лист в PDF.")
                               .arg(d.sheet().width())
                               .arg(d.sheet().height()));
    m_host.outputPanel().setPicture(m_outputPicture);
}

// The sheet as it is when the button is pressed, with the panel's choices.
void OutputController::saveOutput(ExportDialog dialog) {
    // The picture dialog opens again on the filter chosen last.
    const bool remembersFilter = dialog == ExportDialog::Picture;
    const auto choice =
        m_dialogs.saveFile(QStringLiteral("Сохранить как..."), exportFilter(dialog),
                           remembersFilter ? m_outputFilterIndex : 1, exportDefaultExtension(dialog));
    // A cancelled dialog leaves before the remembered filter or the kept picture changes.
    if (!choice)
        return;
    if (remembersFilter)
        m_outputFilterIndex = choice->filterIndex;
    // Created after the dialog has closed, so the busy cursor covers only the rendering and
    // writing.
    const BusyCursor busy;
    const ExportTarget target = exportTarget(dialog, choice->fileName, choice->filterIndex);
    ExportOptions options;
    const OutputPanel& panel = m_host.outputPanel();
    options.dpi = panel.pictureDpi();
    options.marks = panel.pdfMarks();
    if (dialog == ExportDialog::HtmlPage)
        options.dpi = 0; // a web page shows the sheet's own pixels
    // Picture formats get a fresh rendering; if the sheet is too large, the error leaves here
    // before writeExport is reached.
    if (target.format->source == ExportSource::Picture)
        renderOutput();
    const Document& d = m_document;
    ExportSheet sheet{d.tree(), d.sheet(), d.pixelsPerCm(), d.title(), options};
    // Must follow both the HTML override of the resolution and the rendering above; earlier, a
    // picture format would be given the picture of a previous command.
    if (options.dpi == 0)
        sheet.picture = m_outputPicture;
    writeExport(target, sheet);
}

void OutputController::OutputCommand(OutputCode code) {
    switch (code) {
    case OutputCode::Render:
    case OutputCode::ShowAgain: {
        // Both codes bring up the panel before its picture is set. Render draws the sheet again,
        // while ShowAgain reuses the kept picture, which may be older than the sheet. An error
        // while rendering skips the auxiliary window below.
        m_host.showOutputPanel();
        if (code == OutputCode::Render) {
            const BusyCursor busy;
            renderOutput();
        } else
            m_host.outputPanel().setPicture(m_outputPicture);
        m_host.showAuxiliaryWindow();
        return;
    }
    case OutputCode::ToClipboard:
        renderOutput();
        // A sheet without area gives a null picture and leaves the clipboard as it was; one too
        // large has already thrown in renderOutput.
        if (!m_outputPicture.isNull())
            QApplication::clipboard()->setImage(m_outputPicture);
        return;
    case OutputCode::ToFile:
        saveOutput(ExportDialog::Picture);
        return;
    case OutputCode::ToHtmlPage:
        saveOutput(ExportDialog::HtmlPage);
        return;
    case OutputCode::ToPdf:
        saveOutput(ExportDialog::Pdf);
        return;
    case OutputCode::PrintPanel:
    case OutputCode::PrinterOrientation:
    case OutputCode::PrinterSetupAndPreview:
    case OutputCode::Print:
    case OutputCode::PrintToPdf:
    case OutputCode::PrinterSetup:
    case OutputCode::CalibrationPage:
    case OutputCode::CalibrationEdited:
        PrintCommand(code);
        return;
    }
    // Every case above returns, so only a value outside the listed codes arrives here. Having no
    // default label lets the compiler warn when a new code is not handled.
    unknownCode("OutputCommand", code);
}
