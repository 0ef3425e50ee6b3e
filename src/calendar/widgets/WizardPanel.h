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

// What step 4 of the wizard holds: the year of a year calendar (yearField), the
// year (monthYearField) and month (monthField) of a month calendar, the span of years
// (fromYearField to toYearField), and the marks.
struct WizardDates {
    int year = 0;
    int monthYear = 0;
    int month = 1;
    int fromYear = 0;
    int toYear = 0;
    CalendarMarksChoice marks;
};

// wizardPane: the calendar wizard on the auxiliary window. Its page area
// (wizardSteps) holds one page per step: sheet format (wizardFormatStep), orientation
// (wizardOrientationStep), calendar type (wizardKindStep), dates (wizardDatesStep) and done
// (wizardDoneStep). The panel only shows values and reports what the user does;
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

    QLineEdit* formatField() const { return m_wizardFormatField; }
    QLineEdit* kindField() const { return m_wizardKindField; }
    QToolButton* formatOk() const { return m_wizardFormatOkButton; }
    QToolButton* kindOk() const { return m_wizardKindOkButton; }
    QToolButton* landscapeButton() const { return m_wizardLandscapeButton; }
    QToolButton* portraitButton() const { return m_wizardPortraitButton; }
    // Holds down the orientation button of the sheet as it is: landscape also for a square sheet.
    void showOrientation(bool landscape);
    QCheckBox* startSwitch() const { return m_wizardAtStartSwitch; }
    // Sets the check box without reporting it as the user's change.
    void setStartSwitch(bool on);

    // The date inputs: yearField year, fromYearField from, toYearField to,
    // monthYearField year of the month, monthField month; and their three groups.
    QSpinBox* dateInput(const char* name) const;
    WizardDates dates() const;
    QGroupBox* yearGroup() const { return m_wizardYearGroup; }
    QGroupBox* monthGroup() const { return m_monthGroup; }
    QGroupBox* rangeGroup() const { return m_rangeGroup; }
    CalendarMarksBox* marksBox() const { return m_marks; }

signals:
    void cancelClicked(); // the four "Отмена" buttons
    void formatOkClicked();
    void orientationOkClicked();
    void kindOkClicked();
    void datesOkClicked();
    void doneClicked();
    void backToFormatClicked();
    void backToOrientationClicked();
    void backToKindClicked();
    void formatEdited();
    void datesEdited(); // shared by the five date inputs
    void startSwitchEdited();

private:
    QStackedWidget* m_pages;
    QLineEdit* m_wizardFormatField;
    QLineEdit* m_wizardKindField;
    QToolButton* m_wizardFormatButton;
    QToolButton* m_wizardFormatOkButton;
    QToolButton* m_wizardLandscapeButton;
    QToolButton* m_wizardPortraitButton;
    QToolButton* m_wizardKindButton;
    QToolButton* m_wizardKindOkButton;
    QCheckBox* m_wizardAtStartSwitch;
    QGroupBox* m_wizardYearGroup;
    CalendarMarksBox* m_marks;
    QGroupBox* m_monthGroup;
    QGroupBox* m_rangeGroup;
};
