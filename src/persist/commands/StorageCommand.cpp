// Project files and the element clipboard: writing the project or a subtree,
// opening a file as the project or into the selected node, and moving subtrees
// between the element tree and a byte stream.
#include "app/App.h"
#include "app/ProjectPanel.h"
#include "app/TForm1.h"
#include "base/ProgramError.h"
#include "page/ObjectNames.h"
#include "page/Units.h"
#include "page/widgets/ElementTreeView.h"
#include "page/widgets/ObjectTreeModel.h"
#include "persist/Bytes.h"
#include "persist/Container.h"
#include "persist/ProjectContent.h"
#include "ui/ComponentNames.h"

#include <QAction>
#include <QCursor>

namespace {
// Observers hear of a rebuild once, at its end, also when it is cut short.
class Batch {
public:
    explicit Batch(TObjectTree& tree) : m_tree(tree) { m_tree.beginBatch(); }
    ~Batch() { end(); }
    void end() {
        if (!m_ended)
            m_tree.endBatch();
        m_ended = true;
    }

private:
    TObjectTree& m_tree;
    bool m_ended = false;
};

std::optional<QByteArray> readFile(App& app, const QString& fileName) {
    return ReadContainer(fileName, app.activeKey());
}

// Rebuilds a subtree read completely beforehand into the element tree, node by
// node as the element commands add them. ReadIntoNode: the first record
// describes `x` itself; ReadAsChild: it becomes the last child of
// InsertionParent; ReadAsSibling: the last sibling of `x` with every object
// moved 10 pixels right and down.
TObjectNode* rebuild(App& app, TransferCode code, Subtree& subtree, TObjectNode* x) {
    TObjectTree& tree = app.tree;
    tree.select(x);
    if (code == TransferCode::ReadAsChild)
        app.ElementCommand(ElementCode::AddToInsertionParent);
    else if (code == TransferCode::ReadAsSibling)
        app.ElementCommand(ElementCode::AddSibling);
    TObjectNode* first = tree.selected();
    if (!first || (code != TransferCode::ReadIntoNode && first == x))
        return nullptr;

    auto take = [&](TObjectNode* node, TObjectNode* stored) {
        tree.setKind(node, stored->kind);
        node->stateNumber = stored->stateNumber;
        tree.setText(node, stored->text);
        if (stored->object) {
            app.loadedObject = std::move(stored->object);
            if (code == TransferCode::ReadAsSibling)
                app.loadedObject->setBounds(app.loadedObject->bounds().translated(10, 10));
            app.edit.currentKind = stored->kind;
            app.KindCommand(KindCode::Load);
        }
    };
    take(first, subtree.tree->root());
    std::vector<std::pair<TObjectNode*, TObjectNode*>> stack; // stored node, the node it goes under
    auto pushChildren = [&](TObjectNode* stored, TObjectNode* under) {
        for (int i = stored->childCount() - 1; i >= 0; --i)
            stack.emplace_back(stored->child(i), under);
    };
    pushChildren(subtree.tree->root(), first);
    while (!stack.empty()) {
        const auto [stored, under] = stack.back();
        stack.pop_back();
        tree.select(under);
        app.ElementCommand(ElementCode::AddChild, stored->kind, stored->text);
        TObjectNode* node = tree.selected();
        take(node, stored);
        pushChildren(stored, node);
    }
    app.loadedObject.reset();
    tree.select(first);
    return first;
}

// The node of `n` releases its own object (a node that becomes a group has none).
void releaseObject(App& app, TObjectNode* n) {
    if (!n->object)
        return;
    if (app.edit.currentObject == n->object.get())
        app.edit.currentObject = nullptr;
    n->object.reset();
}

void showPreview(App& app) {
    app.form1().projectPanel()->setPreview(app.preview.image);
}

// Open: the content replaces the whole project.
void openContent(App& app, ProjectContent& c) {
    TObjectTree& tree = app.tree;
    Batch batch(tree);
    app.ElementCommand(ElementCode::ClearTree); // every object is released with its node
    app.ProjectNodeCommand(ProjectNodeCode::Create);
    // The stored scale comes first, while the tree is empty: a change of scale
    // rescales the objects there are, and the file's objects and edges are
    // already in the stored scale's pixels.
    app.SetDetailScale(c.sheet.detailScale, true);
    TObjectNode* root = tree.root();
    app.project.title = c.title;
    app.preview = c.preview;
    rebuild(app, TransferCode::ReadIntoNode, c.nodes, root);
    releaseObject(app, root);
    tree.setKind(root, Kind::Project);
    app.sheet.rightEdge = c.sheet.rightEdge;
    app.sheet.bottomEdge = c.sheet.bottomEdge;
    app.sheet.color = c.sheet.color;
    app.sheet.background = c.sheet.background;
    app.sheet.backgroundVisible = c.sheet.backgroundVisible;
    tree.select(root);
    batch.end();
    app.form1().treeView()->expandAll();
    app.edit.insertionParent = root;
    app.SelectionCommand(SelectionCode::EndEdit);
    app.ElementCommand(ElementCode::Open);
    app.SheetCommand(SheetCode::RefreshFields);
    // The loaded objects marked the project modified while the old sheet was
    // still in force; the size shown is the loaded sheet's, at its scale.
    app.form1().setStatusText(2, SizeText(app.sheet.width(), app.sheet.height(), app.pixelsPerCm));
    showPreview(app);
    app.refreshSheet();
}

// Insert: the content replaces the children of `x`, which becomes a group.
// The project node takes the elements but stays the project: an insert never
// touches the title or the sheet.
void insertContent(App& app, ProjectContent& c, TObjectNode* x) {
    TObjectTree& tree = app.tree;
    const bool intoProject = x == tree.root();
    const QString projectName = x->text;
    Batch batch(tree);
    app.SelectionCommand(SelectionCode::EndEdit);
    tree.removeChildren(x); // their objects go with them
    // A visual node that becomes a group lets go of its object; it would stay
    // on the sheet otherwise, reachable from nowhere.
    releaseObject(app, x);
    app.preview = c.preview;
    // Shown now: opening a group with members makes a preview of its own,
    // one without members leaves this one in place.
    showPreview(app);
    rebuild(app, TransferCode::ReadIntoNode, c.nodes, x);
    releaseObject(app, x);
    tree.setKind(x, intoProject ? Kind::Project : Kind::Group);
    if (intoProject)
        tree.setText(x, projectName);
    tree.select(x);
    batch.end();
    // Only what came in is unfolded; the rest of the tree stays as the user left it.
    ElementTreeView* view = app.form1().treeView();
    view->expandRecursively(view->elementModel()->indexOf(x));
    app.edit.insertionParent = intoProject ? x : x->parent();
    app.SelectionCommand(SelectionCode::EndEdit);
    app.ElementCommand(ElementCode::Open);
    app.refreshSheet();
}
} // namespace

QByteArray App::activeKey() const {
    return projectKey.isEmpty() ? settings.initialKey.toUtf8() : projectKey;
}

void App::LoadObject() {
    HistoryCommand(HistoryCode::MarkModified);
    TObjectNode* node = tree.selected();
    if (!node || !loadedObject)
        return;
    node->object = std::move(loadedObject);
    node->object->name = NewObjectName();
}

void App::WriteSelected(const QString& fileName, Durability durability) {
    TObjectNode* x = tree.selected() ? tree.selected() : tree.root();
    if (!x)
        return;
    if (x == tree.root())
        TransferCommand(TransferCode::ProjectPreview);
    const QByteArray content = WriteProjectContent(project.title, *x, x->depth(), preview, sheet);
    WriteContainer(fileName, content, activeKey(), MakeStamp(QCursor::pos()), durability);
}

void App::StorageCommand(StorageCode code, const QString& fileName) {
    switch (code) {
    case StorageCode::WriteFile:
        WriteSelected(fileName, Durability::Flushed);
        break;
    case StorageCode::OpenFile:
    case StorageCode::InsertFile: {
        const std::optional<QByteArray> bytes = readFile(*this, fileName);
        if (!bytes) {
            EncryptionCommand(EncryptionCode::ReportWrongKey);
            throw CommandAbandoned(); // what called for the file must not go on as if it had it
        }
        // Everything is read and checked before the project changes at all.
        ProjectContent c = ReadProjectContent(*bytes);
        TObjectNode* x = tree.selected();
        if (code == StorageCode::OpenFile)
            openContent(*this, c);
        else if (x || (x = tree.root()))
            insertContent(*this, c, x);
        break;
    }
    case StorageCode::Cut:
    case StorageCode::Copy: {
        TObjectNode* x = tree.selected();
        if (!x || x == tree.root())
            return;
        // The kept elements are replaced only by a complete copy.
        TransferCommand(TransferCode::WriteSubtree);
        elementClipboard = contentStream;
        if (QAction* paste = form1().action(QString::fromLatin1(ActionName::PasteElement)))
            paste->setEnabled(true);
        if (code == StorageCode::Cut)
            ElementCommand(ElementCode::Delete);
        break;
    }
    case StorageCode::Paste:
        if (elementClipboard.isEmpty())
            return;
        HistoryCommand(HistoryCode::MarkModified);
        contentStream = elementClipboard;
        TransferCommand(TransferCode::ReadAsChild);
        break;
    case StorageCode::Duplicate: {
        TObjectNode* x = tree.selected();
        if (!x || x == tree.root())
            return;
        HistoryCommand(HistoryCode::MarkModified);
        TransferCommand(TransferCode::WriteSubtree);
        TransferCommand(TransferCode::ReadAsSibling);
        ElementCommand(ElementCode::Open);
        break;
    }
    default:
        warnUnknownCode("StorageCommand", code);
        break;
    }
}

void App::TransferCommand(TransferCode code) {
    switch (code) {
    case TransferCode::ProjectPreview:
        if (tree.selected() && tree.selected() == tree.root()) {
            preview = MakePreview(tree, sheet, QRect(0, 0, sheet.width(), sheet.height()));
            showPreview(*this);
        }
        break;
    case TransferCode::GroupPreview:
        preview = MakePreview(tree, sheet, groupRect);
        showPreview(*this);
        break;
    case TransferCode::WriteSubtree:
        if (TObjectNode* x = tree.selected()) {
            contentStream.clear();
            WriteSubtree(contentStream, *x, x->depth());
        }
        break;
    case TransferCode::ReadIntoNode:
    case TransferCode::ReadAsChild:
    case TransferCode::ReadAsSibling: {
        TObjectNode* x = tree.selected();
        if (!x || (code == TransferCode::ReadAsChild && !edit.insertionParent) ||
            (code == TransferCode::ReadAsSibling && !x->parent()))
            return;
        ByteReader in(contentStream);
        Subtree s = ReadSubtree(in);
        if (!in.atEnd())
            ByteReader::fail(QStringLiteral("лишние байты после элементов"));
        Batch batch(tree);
        rebuild(*this, code, s, x);
        batch.end();
        refreshSheet();
        break;
    }
    default: // the copies between two objects are the other overload's
        warnUnknownCode("TransferCommand", code);
        break;
    }
}

void App::TransferCommand(TransferCode code, const TPageObject& source, TPageObject& target) {
    switch (code) {
    case TransferCode::CopyPicture:
        if (!source.image.picture.isEmpty())
            target.image.picture = source.image.picture;
        break;
    case TransferCode::CopyShapeStyle:
        target.shape.brushColor = source.shape.brushColor;
        target.shape.brushStyle = source.shape.brushStyle;
        target.width = source.width;
        target.height = source.height;
        target.shape.penColor = source.shape.penColor;
        target.shape.penStyle = source.shape.penStyle;
        target.shape.penWidth = source.shape.penWidth;
        target.shape.shape = source.shape.shape;
        break;
    case TransferCode::CopyLineStyle:
        target.bevel.shape = source.bevel.shape;
        target.bevel.style = source.bevel.style;
        break;
    default:
        warnUnknownCode("TransferCommand", code);
        break;
    }
}
