#pragma once

#include "output/PrintLayout.h"
#include "output/PrinterCalibration.h"

#include <QGroupBox>

class PrintPreview;
class QAction;
class QButtonGroup;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QToolButton;

// printPane of the auxiliary window, "Вывод готового проекта на печать": the
// printer's orientation, the page-fill mode, the margins, the sample of the
// page, and the printer's calibration. The fill mode and the margins live here
// for the run; any change of them lays the sample out again at once. It reports
// what the user asks for; the printing routine reads the choices here.
class PrintPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit PrintPanel(QWidget* parent);

    bool landscapeChosen() const;
    // Shows the printer's orientation in printOrientationGroup, without asking for it again.
    void showOrientation(bool landscape);
    PageFill fill() const;
    PrintMargins margins() const;
    // "Метки реза": cut marks in the printed page's PDF.
    bool cutMarksChosen() const;

    // The printer's page and the sheet, for the sample.
    void setPage(const PageGeometry& printerPage);
    void setSheet(const QImage& picture, QSizeF sheetCm);
    PrintPreview* preview() const { return m_preview; }

    // The printer whose calibration the four numbers are, and those numbers.
    void setPrinter(const QString& printerName, const PrinterCalibration& calibration);
    PrinterCalibration calibration() const;

signals:
    void printRequested();    // "Печать"
    void setupRequested();    // "Принтер"
    void cancelRequested();   // "Отмена"
    void pdfRequested();      // "В PDF": the printed page as a PDF
    void orientationChosen(); // a click in printOrientationGroup
    void calibrationPageRequested();
    void calibrationEdited(); // one of the four numbers changed by the user

private:
    void relayout();

    QAction* m_printAction;           // "Печать"
    QAction* m_printCancelAction;     // "Отмена"
    QAction* m_printerSettingsAction; // "Принтер"
    QButtonGroup* m_orientation;
    QButtonGroup* m_fill;
    QDoubleSpinBox* m_top;    // printTopMarginField
    QDoubleSpinBox* m_left;   // printLeftMarginField
    QDoubleSpinBox* m_right;  // printRightMarginField
    QDoubleSpinBox* m_bottom; // printBottomMarginField
    PrintPreview* m_preview;
    QCheckBox* m_cutMarks;
    QLabel* m_printerName;
    QDoubleSpinBox* m_offsetX;
    QDoubleSpinBox* m_offsetY;
    QDoubleSpinBox* m_scaleX;
    QDoubleSpinBox* m_scaleY;
};
