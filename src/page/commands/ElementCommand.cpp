// The element tree's operations: adding, opening, deleting, showing and hiding,
// clearing and re-ordering elements.
#include "page/ElementOperations.h"
#include "page/KindFamily.h"
#include "page/ObjectNames.h"
#include "page/ObjectPainter.h"
#include "page/commands/PageEditor.h"
#include "page/commands/PageHost.h"
#include "page/widgets/SheetCanvas.h"
#include "ui/Dialogs.h"

#include <QGroupBox>

namespace {
// Every node the commands add gets a fresh stamp and becomes the selected node.
TObjectNode* added(TObjectTree& tree, TObjectNode* node) {
    // A null node is handed straight back: it gets no stamp, and the selection stays where it was.
    if (node) {
        node->stateNumber = CreationStamp();
        tree.select(node);
    }
    return node;
}

// The order moves keep the numbers of OrderMove.
constexpr bool sameNumber(ElementCode code, OrderMove move) {
    return static_cast<int>(code) == static_cast<int>(move);
}
// ElementCommand casts these four codes straight to OrderMove. Renumbering one enum without the
// other stops the build here instead of running the wrong move.
static_assert(sameNumber(ElementCode::ToBack, OrderMove::ToBack) &&
              sameNumber(ElementCode::ToFront, OrderMove::ToFront) &&
              sameNumber(ElementCode::StepBack, OrderMove::StepBack) &&
              sameNumber(ElementCode::StepForward, OrderMove::StepForward));

// The kind routines share the numbers of KindCode.
template <typename Code> constexpr bool sharesKindCodes() {
    // Only Create and Open are compared because they are the two values of KindCode, and so the
    // only ones kindRoutineCode has to carry over. The routines' further codes, such as
    // TextCode::ApplyFrame, may be numbered freely.
    return static_cast<int>(Code::Create) == static_cast<int>(KindCode::Create) &&
           static_cast<int>(Code::Open) == static_cast<int>(KindCode::Open);
}
// Calendars need no check: KindCommand passes their KindCode on to the host unchanged.
static_assert(sharesKindCodes<ProjectNodeCode>() && sharesKindCodes<GroupCode>());
static_assert(sharesKindCodes<TextCode>() && sharesKindCodes<ImageCode>());
static_assert(sharesKindCodes<ShapeCode>() && sharesKindCodes<LineCode>());
} // namespace

PageEditor::PageEditor(Document& document, Dialogs& dialogs, PageHost& host)
    : m_document(document), m_dialogs(dialogs), m_host(host) {}

// Only the address is compared and the object is never read. The open node and the status bar are
// left alone; forgetReferencesInto handles those for a whole subtree.
void PageEditor::forgetObject(const TPageObject* object) {
    if (object && m_currentObject == object)
        m_currentObject = nullptr;
}

// Must run while the subtree still exists, because it follows the nodes' parent links and reads
// their objects.
void PageEditor::forgetReferencesInto(const TObjectNode* subtree) {
    // The subtree's own root counts as inside, not just the nodes below it.
    auto inside = [subtree](const TObjectNode* n) { return n == subtree || subtree->isAncestorOf(n); };
    if (m_insertionParent && inside(m_insertionParent))
        m_insertionParent = nullptr;
    if (m_openNode && inside(m_openNode))
        m_openNode = nullptr;
    // The current object is kept without its node, so the only way to tell whether it is going
    // away is to compare it with the object of each node in the subtree. The const_cast only
    // serves the walk; the visit changes no node.
    if (m_currentObject) {
        TObjectTree::forEachIn(const_cast<TObjectNode*>(subtree), [this](TObjectNode* n) {
            if (n->object.get() == m_currentObject)
                m_currentObject = nullptr;
        });
        // The status bar no longer names an element that is gone.
        if (!m_currentObject)
            m_host.showElementStatus(QString(), QString());
    }
}

// The shared way in for a new element of any kind, with or without an object. Returns null when
// there is no parent to insert into; the object passed in is then destroyed with the parameter.
TObjectNode* PageEditor::AddElementNode(std::unique_ptr<TPageObject> object, TObjectKind kind,
                                        const QString& caption) {
    // Stored before a parent is looked for, so both change even if nothing is inserted.
    // AddContainer passes m_newCaption itself as the caption, which makes the second line a
    // self-assignment; QString allows that.
    m_currentKind = kind;
    m_newCaption = caption;
    if (!object)
        m_currentObject = nullptr; // a group or calendar: no object is open
    TObjectTree& tree = document().tree();
    m_insertionParent = insertionParentFor(tree.selected(), m_insertionParent);
    if (!m_insertionParent)
        return nullptr;
    auto node = std::make_unique<TObjectNode>();
    node->text = m_newCaption;
    node->kind = m_currentKind;
    node->object = std::move(object);
    // The child count as index makes the node the last child. As the sheet paints in pre-order,
    // the new element is painted after its older siblings and therefore over them.
    TObjectNode* n = tree.insert(m_insertionParent, m_insertionParent->childCount(), std::move(node));
    tree.select(n);
    // Naming has to come before the label step below, which copies the node's text into the
    // label's caption and then sizes the label to it.
    NameNewElement(tree, n, m_newCaption);
    if (n->object) {
        m_currentObject = n->object.get();
        if (n->object->objectClass == ObjectClass::Label) {
            n->object->label.caption = n->text;
            autoSizeLabel(*n->object);
        }
    }
    return n;
}

// `value` is the kind and `text` the node's text for NewRoot, AddSibling, AddChild and
// AddToInsertionParent; the other codes ignore both. `sel` is the selection from before the
// command and is not read again after a case changes it.
void PageEditor::ElementCommand(ElementCode code, int value, const QString& text) {
    TObjectTree& tree = document().tree();
    TObjectNode* sel = tree.selected();
    switch (code) {
    case ElementCode::NewRoot:
        added(tree, tree.setRoot(text, value));
        return;
    case ElementCode::AddSibling:
        // The root has no parent and so can have no sibling; the command then does nothing.
        if (sel && sel->parent())
            added(tree, tree.appendSibling(sel, text, value));
        return;
    case ElementCode::AddChild:
        if (sel)
            added(tree, tree.appendChild(sel, text, value));
        return;
    case ElementCode::AddToInsertionParent:
        if (m_insertionParent)
            added(tree, tree.appendChild(m_insertionParent, text, value));
        return;
    case ElementCode::AddContainer:
        // Kind and caption come from the fields, so the caller sets m_currentKind and m_newCaption
        // first, as CreateGroupByButton does.
        AddElementNode(nullptr, m_currentKind, m_newCaption);
        return;
    case ElementCode::Open:
        if (!sel)
            return;
        // Kind and object are set before KindCommand, which picks the routine by m_currentKind and
        // not by the selected node. For a group the object is null.
        m_currentKind = sel->kind;
        m_currentObject = sel->object.get();
        m_host.endEditAndHideWindow();
        KindCommand(KindCode::Open);
        return;
    case ElementCode::Repaint:
        // The sheet always paints in the tree's pre-order; repainting re-establishes it.
        m_host.sheetCanvas().update();
        return;
    case ElementCode::Delete: {
        if (!sel || sel->kind == Kind::Project)
            return;
        // The parent is fetched now because `sel` is gone after the removal. It becomes both the
        // new selection and the place for the next new element.
        TObjectNode* parent = sel->parent();
        m_insertionParent = parent;
        // The edit ends while the element still exists, before its object is freed.
        SelectionCommand(SelectionCode::EndEdit);
        tree.remove(sel); // frees the objects of the whole subtree
        // Selected before HideObjectPanels, which reads the selection to decide whether the
        // element actions stay enabled.
        tree.select(parent);
        m_currentObject = nullptr;
        HideObjectPanels();
        if (parent && parent->kind == Kind::Project)
            m_host.enableElementActions(false);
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
        m_currentObject = nullptr;
        m_insertionParent = nullptr;
        return;
    case ElementCode::ToBack:
    case ElementCode::ToFront:
    case ElementCode::StepBack:
    case ElementCode::StepForward:
        if (!sel || sel->kind == Kind::Project)
            return;
        // The static_assert above makes the cast valid: code 112 arrives as OrderMove::StepBack.
        // On false, neither the selection nor the sheet is touched.
        if (moveElement(tree, sel, static_cast<OrderMove>(code))) {
            tree.select(sel); // shows it again, even inside a collapsed group
            ElementCommand(ElementCode::Repaint);
        }
        return;
    }
    // Each case returns, so only a number that is no ElementCode, such as 3, gets here.
    unknownCode("ElementCommand", code);
}

void PageEditor::TreeDrop(TObjectNode* target) {
    TObjectTree& tree = document().tree();
    TObjectNode* dragged = tree.selected();
    if (!dropAccepted(dragged, target))
        return;
    // A drop re-arranges the sheet like an order move does, so it marks the
    // project changed as well; otherwise closing would lose it without a prompt.
    dropElement(tree, dragged, target);
    // Selected again before Open, which works on the selected node.
    tree.select(dragged);
    ElementCommand(ElementCode::Repaint);
    ElementCommand(ElementCode::Open);
}

// Routes by m_currentKind, so callers set that first: for Create it is the chosen tool's kind, for
// Open the kind of the node being opened.
void PageEditor::KindCommand(KindCode code, const RoutineArgument& argument) {
    TObjectTree& tree = document().tree();
    // A kind no routine handles is a mistake in the kinds' tables, never the user's.
    const std::optional<KindFamily> family = kindFamily(m_currentKind);
    if (!family) {
        programmingMistake(QStringLiteral("KindCommand: no routine for kind %1").arg(m_currentKind));
        return;
    }
    // Recorded before the routine runs, so the routine already finds the new open element here.
    if (code == KindCode::Open)
        m_openNode = tree.selected();
    switch (*family) {
    case KindFamily::ProjectNode:
        ProjectNodeCommand(kindRoutineCode<ProjectNodeCode>(code));
        break;
    case KindFamily::Text:
        TextCommand(kindRoutineCode<TextCode>(code), argument);
        break;
    case KindFamily::Image:
        ImageCommand(kindRoutineCode<ImageCode>(code), argument);
        break;
    case KindFamily::Shape:
        ShapeCommand(kindRoutineCode<ShapeCode>(code), argument);
        break;
    case KindFamily::Line:
        LineCommand(kindRoutineCode<LineCode>(code), argument);
        break;
    case KindFamily::Group:
        GroupCommand(kindRoutineCode<GroupCode>(code));
        break;
    case KindFamily::Calendar:
        m_host.calendarKindCommand(code, argument);
        break;
    }
    // Shown even when the routine returned early, as GroupCommand does for an empty group.
    if (code == KindCode::Open)
        m_host.showHint(PageHint::Chosen); // the hint tells what was chosen
}

void PageEditor::ProjectNodeCommand(ProjectNodeCode code) {
    TObjectTree& tree = document().tree();
    switch (code) {
    case ProjectNodeCode::Create:
        ElementCommand(ElementCode::NewRoot, Kind::Project, QStringLiteral("Проект"));
        // Read after NewRoot, since the previous root is no longer the tree's root by then.
        m_insertionParent = tree.root();
        m_currentObject = nullptr;
        return;
    case ProjectNodeCode::Open: {
        SelectionCommand(SelectionCode::EndEdit);
        // The project can be neither deleted nor re-ordered; ElementCommand refuses both for it.
        m_host.enableElementActions(false);
        const TObjectNode* sel = tree.selected();
        m_host.showProjectPanel(QStringLiteral("Проект"),
                                sel ? std::optional<QString>(sel->text) : std::nullopt);
        m_host.showProjectPreview();
        return;
    }
    }
    unknownCode("ProjectNodeCommand", code);
}

void PageEditor::HideObjectPanels() {
    for (QGroupBox* box : m_host.kindPanels())
        box->hide();
    // The element commands act on the selected element: with none, or with
    // only the project chosen, they have nothing to act on.
    const TObjectNode* sel = document().tree().selected();
    m_host.enableElementActions(sel && sel->kind != Kind::Project);
}

void PageEditor::ObjectClicked(TPageObject* object) {
    TObjectTree& tree = document().tree();
    TObjectNode* node = elementForClick(tree, object);
    if (!node)
        return;
    // The same preparation as ElementCode::Open. Kind and object are taken from the node found,
    // not from the clicked object, so the three always agree.
    tree.select(node);
    m_currentKind = node->kind;
    m_currentObject = node->object.get();
    m_host.endEditAndHideWindow();
    KindCommand(KindCode::Open);
}
