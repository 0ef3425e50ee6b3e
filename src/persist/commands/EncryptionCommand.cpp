// The project key and the encryption panel.
#include "app/App.h"
#include "app/TForm1.h"
#include "app/TForm2.h"
#include "persist/widgets/EncryptionPanel.h"
#include "ui/ComponentNames.h"

#include <QAction>

namespace {
EncryptionPanel* encryptionPanel(App& app) {
    return qobject_cast<EncryptionPanel*>(app.form2().panel(QString::fromLatin1(PanelName::Encryption)));
}
} // namespace

void App::EncryptionCommand(EncryptionCode code) {
    switch (code) {
    case EncryptionCode::ShowPanel:
        WindowCommand(WindowCode::EncryptionPanel);
        return;
    case EncryptionCode::CompareCiphers:
        if (EncryptionPanel* panel = encryptionPanel(*this))
            panel->compareCiphers();
        return;
    case EncryptionCode::Confirm: {
        EncryptionPanel* panel = encryptionPanel(*this);
        if (!panel)
            return;
        const bool on = panel->encryptionChecked();
        if (!panel->canConfirm())
            return; // "Ок" is disabled; a direct call is refused alike
        // Switched off, files are written under the built-in key again, so that
        // they open in every later run.
        document().setKey(on ? panel->cipher().toUtf8() : QByteArray(), on);
        if (QAction* mark = form1().action(QString::fromLatin1(ActionName::Encryption)))
            mark->setChecked(on);
        WindowCommand(WindowCode::EndEditAndHide);
        return;
    }
    case EncryptionCode::ReportWrongKey:
        WindowCommand(WindowCode::Error,
                      document().encryptionOn()
                          ? QStringLiteral("Шифр проекта не соответствует включенному. Для доступа "
                                           "измените или отключите шифрование проекта")
                          : QStringLiteral("Проект зашифрован. Для доступа включите шифрование проекта"));
        return;
    }
    unknownCode("EncryptionCommand", code);
}
