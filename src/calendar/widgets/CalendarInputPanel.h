#pragma once

#include "calendar/CalendarBuilder.h"
#include "page/ObjectKind.h"

#include <QFrame>
#include <QWidget>

class CalendarMarksBox;
class QGroupBox;
class QPushButton;
class QSpinBox;

// Shape9: the yellow area, hatched crosswise, that a calendar about to be built
// will be fitted into. It only marks the area: clicks go through it.
class CalendarAreaMark : public QWidget {
    Q_OBJECT
public:
    explicit CalendarAreaMark(QWidget* canvas);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// Panel3: the yellow panel on the canvas where the year (GroupBox18), the year
// and month (GroupBox19) or the range of years (GroupBox20) of a new calendar
// are entered. The window reads the inputs when "Ok" (BitBtn1) is pressed.
class CalendarInputPanel : public QFrame {
    Q_OBJECT
public:
    explicit CalendarInputPanel(QWidget* canvas);

    // Shows the input group of `kind` at `topLeft`; "Ok" follows the range rule.
    void showFor(TObjectKind kind, QPoint topLeft);
    // The inputs as they are now: SpinEdit1 for a year calendar, SpinEdit5 for a
    // month calendar, SpinEdit2, SpinEdit3 and SpinEdit4.
    CalendarDates dates(TObjectKind kind) const;
    // The wizard and the tests write the inputs as the user would.
    void setDates(const CalendarDates& dates);
    // Only the inputs `kind` reads take `dates`; the others keep what they hold.
    void setDatesFor(TObjectKind kind, const CalendarDates& dates);
    bool rangeValid() const;
    void setOkEnabled(bool enabled);

    QSpinBox* yearInput() const { return m_spinEdit1; }
    QSpinBox* monthYearInput() const { return m_spinEdit5; }
    QSpinBox* monthInput() const { return m_spinEdit2; }
    QSpinBox* fromInput() const { return m_spinEdit3; }
    QSpinBox* toInput() const { return m_spinEdit4; }
    QPushButton* okButton() const { return m_bitBtn1; }
    QPushButton* cancelButton() const { return m_bitBtn2; }
    // "Праздники", "Номера недель" and the days file; hidden for the multi-year kinds.
    CalendarMarksBox* marksBox() const { return m_marks; }

signals:
    void okClicked();     // BitBtn1Click
    void cancelClicked(); // BitBtn2Click
    void rangeChanged();  // SpinEdit3Change: from or to changed

private:
    QGroupBox* m_groupBox18;
    QGroupBox* m_groupBox19;
    QGroupBox* m_groupBox20;
    QSpinBox* m_spinEdit1;
    QSpinBox* m_spinEdit5;
    QSpinBox* m_spinEdit2;
    QSpinBox* m_spinEdit3;
    QSpinBox* m_spinEdit4;
    QPushButton* m_bitBtn1;
    QPushButton* m_bitBtn2;
    CalendarMarksBox* m_marks;
};
