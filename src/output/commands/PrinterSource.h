#pragma once

#include <memory>

class QPrinter;

// Where the program's printer comes from, and whether a printer of it prints
// on a device of the system. The program asks the system; a test says what
// it wants, so what "no printer" means does not depend on the machine.
class PrinterSource {
public:
    virtual ~PrinterSource() = default;
    // The printer of the run, made when it is first needed.
    virtual std::unique_ptr<QPrinter> makePrinter() const = 0;
    // The printer reaches a printer of the system. Without one Qt falls
    // back to a PDF file it has no name for.
    virtual bool reachesDevice(const QPrinter& printer) const = 0;
};

// The system's printers, as Qt finds them.
class SystemPrinters : public PrinterSource {
public:
    std::unique_ptr<QPrinter> makePrinter() const override;
    bool reachesDevice(const QPrinter& printer) const override;
};
