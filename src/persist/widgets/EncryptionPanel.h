#pragma once

#include <QGroupBox>

class App;
class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

// GroupBox17 of the auxiliary window: the project cipher typed twice, the
// switch "Включить шифрование" and "Ок". The fields keep their contents
// between showings.
class EncryptionPanel : public QGroupBox {
    Q_OBJECT
public:
    EncryptionPanel(App& app, QWidget* parent);

    // EncryptionCode::CompareCiphers: "Ок" and the switch are enabled exactly while the
    // two ciphers match, once the repetition is not empty.
    void compareCiphers();
    QString cipher() const;
    bool encryptionChecked() const;

    QLabel* Image10;
    QLabel* Label3;
    QLineEdit* LabeledEdit3;
    QLineEdit* LabeledEdit4;
    QCheckBox* CheckBox1;
    QToolButton* ToolButton40;

private:
    // An empty cipher gives no key stream, so it cannot be confirmed while
    // encryption is switched on.
    void updateOk();

    App& m_app;
    bool m_ciphersMatch = true;
};
