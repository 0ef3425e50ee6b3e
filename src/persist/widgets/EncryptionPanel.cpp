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
    p.drawArc(QRect(12, 4, 24, 26), 0, 180 * 16);
    p.drawLine(12, 17, 12, 22);
    p.drawLine(36, 17, 36, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 160, 40));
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
    setObjectName(QStringLiteral("GroupBox17"));

    auto* image10 = new QLabel(this);
    image10->setObjectName(QStringLiteral("Image10"));
    image10->setPixmap(lockPicture());
    image10->setAlignment(Qt::AlignCenter);

    auto* label3 = new QLabel(QStringLiteral("Шифрование проекта"), this);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setAlignment(Qt::AlignCenter);
    QFont f = label3->font();
    f.setPixelSize(20);
    label3->setFont(f);

    m_labeledEdit3 = cipherEdit(this, "LabeledEdit3");
    m_labeledEdit4 = cipherEdit(this, "LabeledEdit4");
    m_checkBox1 = new QCheckBox(QStringLiteral("Включить шифрование"), this);
    m_checkBox1->setObjectName(QStringLiteral("CheckBox1"));
    m_toolButton40 = new QToolButton(this);
    m_toolButton40->setObjectName(QStringLiteral("ToolButton40"));
    m_toolButton40->setText(QStringLiteral("Ок"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Шифр "), m_labeledEdit3);
    fields->addRow(QStringLiteral("Шифр (повторный ввод)"), m_labeledEdit4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(image10);
    layout->addWidget(label3);
    layout->addLayout(fields);
    layout->addWidget(m_checkBox1);
    layout->addWidget(m_toolButton40, 0, Qt::AlignHCenter);
    layout->addStretch();

    connect(m_labeledEdit3, &QLineEdit::textChanged, this, &EncryptionPanel::ciphersEdited);
    connect(m_labeledEdit4, &QLineEdit::textChanged, this, &EncryptionPanel::ciphersEdited);
    connect(m_checkBox1, &QCheckBox::toggled, this, [this] { updateOk(); });
    connect(m_toolButton40, &QToolButton::clicked, this, &EncryptionPanel::confirmed);
    updateOk();
}

void EncryptionPanel::compareCiphers() {
    // Compared at every edit, an emptied repetition included: a match kept
    // from before would let a cipher typed once be confirmed.
    m_ciphersMatch = m_labeledEdit3->text() == m_labeledEdit4->text();
    m_checkBox1->setEnabled(m_ciphersMatch);
    updateOk();
}

bool EncryptionPanel::canConfirm() const {
    if (!m_checkBox1->isChecked())
        return m_ciphersMatch;
    return !m_labeledEdit3->text().isEmpty() && m_labeledEdit4->text() == m_labeledEdit3->text();
}

void EncryptionPanel::updateOk() {
    m_toolButton40->setEnabled(canConfirm());
}

QString EncryptionPanel::cipher() const {
    return m_labeledEdit3->text();
}

bool EncryptionPanel::encryptionChecked() const {
    return m_checkBox1->isChecked();
}
