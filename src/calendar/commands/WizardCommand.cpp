// The calendar wizard.
#include "app/App.h"

void App::WizardCommand(int code) {
    (void)code; // no code is handled yet
}
