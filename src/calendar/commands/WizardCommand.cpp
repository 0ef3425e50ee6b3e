// The calendar wizard.
#include "app/App.h"

void App::WizardCommand(WizardCode code) {
    switch (code) {
    case WizardCode::Close:
    case WizardCode::FormatStep:
    case WizardCode::OrientationStep:
    case WizardCode::KindStep:
    case WizardCode::DatesStep:
    case WizardCode::DoneStep:
    case WizardCode::Prepare:
    case WizardCode::FormatEdited:
    case WizardCode::KindChosen:
    case WizardCode::DatesEdited:
    case WizardCode::BuildCalendar:
    case WizardCode::ToggleStartSwitch:
    case WizardCode::StartSwitchEdited:
        break; // FIXME: the wizard is not built yet
    default:
        warnUnknownCode("WizardCommand", code);
        break;
    }
}
