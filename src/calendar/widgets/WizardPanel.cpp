/*
 * Builds a five-page wizard in a stacked widget and passes its clicks and edits on as signals. The
 * constructor creates the pages in step order, since a step's number is its page index plus one,
 * and wires the buttons once all pages exist. No click changes the page here: the owner answers a
 * signal by calling showStep(). bindMainWindow() has to supply the menus and orientation actions
 * before those buttons can do their work. When the dates are wanted, dates() gathers the spin
 * boxes by object name together with the choice of the marks box.
 */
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
    // With InstantPopup a press opens the menu straight away and the button's own clicked signal
    // is not sent, so the choice arrives through the menu's actions.
    b->setPopupMode(QToolButton::InstantPopup);
    b->setMinimumWidth(160);
    return b;
}

// Adds the group at the end of the stack, so the order of the calls decides the step numbers. A
// page put between two others would shift the later steps.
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
    // The range must come before the value. A new QSpinBox allows 0 to 99, so setting 2015 first
    // would clamp it to 99.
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
        // The inputs were created as children of the step's page, and here they move into their
        // group, so hiding the group hides them too. They can still be found from the panel,
        // because findChild() searches the whole tree below it.
        s->setParent(g);
        row->addWidget(s);
    }
    return g;
}

// A row of buttons at the bottom of a page, from the left.
void buttonRow(QVBoxLayout* layout, std::initializer_list<QToolButton*> buttons) {
    auto* row = new QHBoxLayout;
    // This stretch takes the spare width and pushes the buttons to the right end, in the order
    // given. The one added to the page's layout below takes the spare height and keeps the row at
    // the bottom.
    row->addStretch();
    for (QToolButton* b : buttons)
        row->addWidget(b);
    layout->addStretch();
    layout->addLayout(row);
}

// wizardStrip: the strip of calendar pictures above the heading.
QPixmap stripPicture() {
    const auto kinds = calendarKinds();
    // Each kind gets a cell 28 pixels wide and 32 high. The offsets of 2 and 4 centre a 24-pixel
    // picture in it, so the third picture, at index 2, starts at x = 2 * 28 + 2 = 58.
    QPixmap pm(int(kinds.size()) * 28, 32);
    // A new QPixmap holds undefined pixels, so it is cleared before drawing; the gaps between the
    // pictures then let the background through.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    for (size_t i = 0; i < kinds.size(); ++i)
        p.drawPixmap(int(i) * 28 + 2, 4, morvPixmap(kinds[i].kind, 24));
    return pm;
}
} // namespace

WizardPanel::WizardPanel(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("wizardPane"));
    auto* strip = new QLabel(this);
    strip->setObjectName(QStringLiteral("wizardStrip"));
    strip->setAlignment(Qt::AlignCenter);
    strip->setPixmap(stripPicture());
    auto* heading = new QLabel(QStringLiteral("Мастер создания календаря"), this);
    heading->setObjectName(QStringLiteral("wizardHeading"));
    heading->setAlignment(Qt::AlignCenter);
    QFont hf = heading->font();
    hf.setPixelSize(24);
    hf.setBold(true);
    heading->setFont(hf);
    auto* area = new QGroupBox(this);
    area->setObjectName(QStringLiteral("wizardSteps"));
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
    // Collects the cancel buttons of the first four pages so that one loop can connect them. Each
    // page also takes its own button from cancels.last(), so it must append it before calling
    // buttonRow() and append no other in between.
    QList<QToolButton*> cancels;

    // Step 1: the sheet's standard size.
    {
        QGroupBox* g = page(m_pages, "wizardFormatStep", QStringLiteral("Выберите размер и формат листа"));
        m_wizardFormatButton =
            menuButton(g, "wizardFormatButton", QStringLiteral("Выбор формата листа"),
                       QStringLiteral("Определите размер листа \n(стандартный размер) листа бумаги, "
                                      "\nна котором будет создан проект\n(нажмите, чтобы выбрать)"));
        m_wizardFormatField = new QLineEdit(g);
        // Read-only for the user, yet setText() from code still changes it, and this is how a
        // chosen format gets displayed.
        m_wizardFormatField->setObjectName(QStringLiteral("wizardFormatField"));
        m_wizardFormatField->setReadOnly(true);
        m_wizardFormatField->setAccessibleName(QStringLiteral("Выбранный формат листа"));
        m_wizardFormatOkButton = textButton(g, "wizardFormatOkButton", ok);
        cancels << textButton(g, "wizardFormatCancelButton", cancel);
        m_wizardAtStartSwitch = new QCheckBox(g);
        m_wizardAtStartSwitch->setObjectName(QStringLiteral("wizardAtStartSwitch"));
        m_wizardAtStartSwitch->setToolTip(StartSwitchHint);
        auto* startSwitchLabel = new QLabel(QStringLiteral("Запуск мастера при старте"), g);
        startSwitchLabel->setObjectName(QStringLiteral("wizardAtStartLabel"));
        startSwitchLabel->setToolTip(StartSwitchHint);
        startSwitchLabel->setBuddy(m_wizardAtStartSwitch);
        auto* l = new QVBoxLayout(g);
        l->addWidget(m_wizardFormatButton);
        l->addWidget(m_wizardFormatField);
        auto* start = new QHBoxLayout;
        start->addWidget(m_wizardAtStartSwitch);
        start->addWidget(startSwitchLabel, 1);
        l->addLayout(start);
        buttonRow(l, {m_wizardFormatOkButton, cancels.last()});
    }
    // Step 2: the orientation.
    QToolButton* orientationOk;
    QToolButton* backToFormat;
    {
        QGroupBox* g =
            page(m_pages, "wizardOrientationStep", QStringLiteral("Выберите размер и формат листа"));
        m_wizardLandscapeButton = textButton(g, "wizardLandscapeButton", QStringLiteral("Альбомная"));
        m_wizardPortraitButton = textButton(g, "wizardPortraitButton", QStringLiteral("Книжная"));
        orientationOk = textButton(g, "wizardOrientationOkButton", ok);
        cancels << textButton(g, "wizardOrientationCancelButton", cancel);
        backToFormat = textButton(g, "wizardOrientationBackButton", back);
        auto* l = new QVBoxLayout(g);
        auto* row = new QHBoxLayout;
        row->addWidget(m_wizardLandscapeButton);
        row->addWidget(m_wizardPortraitButton);
        row->addStretch();
        l->addLayout(row);
        buttonRow(l, {backToFormat, orientationOk, cancels.last()});
    }
    // Step 3: the calendar type.
    QToolButton* backToOrientation;
    {
        QGroupBox* g = page(m_pages, "wizardKindStep", QStringLiteral("Выберите тип календаря"));
        m_wizardKindButton = menuButton(g, "wizardKindButton", QStringLiteral("Тип календаря"),
                                        QStringLiteral("Определите тип календаря\nиз возможных вариантов"));
        m_wizardKindField = new QLineEdit(g);
        m_wizardKindField->setObjectName(QStringLiteral("wizardKindField"));
        m_wizardKindField->setReadOnly(true);
        m_wizardKindField->setAccessibleName(QStringLiteral("Выбранный тип календаря"));
        m_wizardKindOkButton = textButton(g, "wizardKindOkButton", ok);
        cancels << textButton(g, "wizardKindCancelButton", cancel);
        backToOrientation = textButton(g, "wizardKindBackButton", back);
        auto* l = new QVBoxLayout(g);
        l->addWidget(m_wizardKindButton);
        l->addWidget(m_wizardKindField);
        buttonRow(l, {backToOrientation, m_wizardKindOkButton, cancels.last()});
    }
    // Step 4: the dates; only the group of the chosen kind shows.
    QToolButton* datesOk;
    QToolButton* backToKind;
    {
        QGroupBox* g = page(m_pages, "wizardDatesStep", QStringLiteral("Задайте параметры дат календаря"));
        // The names given to the spin boxes here are the keys by which dates() finds them, so a
        // name changed in one place must be changed in the other. The years run from 0 to 9999 and
        // the month from 1 to 12.
        m_wizardYearGroup = inputGroup(g, "wizardYearBox", QStringLiteral("Введите год"),
                                       {dateSpin(g, "yearField", 0, 9999, 2015)});
        m_rangeGroup = inputGroup(g, "rangeBox", QStringLiteral("Введите годы от-до"),
                                  {dateSpin(g, "fromYearField", 0, 9999, 2000, QStringLiteral("От")),
                                   dateSpin(g, "toYearField", 0, 9999, 2015, QStringLiteral("До"))});
        m_monthGroup = inputGroup(g, "monthBox", QStringLiteral("Введите год и месяц"),
                                  {dateSpin(g, "monthYearField", 0, 9999, 2014, QStringLiteral("Год")),
                                   dateSpin(g, "monthField", 1, 12, 1, QStringLiteral("Месяц"))});
        datesOk = textButton(g, "wizardDatesOkButton", ok);
        cancels << textButton(g, "wizardDatesCancelButton", cancel);
        backToKind = textButton(g, "wizardDatesBackButton", back);
        auto* l = new QVBoxLayout(g);
        // All three groups are placed one under another and nothing here hides any of them; that
        // is left to the callers of yearGroup(), monthGroup() and rangeGroup(). A hidden group
        // takes no room in the layout.
        for (QGroupBox* group : {m_wizardYearGroup, m_rangeGroup, m_monthGroup})
            l->addWidget(group);
        m_marks = new CalendarMarksBox(g);
        l->addWidget(m_marks);
        buttonRow(l, {backToKind, datesOk, cancels.last()});
        // Connected after the spin boxes have their starting values, so filling them reports no
        // edit. The search goes down through the groups and finds all five. Changes in the marks
        // box do not raise datesEdited; they are reported by its own choiceEdited signal.
        for (QSpinBox* s : g->findChildren<QSpinBox*>())
            connect(s, &QSpinBox::valueChanged, this, &WizardPanel::datesEdited);
    }
    // Step 5: done.
    QToolButton* done;
    {
        QGroupBox* g = page(m_pages, "wizardDoneStep", QStringLiteral("Календарь создан!"));
        auto* doneLabel = new QLabel(QStringLiteral("Календарь создан и размещен на листе.\n"
                                                    "Вы можете изменять его размеры и параметры.\n"
                                                    "Можете добавлять и другие объекты на лист \n"
                                                    "(см. группу \"Создание\" в верху окна)"),
                                     g);
        doneLabel->setObjectName(QStringLiteral("wizardDoneText"));
        doneLabel->setAlignment(Qt::AlignCenter);
        doneLabel->setWordWrap(true);
        QFont lf = doneLabel->font();
        lf.setPixelSize(16);
        doneLabel->setFont(lf);
        // A palette is a value: the copy is changed and then set back, which keeps the label's
        // other colours as they were.
        QPalette pal = doneLabel->palette();
        pal.setColor(QPalette::WindowText, Qt::blue);
        doneLabel->setPalette(pal);
        done = textButton(g, "wizardDoneButton", ok);
        auto* l = new QVBoxLayout(g);
        l->addWidget(doneLabel);
        buttonRow(l, {done});
    }

    // The signal does not say which page was cancelled; a receiver that needs to know can ask
    // step(), as the click leaves the page unchanged.
    for (QToolButton* c : cancels)
        connect(c, &QToolButton::clicked, this, &WizardPanel::cancelClicked);
    connect(m_wizardFormatOkButton, &QToolButton::clicked, this, &WizardPanel::formatOkClicked);
    connect(orientationOk, &QToolButton::clicked, this, &WizardPanel::orientationOkClicked);
    connect(m_wizardKindOkButton, &QToolButton::clicked, this, &WizardPanel::kindOkClicked);
    connect(datesOk, &QToolButton::clicked, this, &WizardPanel::datesOkClicked);
    connect(done, &QToolButton::clicked, this, &WizardPanel::doneClicked);
    connect(backToFormat, &QToolButton::clicked, this, &WizardPanel::backToFormatClicked);
    connect(backToOrientation, &QToolButton::clicked, this, &WizardPanel::backToOrientationClicked);
    connect(backToKind, &QToolButton::clicked, this, &WizardPanel::backToKindClicked);
    // textChanged is used because it also fires for text set by code. textEdited reports typing
    // alone and would stay silent for this read-only field.
    connect(m_wizardFormatField, &QLineEdit::textChanged, this, &WizardPanel::formatEdited);
    connect(m_wizardAtStartSwitch, &QCheckBox::toggled, this, &WizardPanel::startSwitchEdited);
}

// QToolButton takes no ownership of a menu or an action, so these stay with the caller. Once
// bound, a click on an orientation button triggers its action.
void WizardPanel::bindMainWindow(QMenu* standardSizes, QMenu* calendarTypes, QAction* landscape,
                                 QAction* portrait) {
    m_wizardFormatButton->setMenu(standardSizes);
    m_wizardKindButton->setMenu(calendarTypes);
    // The buttons keep their own names and captions; the actions bring their hints and work.
    m_wizardLandscapeButton->setDefaultAction(landscape);
    m_wizardPortraitButton->setDefaultAction(portrait);
}

// A step outside the range is ignored and the current page stays: with five pages, 3 shows index
// 2, while 0 and 6 change nothing.
void WizardPanel::showStep(int step) {
    if (step >= 1 && step <= m_pages->count())
        m_pages->setCurrentIndex(step - 1);
}

// The inverse of showStep(): index 0 gives step 1. The constructor fills the stack, so the result
// lies between 1 and 5.
int WizardPanel::step() const {
    return m_pages->currentIndex() + 1;
}

// setDown() only changes how the buttons look and triggers no action. The mark is not a lasting
// checked state: a press and release of the button lifts it, so this has to be called again after
// a click.
void WizardPanel::showOrientation(bool landscape) {
    m_wizardLandscapeButton->setDown(landscape);
    m_wizardPortraitButton->setDown(!landscape);
}

void WizardPanel::setStartSwitch(bool on) {
    // Keeps toggled from being sent, and with it startSwitchEdited, until the method returns.
    // Other listeners connected to this check box hear nothing of the change either.
    const QSignalBlocker quiet(m_wizardAtStartSwitch);
    m_wizardAtStartSwitch->setChecked(on);
}

// Looks through all descendants by object name and gives null when no QSpinBox bears that name.
QSpinBox* WizardPanel::dateInput(const char* name) const {
    return findChild<QSpinBox*>(QString::fromLatin1(name));
}

// Takes all five inputs whatever calendar kind was chosen, so the caller picks the fields that
// matter to it. The values come back as entered, with no ordering of the span: from 2015 to 2000
// is returned just so.
WizardDates WizardPanel::dates() const {
    WizardDates d;
    d.year = dateInput("yearField")->value();
    d.monthYear = dateInput("monthYearField")->value();
    d.month = dateInput("monthField")->value();
    d.fromYear = dateInput("fromYearField")->value();
    d.toYear = dateInput("toYearField")->value();
    d.marks = m_marks->choice();
    return d;
}
