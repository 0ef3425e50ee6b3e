#pragma once

#include "calendar/CalendarMarks.h"

#include <QGroupBox>

class CalendarMarksBox;
class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QSpinBox;
class QStackedWidget;
class QToolButton;

// What step 4 of the wizard holds: the year of a year calendar (SpinEdit1), the
// year (SpinEdit5) and month (SpinEdit2) of a month calendar, the span of years
// (SpinEdit3 to SpinEdit4), and the marks.
struct WizardDates {
    int year = 0;
    int monthYear = 0;
    int month = 1;
    int fromYear = 0;
    int toYear = 0;
    CalendarMarksChoice marks;
};

// GroupBox12: the calendar wizard on the auxiliary window. Its page area
// (GroupBox9) holds one page per step: sheet format (GroupBox8), orientation
// (GroupBox10), calendar type (GroupBox13), dates (GroupBox14) and done
// (GroupBox15). The panel only shows values and reports what the user does;
// the wizard's routine decides which step comes next.
class WizardPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit WizardPanel(QWidget* parent);

    // The main window's standard sizes menu, type menu and orientation actions.
    void bindMainWindow(QMenu* standardSizes, QMenu* calendarTypes, QAction* landscape, QAction* portrait);

    // Brings the page of `step` (1 … 5) to the front.
    void showStep(int step);
    int step() const;

    QLineEdit* formatField() const { return m_edit1; }
    QLineEdit* kindField() const { return m_edit2; }
    QToolButton* formatOk() const { return m_toolButton33; }
    QToolButton* kindOk() const { return m_toolButton37; }
    QToolButton* landscapeButton() const { return m_toolButton34; }
    QToolButton* portraitButton() const { return m_toolButton15; }
    // Holds down the orientation button of the sheet as it is: landscape also for a square sheet.
    void showOrientation(bool landscape);
    QCheckBox* startSwitch() const { return m_checkBox2; }
    // Sets the check box without reporting it as the user's change.
    void setStartSwitch(bool on);

    // The date inputs: SpinEdit1 year, SpinEdit3 from, SpinEdit4 to,
    // SpinEdit5 year of the month, SpinEdit2 month; and their three groups.
    QSpinBox* dateInput(const char* name) const;
    WizardDates dates() const;
    QGroupBox* yearGroup() const { return m_groupBox21; }
    QGroupBox* monthGroup() const { return m_groupBox19; }
    QGroupBox* rangeGroup() const { return m_groupBox20; }
    CalendarMarksBox* marksBox() const { return m_marks; }

signals:
    void cancelClicked();            // ToolButton3Click: the four "Отмена" buttons
    void formatOkClicked();          // ToolButton33Click
    void orientationOkClicked();     // ToolButton35Click
    void kindOkClicked();            // ToolButton37Click
    void datesOkClicked();           // ToolButton39Click
    void doneClicked();              // ToolButton41Click
    void backToFormatClicked();      // ToolButton14Click
    void backToOrientationClicked(); // ToolButton17Click
    void backToKindClicked();        // ToolButton19Click
    void formatEdited();             // Edit1Change
    void datesEdited();              // SpinEdit1Change, shared by the five date inputs
    void startSwitchEdited();        // CheckBox2Change

private:
    QStackedWidget* m_pages;
    QLineEdit* m_edit1;
    QLineEdit* m_edit2;
    QToolButton* m_toolButton32;
    QToolButton* m_toolButton33;
    QToolButton* m_toolButton34;
    QToolButton* m_toolButton15;
    QToolButton* m_toolButton36;
    QToolButton* m_toolButton37;
    QCheckBox* m_checkBox2;
    QGroupBox* m_groupBox21;
    CalendarMarksBox* m_marks;
    QGroupBox* m_groupBox19;
    QGroupBox* m_groupBox20;
};
