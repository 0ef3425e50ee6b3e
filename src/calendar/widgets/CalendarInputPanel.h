#pragma once

#include "calendar/CalendarBuilder.h"
#include "page/ObjectKind.h"

#include <QFrame>
#include <QWidget>

class CalendarMarksBox;
class QGroupBox;
class QPushButton;
class QSpinBox;

// calendarAreaMark: the yellow area, hatched crosswise, that a calendar about to be built
// will be fitted into. It only marks the area: clicks go through it.
class CalendarAreaMark : public QWidget {
    Q_OBJECT
public:
    explicit CalendarAreaMark(QWidget* canvas);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// calendarInputPanel: the yellow panel on the canvas where the year (yearBox), the year
// and month (monthBox) or the range of years (rangeBox) of a new calendar
// are entered. The window reads the inputs when "Ok" (calendarOkButton) is pressed.
class CalendarInputPanel : public QFrame {
    Q_OBJECT
public:
    explicit CalendarInputPanel(QWidget* canvas);

    // Shows the input group of `kind` at `topLeft`; "Ok" follows the range rule.
    void showFor(TObjectKind kind, QPoint topLeft);
    // The inputs as they are now: yearField for a year calendar, monthYearField for a
    // month calendar, monthField, fromYearField and toYearField.
    CalendarDates dates(TObjectKind kind) const;
    // The wizard and the tests write the inputs as the user would.
    void setDates(const CalendarDates& dates);
    // Only the inputs `kind` reads take `dates`; the others keep what they hold.
    void setDatesFor(TObjectKind kind, const CalendarDates& dates);
    bool rangeValid() const;
    void setOkEnabled(bool enabled);

    QSpinBox* yearInput() const { return m_yearField; }
    QSpinBox* monthYearInput() const { return m_monthYearField; }
    QSpinBox* monthInput() const { return m_monthField; }
    QSpinBox* fromInput() const { return m_fromYearField; }
    QSpinBox* toInput() const { return m_toYearField; }
    QPushButton* okButton() const { return m_calendarOkButton; }
    QPushButton* cancelButton() const { return m_calendarCancelButton; }
    // "Праздники", "Номера недель" and the days file; hidden for the multi-year kinds.
    CalendarMarksBox* marksBox() const { return m_marks; }

signals:
    void okClicked();
    void cancelClicked();
    void rangeChanged(); // CalendarRangeEdited: from or to changed

private:
    QGroupBox* m_yearGroup;
    QGroupBox* m_monthGroup;
    QGroupBox* m_rangeGroup;
    QSpinBox* m_yearField;
    QSpinBox* m_monthYearField;
    QSpinBox* m_monthField;
    QSpinBox* m_fromYearField;
    QSpinBox* m_toYearField;
    QPushButton* m_calendarOkButton;
    QPushButton* m_calendarCancelButton;
    CalendarMarksBox* m_marks;
};
