// The project key and the encryption panel.
#include "PersistHost.h"
#include "ProjectStore.h"
#include "base/ProgrammingError.h"
#include "persist/Document.h"
#include "persist/widgets/EncryptionPanel.h"

void ProjectStore::EncryptionCommand(EncryptionCode code) {
    switch (code) {
    case EncryptionCode::ShowPanel:
        m_host.showEncryptionPanel();
        return;
    case EncryptionCode::CompareCiphers:
        if (EncryptionPanel* panel = m_host.encryptionPanel())
            panel->compareCiphers();
        return;
    case EncryptionCode::Confirm: {
        EncryptionPanel* panel = m_host.encryptionPanel();
        if (!panel)
            return;
        const bool on = panel->encryptionChecked();
        if (!panel->canConfirm())
            return; // "Ок" is disabled; a direct call is refused alike
        // Switched off, files are written under the built-in key again, so that
        // they open in every later run.
        m_document.setKey(on ? panel->cipher().toUtf8() : QByteArray(), on);
        m_host.showEncryptionMark(on);
        m_host.endEditAndHide();
        return;
    }
    case EncryptionCode::ReportWrongKey:
        m_host.showError(m_document.encryptionOn()
                             ? QStringLiteral("Шифр проекта не соответствует включенному. Для доступа "
                                              "измените или отключите шифрование проекта")
                             : QStringLiteral("Проект зашифрован. Для доступа включите шифрование проекта"));
        return;
    }
    unknownCode("EncryptionCommand", code);
}
