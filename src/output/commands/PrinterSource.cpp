/*
 * Creates Qt printers and recognises device-backed ones by name.
 */
#include "PrinterSource.h"

#include <QPrinter>

std::unique_ptr<QPrinter> SystemPrinters::makePrinter() const {
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

bool SystemPrinters::reachesDevice(const QPrinter& printer) const {
    // Qt's PDF output has an empty printer name.
    return !printer.printerName().isEmpty();
}
