#pragma once

#include <QGroupBox>

class App;
class QLabel;

// messagePane: a picture, one word-wrapped message line in blue or red, and "Ок".
class MessagePanel : public QGroupBox {
    Q_OBJECT
public:
    MessagePanel(App& app, QWidget* parent);
    void setMessage(const QString& text, bool error);
    QString message() const;

private:
    QLabel* m_line;
    QLabel* m_picture;
};
