#pragma once

#include "OutputCodes.h"
#include "output/ExportFormats.h"

#include <QImage>
#include <memory>

class Dialogs;
class Document;
class OutputHost;
class PrinterSource;
class QPrinter;

// The finished sheet to the clipboard, a picture, a web page, a PDF or the
// printer: the output and print panels, the printer of the run and its calibration.
class OutputController {
public:
    OutputController(Document& document, Dialogs& dialogs, OutputHost& host);
    ~OutputController();

    void OutputCommand(OutputCode code);
    void PrintCommand(OutputCode code); // the printer's codes of OutputCommand

    // The printer of the run, made by the printer source when first needed.
    QPrinter& printer();
    // Printers come from `source` from now on; the printer of the run is made anew.
    void setPrinterSource(std::unique_ptr<PrinterSource> source);

    // renderedSheet: the sheet as last rendered for the output panel.
    const QImage& outputPicture() const { return m_outputPicture; }
    // The picture-save dialog's filter, kept for the run.
    int outputFilterIndex() const { return m_outputFilterIndex; }

private:
    // Renders the sheet as it is now into the output picture and the panel's preview.
    void renderOutput();
    // One of the panel's save dialogs, and the file written from the choice.
    void saveOutput(ExportDialog dialog);
    // Lays the sample out for the printer as it is now, with its calibration numbers.
    void previewLayout();
    // The page the printer would get, as a PDF.
    void printedPageToPdf();

    Document& m_document;
    Dialogs& m_dialogs;
    OutputHost& m_host;
    std::unique_ptr<PrinterSource> m_printers;
    std::unique_ptr<QPrinter> m_printer;
    QImage m_outputPicture;
    int m_outputFilterIndex = 1;
};
