/*
 * Builds the widgets that ask for a new calendar's dates, and paints the mark laid over the area
 * it will fill. Both start hidden on the canvas; showFor picks the date group for a kind, then
 * sizes and shows the panel. The fields keep their values between showings, so dates, setDates and
 * setDatesFor work on them whether or not their group is visible. Button clicks and year-range
 * edits only go out as signals: after an edit the panel does not update "Ok" itself, so the
 * receiver has to combine rangeValid with setOkEnabled.
 */
#include "CalendarInputPanel.h"

#include "CalendarMarksBox.h"
#include "calendar/CalendarKinds.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
const QColor Yellow(0xFF, 0xFF, 0x00);

QSpinBox* yearSpin(QWidget* parent, const char* name, int value) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    // The range must come before the value: a QSpinBox starts with a maximum of 99 and would clamp
    // 2015 to 99.
    s->setRange(0, 9999);
    s->setValue(value);
    return s;
}

// The box becomes the parent of the inputs, so hiding it hides its fields too and deleting it
// deletes them.
QGroupBox* inputGroup(QWidget* parent, const char* name, const QString& title,
                      std::initializer_list<QWidget*> inputs) {
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(QString::fromLatin1(name));
    auto* row = new QHBoxLayout(g);
    row->setContentsMargins(4, 2, 4, 4);
    for (QWidget* w : inputs) {
        w->setParent(g);
        row->addWidget(w);
    }
    return g;
}
} // namespace

CalendarAreaMark::CalendarAreaMark(QWidget* canvas) : QWidget(canvas) {
    setObjectName(QStringLiteral("calendarAreaMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void CalendarAreaMark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(Yellow, 1));
    p.setBrush(QBrush(Yellow, Qt::DiagCrossPattern));
    // A one-pixel pen draws one pixel beyond the rectangle's width and height. For a widget 100
    // pixels wide the outline runs from column 0 to 99, so its right and bottom edges stay
    // visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

CalendarInputPanel::CalendarInputPanel(QWidget* canvas) : QFrame(canvas) {
    setObjectName(QStringLiteral("calendarInputPanel"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    // A child widget paints its palette's Window colour only with this set; without it the yellow
    // would not show.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Yellow);
    setPalette(pal);

    m_yearField = yearSpin(this, "yearField", 2015);
    m_monthYearField = yearSpin(this, "monthYearField", 2015);
    m_monthField = new QSpinBox(this);
    m_monthField->setObjectName(QStringLiteral("monthField"));
    m_monthField->setRange(1, 12);
    m_monthField->setValue(1);
    m_fromYearField = yearSpin(this, "fromYearField", 2000);
    m_toYearField = yearSpin(this, "toYearField", 2015);
    // A year alone is named by its box ("Введите год"); a box with two fields names each.
    m_monthYearField->setAccessibleName(QStringLiteral("Год"));
    m_monthField->setAccessibleName(QStringLiteral("Месяц"));
    m_fromYearField->setAccessibleName(QStringLiteral("От"));
    m_toYearField->setAccessibleName(QStringLiteral("До"));
    m_yearGroup = inputGroup(this, "yearBox", QStringLiteral("Введите год"), {m_yearField});
    m_monthGroup =
        inputGroup(this, "monthBox", QStringLiteral("Введите год и месяц"), {m_monthYearField, m_monthField});
    m_rangeGroup =
        inputGroup(this, "rangeBox", QStringLiteral("Введите годы от-до"), {m_fromYearField, m_toYearField});
    // Connected after the starting values are set, so construction emits no rangeChanged.
    connect(m_fromYearField, &QSpinBox::valueChanged, this, &CalendarInputPanel::rangeChanged);
    connect(m_toYearField, &QSpinBox::valueChanged, this, &CalendarInputPanel::rangeChanged);

    m_calendarOkButton = new QPushButton(QStringLiteral("Ok"), this);
    m_calendarOkButton->setObjectName(QStringLiteral("calendarOkButton"));
    m_calendarCancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    m_calendarCancelButton->setObjectName(QStringLiteral("calendarCancelButton"));
    connect(m_calendarOkButton, &QPushButton::clicked, this, &CalendarInputPanel::okClicked);
    connect(m_calendarCancelButton, &QPushButton::clicked, this, &CalendarInputPanel::cancelClicked);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_calendarOkButton);
    buttons->addWidget(m_calendarCancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    for (QGroupBox* g : {m_yearGroup, m_monthGroup, m_rangeGroup})
        layout->addWidget(g);
    m_marks = new CalendarMarksBox(this);
    layout->addWidget(m_marks);
    layout->addLayout(buttons);
    hide();
}

void CalendarInputPanel::showFor(TObjectKind kind, QPoint topLeft) {
    // Undoes any narrower limits put on the year inputs through their accessors since the last
    // showing.
    for (QSpinBox* s : {m_yearField, m_fromYearField, m_toYearField, m_monthYearField})
        s->setRange(0, 9999);
    move(topLeft);
    const std::optional<CalendarDatesAsked> asked = calendarDatesAsked(kind);
    // A kind with no entry gives an empty optional, which equals none of the cases: all three
    // groups are hidden, while the marks stay visible and "Ok" is enabled.
    m_yearGroup->setVisible(asked == CalendarDatesAsked::Year);
    m_monthGroup->setVisible(asked == CalendarDatesAsked::YearAndMonth);
    m_rangeGroup->setVisible(asked == CalendarDatesAsked::YearSpan);
    m_marks->setVisible(asked != CalendarDatesAsked::YearSpan); // a table of years marks no day
    // An invalid range left in the hidden fields, such as 2016 to 2015, must not block a kind that
    // doesn't read it.
    m_calendarOkButton->setEnabled(asked != CalendarDatesAsked::YearSpan || rangeValid());
    // Comes after the visibility changes, because the layout counts only visible groups in the
    // size.
    adjustSize();
    show();
    raise();
}

CalendarDates CalendarInputPanel::dates(TObjectKind kind) const {
    CalendarDates d;
    // The year has two separate fields, so the kind decides which one is read; a kind that isn't a
    // one-month calendar takes yearField.
    d.year = isOneMonthCalendar(kind) ? m_monthYearField->value() : m_yearField->value();
    d.month = m_monthField->value();
    d.fromYear = m_fromYearField->value();
    d.toYear = m_toYearField->value();
    return d;
}

void CalendarInputPanel::setDates(const CalendarDates& d) {
    m_yearField->setValue(d.year);
    // Both year fields get the same year, so dates returns it for either sort of kind.
    m_monthYearField->setValue(d.year);
    m_monthField->setValue(d.month);
    // Each changed value emits rangeChanged at once. Going from 2000–2015 to 2020–2030, receivers
    // first see 2020–2015, which is invalid, and then the valid range.
    m_fromYearField->setValue(d.fromYear);
    m_toYearField->setValue(d.toYear);
}

void CalendarInputPanel::setDatesFor(TObjectKind kind, const CalendarDates& d) {
    // A kind that asks for no dates is treated as a year calendar.
    switch (calendarDatesAsked(kind).value_or(CalendarDatesAsked::Year)) {
    case CalendarDatesAsked::Year:
        m_yearField->setValue(d.year);
        return;
    case CalendarDatesAsked::YearAndMonth:
        m_monthYearField->setValue(d.year);
        m_monthField->setValue(d.month);
        return;
    case CalendarDatesAsked::YearSpan:
        m_fromYearField->setValue(d.fromYear);
        m_toYearField->setValue(d.toYear);
        return;
    }
}

bool CalendarInputPanel::rangeValid() const {
    // Equal years are valid: 2015 to 2015 is a span of one year.
    return m_toYearField->value() >= m_fromYearField->value();
}

void CalendarInputPanel::setOkEnabled(bool enabled) {
    m_calendarOkButton->setEnabled(enabled);
}
