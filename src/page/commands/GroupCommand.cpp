// Groups: creating and opening them.
#include "app/App.h"
#include "app/ProjectPanel.h"
#include "app/TForm1.h"

void App::GroupCommand(GroupCode code) {
    switch (code) {
    case GroupCode::Create:
        edit.currentObject = nullptr;
        ElementCommand(ElementCode::AddContainer);
        edit.insertionParent = document().tree().selected(); // the next new elements go into it
        return;
    case GroupCode::Open: {
        TObjectNode* group = document().tree().selected();
        if (!group)
            return;
        history().HistoryCommand(HistoryCode::Checkpoint);
        SelectionCommand(SelectionCode::EndEdit);
        ProjectPanel* panel = form1().projectPanel();
        panel->setTitle(QStringLiteral("Группа"));
        panel->show();
        panel->loadName(group->text);
        if (!group->hasChildren())
            return; // no frame and no preview for an empty group
        edit.frame.action0 = FrameApply::Composite;
        edit.subtreeBox = SubtreeBounds(group, canvasSize());
        edit.groupRect = edit.subtreeBox.rect();
        store().TransferCommand(PreviewCode::GroupPreview);
        SelectionCommand(SelectionCode::ShowMoveFrame);
        SelectionCommand(SelectionCode::FitToSubtree);
        history().HistoryCommand(HistoryCode::ElementStatus);
        return;
    }
    }
    unknownCode("GroupCommand", code);
}
