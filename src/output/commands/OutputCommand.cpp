// Output of the finished sheet: clipboard, graphic file, HTML page, PDF; the
// printer's codes are answered by PrintCommand.
#include "app/App.h"
#include "app/TForm2.h"
#include "base/ProgramError.h"
#include "output/ExportFormats.h"
#include "output/RenderSheet.h"
#include "output/widgets/OutputPanel.h"
#include "ui/BusyCursor.h"
#include "ui/ComponentNames.h"

#include <QApplication>
#include <QClipboard>

namespace {
OutputPanel* outputPanel(App& app) {
    return qobject_cast<OutputPanel*>(app.form2().panel(QString::fromLatin1(PanelName::Output)));
}

// Renders the sheet as it is now into the output picture and the panel's preview.
void renderOutput(App& app) {
    const Document& d = app.document();
    app.run.outputPicture = RenderSheetPicture(d.tree(), d.sheet(), d.pixelsPerCm());
    // A sheet of no size gives no picture quietly; one too large for memory is told.
    if (app.run.outputPicture.isNull() && d.sheet().width() > 0 && d.sheet().height() > 0)
        throw ProgramError(QStringLiteral("Лист %1 × %2 пикселей слишком велик для вывода рисунком. "
                                          "Уменьшите масштаб детализации или выведите лист в PDF.")
                               .arg(d.sheet().width())
                               .arg(d.sheet().height()));
    if (OutputPanel* panel = outputPanel(app))
        panel->setPicture(app.run.outputPicture);
}

// One of the panel's save dialogs, and the file written from the choice: the
// sheet as it is when the button is pressed, with the panel's choices.
void saveOutput(App& app, ExportDialog dialog) {
    // The picture dialog opens again on the filter chosen last.
    const bool remembersFilter = dialog == ExportDialog::Picture;
    const auto choice = app.dialogs().saveFile(QStringLiteral("Сохранить как..."), exportFilter(dialog),
                                               remembersFilter ? app.run.outputFilterIndex : 1,
                                               exportDefaultExtension(dialog));
    if (!choice)
        return;
    if (remembersFilter)
        app.run.outputFilterIndex = choice->filterIndex;
    const BusyCursor busy;
    const ExportTarget target = exportTarget(dialog, choice->fileName, choice->filterIndex);
    ExportOptions options;
    if (const OutputPanel* panel = outputPanel(app)) {
        options.dpi = panel->pictureDpi();
        options.marks = panel->pdfMarks();
    }
    if (dialog == ExportDialog::HtmlPage)
        options.dpi = 0; // a web page shows the sheet's own pixels
    if (target.format->source == ExportSource::Picture)
        renderOutput(app);
    const Document& d = app.document();
    ExportSheet sheet{d.tree(), d.sheet(), d.pixelsPerCm(), d.title(), options};
    if (options.dpi == 0)
        sheet.picture = app.run.outputPicture;
    writeExport(target, sheet);
}
} // namespace

void App::OutputCommand(OutputCode code) {
    switch (code) {
    case OutputCode::Render:
    case OutputCode::ShowAgain: {
        form2().showPanel(QString::fromLatin1(PanelName::Output));
        if (code == OutputCode::Render) {
            const BusyCursor busy;
            renderOutput(*this);
        } else if (OutputPanel* panel = outputPanel(*this))
            panel->setPicture(run.outputPicture);
        WindowCommand(WindowCode::ShowWindow);
        return;
    }
    case OutputCode::ToClipboard:
        renderOutput(*this);
        if (!run.outputPicture.isNull())
            QApplication::clipboard()->setImage(run.outputPicture);
        return;
    case OutputCode::ToFile:
        saveOutput(*this, ExportDialog::Picture);
        return;
    case OutputCode::ToHtmlPage:
        saveOutput(*this, ExportDialog::HtmlPage);
        return;
    case OutputCode::ToPdf:
        saveOutput(*this, ExportDialog::Pdf);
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
    unknownCode("OutputCommand", code);
}
