#include "WizardPanel.h"

#include "CalendarMarksBox.h"

#include "calendar/CalendarKinds.h"
#include "ui/Icons.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString StartSwitchHint = QStringLiteral("Запускать мастер создания календаря\nпри старте программы");

QToolButton* textButton(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumWidth(80);
    return b;
}

// A button that drops down the menu the window binds to it.
QToolButton* menuButton(QWidget* parent, const char* name, const QString& text, const QString& hint) {
    QToolButton* b = textButton(parent, name, text);
    b->setToolTip(hint);
    b->setPopupMode(QToolButton::InstantPopup);
    b->setMinimumWidth(160);
    return b;
}

QGroupBox* page(QStackedWidget* pages, const char* name, const QString& caption) {
    auto* g = new QGroupBox(caption, pages);
    g->setObjectName(QString::fromLatin1(name));
    pages->addWidget(g);
    return g;
}

// `accessible` names a field that shares its box with another; a year alone is
// named by its box ("Введите год").
QSpinBox* dateSpin(QWidget* parent, const char* name, int low, int high, int value,
                   const QString& accessible = {}) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setAccessibleName(accessible);
    s->setRange(low, high);
    s->setValue(value);
    return s;
}

QGroupBox* inputGroup(QWidget* parent, const char* name, const QString& title,
                      std::initializer_list<QSpinBox*> inputs) {
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(QString::fromLatin1(name));
    auto* row = new QHBoxLayout(g);
    for (QSpinBox* s : inputs) {
        s->setParent(g);
        row->addWidget(s);
    }
    return g;
}

// A row of buttons at the bottom of a page, from the left.
void buttonRow(QVBoxLayout* layout, std::initializer_list<QToolButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QToolButton* b : buttons)
        row->addWidget(b);
    layout->addStretch();
    layout->addLayout(row);
}

// Image14: the strip of calendar pictures above the heading.
QPixmap stripPicture() {
    const auto kinds = calendarKinds();
    QPixmap pm(int(kinds.size()) * 28, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    for (size_t i = 0; i < kinds.size(); ++i)
        p.drawPixmap(int(i) * 28 + 2, 4, morvPixmap(kinds[i].kind, 24));
    return pm;
}
} // namespace

WizardPanel::WizardPanel(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("GroupBox12"));
    auto* strip = new QLabel(this);
    strip->setObjectName(QStringLiteral("Image14"));
    strip->setAlignment(Qt::AlignCenter);
    strip->setPixmap(stripPicture());
    auto* heading = new QLabel(QStringLiteral("Мастер создания календаря"), this);
    heading->setObjectName(QStringLiteral("Label5"));
    heading->setAlignment(Qt::AlignCenter);
    QFont hf = heading->font();
    hf.setPixelSize(24);
    hf.setBold(true);
    heading->setFont(hf);
    auto* area = new QGroupBox(this);
    area->setObjectName(QStringLiteral("GroupBox9"));
    m_pages = new QStackedWidget(area);
    auto* areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(2, 2, 2, 2);
    areaLayout->addWidget(m_pages);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(strip);
    layout->addWidget(heading);
    layout->addWidget(area, 1);

    const QString ok = QStringLiteral("Ok");
    const QString cancel = QStringLiteral("Отмена");
    const QString back = QStringLiteral("Вернуться");
    QList<QToolButton*> cancels;

    // Step 1: the sheet's standard size.
    {
        QGroupBox* g = page(m_pages, "GroupBox8", QStringLiteral("Выберите размер и формат листа"));
        m_toolButton32 =
            menuButton(g, "ToolButton32", QStringLiteral("Выбор формата листа"),
                       QStringLiteral("Определите размер листа \n(стандартный размер) листа бумаги, "
                                      "\nна котором будет создан проект\n(нажмите, чтобы выбрать)"));
        m_edit1 = new QLineEdit(g);
        m_edit1->setObjectName(QStringLiteral("Edit1"));
        m_edit1->setReadOnly(true);
        m_edit1->setAccessibleName(QStringLiteral("Выбранный формат листа"));
        m_toolButton33 = textButton(g, "ToolButton33", ok);
        cancels << textButton(g, "ToolButton3", cancel);
        m_checkBox2 = new QCheckBox(g);
        m_checkBox2->setObjectName(QStringLiteral("CheckBox2"));
        m_checkBox2->setToolTip(StartSwitchHint);
        auto* label6 = new QLabel(QStringLiteral("Запуск мастера при старте"), g);
        label6->setObjectName(QStringLiteral("Label6"));
        label6->setToolTip(StartSwitchHint);
        label6->setBuddy(m_checkBox2);
        auto* l = new QVBoxLayout(g);
        l->addWidget(m_toolButton32);
        l->addWidget(m_edit1);
        auto* start = new QHBoxLayout;
        start->addWidget(m_checkBox2);
        start->addWidget(label6, 1);
        l->addLayout(start);
        buttonRow(l, {m_toolButton33, cancels.last()});
    }
    // Step 2: the orientation.
    QToolButton* orientationOk;
    QToolButton* backToFormat;
    {
        QGroupBox* g = page(m_pages, "GroupBox10", QStringLiteral("Выберите размер и формат листа"));
        m_toolButton34 = textButton(g, "ToolButton34", QStringLiteral("Альбомная"));
        m_toolButton15 = textButton(g, "ToolButton15", QStringLiteral("Книжная"));
        orientationOk = textButton(g, "ToolButton35", ok);
        cancels << textButton(g, "ToolButton10", cancel);
        backToFormat = textButton(g, "ToolButton14", back);
        auto* l = new QVBoxLayout(g);
        auto* row = new QHBoxLayout;
        row->addWidget(m_toolButton34);
        row->addWidget(m_toolButton15);
        row->addStretch();
        l->addLayout(row);
        buttonRow(l, {backToFormat, orientationOk, cancels.last()});
    }
    // Step 3: the calendar type.
    QToolButton* backToOrientation;
    {
        QGroupBox* g = page(m_pages, "GroupBox13", QStringLiteral("Выберите тип календаря"));
        m_toolButton36 = menuButton(g, "ToolButton36", QStringLiteral("Тип календаря"),
                                    QStringLiteral("Определите тип календаря\nиз возможных вариантов"));
        m_edit2 = new QLineEdit(g);
        m_edit2->setObjectName(QStringLiteral("Edit2"));
        m_edit2->setReadOnly(true);
        m_edit2->setAccessibleName(QStringLiteral("Выбранный тип календаря"));
        m_toolButton37 = textButton(g, "ToolButton37", ok);
        cancels << textButton(g, "ToolButton16", cancel);
        backToOrientation = textButton(g, "ToolButton17", back);
        auto* l = new QVBoxLayout(g);
        l->addWidget(m_toolButton36);
        l->addWidget(m_edit2);
        buttonRow(l, {backToOrientation, m_toolButton37, cancels.last()});
    }
    // Step 4: the dates; only the group of the chosen kind shows.
    QToolButton* datesOk;
    QToolButton* backToKind;
    {
        QGroupBox* g = page(m_pages, "GroupBox14", QStringLiteral("Задайте параметры дат календаря"));
        m_groupBox21 = inputGroup(g, "GroupBox21", QStringLiteral("Введите год"),
                                  {dateSpin(g, "SpinEdit1", 0, 9999, 2015)});
        m_groupBox20 = inputGroup(g, "GroupBox20", QStringLiteral("Введите годы от-до"),
                                  {dateSpin(g, "SpinEdit3", 0, 9999, 2000, QStringLiteral("От")),
                                   dateSpin(g, "SpinEdit4", 0, 9999, 2015, QStringLiteral("До"))});
        m_groupBox19 = inputGroup(g, "GroupBox19", QStringLiteral("Введите год и месяц"),
                                  {dateSpin(g, "SpinEdit5", 0, 9999, 2014, QStringLiteral("Год")),
                                   dateSpin(g, "SpinEdit2", 1, 12, 1, QStringLiteral("Месяц"))});
        datesOk = textButton(g, "ToolButton39", ok);
        cancels << textButton(g, "ToolButton18", cancel);
        backToKind = textButton(g, "ToolButton19", back);
        auto* l = new QVBoxLayout(g);
        for (QGroupBox* group : {m_groupBox21, m_groupBox20, m_groupBox19})
            l->addWidget(group);
        m_marks = new CalendarMarksBox(g);
        l->addWidget(m_marks);
        buttonRow(l, {backToKind, datesOk, cancels.last()});
        for (QSpinBox* s : g->findChildren<QSpinBox*>())
            connect(s, &QSpinBox::valueChanged, this, &WizardPanel::datesEdited);
    }
    // Step 5: done.
    QToolButton* done;
    {
        QGroupBox* g = page(m_pages, "GroupBox15", QStringLiteral("Календарь создан!"));
        auto* label7 = new QLabel(QStringLiteral("Календарь создан и размещен на листе.\n"
                                                 "Вы можете изменять его размеры и параметры.\n"
                                                 "Можете добавлять и другие объекты на лист \n"
                                                 "(см. группу \"Создание\" в верху окна)"),
                                  g);
        label7->setObjectName(QStringLiteral("Label7"));
        label7->setAlignment(Qt::AlignCenter);
        label7->setWordWrap(true);
        QFont lf = label7->font();
        lf.setPixelSize(16);
        label7->setFont(lf);
        QPalette pal = label7->palette();
        pal.setColor(QPalette::WindowText, Qt::blue);
        label7->setPalette(pal);
        done = textButton(g, "ToolButton41", ok);
        auto* l = new QVBoxLayout(g);
        l->addWidget(label7);
        buttonRow(l, {done});
    }

    for (QToolButton* c : cancels)
        connect(c, &QToolButton::clicked, this, &WizardPanel::cancelClicked);
    connect(m_toolButton33, &QToolButton::clicked, this, &WizardPanel::formatOkClicked);
    connect(orientationOk, &QToolButton::clicked, this, &WizardPanel::orientationOkClicked);
    connect(m_toolButton37, &QToolButton::clicked, this, &WizardPanel::kindOkClicked);
    connect(datesOk, &QToolButton::clicked, this, &WizardPanel::datesOkClicked);
    connect(done, &QToolButton::clicked, this, &WizardPanel::doneClicked);
    connect(backToFormat, &QToolButton::clicked, this, &WizardPanel::backToFormatClicked);
    connect(backToOrientation, &QToolButton::clicked, this, &WizardPanel::backToOrientationClicked);
    connect(backToKind, &QToolButton::clicked, this, &WizardPanel::backToKindClicked);
    connect(m_edit1, &QLineEdit::textChanged, this, &WizardPanel::formatEdited);
    connect(m_checkBox2, &QCheckBox::toggled, this, &WizardPanel::startSwitchEdited);
}

void WizardPanel::bindMainWindow(QMenu* standardSizes, QMenu* calendarTypes, QAction* landscape,
                                 QAction* portrait) {
    m_toolButton32->setMenu(standardSizes);
    m_toolButton36->setMenu(calendarTypes);
    // The buttons keep their own names and captions; the actions bring their hints and work.
    m_toolButton34->setDefaultAction(landscape);
    m_toolButton15->setDefaultAction(portrait);
}

void WizardPanel::showStep(int step) {
    if (step >= 1 && step <= m_pages->count())
        m_pages->setCurrentIndex(step - 1);
}

int WizardPanel::step() const {
    return m_pages->currentIndex() + 1;
}

void WizardPanel::showOrientation(bool landscape) {
    m_toolButton34->setDown(landscape);
    m_toolButton15->setDown(!landscape);
}

void WizardPanel::setStartSwitch(bool on) {
    const QSignalBlocker quiet(m_checkBox2);
    m_checkBox2->setChecked(on);
}

QSpinBox* WizardPanel::dateInput(const char* name) const {
    return findChild<QSpinBox*>(QString::fromLatin1(name));
}

WizardDates WizardPanel::dates() const {
    WizardDates d;
    d.year = dateInput("SpinEdit1")->value();
    d.monthYear = dateInput("SpinEdit5")->value();
    d.month = dateInput("SpinEdit2")->value();
    d.fromYear = dateInput("SpinEdit3")->value();
    d.toYear = dateInput("SpinEdit4")->value();
    d.marks = m_marks->choice();
    return d;
}
