#pragma once

#include <QGroupBox>

class QCheckBox;
class QLineEdit;
class QToolButton;

// GroupBox17 of the auxiliary window: the project cipher typed twice, the
// switch "Включить шифрование" and "Ок". The fields keep their contents
// between showings. It reports edits and "Ок"; the owner runs the encryption
// routine, which compares and reads the ciphers here.
class EncryptionPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit EncryptionPanel(QWidget* parent);

    // EncryptionCode::CompareCiphers: "Ок" and the switch are enabled exactly while the
    // two ciphers match, once the repetition is not empty.
    void compareCiphers();
    QString cipher() const;
    bool encryptionChecked() const;

signals:
    // Either cipher field changed.
    void ciphersEdited();
    // "Ок" was clicked.
    void confirmed();

private:
    // An empty cipher gives no key stream, so it cannot be confirmed while
    // encryption is switched on.
    void updateOk();

    QLineEdit* m_labeledEdit3; // the cipher
    QLineEdit* m_labeledEdit4; // its repetition
    QCheckBox* m_checkBox1;
    QToolButton* m_toolButton40; // "Ок"
    bool m_ciphersMatch = true;
};
