#pragma once

#include <QGroupBox>

class App;
class ObjectPreview;
class QAction;
class QToolButton;

// GroupBox8: the panel of an open line, frame or platform — eight buttons, one
// down, that turn it into another of its family, and the preview Bevel1.
class LinePanel : public QGroupBox {
    Q_OBJECT
public:
    LinePanel(App& app, QWidget* parent);
    void bindWindowActions(const std::function<QAction*(const QString&)>& action);
    // Shows the button of `kind` down and the others up.
    void showKind(int kind);
    QToolButton* kindButton(int kind) const;

    ObjectPreview* Bevel1;

private:
    App& m_app;
    QList<QToolButton*> m_kinds;
    QToolButton* m_finish;
};
