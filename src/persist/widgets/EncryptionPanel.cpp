#include "EncryptionPanel.h"

#include "app/App.h"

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

EncryptionPanel::EncryptionPanel(App& app, QWidget* parent) : QGroupBox(parent), m_app(app) {
    setObjectName(QStringLiteral("GroupBox17"));

    Image10 = new QLabel(this);
    Image10->setObjectName(QStringLiteral("Image10"));
    Image10->setPixmap(lockPicture());
    Image10->setAlignment(Qt::AlignCenter);

    Label3 = new QLabel(QStringLiteral("Шифрование проекта"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignCenter);
    QFont f = Label3->font();
    f.setPixelSize(20);
    Label3->setFont(f);

    LabeledEdit3 = cipherEdit(this, "LabeledEdit3");
    LabeledEdit4 = cipherEdit(this, "LabeledEdit4");
    CheckBox1 = new QCheckBox(QStringLiteral("Включить шифрование"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    ToolButton40 = new QToolButton(this);
    ToolButton40->setObjectName(QStringLiteral("ToolButton40"));
    ToolButton40->setText(QStringLiteral("Ок"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Шифр "), LabeledEdit3);
    fields->addRow(QStringLiteral("Шифр (повторный ввод)"), LabeledEdit4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Image10);
    layout->addWidget(Label3);
    layout->addLayout(fields);
    layout->addWidget(CheckBox1);
    layout->addWidget(ToolButton40, 0, Qt::AlignHCenter);
    layout->addStretch();

    auto changed = [this] {
        m_app.handle([this] { m_app.EncryptionCommand(EncryptionCode::CompareCiphers); });
    };
    connect(LabeledEdit3, &QLineEdit::textChanged, this, changed);
    connect(LabeledEdit4, &QLineEdit::textChanged, this, changed);
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { updateOk(); });
    connect(ToolButton40, &QToolButton::clicked, this,
            [this] { m_app.handle([this] { m_app.EncryptionCommand(EncryptionCode::Confirm); }); });
    updateOk();
}

void EncryptionPanel::compareCiphers() {
    if (LabeledEdit4->text().isEmpty()) {
        updateOk(); // a cleared repetition leaves the match as it was; an empty cipher still counts
        return;
    }
    m_ciphersMatch = LabeledEdit3->text() == LabeledEdit4->text();
    CheckBox1->setEnabled(m_ciphersMatch);
    updateOk();
}

void EncryptionPanel::updateOk() {
    ToolButton40->setEnabled(m_ciphersMatch && !(CheckBox1->isChecked() && LabeledEdit3->text().isEmpty()));
}

QString EncryptionPanel::cipher() const {
    return LabeledEdit3->text();
}

bool EncryptionPanel::encryptionChecked() const {
    return CheckBox1->isChecked();
}
