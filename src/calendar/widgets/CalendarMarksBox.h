#pragma once

#include "calendar/CalendarMarks.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

// The switches "Праздники" and "Номера недель" and a file of days chosen
// beside them, for the calendar about to be built. It stands on the input
// panel and on the wizard's dates step; the window keeps the two alike.
class CalendarMarksBox : public QWidget {
    Q_OBJECT
public:
    explicit CalendarMarksBox(QWidget* parent);

    CalendarMarksChoice choice() const { return m_choice; }
    // Shows `choice` without reporting it as the user's.
    void setChoice(const CalendarMarksChoice& choice);

    QCheckBox* holidaysSwitch() const { return m_holidays; }
    QCheckBox* weekNumbersSwitch() const { return m_weekNumbers; }
    QPushButton* daysFileButton() const { return m_chooseFile; }
    QToolButton* noDaysFileButton() const { return m_noFile; }
    QLabel* daysFileLabel() const { return m_fileName; }

signals:
    void choiceEdited(const CalendarMarksChoice& choice); // a switch changed, or the file was put away
    void daysFileRequested();                             // "Дни из файла…"

private:
    void display(const CalendarMarksChoice& choice);

    CalendarMarksChoice m_choice;
    QCheckBox* m_holidays;
    QCheckBox* m_weekNumbers;
    QPushButton* m_chooseFile;
    QToolButton* m_noFile;
    QLabel* m_fileName;
};
