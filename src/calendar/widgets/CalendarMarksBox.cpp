/*
 * Keeps two check boxes and a file row in step with one stored CalendarMarksChoice. A user's
 * toggle changes its field in m_choice and goes out as choiceEdited, while a choice set by the
 * program runs through display(), which updates the widgets silently. The file button only asks
 * for a file with daysFileRequested; a chosen path enters the box through setChoice().
 */
#include "CalendarMarksBox.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

CalendarMarksBox::CalendarMarksBox(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CalendarMarks"));
    m_holidays = new QCheckBox(QStringLiteral("Праздники"), this);
    m_holidays->setObjectName(QStringLiteral("CheckBoxHolidays"));
    m_holidays->setToolTip(QStringLiteral("Нерабочие праздничные дни России — выходными, как воскресенья"));
    m_weekNumbers = new QCheckBox(QStringLiteral("Номера недель"), this);
    m_weekNumbers->setObjectName(QStringLiteral("CheckBoxWeekNumbers"));
    m_weekNumbers->setToolTip(QStringLiteral("Номера недель ISO 8601 у каждого месяца"));
    m_chooseFile = new QPushButton(QStringLiteral("Дни из файла…"), this);
    m_chooseFile->setObjectName(QStringLiteral("ButtonDaysFile"));
    m_chooseFile->setToolTip(QStringLiteral("Производственный календарь (XML), iCalendar (.ics) или текст: "
                                            "переносы, рабочие субботы, дни рождения"));
    m_fileName = new QLabel(this);
    m_fileName->setObjectName(QStringLiteral("LabelDaysFile"));
    m_noFile = new QToolButton(this);
    m_noFile->setObjectName(QStringLiteral("ButtonNoDaysFile"));
    m_noFile->setText(QStringLiteral("✕"));
    m_noFile->setToolTip(QStringLiteral("Без файла дней"));

    auto* switches = new QHBoxLayout;
    switches->addWidget(m_holidays);
    switches->addWidget(m_weekNumbers);
    switches->addStretch();
    auto* file = new QHBoxLayout;
    file->addWidget(m_chooseFile);
    file->addWidget(m_fileName, 1);
    file->addWidget(m_noFile);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addLayout(switches);
    l->addLayout(file);

    connect(m_holidays, &QCheckBox::toggled, this, [this](bool on) {
        m_choice.holidays = on;
        emit choiceEdited(m_choice);
    });
    connect(m_weekNumbers, &QCheckBox::toggled, this, [this](bool on) {
        m_choice.weekNumbers = on;
        emit choiceEdited(m_choice);
    });
    connect(m_chooseFile, &QPushButton::clicked, this, &CalendarMarksBox::daysFileRequested);
    // display() runs before the signal, so a listener that calls choice() already sees the empty
    // path. The two switches keep their values, since the copy differs from m_choice in the path
    // alone.
    connect(m_noFile, &QToolButton::clicked, this, [this] {
        CalendarMarksChoice c = m_choice;
        c.daysFile.clear();
        display(c);
        emit choiceEdited(m_choice);
    });
    // Gives the label and the ✕ button their starting state, which the code above leaves unset.
    display(m_choice);
}

void CalendarMarksBox::setChoice(const CalendarMarksChoice& choice) {
    display(choice);
}

void CalendarMarksBox::display(const CalendarMarksChoice& choice) {
    m_choice = choice;
    // Without the blockers setChecked() would emit toggled, and the lambdas of the constructor
    // would report the program's choice as a user's edit. They last until the method returns.
    const QSignalBlocker a(m_holidays), b(m_weekNumbers);
    m_holidays->setChecked(choice.holidays);
    m_weekNumbers->setChecked(choice.weekNumbers);
    // A path such as /home/days/2025.ics shows as 2025.ics, with the full path in the tooltip.
    m_fileName->setText(choice.daysFile.isEmpty() ? QStringLiteral("нет")
                                                  : QFileInfo(choice.daysFile).fileName());
    m_fileName->setToolTip(choice.daysFile);
    m_noFile->setEnabled(!choice.daysFile.isEmpty());
}
