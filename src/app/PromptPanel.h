#pragma once

#include <QGroupBox>
#include <QList>

class QAction;
class QLabel;
class QToolButton;

// The saving prompt (savingPrompt) and the changed prompt (changedPrompt): a picture
// of the sheet on the left, and on the right a column of buttons, one for each
// action given, top to bottom. The second button saves under another name and
// is offered only while the project has a file name.
class PromptPanel : public QGroupBox {
    Q_OBJECT
public:
    PromptPanel(const QString& name, const QString& caption, const QList<QAction*>& actions, QWidget* parent);

    // Shows `sheet` scaled to fit the picture, its proportions kept, centred.
    void setSheetPicture(const QImage& sheet);
    QImage sheetPicture() const { return m_sheet; }
    void setSaveAsOffered(bool offered);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void updatePicture();

    QLabel* m_picture;
    QList<QToolButton*> m_buttons;
    QImage m_sheet;
};
