// Choosing the kind of the next new element, by tool button or by menu item.
#include "app/App.h"

#include <QToolButton>
#include <QVariant>

void App::ChooseKindByButton(QToolButton* button) {
    if (!button)
        return;
    const TObjectKind kind = button->property("imageIndex").toInt();
    if (placementActive()) {
        PlacementCommand(3);
        button->setDown(false);
        if (kind == edit.currentKind)
            return; // a second click on the same button cancels
    }
    button->setDown(true);
    edit.pressedButton = button;
    edit.currentKind = kind;
    edit.newCaption = button->text();
    PlacementCommand(1);
}

void App::ChooseKindByMenuItem(int imageIndex, const QString& caption) {
    if (edit.styleChangeMode) {
        ChangeShapeKind(imageIndex, caption);
        edit.styleChangeMode = false;
        return;
    }
    if (placementActive()) {
        PlacementCommand(3);
        if (imageIndex == edit.currentKind)
            return;
    }
    edit.currentKind = imageIndex;
    edit.newCaption = caption;
    if (wizardMode)
        WizardCommand(31);
    else
        PlacementCommand(1);
}
