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
    s->setRange(0, 9999);
    s->setValue(value);
    return s;
}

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
    setObjectName(QStringLiteral("Shape9"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void CalendarAreaMark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(Yellow, 1));
    p.setBrush(QBrush(Yellow, Qt::DiagCrossPattern));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

CalendarInputPanel::CalendarInputPanel(QWidget* canvas) : QFrame(canvas) {
    setObjectName(QStringLiteral("Panel3"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Yellow);
    setPalette(pal);

    m_spinEdit1 = yearSpin(this, "SpinEdit1", 2015);
    m_spinEdit5 = yearSpin(this, "SpinEdit5", 2015);
    m_spinEdit2 = new QSpinBox(this);
    m_spinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    m_spinEdit2->setRange(1, 12);
    m_spinEdit2->setValue(1);
    m_spinEdit3 = yearSpin(this, "SpinEdit3", 2000);
    m_spinEdit4 = yearSpin(this, "SpinEdit4", 2015);
    // A year alone is named by its box ("Введите год"); a box with two fields names each.
    m_spinEdit5->setAccessibleName(QStringLiteral("Год"));
    m_spinEdit2->setAccessibleName(QStringLiteral("Месяц"));
    m_spinEdit3->setAccessibleName(QStringLiteral("От"));
    m_spinEdit4->setAccessibleName(QStringLiteral("До"));
    m_groupBox18 = inputGroup(this, "GroupBox18", QStringLiteral("Введите год"), {m_spinEdit1});
    m_groupBox19 =
        inputGroup(this, "GroupBox19", QStringLiteral("Введите год и месяц"), {m_spinEdit5, m_spinEdit2});
    m_groupBox20 =
        inputGroup(this, "GroupBox20", QStringLiteral("Введите годы от-до"), {m_spinEdit3, m_spinEdit4});
    connect(m_spinEdit3, &QSpinBox::valueChanged, this, &CalendarInputPanel::rangeChanged);
    connect(m_spinEdit4, &QSpinBox::valueChanged, this, &CalendarInputPanel::rangeChanged);

    m_bitBtn1 = new QPushButton(QStringLiteral("Ok"), this);
    m_bitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    m_bitBtn2 = new QPushButton(QStringLiteral("Отмена"), this);
    m_bitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    connect(m_bitBtn1, &QPushButton::clicked, this, &CalendarInputPanel::okClicked);
    connect(m_bitBtn2, &QPushButton::clicked, this, &CalendarInputPanel::cancelClicked);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_bitBtn1);
    buttons->addWidget(m_bitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    for (QGroupBox* g : {m_groupBox18, m_groupBox19, m_groupBox20})
        layout->addWidget(g);
    m_marks = new CalendarMarksBox(this);
    layout->addWidget(m_marks);
    layout->addLayout(buttons);
    hide();
}

void CalendarInputPanel::showFor(TObjectKind kind, QPoint topLeft) {
    for (QSpinBox* s : {m_spinEdit1, m_spinEdit3, m_spinEdit4, m_spinEdit5})
        s->setRange(0, 9999);
    move(topLeft);
    const std::optional<CalendarDatesAsked> asked = calendarDatesAsked(kind);
    m_groupBox18->setVisible(asked == CalendarDatesAsked::Year);
    m_groupBox19->setVisible(asked == CalendarDatesAsked::YearAndMonth);
    m_groupBox20->setVisible(asked == CalendarDatesAsked::YearSpan);
    m_marks->setVisible(asked != CalendarDatesAsked::YearSpan); // a table of years marks no day
    m_bitBtn1->setEnabled(asked != CalendarDatesAsked::YearSpan || rangeValid());
    adjustSize();
    show();
    raise();
}

CalendarDates CalendarInputPanel::dates(TObjectKind kind) const {
    CalendarDates d;
    d.year = isOneMonthCalendar(kind) ? m_spinEdit5->value() : m_spinEdit1->value();
    d.month = m_spinEdit2->value();
    d.fromYear = m_spinEdit3->value();
    d.toYear = m_spinEdit4->value();
    return d;
}

void CalendarInputPanel::setDates(const CalendarDates& d) {
    m_spinEdit1->setValue(d.year);
    m_spinEdit5->setValue(d.year);
    m_spinEdit2->setValue(d.month);
    m_spinEdit3->setValue(d.fromYear);
    m_spinEdit4->setValue(d.toYear);
}

void CalendarInputPanel::setDatesFor(TObjectKind kind, const CalendarDates& d) {
    switch (calendarDatesAsked(kind).value_or(CalendarDatesAsked::Year)) {
    case CalendarDatesAsked::Year:
        m_spinEdit1->setValue(d.year);
        return;
    case CalendarDatesAsked::YearAndMonth:
        m_spinEdit5->setValue(d.year);
        m_spinEdit2->setValue(d.month);
        return;
    case CalendarDatesAsked::YearSpan:
        m_spinEdit3->setValue(d.fromYear);
        m_spinEdit4->setValue(d.toYear);
        return;
    }
}

bool CalendarInputPanel::rangeValid() const {
    return m_spinEdit4->value() >= m_spinEdit3->value();
}

void CalendarInputPanel::setOkEnabled(bool enabled) {
    m_bitBtn1->setEnabled(enabled);
}
