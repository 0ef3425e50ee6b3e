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
template <typename Code> constexpr bool sharesLoadCode() {
    return static_cast<int>(Code::Load) == static_cast<int>(KindCode::Load);
}
static_assert(sharesKindCodes<ProjectNodeCode>() && sharesKindCodes<GroupCode>());
static_assert(sharesKindCodes<TextCode>() && sharesLoadCode<TextCode>());
static_assert(sharesKindCodes<ImageCode>() && sharesLoadCode<ImageCode>());
static_assert(sharesKindCodes<ShapeCode>() && sharesLoadCode<ShapeCode>());
static_assert(sharesKindCodes<LineCode>() && sharesLoadCode<LineCode>());
static_assert(static_cast<int>(CalendarCode::Open) == static_cast<int>(KindCode::Open));
} // namespace

void App::ElementCommand(ElementCode code, int value, const QString& text) {
    TObjectTree& tree = document().tree();
    TObjectNode* sel = tree.selected();
    switch (code) {
    case ElementCode::NewRoot:
        added(tree, tree.setRoot(text, value));
        break;
    case ElementCode::AddSibling:
        if (sel && sel->parent())
            added(tree, tree.appendSibling(sel, text, value));
        break;
    case ElementCode::AddChild:
        if (sel)
            added(tree, tree.appendChild(sel, text, value));
        break;
    case ElementCode::AddToInsertionParent:
        if (edit.insertionParent)
            added(tree, tree.appendChild(edit.insertionParent, text, value));
        break;
    case ElementCode::AddNewObject:
    case ElementCode::AddContainer: {
        const bool visual = code == ElementCode::AddNewObject;
        if (visual && !edit.newObject)
            break; // a visual node never goes without its object
        edit.insertionParent = insertionParentFor(sel, edit.insertionParent);
        if (!edit.insertionParent)
            break;
        auto node = std::make_unique<TObjectNode>();
        node->text = edit.newCaption;
        node->kind = edit.currentKind;
        if (visual)
            node->object = std::move(edit.newObject);
        TObjectNode* n =
            tree.insert(edit.insertionParent, edit.insertionParent->childCount(), std::move(node));
        tree.select(n);
        NameNewElement(tree, n, edit.newCaption);
        if (visual && n->object) {
            edit.currentObject = n->object.get();
            if (n->object->objectClass == ObjectClass::Label) {
                n->object->label.caption = n->text;
                autoSizeLabel(*n->object);
            }
        }
        break;
    }
    case ElementCode::Open:
        if (!sel)
            break;
        edit.currentKind = sel->kind;
        edit.currentObject = sel->object.get();
        WindowCommand(WindowCode::EndEditAndHide);
        KindCommand(KindCode::Open);
        break;
    case ElementCode::Repaint:
        // The sheet always paints in the tree's pre-order; repainting re-establishes it.
        form1().sheetCanvas()->update();
        break;
    case ElementCode::Delete: {
        if (!sel || sel->kind == Kind::Project)
            break;
        TObjectNode* parent = sel->parent();
        edit.insertionParent = parent;
        SelectionCommand(SelectionCode::EndEdit);
        tree.remove(sel); // frees the objects of the whole subtree
        tree.select(parent);
        edit.currentObject = nullptr;
        HideObjectPanels();
        if (parent && parent->kind == Kind::Project)
            enableElementActions(form1(), false);
        break;
    }
    case ElementCode::ToggleVisibility:
        if (sel) {
            toggleVisibility(sel);
            // The tree greys hidden rows: the element's, its members' and its containers'.
            TObjectTree::forEachIn(sel, [&tree](TObjectNode* n) { tree.notifyChanged(n); });
            for (TObjectNode* p = sel->parent(); p; p = p->parent())
                tree.notifyChanged(p);
        }
        break;
    case ElementCode::ClearTree:
        SelectionCommand(SelectionCode::EndEdit);
        tree.clear();
        edit.currentObject = nullptr;
        edit.insertionParent = nullptr;
        break;
    case ElementCode::ToBack:
    case ElementCode::ToFront:
    case ElementCode::StepBack:
    case ElementCode::StepForward:
        if (!sel || sel->kind == Kind::Project)
            break;
        if (moveElement(tree, sel, static_cast<OrderMove>(code))) {
            tree.select(sel); // shows it again, even inside a collapsed group
            ElementCommand(ElementCode::Repaint);
        }
        break;
    default:
        warnUnknownCode("ElementCommand", code);
        break;
    }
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

void App::KindCommand(KindCode code) {
    TObjectTree& tree = document().tree();
    const TObjectKind k = edit.currentKind;
    if (code == KindCode::Open)
        edit.openNode = tree.selected();
    if (k == Kind::Project)
        ProjectNodeCommand(kindRoutineCode<ProjectNodeCode>(code));
    else if (k == Kind::Text)
        TextCommand(kindRoutineCode<TextCode>(code));
    else if (k == Kind::Image)
        ImageCommand(kindRoutineCode<ImageCode>(code));
    else if (isShapeKind(k))
        ShapeCommand(kindRoutineCode<ShapeCode>(code));
    else if (isLineKind(k))
        LineCommand(kindRoutineCode<LineCode>(code));
    else if (k == Kind::Group)
        GroupCommand(kindRoutineCode<GroupCode>(code));
    else if (isCalendarKind(k)) {
        if (code == KindCode::Create)
            ShowCalendarInput();
        else
            CalendarCommand(kindRoutineCode<CalendarCode>(code));
    }
}

void App::ProjectNodeCommand(ProjectNodeCode code) {
    TObjectTree& tree = document().tree();
    switch (code) {
    case ProjectNodeCode::Create:
        ElementCommand(ElementCode::NewRoot, Kind::Project, QStringLiteral("Проект"));
        edit.insertionParent = tree.root();
        edit.currentObject = nullptr;
        break;
    case ProjectNodeCode::Open: {
        SelectionCommand(SelectionCode::EndEdit);
        enableElementActions(form1(), false);
        ProjectPanel* panel = form1().projectPanel();
        panel->setTitle(QStringLiteral("Проект"));
        panel->show();
        if (TObjectNode* sel = tree.selected())
            panel->loadName(sel->text);
        TransferCommand(TransferCode::ProjectPreview);
        break;
    }
    default:
        warnUnknownCode("ProjectNodeCommand", code);
        break;
    }
}

void App::HideObjectPanels() {
    for (const QString& name : form1().kindPanelNames())
        if (QGroupBox* box = form1().kindPanel(name))
            box->hide();
    enableElementActions(form1(), true);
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
