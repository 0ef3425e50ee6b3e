// The six interface preferences kept between runs.
#include "App.h"
#include "MainWindow.h"
#include "base/ProgramError.h"
#include "persist/PreferenceFile.h"
#include "ui/ComponentNames.h"

#include <QAction>

namespace {
// Validator handed to ReadPreference for the stored theme. Both tests are needed: toInt gives 0
// for text that is no number, and ok tells that apart from a real 0.
bool isTheme(const QString& text) {
    bool ok = false;
    const WindowCode n = themeCode(text.trimmed().toInt(&ok));
    return ok && (n == WindowCode::ThemeModernBlue || n == WindowCode::ThemeStandard ||
                  n == WindowCode::ThemeModernGray);
}
} // namespace

// Writes one preference and turns a ProgramError into at most one message per run; other
// exceptions pass through to the caller.
void App::SavePreference(const QString& name, const QString& text) {
    try {
        WritePreference(run.settingsFolder, name, text);
    } catch (const ProgramError& e) {
        // The program goes on with the choice made; it is only not kept for the next run.
        if (!run.preferencesFailureReported) {
            // Write saves six values in a row, so a folder that cannot be written would otherwise
            // bring up six messages.
            run.preferencesFailureReported = true;
            WindowCommand(WindowCode::Error, e.message());
        }
    }
}

void App::PreferencesCommand(PreferencesCode code) {
    MainWindow& f = mainWindow();
    auto action = [&f](const char* name) { return f.action(QString::fromLatin1(name)); };
    // The folder has to be known by now: start-up calls ResetProject, which sets it, before it
    // asks for ReadAndApply.
    const QString& dir = run.settingsFolder;
    // Reads one switch file as a truth value. The fallback is "-1", unlike the "0" that leaves the
    // calendar marks off.
    auto readSwitch = [&](const char* file) {
        return preferenceBool(
            ReadPreference(dir, QString::fromLatin1(file), QStringLiteral("-1"), isPreferenceNumber));
    };
    switch (code) {
    case PreferencesCode::ReadAndApply:
        // Here and for the switches below, the action is checked first and the command runs
        // second: the command is given no value, so the action must already show the stored
        // choice.
        action(ActionName::AssistantSwitch)->setChecked(readSwitch("assistent.dat"));
        HintCommand(HintCode::ApplyAssistant);
        // No command follows, because ProjectCommand's start-up reads this check state itself when
        // it decides whether to show the wizard.
        action(ActionName::WizardAtStart)->setChecked(readSwitch("amaster.dat"));
        // Only the three themes exist; any other stored number counts as damaged.
        WindowCommand(themeCode(
            ReadPreference(dir, QStringLiteral("interface.dat"), QStringLiteral("89"), isTheme).toInt()));
        action(ActionName::StatusBar)->setChecked(readSwitch("smenu.dat"));
        WindowCommand(WindowCode::StatusBarMark);
        action(ActionName::Rulers)->setChecked(readSwitch("sline.dat"));
        WindowCommand(WindowCode::RulersMark);
        action(ActionName::ObjectTree)->setChecked(readSwitch("stree.dat"));
        WindowCommand(WindowCode::ObjectTreeMark);
        // The calendars' holidays, week numbers and file of days: off and none until chosen.
        calendars().setCalendarMarks(
            CalendarMarksChoice{preferenceBool(ReadPreference(dir, QStringLiteral("holidays.dat"),
                                                              QStringLiteral("0"), isPreferenceNumber)),
                                preferenceBool(ReadPreference(dir, QStringLiteral("weeknumbers.dat"),
                                                              QStringLiteral("0"), isPreferenceNumber)),
                                ReadPreference(dir, QStringLiteral("daysfile.dat"), QString())});
        return;
    // Saves the theme, two switches and the three calendar values; the status bar, ruler and tree
    // switches are not among them.
    case PreferencesCode::Write: {
        // Stored as the number that isTheme tests on the next start.
        SavePreference(QStringLiteral("interface.dat"), QString::number(run.theme));
        SavePreference(QStringLiteral("assistent.dat"),
                       preferenceText(action(ActionName::AssistantSwitch)->isChecked()));
        SavePreference(QStringLiteral("amaster.dat"),
                       preferenceText(action(ActionName::WizardAtStart)->isChecked()));
        const CalendarMarksChoice& marks = calendars().calendarMarks();
        SavePreference(QStringLiteral("holidays.dat"), preferenceText(marks.holidays));
        SavePreference(QStringLiteral("weeknumbers.dat"), preferenceText(marks.weekNumbers));
        SavePreference(QStringLiteral("daysfile.dat"), marks.daysFile);
        return;
    }
    }
    // Every case above returns, so only a code without a case gets here.
    unknownCode("PreferencesCommand", code);
}
