/*
 * Builds the pane where a cipher is typed twice and decides when it may be confirmed. An edit in
 * either field only emits ciphersEdited; the match flag and the switch change when compareCiphers
 * is called from outside the class, so a listener has to call it after each edit. Toggling the
 * switch needs no new comparison and refreshes the button directly. Both paths end in updateOk,
 * which applies canConfirm to the button.
 */
#include "EncryptionPanel.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QPixmap lockPicture() {
    QPixmap pm(48, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 110), 5));
    // Qt counts arc angles in sixteenths of a degree, so 180 * 16 is the upper half. The ends lie
    // at the rectangle's middle, y = 4 + 26 / 2 = 17, where the two straight lines take over.
    p.drawArc(QRect(12, 4, 24, 26), 0, 180 * 16);
    p.drawLine(12, 17, 12, 22);
    p.drawLine(36, 17, 36, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 160, 40));
    // Drawn after the lines, so the body, starting at y = 20, covers their lower ends at 22.
    p.drawRoundedRect(QRect(6, 20, 36, 24), 4, 4);
    p.setBrush(QColor(60, 40, 10));
    p.drawEllipse(QRect(21, 27, 6, 6));
    p.drawRect(QRect(23, 31, 2, 7));
    return pm;
}

QLineEdit* cipherEdit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setEchoMode(QLineEdit::Password);
    e->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // '*'
    return e;
}
} // namespace

EncryptionPanel::EncryptionPanel(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("encryptionPane"));

    auto* encryptionImage = new QLabel(this);
    encryptionImage->setObjectName(QStringLiteral("encryptionPicture"));
    encryptionImage->setPixmap(lockPicture());
    encryptionImage->setAlignment(Qt::AlignCenter);

    auto* headingLabel = new QLabel(QStringLiteral("Шифрование проекта"), this);
    headingLabel->setObjectName(QStringLiteral("encryptionHeading"));
    headingLabel->setAlignment(Qt::AlignCenter);
    QFont f = headingLabel->font();
    f.setPixelSize(20);
    headingLabel->setFont(f);

    m_cipherField = cipherEdit(this, "cipherField");
    m_cipherRepeatField = cipherEdit(this, "cipherRepeatField");
    m_encryptionSwitch = new QCheckBox(QStringLiteral("Включить шифрование"), this);
    m_encryptionSwitch->setObjectName(QStringLiteral("encryptionSwitch"));
    m_encryptionOkButton = new QToolButton(this);
    m_encryptionOkButton->setObjectName(QStringLiteral("encryptionOkButton"));
    m_encryptionOkButton->setText(QStringLiteral("Ок"));

    // Created without a parent; addLayout below hands it to the panel's layout.
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Шифр "), m_cipherField);
    fields->addRow(QStringLiteral("Шифр (повторный ввод)"), m_cipherRepeatField);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(encryptionImage);
    layout->addWidget(headingLabel);
    layout->addLayout(fields);
    layout->addWidget(m_encryptionSwitch);
    layout->addWidget(m_encryptionOkButton, 0, Qt::AlignHCenter);
    layout->addStretch();

    connect(m_cipherField, &QLineEdit::textChanged, this, &EncryptionPanel::ciphersEdited);
    connect(m_cipherRepeatField, &QLineEdit::textChanged, this, &EncryptionPanel::ciphersEdited);
    connect(m_encryptionSwitch, &QCheckBox::toggled, this, [this] { updateOk(); });
    connect(m_encryptionOkButton, &QToolButton::clicked, this, &EncryptionPanel::confirmed);
    // At the start both fields are empty, the flag is true and the switch is off, so the button
    // begins enabled.
    updateOk();
}

void EncryptionPanel::compareCiphers() {
    // Compared at every edit, an emptied repetition included: a match kept
    // from before would let a cipher typed once be confirmed.
    m_ciphersMatch = m_cipherField->text() == m_cipherRepeatField->text();
    // Disabling does not uncheck: a switch already on stays on during a mismatch, and canConfirm
    // keeps applying its stricter rule.
    m_encryptionSwitch->setEnabled(m_ciphersMatch);
    updateOk();
}

bool EncryptionPanel::canConfirm() const {
    if (!m_encryptionSwitch->isChecked())
        return m_ciphersMatch;
    // Two empty fields match and leave the switch enabled, yet are refused here once it is on.
    return !m_cipherField->text().isEmpty() && m_cipherRepeatField->text() == m_cipherField->text();
}

void EncryptionPanel::updateOk() {
    m_encryptionOkButton->setEnabled(canConfirm());
}

QString EncryptionPanel::cipher() const {
    return m_cipherField->text();
}

bool EncryptionPanel::encryptionChecked() const {
    return m_encryptionSwitch->isChecked();
}
