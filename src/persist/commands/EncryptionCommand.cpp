// The project key and the encryption panel.
#include "app/App.h"
#include "app/TForm1.h"
#include "app/TForm2.h"
#include "persist/widgets/EncryptionPanel.h"

#include <QAction>

namespace {
EncryptionPanel* encryptionPanel(App& app) {
    return qobject_cast<EncryptionPanel*>(app.form2().panel(QStringLiteral("GroupBox17")));
}
} // namespace

void App::EncryptionCommand(int code) {
    switch (code) {
    case 1:
        WindowCommand(105);
        break;
    case 2:
        if (EncryptionPanel* panel = encryptionPanel(*this))
            panel->compareCiphers();
        break;
    case 3: {
        EncryptionPanel* panel = encryptionPanel(*this);
        if (!panel)
            break;
        const bool on = panel->encryptionChecked();
        if (on && panel->cipher().isEmpty())
            break; // the key stream needs at least one byte
        projectKey = on ? panel->cipher().toUtf8() : settings.offKey.toUtf8();
        encryptionOn = on;
        if (QAction* mark = form1().action(QStringLiteral("Action96")))
            mark->setChecked(on);
        WindowCommand(0);
        break;
    }
    case 4:
        WindowCommand(21, encryptionOn
                              ? QStringLiteral("Шифр проекта не соответствует включенному. Для доступа "
                                               "измените или отключите шифрование проекта")
                              : QStringLiteral("Проект зашифрован. Для доступа включите шифрование проекта"));
        break;
    default:
        break;
    }
}
