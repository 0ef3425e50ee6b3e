// The calendar wizard: its five steps, what it hands to the sheet commands and
// the main window's year inputs, and the switch that starts it with the program.
#include "AppFixture.h"
#include "ProjectBytes.h"
#include "TestSupport.h"
#include "app/AuxiliaryWindow.h"
#include "calendar/CalendarKinds.h"
#include "calendar/CalendarLook.h"
#include "calendar/CalendarStyling.h"
#include "calendar/ComingYear.h"
#include "calendar/widgets/CalendarInputPanel.h"
#include "calendar/widgets/CalendarPanel.h"
#include "calendar/widgets/WizardPanel.h"
#include "page/SubtreeOperations.h"
#include "page/Units.h"
#include "page/widgets/PlacementOverlay.h"
#include "page/widgets/SheetCanvas.h"
#include "persist/PreferenceFile.h"
#include "persist/ProjectContent.h"
#include "ui/ComponentNames.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

namespace {
WizardPanel* wizard(App& a) {
    return a.auxiliaryWindow().wizardPanel();
}

QToolButton* button(App& a, const char* name) {
    QToolButton* b = wizard(a)->findChild<QToolButton*>(QString::fromLatin1(name));
    if (!b)
        qWarning("no wizard button %s", name);
    return b;
}

QSpinBox* spin(App& a, const char* name) {
    return wizard(a)->dateInput(name);
}

// The page in front, by its name.
QString page(App& a) {
    return wizard(a)->findChild<QStackedWidget*>()->currentWidget()->objectName();
}

// The standard size `caption` of the menu behind the format button; the first one by default.
QAction* sizeItem(App& a, const QString& caption = {}) {
    QMenu* menu = button(a, "wizardFormatButton")->menu();
    for (QAction* item : menu->findChildren<QAction*>())
        if (!item->isSeparator() && !item->menu() && item->text().contains(QLatin1Char('(')) &&
            (caption.isEmpty() || item->text() == caption))
            return item;
    return nullptr;
}

void startWizard(App& a) {
    a.mainWindow().action(QStringLiteral("wizardAction"))->trigger();
}

// Runs the wizard from its start to the dates step with `kind` chosen.
void runToDates(App& a, TObjectKind kind) {
    startWizard(a);
    sizeItem(a)->trigger();
    button(a, "wizardFormatOkButton")->click();
    button(a, "wizardOrientationOkButton")->click();
    calendarTypeItem(a, kind)->trigger();
    button(a, "wizardKindOkButton")->click();
}

bool placing(App& a) {
    return a.mainWindow().placementOverlay()->isVisibleTo(a.mainWindow().sheetCanvas());
}

// Nothing of the main window's placement shows: no input panel, no area, no overlay, no pressed tool.
void verifyMainWindowUntouched(App& a) {
    QVERIFY(a.mainWindow().calendarInput()->isHidden());
    QVERIFY(a.mainWindow().calendarArea()->isHidden());
    QVERIFY(!placing(a));
    QVERIFY(!a.mainWindow().toolButton(QStringLiteral("calendarButton"))->isDown());
}
} // namespace

class TestWizard : public QObject {
    Q_OBJECT

private slots:
    void panelTexts();
    void startsWithTheProgramWhenSwitchedOn_data();
    void startsWithTheProgramWhenSwitchedOn();
    void runsEndToEnd_data();
    void runsEndToEnd();
    void okWaitsForAChoiceInThisRun();
    void orientationButtonsShowTheSheet_data();
    void orientationButtonsShowTheSheet();
    void orientationButtonsRunTheSheetCommands();
    void orientationButtonsSetTheOrientation();
    void backGoesOneStep();
    void cancelEndsTheWizard_data();
    void cancelEndsTheWizard();
    void cancelLeavesTheProjectAsItWas_data();
    void cancelLeavesTheProjectAsItWas();
    void cancelAfterTheTypeLeavesTheMainWindowAlone();
    void yearsStartAtTheComingYear_data();
    void yearsStartAtTheComingYear();
    void typeMenuFeedsTheWizardWhileItIsOpen();
    void fromAfterToIsLoweredAtOnce();
    void tooWideSpanStaysOnTheDatesStep();
    void anotherToolMidWizardStillBuildsTheChosenCalendar();
    void startSwitchStaysInStep_data();
    void startSwitchStaysInStep();
    void shownWholeOnTheScreen();
};

void TestWizard::panelTexts() {
    AppFixture f;
    App& a = *f.app;
    startWizard(a);
    QCOMPARE(a.auxiliaryWindow().currentPanel()->objectName(), QStringLiteral("wizardPane"));
    QVERIFY(wizard(a)->findChild<QLabel*>("wizardStrip"));
    QCOMPARE(wizard(a)->findChild<QLabel*>("wizardHeading")->text(),
             QStringLiteral("Мастер создания календаря"));
    QVERIFY(wizard(a)->findChild<QGroupBox*>("wizardSteps"));
    const QList<std::pair<const char*, const char*>> pages = {
        {"wizardFormatStep", "Выберите размер и формат листа"},
        {"wizardOrientationStep", "Выберите размер и формат листа"},
        {"wizardKindStep", "Выберите тип календаря"},
        {"wizardDatesStep", "Задайте параметры дат календаря"},
        {"wizardDoneStep", "Календарь создан!"},
        {"wizardYearBox", "Введите год"},
        {"rangeBox", "Введите годы от-до"},
        {"monthBox", "Введите год и месяц"}};
    for (const auto& [name, caption] : pages)
        QCOMPARE(wizard(a)->findChild<QGroupBox*>(name)->title(), QString::fromUtf8(caption));
    const QList<std::pair<const char*, const char*>> buttons = {{"wizardFormatButton", "Выбор формата листа"},
                                                                {"wizardFormatOkButton", "Ok"},
                                                                {"wizardFormatCancelButton", "Отмена"},
                                                                {"wizardLandscapeButton", "Альбомная"},
                                                                {"wizardPortraitButton", "Книжная"},
                                                                {"wizardOrientationOkButton", "Ok"},
                                                                {"wizardOrientationCancelButton", "Отмена"},
                                                                {"wizardOrientationBackButton", "Вернуться"},
                                                                {"wizardKindButton", "Тип календаря"},
                                                                {"wizardKindOkButton", "Ok"},
                                                                {"wizardKindCancelButton", "Отмена"},
                                                                {"wizardKindBackButton", "Вернуться"},
                                                                {"wizardDatesOkButton", "Ok"},
                                                                {"wizardDatesCancelButton", "Отмена"},
                                                                {"wizardDatesBackButton", "Вернуться"},
                                                                {"wizardDoneButton", "Ok"}};
    for (const auto& [name, text] : buttons)
        QCOMPARE(button(a, name)->text(), QString::fromUtf8(text));
    QCOMPARE(button(a, "wizardFormatButton")->toolTip(),
             QStringLiteral("Определите размер листа \n(стандартный размер) листа бумаги, \nна котором будет "
                            "создан проект\n(нажмите, чтобы выбрать)"));
    QCOMPARE(button(a, "wizardKindButton")->toolTip(),
             QStringLiteral("Определите тип календаря\nиз возможных вариантов"));
    QCOMPARE(button(a, "wizardLandscapeButton")->toolTip(), QStringLiteral("Ориентация листа альбомная"));
    QCOMPARE(button(a, "wizardPortraitButton")->toolTip(), QStringLiteral("Ориентация листа книжная"));
    // The two drop-downs are the main window's own menus.
    QCOMPARE(button(a, "wizardFormatButton")->menu(),
             a.mainWindow().popupMenu(QStringLiteral("standardSizeMenu")));
    QCOMPARE(button(a, "wizardKindButton")->menu(), a.mainWindow().popupMenu(QStringLiteral("calendarMenu")));
    QVERIFY(wizard(a)->formatField()->isReadOnly());
    QCOMPARE(wizard(a)->findChild<QLabel*>("wizardAtStartLabel")->text(),
             QStringLiteral("Запуск мастера при старте"));
    QCOMPARE(wizard(a)->startSwitch()->toolTip(),
             QStringLiteral("Запускать мастер создания календаря\nпри старте программы"));
    QLabel* done = wizard(a)->findChild<QLabel*>("wizardDoneText");
    QCOMPARE(done->text(),
             QStringLiteral("Календарь создан и размещен на листе.\nВы можете изменять его размеры и "
                            "параметры.\nМожете добавлять и другие объекты на лист \n(см. группу "
                            "\"Создание\" в верху окна)"));
    QVERIFY(done->wordWrap());
    QCOMPARE(done->palette().color(QPalette::WindowText), QColor(Qt::blue));
    // The date inputs start at the coming year, in January.
    const int year = comingCalendarYear(QDate::currentDate());
    const QList<std::pair<const char*, int>> defaults = {{"yearField", year},
                                                         {"fromYearField", year},
                                                         {"toYearField", year},
                                                         {"monthYearField", year},
                                                         {"monthField", 1}};
    for (const auto& [name, value] : defaults)
        QCOMPARE(spin(a, name)->value(), value);
    QCOMPARE(spin(a, "monthField")->minimum(), 1);
    QCOMPARE(spin(a, "monthField")->maximum(), 12);
}

void TestWizard::startsWithTheProgramWhenSwitchedOn_data() {
    QTest::addColumn<bool>("switchedOn");
    QTest::newRow("on (the default)") << true;
    QTest::newRow("off") << false;
}

void TestWizard::startsWithTheProgramWhenSwitchedOn() {
    QFETCH(bool, switchedOn);
    AppFixture f({}, {}, switchedOn ? WizardAtStart::AsStored : WizardAtStart::Off);
    App& a = *f.app;
    QCOMPARE(a.mainWindow().action(QStringLiteral("wizardAtStartAction"))->isChecked(), switchedOn);
    QCOMPARE(a.calendars().wizardMode(), switchedOn);
    QCOMPARE(a.auxiliaryWindow().isVisible(), switchedOn);
    if (!switchedOn)
        return;
    QCOMPARE(a.auxiliaryWindow().currentPanel(), wizard(a));
    QCOMPARE(page(a), QStringLiteral("wizardFormatStep"));
    QVERIFY(wizard(a)->formatField()->text().isEmpty());
    QVERIFY(!button(a, "wizardFormatOkButton")->isEnabled());
    QVERIFY(wizard(a)->startSwitch()->isChecked());
}

void TestWizard::runsEndToEnd_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("group");
    for (int kind = CalendarKind::YearVertical; kind <= CalendarKind::MultiYearHorizontal; ++kind)
        QTest::addRow("%d", kind) << kind
                                  << (kind <= CalendarKind::LinearYearHorizontalExtended ? "wizardYearBox"
                                      : kind <= CalendarKind::MonthLineHorizontal        ? "monthBox"
                                                                                         : "rangeBox");
}

// Every step with its enabled states, the values handed to the main window,
// and the calendar built over the sheet a centimetre in from its edges.
void TestWizard::runsEndToEnd() {
    QFETCH(int, kind);
    QFETCH(QString, group);
    AppFixture f;
    App& a = *f.app;
    a.history().HistoryCommand(HistoryCode::MarkSaved);
    const TObjectKind kindBefore = a.page().currentKind();
    startWizard(a);
    QVERIFY(a.calendars().wizardMode());
    QVERIFY(a.auxiliaryWindow().isVisible());
    QCOMPARE(page(a), QStringLiteral("wizardFormatStep"));
    QVERIFY(!button(a, "wizardFormatOkButton")->isEnabled());

    // Step 1: a standard size names itself and enables "Ok".
    QAction* size = sizeItem(a, QStringLiteral("А4 альбом (29,7x21)"));
    QVERIFY(size);
    size->trigger();
    QCOMPARE(wizard(a)->formatField()->text(), size->text());
    QVERIFY(button(a, "wizardFormatOkButton")->isEnabled());
    button(a, "wizardFormatOkButton")->click();

    // Step 2: a landscape sheet.
    QCOMPARE(page(a), QStringLiteral("wizardOrientationStep"));
    QVERIFY(button(a, "wizardLandscapeButton")->isDown());
    QVERIFY(!button(a, "wizardPortraitButton")->isDown());
    button(a, "wizardOrientationOkButton")->click();

    // Step 3: "Ok" waits for a type; the type is the wizard's own, the main window is not touched.
    QCOMPARE(page(a), QStringLiteral("wizardKindStep"));
    QVERIFY(!button(a, "wizardKindOkButton")->isEnabled());
    QAction* item = calendarTypeItem(a, kind);
    item->trigger();
    QCOMPARE(wizard(a)->kindField()->text(), item->text());
    QVERIFY(button(a, "wizardKindOkButton")->isEnabled());
    verifyMainWindowUntouched(a);
    QCOMPARE(a.page().currentKind(), kindBefore);
    QCOMPARE(a.calendars().wizardKind(), kind);
    CalendarInputPanel* input = a.mainWindow().calendarInput();
    button(a, "wizardKindOkButton")->click();

    // Step 4: only the kind's group, with the main window's ranges.
    QCOMPARE(page(a), QStringLiteral("wizardDatesStep"));
    for (const char* name : {"wizardYearBox", "monthBox", "rangeBox"})
        QCOMPARE(wizard(a)->findChild<QGroupBox*>(name)->isVisibleTo(wizard(a)),
                 group == QLatin1String(name));
    for (const char* name : {"yearField", "fromYearField", "toYearField", "monthYearField"}) {
        QCOMPARE(spin(a, name)->minimum(), 0);
        QCOMPARE(spin(a, name)->maximum(), 9999);
    }
    spin(a, "yearField")->setValue(2031);
    spin(a, "monthYearField")->setValue(2032);
    spin(a, "monthField")->setValue(7);
    spin(a, "fromYearField")->setValue(2010);
    spin(a, "toYearField")->setValue(2020);
    // Each change reaches the main window's inputs at once.
    QCOMPARE(input->yearInput()->value(), 2031);
    QCOMPARE(input->monthYearInput()->value(), 2032);
    QCOMPARE(input->monthInput()->value(), 7);
    QCOMPARE(input->fromInput()->value(), 2010);
    QCOMPARE(input->toInput()->value(), 2020);
    const int before = a.document().tree().root()->childCount();
    button(a, "wizardDatesOkButton")->click();

    // Built and opened: the input panel and the area are hidden again.
    QCOMPARE(a.document().tree().root()->childCount(), before + 1);
    TObjectNode* cal = a.document().tree().selected();
    QVERIFY(cal);
    QCOMPARE(cal->kind, kind);
    QVERIFY(cal->childCount() > 0);
    QVERIFY(input->isHidden());
    QVERIFY(a.mainWindow().calendarArea()->isHidden());
    QVERIFY(a.document().isModified());
    QCOMPARE(a.page().openNode(), cal);
    // A centimetre in from every edge; the calendar starts at that corner and
    // its cells, fitted to the room left, never overshoot it.
    const QRect box = SubtreeBounds(cal, a.page().canvasSize()).rect();
    const int cm = CmToPx(1, a.document().pixelsPerCm());
    const QRect room(cm, cm, a.document().sheet().width() - 2 * cm, a.document().sheet().height() - 2 * cm);
    const QString where = QStringLiteral("(%1, %2) %3 x %4 in (%5, %6) %7 x %8")
                              .arg(box.left())
                              .arg(box.top())
                              .arg(box.width())
                              .arg(box.height())
                              .arg(room.left())
                              .arg(room.top())
                              .arg(room.width())
                              .arg(room.height());
    QVERIFY2(room.contains(box), qPrintable(where));
    QVERIFY2(box.left() - room.left() <= cm && box.top() - room.top() <= cm, qPrintable(where));
    // The calendar shows what step 4 showed: the year, the month, the span.
    const CalendarDates shown = calendarDatesShown(*cal, a.calendars().calendarNames());
    if (kind >= CalendarKind::MultiYearVertical) {
        QCOMPARE(shown.fromYear, 2010);
        QCOMPARE(shown.toYear, 2020);
    } else {
        QCOMPARE(shown.year, kind >= CalendarKind::MonthTableVertical ? 2032 : 2031);
        if (kind >= CalendarKind::MonthTableVertical)
            QCOMPARE(shown.month, 7);
    }
    if (kind < CalendarKind::MultiYearVertical) {
        const QString year = QString::number(kind >= CalendarKind::MonthTableVertical ? 2032 : 2031);
        bool titled = false;
        for (TPageObject* o : calendarLabels(cal, CalendarRoleGroup::Titles))
            titled = titled || o->label.caption.contains(year);
        QVERIFY2(titled, qPrintable(year));
    }

    // Step 5, then its "Ok" closes the window and ends the wizard.
    QCOMPARE(page(a), QStringLiteral("wizardDoneStep"));
    QVERIFY(a.calendars().wizardMode());
    button(a, "wizardDoneButton")->click();
    QVERIFY(!a.auxiliaryWindow().isVisible());
    QVERIFY(!a.calendars().wizardMode());
    // Afterwards the type menu places calendars again.
    calendarTypeItem(a, CalendarKind::YearVertical)->trigger();
    QVERIFY(placing(a));
}

// Every run asks for a format and a type again.
void TestWizard::okWaitsForAChoiceInThisRun() {
    AppFixture f;
    App& a = *f.app;
    runToDates(a, CalendarKind::YearVertical);
    button(a, "wizardDatesCancelButton")->click();
    startWizard(a);
    QCOMPARE(page(a), QStringLiteral("wizardFormatStep"));
    QVERIFY(wizard(a)->formatField()->text().isEmpty());
    QVERIFY(wizard(a)->kindField()->text().isEmpty());
    QVERIFY(!button(a, "wizardFormatOkButton")->isEnabled());
    a.calendars().WizardCommand(WizardCode::KindStep);
    QVERIFY(!button(a, "wizardKindOkButton")->isEnabled());
    // A format field written by the sheet enables "Ok" of step 1 as it changes.
    a.calendars().WizardCommand(WizardCode::FormatStep);
    wizard(a)->formatField()->setText(QStringLiteral("A4 (21x29,7)"));
    QVERIFY(button(a, "wizardFormatOkButton")->isEnabled());
    wizard(a)->formatField()->clear();
    QVERIFY(!button(a, "wizardFormatOkButton")->isEnabled());
}

void TestWizard::orientationButtonsShowTheSheet_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("wider") << QSize(600, 400) << true;
    QTest::newRow("square") << QSize(500, 500) << true;
    QTest::newRow("higher") << QSize(400, 600) << false;
}

void TestWizard::orientationButtonsShowTheSheet() {
    QFETCH(QSize, size);
    QFETCH(bool, landscape);
    AppFixture f;
    App& a = *f.app;
    startWizard(a);
    a.document().changeSheet([&](TSheet& s) { s.rightEdge = TSheet::Origin + size.width(); });
    a.document().changeSheet([&](TSheet& s) { s.bottomEdge = TSheet::Origin + size.height(); });
    a.calendars().WizardCommand(WizardCode::OrientationStep);
    QCOMPARE(page(a), QStringLiteral("wizardOrientationStep"));
    QCOMPARE(button(a, "wizardLandscapeButton")->isDown(), landscape);
    QCOMPARE(button(a, "wizardPortraitButton")->isDown(), !landscape);
}

// "А4 альбом" and then the wizard's "Альбомная" keep a landscape sheet; "Книжная" turns it, once.
void TestWizard::orientationButtonsSetTheOrientation() {
    AppFixture f;
    App& a = *f.app;
    startWizard(a);
    sizeItem(a, QStringLiteral("А4 альбом (29,7x21)"))->trigger();
    button(a, "wizardFormatOkButton")->click();
    const QSize landscape(a.document().sheet().width(), a.document().sheet().height());
    QVERIFY(landscape.width() > landscape.height());
    for (int press = 0; press < 2; ++press) {
        button(a, "wizardLandscapeButton")->click();
        QCOMPARE(QSize(a.document().sheet().width(), a.document().sheet().height()), landscape);
        QVERIFY(button(a, "wizardLandscapeButton")->isDown());
    }
    for (int press = 0; press < 2; ++press) {
        button(a, "wizardPortraitButton")->click();
        QCOMPARE(QSize(a.document().sheet().width(), a.document().sheet().height()), landscape.transposed());
        QVERIFY(button(a, "wizardPortraitButton")->isDown());
    }
}

// The wizard's buttons are the main window's orientation and sheet actions.
void TestWizard::orientationButtonsRunTheSheetCommands() {
    AppFixture f;
    App& a = *f.app;
    QSignalSpy sheetPanel(a.mainWindow().action(QStringLiteral("sheetSettingsAction")), &QAction::triggered);
    startWizard(a);
    QCOMPARE(sheetPanel.count(), 1);
    sizeItem(a, QStringLiteral("А4 альбом (29,7x21)"))->trigger();
    button(a, "wizardFormatOkButton")->click();
    QCOMPARE(sheetPanel.count(), 2);
    QSignalSpy landscape(a.mainWindow().action(QStringLiteral("landscapeAction")), &QAction::triggered);
    QSignalSpy portrait(a.mainWindow().action(QStringLiteral("portraitAction")), &QAction::triggered);
    QVERIFY(button(a, "wizardLandscapeButton")->isDown());
    // The pair then shows the sheet as the command left it (here set beforehand:
    // the sheet commands themselves are tested with the sheet).
    a.document().changeSheet([](TSheet& s) { std::swap(s.rightEdge, s.bottomEdge); });
    button(a, "wizardPortraitButton")->click();
    QCOMPARE(portrait.count(), 1);
    QCOMPARE(button(a, "wizardPortraitButton")->isDown(),
             a.document().sheet().width() < a.document().sheet().height());
    QCOMPARE(button(a, "wizardLandscapeButton")->isDown(),
             a.document().sheet().width() >= a.document().sheet().height());
    a.document().changeSheet([](TSheet& s) { std::swap(s.rightEdge, s.bottomEdge); });
    button(a, "wizardLandscapeButton")->click();
    QCOMPARE(landscape.count(), 1);
    QCOMPARE(button(a, "wizardLandscapeButton")->isDown(),
             a.document().sheet().width() >= a.document().sheet().height());
    QCOMPARE(button(a, "wizardPortraitButton")->isDown(),
             a.document().sheet().width() < a.document().sheet().height());
    QCOMPARE(page(a), QStringLiteral("wizardOrientationStep"));
}

// "Вернуться" goes one step back and runs that step's entry again.
void TestWizard::backGoesOneStep() {
    AppFixture f;
    App& a = *f.app;
    QSignalSpy sheetPanel(a.mainWindow().action(QStringLiteral("sheetSettingsAction")), &QAction::triggered);
    runToDates(a, CalendarKind::MonthTableVertical);
    QCOMPARE(sheetPanel.count(), 2);
    button(a, "wizardDatesBackButton")->click();
    QCOMPARE(page(a), QStringLiteral("wizardKindStep"));
    QVERIFY(button(a, "wizardKindOkButton")->isEnabled()); // the type stays chosen
    button(a, "wizardKindBackButton")->click();
    QCOMPARE(page(a), QStringLiteral("wizardOrientationStep"));
    QCOMPARE(sheetPanel.count(), 3);
    button(a, "wizardOrientationBackButton")->click();
    QCOMPARE(page(a), QStringLiteral("wizardFormatStep"));
    QCOMPARE(sheetPanel.count(), 4);
    QVERIFY(button(a, "wizardFormatOkButton")->isEnabled()); // the format stays chosen
    QVERIFY(a.calendars().wizardMode());
    QVERIFY(a.auxiliaryWindow().isVisible());
    // Forward again to the dates: the kind's group is shown again.
    button(a, "wizardFormatOkButton")->click();
    button(a, "wizardOrientationOkButton")->click();
    button(a, "wizardKindOkButton")->click();
    QCOMPARE(page(a), QStringLiteral("wizardDatesStep"));
    QVERIFY(wizard(a)->monthGroup()->isVisibleTo(wizard(a)));
    QVERIFY(!wizard(a)->yearGroup()->isVisibleTo(wizard(a)));
}

void TestWizard::cancelEndsTheWizard_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("format") << 1 << "wizardFormatCancelButton";
    QTest::newRow("orientation") << 2 << "wizardOrientationCancelButton";
    QTest::newRow("type") << 3 << "wizardKindCancelButton";
    QTest::newRow("dates") << 4 << "wizardDatesCancelButton";
}

void TestWizard::cancelEndsTheWizard() {
    QFETCH(int, step);
    QFETCH(QString, cancel);
    AppFixture f;
    App& a = *f.app;
    const TObjectKind kindBefore = a.page().currentKind();
    startWizard(a);
    if (step >= 2) {
        sizeItem(a)->trigger();
        button(a, "wizardFormatOkButton")->click();
    }
    if (step >= 3)
        button(a, "wizardOrientationOkButton")->click();
    if (step >= 4) {
        calendarTypeItem(a, CalendarKind::MonthLineVertical)->trigger();
        button(a, "wizardKindOkButton")->click();
    }
    QCOMPARE(wizard(a)->step(), step);
    const int before = a.document().tree().root()->childCount();
    button(a, qPrintable(cancel))->click();
    QVERIFY(!a.auxiliaryWindow().isVisible());
    QVERIFY(!a.calendars().wizardMode());
    QCOMPARE(a.document().tree().root()->childCount(), before); // nothing is built
    QCOMPARE(a.page().currentKind(), kindBefore);               // the wizard's type was its own
}

void TestWizard::cancelLeavesTheProjectAsItWas_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("format, saved") << 1 << false << "wizardFormatCancelButton";
    QTest::newRow("orientation, saved") << 2 << false << "wizardOrientationCancelButton";
    QTest::newRow("type, modified") << 3 << true << "wizardKindCancelButton";
    QTest::newRow("dates, saved") << 4 << false << "wizardDatesCancelButton";
    QTest::newRow("dates, modified") << 4 << true << "wizardDatesCancelButton";
}

// "Отмена" on any step takes back the sheet's format and orientation the
// wizard set: the project's bytes, its mark and its undo are as before.
void TestWizard::cancelLeavesTheProjectAsItWas() {
    QFETCH(int, step);
    QFETCH(bool, modified);
    QFETCH(QString, cancel);
    AppFixture f;
    App& a = *f.app;
    f.add(Kind::Rectangle, QStringLiteral("Фигура"), QRect(30, 30, 40, 40));
    QTest::qWait(1);
    if (!modified)
        a.history().HistoryCommand(HistoryCode::MarkSaved);
    QCOMPARE(a.document().isModified(), modified);
    // The project node open, as after a start: its preview shows the sheet as it is.
    a.document().tree().select(a.document().tree().root());
    a.page().ElementCommand(ElementCode::Open);
    QTest::qWait(1); // the preview is drawn once the program is idle
    const QByteArray bytes = projectBytes(a);
    const QString mark = a.mainWindow().statusText(1);
    const bool couldUndo = a.mainWindow().action(QStringLiteral("undoAction"))->isEnabled();
    QVERIFY(!a.mainWindow().action(QString::fromLatin1(ActionName::Redo))->isEnabled());
    startWizard(a);
    sizeItem(a, QStringLiteral("А4 альбом (29,7x21)"))->trigger();
    QTest::qWait(1);
    if (step >= 2)
        button(a, "wizardFormatOkButton")->click();
    if (step >= 3) {
        button(a, "wizardPortraitButton")->click(); // "Книжная"
        QTest::qWait(1);
        button(a, "wizardOrientationOkButton")->click();
    }
    if (step >= 4) {
        calendarTypeItem(a, CalendarKind::LinearYearVertical)->trigger();
        button(a, "wizardKindOkButton")->click();
    }
    QCOMPARE(wizard(a)->step(), step);
    QVERIFY(projectBytes(a) != bytes); // the sheet did change meanwhile
    button(a, qPrintable(cancel))->click();
    QTest::qWait(1);
    QCOMPARE(projectBytes(a), bytes);
    QCOMPARE(a.document().isModified(), modified);
    QCOMPARE(a.mainWindow().statusText(1), mark);
    QCOMPARE(a.mainWindow().action(QStringLiteral("undoAction"))->isEnabled(), couldUndo);
    // What the wizard did is given up: "Вернуть" cannot bring the sheet back.
    QVERIFY(!a.mainWindow().action(QString::fromLatin1(ActionName::Redo))->isEnabled());
    QVERIFY(!a.calendars().wizardMode());
    verifyMainWindowUntouched(a);
}

// With the type chosen and the wizard cancelled, the main window places nothing and asks for nothing.
void TestWizard::cancelAfterTheTypeLeavesTheMainWindowAlone() {
    AppFixture f;
    App& a = *f.app;
    runToDates(a, CalendarKind::MultiYearVertical);
    verifyMainWindowUntouched(a);
    button(a, "wizardDatesCancelButton")->click();
    QVERIFY(!a.calendars().wizardMode());
    verifyMainWindowUntouched(a);
    // The menu places calendars again as usual.
    calendarTypeItem(a, CalendarKind::MultiYearVertical)->trigger();
    QVERIFY(placing(a));
}

void TestWizard::yearsStartAtTheComingYear_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("year");
    QTest::newRow("January") << QDate(2026, 1, 1) << 2026;
    QTest::newRow("last of September") << QDate(2026, 9, 30) << 2026;
    QTest::newRow("first of October") << QDate(2026, 10, 1) << 2027;
    QTest::newRow("December") << QDate(2026, 12, 18) << 2027;
    QTest::newRow("9999, December") << QDate(9999, 12, 31) << 10000;
}

// The current year until September, the next from October; each run of the wizard starts there.
void TestWizard::yearsStartAtTheComingYear() {
    QFETCH(QDate, today);
    QFETCH(int, year);
    QCOMPARE(comingCalendarYear(today), year);
    AppFixture f;
    App& a = *f.app;
    startWizard(a);
    spin(a, "yearField")->setValue(2001);
    button(a, "wizardFormatCancelButton")->click();
    startWizard(a);
    const int coming = std::min(comingCalendarYear(QDate::currentDate()), 9999);
    for (const char* name : {"yearField", "fromYearField", "toYearField", "monthYearField"})
        QCOMPARE(spin(a, name)->value(), coming);
}

// The main window's type menu goes to the wizard while it runs, not to placement.
void TestWizard::typeMenuFeedsTheWizardWhileItIsOpen() {
    AppFixture f;
    App& a = *f.app;
    startWizard(a);
    QAction* item = calendarTypeItem(a, CalendarKind::LinearYearHorizontal);
    a.mainWindow().popupMenu(QStringLiteral("calendarMenu"))->aboutToShow();
    item->trigger();
    QVERIFY(!placing(a));
    QCOMPARE(wizard(a)->kindField()->text(), item->text());
    QCOMPARE(a.calendars().wizardKind(), CalendarKind::LinearYearHorizontal);
    verifyMainWindowUntouched(a);
    QCOMPARE(page(a), QStringLiteral("wizardFormatStep")); // the step stays; the field waits for step 3
    // Another type replaces it.
    QAction* other = calendarTypeItem(a, CalendarKind::MonthLineHorizontal);
    other->trigger();
    QCOMPARE(wizard(a)->kindField()->text(), other->text());
    QCOMPARE(a.calendars().wizardKind(), CalendarKind::MonthLineHorizontal);
    verifyMainWindowUntouched(a);
    // Closing the window with its close box ends it: the menu places again.
    a.auxiliaryWindow().close();
    QVERIFY(!a.calendars().wizardMode());
    calendarTypeItem(a, CalendarKind::YearVertical)->trigger();
    QVERIFY(placing(a));
    QCOMPARE(wizard(a)->kindField()->text(), other->text());
}

// A "from" after "to" is lowered to "to" as soon as either input changes.
void TestWizard::fromAfterToIsLoweredAtOnce() {
    AppFixture f;
    App& a = *f.app;
    runToDates(a, CalendarKind::MultiYearHorizontal);
    spin(a, "fromYearField")->setValue(2000);
    spin(a, "toYearField")->setValue(2015);
    spin(a, "fromYearField")->setValue(2020); // to is 2015
    QCOMPARE(spin(a, "fromYearField")->value(), 2015);
    QCOMPARE(a.mainWindow().calendarInput()->fromInput()->value(), 2015);
    spin(a, "toYearField")->setValue(2012);
    QCOMPARE(spin(a, "fromYearField")->value(), 2012);
    QCOMPARE(a.mainWindow().calendarInput()->fromInput()->value(), 2012);
    QCOMPARE(a.mainWindow().calendarInput()->toInput()->value(), 2012);
    spin(a, "toYearField")->setValue(2014);
    QCOMPARE(spin(a, "fromYearField")->value(), 2012); // a valid range stays as it is
}

// A span no letter table can show is said, and the wizard stays on its dates.
void TestWizard::tooWideSpanStaysOnTheDatesStep() {
    AppFixture f;
    App& a = *f.app;
    runToDates(a, CalendarKind::MultiYearVertical);
    spin(a, "fromYearField")->setValue(1);
    spin(a, "toYearField")->setValue(9999);
    const int before = a.document().tree().root()->childCount();
    button(a, "wizardDatesOkButton")->click();
    QCOMPARE(a.document().tree().root()->childCount(), before);
    QGroupBox* message = a.auxiliaryWindow().currentPanel();
    QCOMPARE(message->objectName(), QStringLiteral("messagePane"));
    // The message's "Ок" gives the window back to the wizard, still on its dates.
    message->findChild<QToolButton*>("messageOkButton")->click();
    QVERIFY(a.auxiliaryWindow().isVisible());
    QCOMPARE(a.auxiliaryWindow().currentPanel(), wizard(a));
    QCOMPARE(page(a), QStringLiteral("wizardDatesStep"));
    QVERIFY(a.calendars().wizardMode());
    // A narrower span then builds.
    spin(a, "fromYearField")->setValue(2000);
    spin(a, "toYearField")->setValue(2010);
    button(a, "wizardDatesOkButton")->click();
    QCOMPARE(a.document().tree().root()->childCount(), before + 1);
    QCOMPARE(page(a), QStringLiteral("wizardDoneStep"));
}

void TestWizard::startSwitchStaysInStep_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("wizard check box") << "wizardAtStartSwitch";
    QTest::newRow("Сервис menu") << "Сервис";
    QTest::newRow("settings drop-down") << "settingsMenu";
}

// Switched off and on again from each place: the check box, the action and
// the stored preference always agree, and the next start follows it.
void TestWizard::startSwitchStaysInStep() {
    QFETCH(QString, where);
    QTemporaryDir home;
    {
        AppFixture f({}, home.path());
        App& a = *f.app;
        QAction* action = a.mainWindow().action(QStringLiteral("wizardAtStartAction"));
        QVERIFY(action->isChecked());
        QCheckBox* box = wizard(a)->startSwitch();
        QVERIFY(box->isChecked());
        auto toggle = [&] {
            if (where == "wizardAtStartSwitch") {
                box->click();
                return;
            }
            // The item of that menu is the action itself.
            QMenu* menu = where == "settingsMenu" ? a.mainWindow().popupMenu(where) : nullptr;
            for (QMenu* m : a.mainWindow().findChildren<QMenu*>())
                if (!menu && m->title() == where)
                    menu = m;
            QVERIFY(menu);
            QVERIFY(menu->actions().contains(action));
            action->trigger();
        };
        for (bool expected : {false, true, false}) {
            toggle();
            QCOMPARE(action->isChecked(), expected);
            QCOMPARE(box->isChecked(), expected);
            QFile file(home.path() + "/Morvantile_CL/amaster.dat");
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(decodePreference(file.readAll()), std::optional<QString>(preferenceText(expected)));
        }
        // A new run of the wizard shows the switch as it is.
        startWizard(a);
        QVERIFY(!box->isChecked());
    }
    AppFixture again({}, home.path());
    QVERIFY(!again.app->mainWindow().action(QStringLiteral("wizardAtStartAction"))->isChecked());
    QVERIFY(!again.app->calendars().wizardMode());
    QVERIFY(!again.app->auxiliaryWindow().isVisible());
}

// The wizard keeps its own choice: a tool chosen in the main window on step 4
// does not change what "Ok" builds, and step 5 shows only over a built calendar.
void TestWizard::anotherToolMidWizardStillBuildsTheChosenCalendar() {
    AppFixture f;
    App& a = *f.app;
    runToDates(a, CalendarKind::MonthTableHorizontal);
    spin(a, "monthYearField")->setValue(2031);
    spin(a, "monthField")->setValue(11);
    QToolButton* textTool = nullptr;
    for (QToolButton* b : a.mainWindow().findChildren<QToolButton*>())
        if (b->property("imageIndex").toInt() == Kind::Text && !b->menu())
            textTool = b;
    QVERIFY(textTool);
    textTool->click();
    QCOMPARE(a.page().currentKind(), Kind::Text);
    button(a, "wizardDatesOkButton")->click();

    QCOMPARE(page(a), QStringLiteral("wizardDoneStep"));
    TObjectNode* calendar = a.document().tree().selected();
    QVERIFY(calendar);
    QCOMPARE(calendar->kind, CalendarKind::MonthTableHorizontal);
    const CalendarDates shown = calendarDatesShown(*calendar, a.calendars().calendarNames());
    QCOMPARE(shown.year, 2031);
    QCOMPARE(shown.month, 11);
    QVERIFY(QRect(QPoint(0, 0), a.page().canvasSize())
                .contains(SubtreeBounds(calendar, a.page().canvasSize()).rect()));
    QVERIFY(!a.mainWindow().calendarPanel()->isHidden());
}

// The wizard's window is moved in from the screen's edges, so its buttons can be reached.
void TestWizard::shownWholeOnTheScreen() {
    AppFixture f;
    App& a = *f.app;
    startWizard(a);
    QVERIFY(a.auxiliaryWindow().isVisible());
    const QRect room = a.auxiliaryWindow().screen()->availableGeometry();
    QVERIFY2(room.contains(a.auxiliaryWindow().frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                            .arg(a.auxiliaryWindow().frameGeometry().x())
                            .arg(a.auxiliaryWindow().frameGeometry().y())
                            .arg(a.auxiliaryWindow().frameGeometry().width())
                            .arg(a.auxiliaryWindow().frameGeometry().height())
                            .arg(room.width())
                            .arg(room.height())));
}

QTEST_MAIN(TestWizard)
#include "tst_wizard.moc"
