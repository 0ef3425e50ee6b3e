// Groups: creating and opening them.
#include "page/commands/PageEditor.h"
#include "page/commands/PageHost.h"

void PageEditor::GroupCommand(GroupCode code) {
    switch (code) {
    case GroupCode::Create:
        m_currentObject = nullptr;
        ElementCommand(ElementCode::AddContainer);
        // AddContainer selects the node it inserts, which is how the new group is found here.
        m_insertionParent = document().tree().selected(); // the next new elements go into it
        return;
    case GroupCode::Open: {
        TObjectNode* group = document().tree().selected();
        if (!group)
            return;
        m_host.takeCheckpoint();
        SelectionCommand(SelectionCode::EndEdit);
        m_host.showProjectPanel(QStringLiteral("Группа"), group->text);
        // The name panel is already up by now, so an empty group can still be renamed.
        if (!group->hasChildren())
            return; // no frame and no preview for an empty group
        m_frame.appliesTo = FrameApply::Composite;
        // m_groupRect repeats the rectangle of m_subtreeBox, so the two are refreshed together,
        // and before the frame commands below that put the frame around the group's objects.
        m_subtreeBox = SubtreeBounds(group, canvasSize());
        m_groupRect = m_subtreeBox.rect();
        m_host.showGroupPreview();
        SelectionCommand(SelectionCode::ShowMoveFrame);
        SelectionCommand(SelectionCode::FitToSubtree);
        m_host.showSelectedElementStatus();
        return;
    }
    }
    unknownCode("GroupCommand", code);
}
