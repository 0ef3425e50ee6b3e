// Choosing the kind of the next new element, by tool button or by menu item.
#include "calendar/CalendarKinds.h"
#include "page/commands/PageEditor.h"
#include "page/commands/PageHost.h"

#include <QToolButton>
#include <QVariant>

void PageEditor::ChooseKindByButton(QToolButton* button) {
    if (!button)
        return;
    const TObjectKind kind = button->property("imageIndex").toInt();
    if (placementActive()) {
        PlacementCommand(PlacementCode::Stop);
        button->setDown(false);
        if (kind == m_currentKind)
            return; // a second click on the same button cancels
    }
    button->setDown(true);
    m_pressedButton = button;
    m_currentKind = kind;
    m_newCaption = button->text();
    PlacementCommand(PlacementCode::Start);
}

void PageEditor::ChooseKindByMenuItem(int imageIndex, const QString& caption) {
    if (m_styleChangeMode) {
        ChangeShapeKind(imageIndex, caption);
        m_styleChangeMode = false;
        return;
    }
    if (placementActive()) {
        PlacementCommand(PlacementCode::Stop);
        if (imageIndex == m_currentKind)
            return;
    }
    // The wizard takes calendar types for itself: the main window's tool, its
    // pressed button and its input panel stay as they were.
    if (m_host.wizardRunning() && isCalendarTypeKind(imageIndex)) {
        if (m_pressedButton)
            m_pressedButton->setDown(false);
        m_host.chooseWizardKind(imageIndex);
        return;
    }
    m_currentKind = imageIndex;
    m_newCaption = caption;
    PlacementCommand(PlacementCode::Start);
}

void PageEditor::KindMenuOpening(QToolButton* button) {
    PlacementCommand(PlacementCode::Stop);
    if (!button)
        return;
    button->setDown(true);
    m_pressedButton = button;
}

void PageEditor::CreateGroupByButton(QToolButton* button) {
    if (!button)
        return;
    if (placementActive()) {
        PlacementCommand(PlacementCode::Stop);
        button->setDown(false);
    }
    m_pressedButton = button;
    m_currentKind = button->property("imageIndex").toInt();
    m_newCaption = button->text();
    KindCommand(KindCode::Create);
    KindCommand(KindCode::Open);
}
