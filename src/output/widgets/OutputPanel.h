#pragma once

#include "output/PdfExport.h"

#include <QGroupBox>
#include <QImage>

class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QToolButton;

// outputPane of the auxiliary window, "Вывод готового проекта": a row of
// buttons (to the printer, the clipboard, a graphic file, an HTML page, a PDF)
// with, below them, the choices for files (the picture's resolution) and for
// the PDF (bleed and crop marks), over outputPreview, the output picture scaled to fit with its proportions
// kept and centred. It shows the picture it is given and reports the buttons; the owner runs the output
// routine.
class OutputPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit OutputPanel(QWidget* parent);

    // The picture the preview shows; a null one leaves the last picture shown.
    void setPicture(const QImage& picture);
    const QImage& picture() const;
    // Where the preview paints the picture inside its own rectangle.
    QRect previewRect() const;

    // "В файл": dots per inch of the written picture; 0 for the sheet's own pixels.
    int pictureDpi() const;
    // "В PDF": the bleed and the crop marks chosen.
    PdfPrintMarks pdfMarks() const;

signals:
    void printRequested();     // outputPrintAction "На печать"
    void clipboardRequested(); // outputClipboardAction "В буфер"
    void fileRequested();      // outputFileAction "В файл"
    void htmlRequested();      // outputHtmlAction "В html"
    void pdfRequested();       // "В PDF"

private:
    QAction* addButton(const char* button, const char* action, const QString& caption, const QString& hint);

    class Preview;
    Preview* m_outputPreview;
    QComboBox* m_dpi;
    QDoubleSpinBox* m_bleed;
    QCheckBox* m_marks;
};
