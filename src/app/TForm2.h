#pragma once

#include <QWidget>

class App;
class QGroupBox;
class QStackedWidget;

// The auxiliary window: its full-window panels serve as the program's dialogs.
// Showing a panel brings it to the front, then shows and raises the window.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(App& app);

    QGroupBox* panel(const QString& name) const;
    void showPanel(const QString& name);
    QGroupBox* currentPanel() const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    App& m_app;
    QStackedWidget* m_stack;
};
