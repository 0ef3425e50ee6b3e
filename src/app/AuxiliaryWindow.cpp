/*
 * Holds the program's dialog panels in one stack and shows one at a time by its object name. The
 * constructor builds each panel, connects it to the application and hands it to the stack. Showing
 * a panel makes it current, opens the window, fits it to the screen and brings it forward. Closing
 * always informs the calendar editor, and Escape either triggers the prompts' cancel action or
 * closes the window.
 */
#include "AuxiliaryWindow.h"
#include "ui/AccessibleNames.h"

#include "AboutPanel.h"
#include "App.h"
#include "MainWindow.h"
#include "MessagePanel.h"
#include "PanelConnections.h"
#include "PromptPanel.h"
#include "calendar/widgets/WizardPanel.h"
#include "output/widgets/OutputPanel.h"
#include "output/widgets/PrintPanel.h"
#include "persist/widgets/EncryptionPanel.h"
#include "ui/ComponentNames.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

// The main window must exist already: the prompts and the wizard take their actions and menus from
// it here.
AuxiliaryWindow::AuxiliaryWindow(App& app) : QWidget(nullptr, Qt::Window), m_app(app) {
    setObjectName(QStringLiteral("theAuxiliaryWindow"));
    resize(465, 313);
    move(480, 300);
    // The backdrop stays out of the layout, which would otherwise give it a place beside the
    // stack; resizeEvent sizes it instead.
    m_backdrop = new QLabel(this);
    m_backdrop->setObjectName(QStringLiteral("auxiliaryBackdrop"));
    m_backdrop->setScaledContents(true);
    m_stack = new QStackedWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);

    // The output panels come first in the stack, as they always have.
    auto* output = new OutputPanel(m_stack);
    connectOutputPanel(app, *output);
    addPanel(output);
    auto* print = new PrintPanel(m_stack);
    connectPrintPanel(app, *print);
    addPanel(print);
    auto actions = [&app](std::initializer_list<const char*> names) {
        QList<QAction*> list;
        for (const char* name : names)
            list.append(app.mainWindow().action(QString::fromLatin1(name)));
        return list;
    };
    using namespace ActionName;
    addPanel(new PromptPanel(
        QString::fromLatin1(PanelName::SavingPrompt), QStringLiteral("Сохранение проекта"),
        actions({SaveAndClose, SaveThenCloseDialog, ExitWithoutSaving, CancelPrompt}), m_stack));
    addPanel(new PromptPanel(
        QString::fromLatin1(PanelName::ChangedPrompt), QStringLiteral("Открытый проект был изменен"),
        actions({SaveAndContinue, SaveThenContinueDialog, DiscardChanges, CancelPrompt}), m_stack));
    addPanel(new MessagePanel(app, m_stack));
    addPanel(new AboutPanel(app, m_stack));
    auto* encryption = new EncryptionPanel(m_stack);
    connectEncryptionPanel(app, *encryption);
    addPanel(encryption);
    m_wizard = new WizardPanel(m_stack);
    // The wizard is given the main window's own menus and actions, so both windows work with the
    // same objects.
    m_wizard->bindMainWindow(app.mainWindow().popupMenu(QString::fromLatin1(ControlName::StandardSizeMenu)),
                             app.mainWindow().popupMenu(QString::fromLatin1(ControlName::CalendarMenu)),
                             app.mainWindow().action(QString::fromLatin1(Landscape)),
                             app.mainWindow().action(QString::fromLatin1(Portrait)));
    connectWizardPanel(app, *m_wizard);
    addPanel(m_wizard);
    // Runs last, when the controls of all panels are already children of this window.
    AccessibleNames::nameControls(this);
}

// Returns null for an unknown name, and also when the widget found is not a group box.
QGroupBox* AuxiliaryWindow::panel(const QString& name) const {
    for (int i = 0; i < m_stack->count(); ++i)
        if (m_stack->widget(i)->objectName() == name)
            return qobject_cast<QGroupBox*>(m_stack->widget(i));
    return nullptr;
}

void AuxiliaryWindow::addPanel(QGroupBox* box) {
    m_stack->addWidget(box);
}

QGroupBox* AuxiliaryWindow::currentPanel() const {
    return qobject_cast<QGroupBox*>(m_stack->currentWidget());
}

namespace {
// The window shown whole on its screen: moved in from the edges, and made
// smaller only where the screen is smaller than the window.
void keepOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    // Title bar and borders count towards the room taken. With a 465x313 window in a 475x343 frame
    // the decoration is 10x30, so a room 300 high cuts the window's height to 270.
    const QSize decoration = frame.size() - window.geometry().size();
    const QSize size = window.size().boundedTo(room.size() - decoration);
    if (size != window.size())
        window.resize(size);
    const int w = size.width() + decoration.width();
    const int h = size.height() + decoration.height();
    // QRect::right() is left + width - 1, hence the + 1. In a room from 0 to 1919 a frame 475 wide
    // may start at 1445 at most, so one at 1600 moves there. The inner max keeps the upper bound
    // from falling below the lower one, which std::clamp does not allow, when a minimum size keeps
    // the window larger than the room.
    const QPoint at(std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() + 1 - w)),
                    std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() + 1 - h)));
    if (at != frame.topLeft())
        window.move(at);
}
} // namespace

// An unknown name leaves the current panel in place, but the window is still shown.
void AuxiliaryWindow::showPanel(const QString& name) {
    if (QGroupBox* box = panel(name))
        m_stack->setCurrentWidget(box);
    show();
    // Comes after show(), because the frame's size is not known before the window has been shown.
    keepOnScreen(*this);
    raise();
    activateWindow();
}

// Called whichever panel is current, not only for the wizard.
void AuxiliaryWindow::closeEvent(QCloseEvent* e) {
    m_app.calendars().wizardWindowClosed();
    QWidget::closeEvent(e);
}

void AuxiliaryWindow::keyPressEvent(QKeyEvent* e) {
    // Escape with a modifier held is left to the default handling, like other keys.
    if (e->key() != Qt::Key_Escape || e->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(e);
        return;
    }
    // A prompt is left through its action, so the key and the button share one path; other panels
    // go through close() and thus closeEvent.
    const QGroupBox* shown = currentPanel();
    const QString name = shown ? shown->objectName() : QString();
    if (name == QLatin1String(PanelName::SavingPrompt) || name == QLatin1String(PanelName::ChangedPrompt))
        m_app.mainWindow().action(QString::fromLatin1(ActionName::CancelPrompt))->trigger();
    else
        close();
}

void AuxiliaryWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    m_backdrop->setGeometry(rect());
    // Keeps the picture beneath the stack, its sibling.
    m_backdrop->lower();
}
