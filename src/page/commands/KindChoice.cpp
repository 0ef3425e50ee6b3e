// Choosing the kind of the next new element, by tool button or by menu item.
#include "app/App.h"
#include "calendar/CalendarKinds.h"

#include <QToolButton>
#include <QVariant>

void App::ChooseKindByButton(QToolButton* button) {
    if (!button)
        return;
    const TObjectKind kind = button->property("imageIndex").toInt();
    if (placementActive()) {
        PlacementCommand(PlacementCode::Stop);
        button->setDown(false);
        if (kind == edit.currentKind)
            return; // a second click on the same button cancels
    }
    button->setDown(true);
    edit.pressedButton = button;
    edit.currentKind = kind;
    edit.newCaption = button->text();
    PlacementCommand(PlacementCode::Start);
}

void App::ChooseKindByMenuItem(int imageIndex, const QString& caption) {
    if (edit.styleChangeMode) {
        ChangeShapeKind(imageIndex, caption);
        edit.styleChangeMode = false;
        return;
    }
    if (placementActive()) {
        PlacementCommand(PlacementCode::Stop);
        if (imageIndex == edit.currentKind)
            return;
    }
    // The wizard takes calendar types for itself: the main window's tool, its
    // pressed button and its input panel stay as they were.
    if (run.wizardMode && isCalendarTypeKind(imageIndex)) {
        if (edit.pressedButton)
            edit.pressedButton->setDown(false);
        edit.wizardKind = imageIndex;
        WizardCommand(WizardCode::KindChosen);
        return;
    }
    edit.currentKind = imageIndex;
    edit.newCaption = caption;
    PlacementCommand(PlacementCode::Start);
}

void App::KindMenuOpening(QToolButton* button) {
    PlacementCommand(PlacementCode::Stop);
    if (!button)
        return;
    button->setDown(true);
    edit.pressedButton = button;
}

void App::CreateGroupByButton(QToolButton* button) {
    if (!button)
        return;
    if (placementActive()) {
        PlacementCommand(PlacementCode::Stop);
        button->setDown(false);
    }
    edit.pressedButton = button;
    edit.currentKind = button->property("imageIndex").toInt();
    edit.newCaption = button->text();
    KindCommand(KindCode::Create);
    KindCommand(KindCode::Open);
}
