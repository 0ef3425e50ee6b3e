// Output of the finished sheet: clipboard, graphic file, HTML page, PDF; the
// printer's codes are answered by PrintCommand.
#include "app/App.h"
#include "app/TForm2.h"
#include "base/ProgramError.h"
#include "output/ExportNames.h"
#include "output/HtmlPage.h"
#include "output/ImageExport.h"
#include "output/PdfExport.h"
#include "output/RenderSheet.h"
#include "output/widgets/OutputPanel.h"
#include "ui/ComponentNames.h"

#include <QApplication>
#include <QClipboard>

namespace {
OutputPanel* outputPanel(App& app) {
    return qobject_cast<OutputPanel*>(app.form2().panel(QString::fromLatin1(PanelName::Output)));
}
} // namespace

void App::OutputCommand(OutputCode code) {
    switch (code) {
    case OutputCode::Render:
    case OutputCode::ShowAgain: {
        form2().showPanel(QString::fromLatin1(PanelName::Output));
        if (code == OutputCode::Render) {
            run.outputPicture = RenderSheetPicture(document().tree(), document().sheet(), document().pixelsPerCm());
            // A sheet of no size gives no picture quietly; one too large for memory is told.
            if (run.outputPicture.isNull() && document().sheet().width() > 0 && document().sheet().height() > 0)
                throw ProgramError(QStringLiteral("Лист %1 × %2 пикселей слишком велик для вывода рисунком. "
                                                  "Уменьшите масштаб детализации или выведите лист в PDF.")
                                       .arg(document().sheet().width())
                                       .arg(document().sheet().height()));
        }
        if (OutputPanel* panel = outputPanel(*this))
            panel->setPicture(run.outputPicture);
        WindowCommand(WindowCode::ShowWindow);
        return;
    }
    case OutputCode::ToClipboard:
        if (!run.outputPicture.isNull())
            QApplication::clipboard()->setImage(run.outputPicture);
        return;
    case OutputCode::ToFile: {
        const QString filter = QString::fromUtf8(GraphicFileFilter);
        // No default extension: the filter's own is appended below, and only to a name without one.
        const auto choice =
            dialogs().saveFile(QStringLiteral("Сохранить как..."), filter, run.outputFilterIndex, QString());
        if (!choice)
            return;
        run.outputFilterIndex = choice->filterIndex;
        const GraphicTarget target =
            graphicTarget(choice->fileName, filterExtension(filter, choice->filterIndex));
        writeGraphicFile(run.outputPicture, target.fileName, target.format);
        return;
    }
    case OutputCode::ToHtmlPage: {
        const auto choice =
            dialogs().saveFile(QStringLiteral("Сохранить как..."), QString::fromUtf8(HtmlPageFilter), 1,
                               QString::fromLatin1(HtmlPageExtension));
        if (choice)
            writeHtmlPage(choice->fileName, run.outputPicture);
        return;
    }
    case OutputCode::ToPdf: {
        // The sheet is painted anew as vectors, not taken from the output picture.
        const auto choice = dialogs().saveFile(QStringLiteral("Сохранить как..."),
                                               QString::fromUtf8(PdfFileFilter), 1, QStringLiteral("pdf"));
        if (choice)
            writeSheetPdf(choice->fileName, document().tree(), document().sheet(), document().pixelsPerCm(), document().title());
        return;
    }
    case OutputCode::PrintPanel:
    case OutputCode::PrinterOrientation:
    case OutputCode::PrinterSetupAndPreview:
    case OutputCode::Print:
    case OutputCode::PrinterSetup:
    case OutputCode::CalibrationPage:
    case OutputCode::CalibrationEdited:
        PrintCommand(code);
        return;
    }
    unknownCode("OutputCommand", code);
}
