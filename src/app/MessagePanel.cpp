/*
 * Shows one message with a sign and a colour that tell information from an error, and asks the
 * program to hide when "Ок" is clicked. The constructor builds the fixed parts; setMessage then
 * sets text, colour and picture together, so they agree.
 */
#include "MessagePanel.h"

#include "App.h"
#include "base/FontFace.h"

#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// A round sign with "i" for information and "!" for an error.
QPixmap messagePicture(bool error) {
    QPixmap pm(64, 64);
    // A new QPixmap has undefined contents; without this fill the corners outside the circle could
    // show garbage.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // This white pen draws both the ring and the letter.
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(error ? QColor(200, 30, 30) : QColor(30, 80, 200));
    p.drawEllipse(QRectF(4, 4, 56, 56));
    QFont f(builtInFontFamily());
    f.setPixelSize(38);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(4, 4, 56, 56), Qt::AlignCenter, error ? QStringLiteral("!") : QStringLiteral("i"));
    return pm;
}
} // namespace

MessagePanel::MessagePanel(App& app, QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("messagePane"));
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("messageImage"));
    m_picture->setFixedHeight(64);
    m_picture->setAlignment(Qt::AlignCenter);
    m_line = new QLabel(this);
    m_line->setObjectName(QStringLiteral("messageLine"));
    m_line->setAlignment(Qt::AlignCenter);
    m_line->setWordWrap(true);
    QFont f = m_line->font();
    f.setPixelSize(30);
    m_line->setFont(f);
    auto* ok = new QToolButton(this);
    ok->setObjectName(QStringLiteral("messageOkButton"));
    ok->setText(QStringLiteral("Ок"));
    ok->setMinimumWidth(80);
    // Captures the App by reference, so the App must outlive the panel.
    connect(ok, &QToolButton::clicked, this,
            [&app] { app.handle([&app] { app.WindowCommand(WindowCode::Hide); }); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_picture);
    layout->addWidget(m_line, 1);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

// Replaces the previous message completely; message() reads the text back from the label.
void MessagePanel::setMessage(const QString& text, bool error) {
    m_line->setText(text);
    QPalette pal = m_line->palette();
    pal.setColor(QPalette::WindowText, error ? QColor(255, 0, 0) : QColor(0, 0, 255));
    m_line->setPalette(pal);
    m_picture->setPixmap(messagePicture(error));
}

QString MessagePanel::message() const {
    return m_line->text();
}
