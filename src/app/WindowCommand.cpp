// The auxiliary window's panels and the messages.
#include "App.h"
#include "TForm2.h"

#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The message panel: a word-wrapped line and "Ок".
QLabel* messageLine(TForm2& form2, App& app) {
    QGroupBox* box = form2.panel(QStringLiteral("GroupBox11"));
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("Label2")))
        return label;
    auto* label = new QLabel(box);
    label->setObjectName(QStringLiteral("Label2"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont f = label->font();
    f.setPixelSize(30);
    label->setFont(f);
    auto* ok = new QToolButton(box);
    ok->setObjectName(QStringLiteral("ToolButton42"));
    ok->setText(QStringLiteral("Ок"));
    QObject::connect(ok, &QToolButton::clicked, box, [&app] { app.WindowCommand(2); });
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(label, 1);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    return label;
}
} // namespace

void App::WindowCommand(int code, const QString& text) {
    switch (code) {
    case 0:
        SelectionCommand(0);
        form2().hide();
        break;
    case 2:
        form2().hide();
        break;
    case 3: // the saving prompt; its buttons come with saving
        form2().showPanel(QStringLiteral("GroupBox5"));
        break;
    case 20:
    case 21: {
        QLabel* line = messageLine(form2(), *this);
        line->setText(text);
        line->setStyleSheet(code == 20 ? QStringLiteral("color: blue;") : QStringLiteral("color: red;"));
        form2().showPanel(QStringLiteral("GroupBox11"));
        break;
    }
    default:
        break;
    }
}
