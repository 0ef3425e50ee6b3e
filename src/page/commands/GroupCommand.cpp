// Groups: creating and opening them.
#include "app/App.h"
#include "app/ProjectPanel.h"
#include "app/TForm1.h"

void App::GroupCommand(int code) {
    switch (code) {
    case 1:
        edit.currentObject = nullptr;
        ElementCommand(8);
        edit.insertionParent = tree.selected(); // the next new elements go into it
        break;
    case 2: {
        TObjectNode* group = tree.selected();
        if (!group)
            break;
        HistoryCommand(51);
        SelectionCommand(0);
        ProjectPanel* panel = form1().projectPanel();
        panel->setTitle(QStringLiteral("Группа"));
        panel->show();
        panel->loadName(group->text);
        if (!group->hasChildren())
            break; // no frame and no preview for an empty group
        frameState.action0 = QStringLiteral("Action57");
        subtreeBox = SubtreeBounds(group, canvasSize());
        groupRect = subtreeBox.rect();
        TransferCommand(5);
        SelectionCommand(21);
        SelectionCommand(23);
        HistoryCommand(10);
        break;
    }
    default:
        break;
    }
}
