#include "OutputPanel.h"

#include "ui/Icons.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

// Image3: paints its picture scaled to fit, proportions kept, centred, so the
// preview follows every resize of the window without a scaled copy.
class OutputPanel::Preview : public QWidget {
public:
    explicit Preview(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("Image3"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setMinimumSize(120, 90);
    }
    QImage picture;

    QRect fitted() const {
        if (picture.isNull())
            return {};
        QSize s = picture.size().scaled(size(), Qt::KeepAspectRatio);
        s = s.boundedTo(size()).expandedTo(QSize(1, 1));
        return QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (picture.isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(fitted(), picture);
    }
};

OutputPanel::OutputPanel(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("GroupBox1"));
    setTitle(QStringLiteral("Вывод готового проекта"));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    m_image3 = new Preview(this);
    layout->addWidget(m_image3, 1);

    struct Button {
        const char* button;
        const char* action;
        const char* caption;
        const char* hint;
        void (OutputPanel::*signal)();
    };
    static const Button rows[] = {
        {"ToolButton28", "Action48", "На печать", "Вывод готового проекта на печать",
         &OutputPanel::printRequested},
        {"ToolButton1", "Action47", "В буфер", "Поместить проект как рисунок в буфер обмена",
         &OutputPanel::clipboardRequested},
        {"ToolButton2", "Action49", "В файл", "Вывод готового проекта в графический файл",
         &OutputPanel::fileRequested},
        {"ToolButton4", "Action51", "В html", "Вывод готового проекта в виде страницы html (web-страницы)",
         &OutputPanel::htmlRequested},
        {"ToolButtonPdf", "ActionPdf", "В PDF",
         "Вывод готового проекта в документ PDF настоящего размера: текст остаётся текстом",
         &OutputPanel::pdfRequested},
    };
    for (const Button& b : rows) {
        QAction* action =
            addButton(b.button, b.action, QString::fromUtf8(b.caption), QString::fromUtf8(b.hint));
        connect(action, &QAction::triggered, this, b.signal);
        buttons->addWidget(findChild<QToolButton*>(QString::fromLatin1(b.button)));
    }
    buttons->addStretch();
}

QAction* OutputPanel::addButton(const char* button, const char* action, const QString& caption,
                                const QString& hint) {
    auto* a = new QAction(caption, this);
    a->setObjectName(QString::fromLatin1(action));
    a->setToolTip(hint);
    a->setStatusTip(hint);
    a->setIcon(commandIcon(QStringLiteral("output")));
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(button));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setDefaultAction(a);
    return a;
}

void OutputPanel::setPicture(const QImage& picture) {
    if (picture.isNull())
        return; // an empty output picture is not copied into the preview
    m_image3->picture = picture;
    m_image3->update();
}

const QImage& OutputPanel::picture() const {
    return m_image3->picture;
}

QRect OutputPanel::previewRect() const {
    return m_image3->fitted();
}
