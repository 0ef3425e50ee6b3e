/*
 * Lays out a prompt as a sheet picture beside a column of action buttons. The full-size image is
 * kept, and the label's pixmap is made from it again whenever the image or the panel's size
 * changes, so repeated resizing does not blur it.
 */
#include "PromptPanel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

PromptPanel::PromptPanel(const QString& name, const QString& caption, const QList<QAction*>& actions,
                         QWidget* parent)
    : QGroupBox(caption, parent) {
    setObjectName(name);
    m_picture = new QLabel(this);
    m_picture->setObjectName(name + QStringLiteral("Picture"));
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setMinimumSize(120, 120);
    // The pixmap must not influence the layout: with its size counted, each rescaled picture would
    // set a new smallest size and the panel could not shrink again.
    m_picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    auto* column = new QVBoxLayout;
    for (QAction* action : actions) {
        auto* b = new QToolButton(this);
        b->setObjectName(action->objectName() + QStringLiteral("Button"));
        b->setDefaultAction(action);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setMinimumHeight(36);
        column->addWidget(b);
        m_buttons.append(b);
    }
    column->addStretch(1);

    auto* row = new QHBoxLayout(this);
    row->addWidget(m_picture, 3);
    row->addLayout(column, 2);
}

void PromptPanel::setSheetPicture(const QImage& sheet) {
    m_sheet = sheet;
    updatePicture();
}

void PromptPanel::setSaveAsOffered(bool offered) {
    // Buttons keep the order of the actions, so index 1 is the second one; a prompt with fewer
    // than two buttons is left alone.
    if (m_buttons.size() > 1)
        m_buttons.at(1)->setVisible(offered);
}

void PromptPanel::resizeEvent(QResizeEvent* e) {
    QGroupBox::resizeEvent(e);
    updatePicture();
}

void PromptPanel::updatePicture() {
    if (m_sheet.isNull()) {
        m_picture->clear();
        return;
    }
    const QSize room = m_picture->contentsRect().size().boundedTo(m_picture->size());
    // Before the layout has given the label any room there is nothing to scale to; the next resize
    // event draws the picture.
    if (room.isEmpty())
        return;
    m_picture->setPixmap(
        QPixmap::fromImage(m_sheet.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}
