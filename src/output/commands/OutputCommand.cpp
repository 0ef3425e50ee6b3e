// Output of the finished sheet: clipboard, graphic file, HTML page; the
// printer's codes are answered by PrintCommand.
#include "app/App.h"

void App::OutputCommand(OutputCode code) {
    switch (code) {
    case OutputCode::Render:
    case OutputCode::ToClipboard:
    case OutputCode::ShowAgain:
    case OutputCode::ToFile:
    case OutputCode::ToHtmlPage:
        break; // FIXME: output is not built yet
    case OutputCode::PrintPanel:
    case OutputCode::PrinterOrientation:
    case OutputCode::PrinterSetupAndPreview:
    case OutputCode::Print:
    case OutputCode::PrinterSetup:
        PrintCommand(code);
        break;
    default:
        warnUnknownCode("OutputCommand", code);
        break;
    }
}
