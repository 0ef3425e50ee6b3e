// Preferences and the assistant's hint line.
#include "App.h"
#include "TForm1.h"

#include <QLabel>

void App::PreferencesCommand(int code) {
    (void)code; // the preference files are not read or written yet
}

void App::HintCommand(int code) {
    switch (code) {
    case 10:
        form1().hintLabel()->setText(QStringLiteral(
            "Выберите из области \"Создание\" вверху объект и разместите его на холсте (справа)"));
        break;
    default:
        break;
    }
}
