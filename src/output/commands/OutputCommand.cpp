// Output of the finished sheet: clipboard, graphic file, HTML page, printer.
#include "app/App.h"

void App::OutputCommand(int code) {
    (void)code; // no code is handled yet
}
