// The element tree's operations: adding, opening, deleting, showing and hiding,
// clearing and re-ordering elements.
#include "app/App.h"
#include "app/ProjectPanel.h"
#include "app/TForm1.h"
#include "page/ElementOperations.h"
#include "page/ObjectNames.h"
#include "page/ObjectPainter.h"
#include "page/widgets/SheetCanvas.h"
#include "ui/ComponentNames.h"

#include <QAction>
#include <QGroupBox>

namespace {
// Every node the commands add gets a fresh stamp and becomes the selected node.
TObjectNode* added(TObjectTree& tree, TObjectNode* node) {
    if (node) {
        node->stateNumber = CreationStamp();
        tree.select(node);
    }
    return node;
}

// Cut, copy, duplicate and delete need an element other than the project.
void enableElementActions(TForm1& form, bool enabled) {
    for (const char* name : {ActionName::CutElement, ActionName::CopyElement, ActionName::DuplicateElement,
                             ActionName::DeleteElement})
        if (QAction* a = form.action(QString::fromLatin1(name)))
            a->setEnabled(enabled);
}
// The order moves keep the numbers of OrderMove.
constexpr bool sameNumber(ElementCode code, OrderMove move) {
    return static_cast<int>(code) == static_cast<int>(move);
}
static_assert(sameNumber(ElementCode::ToBack, OrderMove::ToBack) &&
              sameNumber(ElementCode::ToFront, OrderMove::ToFront) &&
              sameNumber(ElementCode::StepBack, OrderMove::StepBack) &&
              sameNumber(ElementCode::StepForward, OrderMove::StepForward));

// The kind routines share the numbers of KindCode.
template <typename Code> constexpr bool sharesKindCodes() {
    return static_cast<int>(Code::Create) == static_cast<int>(KindCode::Create) &&
           static_cast<int>(Code::Open) == static_cast<int>(KindCode::Open);
}
static_assert(sharesKindCodes<ProjectNodeCode>() && sharesKindCodes<GroupCode>());
static_assert(sharesKindCodes<TextCode>() && sharesKindCodes<ImageCode>());
static_assert(sharesKindCodes<ShapeCode>() && sharesKindCodes<LineCode>());
static_assert(static_cast<int>(CalendarCode::Open) == static_cast<int>(KindCode::Open));
} // namespace

TObjectNode* App::AddElementNode(std::unique_ptr<TPageObject> object) {
    TObjectTree& tree = document().tree();
    edit.insertionParent = insertionParentFor(tree.selected(), edit.insertionParent);
    if (!edit.insertionParent)
        return nullptr;
    auto node = std::make_unique<TObjectNode>();
    node->text = edit.newCaption;
    node->kind = edit.currentKind;
    node->object = std::move(object);
    TObjectNode* n = tree.insert(edit.insertionParent, edit.insertionParent->childCount(), std::move(node));
    tree.select(n);
    NameNewElement(tree, n, edit.newCaption);
    if (n->object) {
        edit.currentObject = n->object.get();
        if (n->object->objectClass == ObjectClass::Label) {
            n->object->label.caption = n->text;
            autoSizeLabel(*n->object);
        }
    }
    return n;
}

void App::ElementCommand(ElementCode code, int value, const QString& text) {
    TObjectTree& tree = document().tree();
    TObjectNode* sel = tree.selected();
    switch (code) {
    case ElementCode::NewRoot:
        added(tree, tree.setRoot(text, value));
        return;
    case ElementCode::AddSibling:
        if (sel && sel->parent())
            added(tree, tree.appendSibling(sel, text, value));
        return;
    case ElementCode::AddChild:
        if (sel)
            added(tree, tree.appendChild(sel, text, value));
        return;
    case ElementCode::AddToInsertionParent:
        if (edit.insertionParent)
            added(tree, tree.appendChild(edit.insertionParent, text, value));
        return;
    case ElementCode::AddContainer:
        AddElementNode(nullptr);
        return;
    case ElementCode::Open:
        if (!sel)
            return;
        edit.currentKind = sel->kind;
        edit.currentObject = sel->object.get();
        WindowCommand(WindowCode::EndEditAndHide);
        KindCommand(KindCode::Open);
        return;
    case ElementCode::Repaint:
        // The sheet always paints in the tree's pre-order; repainting re-establishes it.
        form1().sheetCanvas()->update();
        return;
    case ElementCode::Delete: {
        if (!sel || sel->kind == Kind::Project)
            return;
        TObjectNode* parent = sel->parent();
        edit.insertionParent = parent;
        SelectionCommand(SelectionCode::EndEdit);
        tree.remove(sel); // frees the objects of the whole subtree
        tree.select(parent);
        edit.currentObject = nullptr;
        HideObjectPanels();
        if (parent && parent->kind == Kind::Project)
            enableElementActions(form1(), false);
        return;
    }
    case ElementCode::ToggleVisibility:
        if (sel) {
            toggleVisibility(sel);
            // The tree greys hidden rows: the element's, its members' and its containers'.
            TObjectTree::forEachIn(sel, [&tree](TObjectNode* n) { tree.notifyChanged(n); });
            for (TObjectNode* p = sel->parent(); p; p = p->parent())
                tree.notifyChanged(p);
        }
        return;
    case ElementCode::ClearTree:
        SelectionCommand(SelectionCode::EndEdit);
        tree.clear();
        edit.currentObject = nullptr;
        edit.insertionParent = nullptr;
        return;
    case ElementCode::ToBack:
    case ElementCode::ToFront:
    case ElementCode::StepBack:
    case ElementCode::StepForward:
        if (!sel || sel->kind == Kind::Project)
            return;
        if (moveElement(tree, sel, static_cast<OrderMove>(code))) {
            tree.select(sel); // shows it again, even inside a collapsed group
            ElementCommand(ElementCode::Repaint);
        }
        return;
    }
    unknownCode("ElementCommand", code);
}

void App::TreeDrop(TObjectNode* target) {
    TObjectTree& tree = document().tree();
    TObjectNode* dragged = tree.selected();
    if (!dropAccepted(dragged, target))
        return;
    // A drop re-arranges the sheet like an order move does, so it marks the
    // project changed as well; otherwise closing would lose it without a prompt.
    dropElement(tree, dragged, target);
    tree.select(dragged);
    ElementCommand(ElementCode::Repaint);
    ElementCommand(ElementCode::Open);
}

void App::KindCommand(KindCode code, const RoutineArgument& argument) {
    TObjectTree& tree = document().tree();
    const TObjectKind k = edit.currentKind;
    if (code == KindCode::Open)
        edit.openNode = tree.selected();
    if (k == Kind::Project)
        ProjectNodeCommand(kindRoutineCode<ProjectNodeCode>(code));
    else if (k == Kind::Text)
        TextCommand(kindRoutineCode<TextCode>(code), argument);
    else if (k == Kind::Image)
        ImageCommand(kindRoutineCode<ImageCode>(code), argument);
    else if (isShapeKind(k))
        ShapeCommand(kindRoutineCode<ShapeCode>(code), argument);
    else if (isLineKind(k))
        LineCommand(kindRoutineCode<LineCode>(code), argument);
    else if (k == Kind::Group)
        GroupCommand(kindRoutineCode<GroupCode>(code));
    else if (isCalendarKind(k)) {
        if (code == KindCode::Create)
            ShowCalendarInput(argumentAs<QPoint>(argument, "KindCommand"));
        else
            CalendarCommand(kindRoutineCode<CalendarCode>(code));
    }
    if (code == KindCode::Open)
        HintCommand(HintCode::ChosenHint); // the hint tells what was chosen
}

void App::ProjectNodeCommand(ProjectNodeCode code) {
    TObjectTree& tree = document().tree();
    switch (code) {
    case ProjectNodeCode::Create:
        ElementCommand(ElementCode::NewRoot, Kind::Project, QStringLiteral("Проект"));
        edit.insertionParent = tree.root();
        edit.currentObject = nullptr;
        return;
    case ProjectNodeCode::Open: {
        SelectionCommand(SelectionCode::EndEdit);
        enableElementActions(form1(), false);
        ProjectPanel* panel = form1().projectPanel();
        panel->setTitle(QStringLiteral("Проект"));
        panel->show();
        if (TObjectNode* sel = tree.selected())
            panel->loadName(sel->text);
        store().TransferCommand(PreviewCode::ProjectPreview);
        return;
    }
    }
    unknownCode("ProjectNodeCommand", code);
}

void App::HideObjectPanels() {
    for (const QString& name : form1().kindPanelNames())
        if (QGroupBox* box = form1().kindPanel(name))
            box->hide();
    // The element commands act on the selected element: with none, or with
    // only the project chosen, they have nothing to act on.
    const TObjectNode* sel = document().tree().selected();
    enableElementActions(form1(), sel && sel->kind != Kind::Project);
}

void App::ObjectClicked(TPageObject* object) {
    TObjectTree& tree = document().tree();
    TObjectNode* node = elementForClick(tree, object);
    if (!node)
        return;
    tree.select(node);
    edit.currentKind = node->kind;
    edit.currentObject = node->object.get();
    WindowCommand(WindowCode::EndEditAndHide);
    KindCommand(KindCode::Open);
}
