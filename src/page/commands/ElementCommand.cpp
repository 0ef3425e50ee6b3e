// The element tree's operations: adding, opening, deleting, showing and hiding,
// clearing and re-ordering elements.
#include "app/App.h"
#include "app/ProjectPanel.h"
#include "app/TForm1.h"
#include "page/ElementOperations.h"
#include "page/ObjectNames.h"
#include "page/ObjectPainter.h"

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

void enableElementActions(TForm1& form, bool enabled) {
    for (const char* name : {"Action65", "Action66", "Action68", "Action69"})
        if (QAction* a = form.action(QString::fromLatin1(name)))
            a->setEnabled(enabled);
}
} // namespace

void App::ElementCommand(int code, int value, const QString& text) {
    TObjectNode* sel = tree.selected();
    switch (code) {
    case 0:
        added(tree, tree.setRoot(text, value));
        break;
    case 1:
        if (sel && sel->parent())
            added(tree, tree.appendSibling(sel, text, value));
        break;
    case 2:
        if (sel)
            added(tree, tree.appendChild(sel, text, value));
        break;
    case 21:
        if (edit.insertionParent)
            added(tree, tree.appendChild(edit.insertionParent, text, value));
        break;
    case 7:
    case 8: {
        if (code == 7 && !edit.newObject)
            break; // a visual node never goes without its object
        edit.insertionParent = insertionParentFor(sel, edit.insertionParent);
        if (!edit.insertionParent)
            break;
        auto node = std::make_unique<TObjectNode>();
        node->text = edit.newCaption;
        node->kind = edit.currentKind;
        if (code == 7)
            node->object = std::move(edit.newObject);
        TObjectNode* n =
            tree.insert(edit.insertionParent, edit.insertionParent->childCount(), std::move(node));
        tree.select(n);
        NameNewElement(tree, n, edit.newCaption);
        if (code == 7 && n->object) {
            edit.currentObject = n->object.get();
            if (n->object->objectClass == ObjectClass::Label) {
                n->object->label.caption = n->text;
                autoSizeLabel(*n->object);
            }
        }
        refreshSheet();
        break;
    }
    case 6:
        if (!sel)
            break;
        edit.currentKind = sel->kind;
        edit.currentObject = sel->object.get();
        WindowCommand(0);
        KindCommand(2);
        break;
    case 9:
        // The sheet always paints in the tree's pre-order; repainting re-establishes it.
        refreshSheet();
        break;
    case 10: {
        if (!sel || sel->kind == Kind::Project)
            break;
        HistoryCommand(0);
        TObjectNode* parent = sel->parent();
        edit.insertionParent = parent;
        SelectionCommand(0);
        tree.remove(sel); // frees the objects of the whole subtree
        tree.select(parent);
        edit.currentObject = nullptr;
        HideObjectPanels();
        if (parent && parent->kind == Kind::Project)
            enableElementActions(form1(), false);
        refreshSheet();
        break;
    }
    case 11:
        if (sel) {
            HistoryCommand(0);
            toggleVisibility(sel);
            refreshSheet();
        }
        break;
    case 12:
        SelectionCommand(0);
        tree.clear();
        edit.currentObject = nullptr;
        edit.insertionParent = nullptr;
        refreshSheet();
        break;
    case 110:
    case 111:
    case 112:
    case 113:
        HistoryCommand(0);
        if (!sel || sel->kind == Kind::Project)
            break;
        if (moveElement(tree, sel, static_cast<OrderMove>(code))) {
            tree.select(sel); // shows it again, even inside a collapsed group
            ElementCommand(9);
        }
        break;
    default:
        break;
    }
}

void App::TreeDrop(TObjectNode* target) {
    TObjectNode* dragged = tree.selected();
    if (!dropAccepted(dragged, target))
        return;
    // A drop re-arranges the sheet like an order move does, so it marks the
    // project changed as well; otherwise closing would lose it without a prompt.
    if (dropElement(tree, dragged, target))
        HistoryCommand(0);
    tree.select(dragged);
    ElementCommand(9);
    ElementCommand(6);
}

void App::KindCommand(int code) {
    const TObjectKind k = edit.currentKind;
    if (code == 2)
        edit.openNode = tree.selected();
    if (k == Kind::Project)
        ProjectNodeCommand(code);
    else if (k == Kind::Text)
        TextCommand(code);
    else if (k == Kind::Image)
        ImageCommand(code);
    else if (isShapeKind(k))
        ShapeCommand(code);
    else if (isLineKind(k))
        LineCommand(code);
    else if (k == Kind::Group)
        GroupCommand(code);
    else if (isCalendarKind(k)) {
        if (code == 1)
            ShowCalendarInput();
        else
            CalendarCommand(code);
    }
}

void App::ProjectNodeCommand(int code) {
    switch (code) {
    case 1:
        ElementCommand(0, Kind::Project, QStringLiteral("Проект"));
        edit.insertionParent = tree.root();
        edit.currentObject = nullptr;
        break;
    case 2: {
        SelectionCommand(0);
        enableElementActions(form1(), false);
        ProjectPanel* panel = form1().projectPanel();
        panel->setTitle(QStringLiteral("Проект"));
        panel->show();
        if (TObjectNode* sel = tree.selected())
            panel->loadName(sel->text);
        TransferCommand(4);
        break;
    }
    default:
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
    TObjectNode* node = elementForClick(tree, object);
    if (!node)
        return;
    tree.select(node);
    edit.currentKind = node->kind;
    edit.currentObject = node->object.get();
    WindowCommand(0);
    KindCommand(2);
}
