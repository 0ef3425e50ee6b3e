// The project key and the encryption panel.
#include "app/App.h"

void App::EncryptionCommand(int code) {
    (void)code; // no code is handled yet
}
