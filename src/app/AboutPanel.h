#pragma once

#include <QGroupBox>

class App;
class QPlainTextEdit;

// aboutPane: the program's picture, its name and what it is for.
class AboutPanel : public QGroupBox {
    Q_OBJECT
public:
    AboutPanel(App& app, QWidget* parent);
    static QString aboutText();

private:
    QPlainTextEdit* m_memo;
};
