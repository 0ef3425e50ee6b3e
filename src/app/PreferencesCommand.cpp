// The six interface preferences kept between runs.
#include "App.h"
#include "TForm1.h"
#include "base/ProgramError.h"
#include "persist/PreferenceFile.h"

#include <QAction>

namespace {
bool isTheme(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok && (n == 89 || n == 90 || n == 91);
}
} // namespace

void App::SavePreference(const QString& name, const QString& text) {
    try {
        WritePreference(settingsFolder, name, text);
    } catch (const ProgramError& e) {
        // The program goes on with the choice made; it is only not kept for the next run.
        if (!preferencesFailureReported) {
            preferencesFailureReported = true;
            WindowCommand(21, e.message());
        }
    }
}

void App::PreferencesCommand(int code) {
    TForm1& f = form1();
    const QString& dir = settingsFolder;
    auto readSwitch = [&](const char* file) {
        return preferenceBool(
            ReadPreference(dir, QString::fromLatin1(file), QStringLiteral("-1"), isPreferenceNumber));
    };
    switch (code) {
    case 1:
        f.action(QStringLiteral("Action88"))->setChecked(readSwitch("assistent.dat"));
        HintCommand(2);
        f.action(QStringLiteral("Action105"))->setChecked(readSwitch("amaster.dat"));
        // Only the three themes exist; any other stored number counts as damaged.
        WindowCommand(
            ReadPreference(dir, QStringLiteral("interface.dat"), QStringLiteral("89"), isTheme).toInt());
        f.action(QStringLiteral("Action93"))->setChecked(readSwitch("smenu.dat"));
        WindowCommand(101);
        f.action(QStringLiteral("Action94"))->setChecked(readSwitch("sline.dat"));
        WindowCommand(102);
        f.action(QStringLiteral("Action95"))->setChecked(readSwitch("stree.dat"));
        WindowCommand(103);
        break;
    case 2:
        SavePreference(QStringLiteral("interface.dat"), QString::number(theme));
        SavePreference(QStringLiteral("assistent.dat"),
                       preferenceText(f.action(QStringLiteral("Action88"))->isChecked()));
        SavePreference(QStringLiteral("amaster.dat"),
                       preferenceText(f.action(QStringLiteral("Action105"))->isChecked()));
        break;
    default:
        break;
    }
}
