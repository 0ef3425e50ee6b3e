#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

// The program's own help window: the manual that comes with the program, shown
// in a browser with back, forward and the contents page. It needs nothing from
// the desktop, so help works on any machine.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // The manual's contents page, inside the program's resources.
    static const QUrl ContentsPage;

    explicit HelpWindow(QWidget* parent);

    QTextBrowser* browser() const { return m_browser; }
    // Shows the window on the contents page and brings it to the front.
    void showContents();

private:
    QTextBrowser* m_browser;
};
