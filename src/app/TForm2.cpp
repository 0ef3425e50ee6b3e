/*
 * Builds the auxiliary window as a stack of named, initially empty group boxes, of which one is
 * visible at a time. Callers find a box by its object name, fill it and bring it to the front with
 * showPanel.
 */
#include "TForm2.h"

#include "App.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QStackedWidget>
#include <QVBoxLayout>

TForm2::TForm2(App& app) : QWidget(nullptr, Qt::Window), m_app(app) {
    setObjectName(QStringLiteral("Form2"));
    resize(465, 313);
    move(480, 300);
    m_stack = new QStackedWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);

    // Each panel is filled by the command that shows it.
    static const std::pair<const char*, const char*> panels[] = {
        {"GroupBox1", "Вывод готового проекта"},
        {"GroupBox2", "Вывод готового проекта на печать"},
        {"GroupBox5", "Сохранение проекта"},
        {"GroupBox7", "Открытый проект был изменен"},
        {"GroupBox11", ""},
        {"GroupBox12", ""},
        {"GroupBox17", "Шифрование проекта"},
        {"GroupBox18", ""},
    };
    // The first box added becomes the current one, so GroupBox1 is in front until another is
    // shown.
    for (const auto& [name, caption] : panels) {
        auto* box = new QGroupBox(QString::fromUtf8(caption), m_stack);
        box->setObjectName(QString::fromLatin1(name));
        m_stack->addWidget(box);
    }
}

QGroupBox* TForm2::panel(const QString& name) const {
    return m_stack->findChild<QGroupBox*>(name);
}

QGroupBox* TForm2::currentPanel() const {
    return qobject_cast<QGroupBox*>(m_stack->currentWidget());
}

// With an unknown name the window still appears, showing the panel that was already in front.
void TForm2::showPanel(const QString& name) {
    if (QGroupBox* box = panel(name))
        m_stack->setCurrentWidget(box);
    show();
    raise();
}

// Runs on a close, not on hide(), so merely hiding the window leaves the wizard flag as it was.
void TForm2::closeEvent(QCloseEvent* e) {
    m_app.wizardMode = false;
    QWidget::closeEvent(e);
}
