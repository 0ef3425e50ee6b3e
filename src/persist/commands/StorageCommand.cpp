// Project files and the element clipboard.
#include "app/App.h"

void App::StorageCommand(int code, const QString& fileName) {
    (void)code; // project files are not read or written yet
    (void)fileName;
}

void App::TransferCommand(int code) {
    (void)code;
}
