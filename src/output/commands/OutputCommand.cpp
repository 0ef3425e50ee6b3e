// Output of the finished sheet: clipboard, graphic file, HTML page, printer.
#include "app/App.h"

void App::OutputCommand(OutputCode code) {
    switch (code) {
    case OutputCode::Render:
    case OutputCode::ToClipboard:
    case OutputCode::ShowAgain:
    case OutputCode::ToFile:
    case OutputCode::ToHtmlPage:
    case OutputCode::PrintPanel:
    case OutputCode::PrinterOrientation:
    case OutputCode::PrinterSetupAndPreview:
    case OutputCode::Print:
    case OutputCode::PrinterSetup:
        break; // FIXME: output and printing are not built yet
    default:
        warnUnknownCode("OutputCommand", code);
        break;
    }
}
