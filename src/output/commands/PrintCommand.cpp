// Printing: the print panel, the printer's orientation and set-up, the print itself.
#include "app/App.h"

void App::PrintCommand(OutputCode code) {
    switch (code) {
    case OutputCode::PrintPanel:
    case OutputCode::PrinterOrientation:
    case OutputCode::PrinterSetupAndPreview:
    case OutputCode::Print:
    case OutputCode::PrinterSetup:
        break; // FIXME: printing is not built yet
    default:
        warnUnknownCode("PrintCommand", code);
        break;
    }
}
