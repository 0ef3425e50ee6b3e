#pragma once

#include <QGroupBox>

class QCheckBox;
class QLineEdit;
class QToolButton;

// encryptionPane of the auxiliary window: the project cipher typed twice, the
// switch "Включить шифрование" and "Ок". The fields keep their contents
// between showings. It reports edits and "Ок"; the owner runs the encryption
// routine, which compares and reads the ciphers here.
class EncryptionPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit EncryptionPanel(QWidget* parent);

    // EncryptionCode::CompareCiphers: the switch is enabled exactly while the
    // two ciphers match, and "Ок" as canConfirm() says.
    void compareCiphers();
    // With encryption switched on, only a cipher typed twice alike: it must
    // not be empty (it gives the key stream) and its repetition must equal it,
    // or a typo would make every later file unreadable. Switched off, the
    // cipher is not used; the two fields must still agree.
    bool canConfirm() const;
    QString cipher() const;
    bool encryptionChecked() const;

signals:
    // Either cipher field changed.
    void ciphersEdited();
    // "Ок" was clicked.
    void confirmed();

private:
    void updateOk();

    QLineEdit* m_cipherField;       // the cipher
    QLineEdit* m_cipherRepeatField; // its repetition
    QCheckBox* m_encryptionSwitch;
    QToolButton* m_encryptionOkButton; // "Ок"
    bool m_ciphersMatch = true;
};
