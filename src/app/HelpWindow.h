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
    // The contents page of the copy of the manual inside the program's resources.
    static const QUrl BuiltInContentsPage;

    // Shows the manual in `manualFolder` (see ManualFolder.h), or the built-in
    // copy when that is empty.
    HelpWindow(QWidget* parent, const QString& manualFolder);

    QTextBrowser* browser() const { return m_browser; }
    // The manual's contents page: its index.html.
    QUrl contentsPage() const { return m_contents; }
    // Shows the window on the contents page and brings it to the front.
    void showContents();

private:
    QUrl m_contents;
    QTextBrowser* m_browser;
};
