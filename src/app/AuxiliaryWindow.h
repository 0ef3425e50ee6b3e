#pragma once

#include <QWidget>

class App;
class QGroupBox;
class QLabel;
class QStackedWidget;
class WizardPanel;

// The auxiliary window: its full-window panels serve as the program's dialogs.
// Showing a panel brings it to the front, then shows and raises the window.
class AuxiliaryWindow : public QWidget {
    Q_OBJECT
public:
    explicit AuxiliaryWindow(App& app);

    QGroupBox* panel(const QString& name) const;
    void showPanel(const QString& name);
    QGroupBox* currentPanel() const;
    // The theme backdrop under the panels (auxiliaryBackdrop).
    QLabel* backdrop() const { return m_backdrop; }
    WizardPanel* wizardPanel() const { return m_wizard; }

protected:
    void closeEvent(QCloseEvent* e) override;
    // Escape cancels what the window shows: a prompt as its "Отмена" does,
    // anything else as closing the window does.
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void addPanel(QGroupBox* box);

    App& m_app;
    QLabel* m_backdrop;
    QStackedWidget* m_stack;
    WizardPanel* m_wizard;
};
