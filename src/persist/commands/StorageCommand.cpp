// Project files and the element clipboard: writing the project or a subtree,
// opening a file as the project or into the selected node, and moving subtrees
// between the element tree and a byte stream.
#include "app/App.h"
#include "app/ProjectPanel.h"
#include "app/TForm1.h"
#include "base/ProgramError.h"
#include "page/ElementOperations.h"
#include "page/ObjectNames.h"
#include "page/Units.h"
#include "page/widgets/ElementTreeView.h"
#include "page/widgets/ObjectTreeModel.h"
#include "persist/Bytes.h"
#include "persist/Container.h"
#include "persist/ProjectContent.h"
#include "persist/ProjectFileRead.h"
#include "persist/SubtreeTransfer.h"
#include "ui/ComponentNames.h"

#include <QAction>
#include <QCursor>
#include <QTimer>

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

// The content of a project file, or a message that says truly why there is none.
QByteArray readFile(App& app, const QString& fileName) {
    const ProgramSettings& s = app.run.settings;
    ProjectFileBytes read =
        ReadProjectFile(fileName, app.activeKey(), {s.initialKey.toUtf8(), s.offKey.toUtf8()});
    switch (read.key) {
    case ProjectFileKey::Active:
        return std::move(read.content);
    case ProjectFileKey::BuiltIn:
        if (!app.document().encryptionOn())
            return std::move(read.content);
        // Written without a cipher while one is switched on: the user decides.
        app.EncryptionCommand(EncryptionCode::ReportWrongKey);
        throw CommandAbandoned(); // what called for the file must not go on as if it had it
    case ProjectFileKey::Empty:
        throw ProgramError(QStringLiteral("Файл «%1» пуст: в нём нет проекта.").arg(fileName));
    case ProjectFileKey::None:
        throw ProgramError(QStringLiteral("Файл «%1» повреждён, не является проектом Morvantile_CL "
                                          "или записан с другим шифром.")
                               .arg(fileName));
    }
    unknownCode("readFile", read.key);
    throw CommandAbandoned();
}

// The node of `n` releases its own object (a node that becomes a group has none).
void releaseObject(App& app, TObjectNode* n) {
    if (!n->object)
        return;
    app.page().forgetObject(n->object.get());
    n->object.reset();
}

// The whole sheet, as the project panel shows it and a project file stores it.
TPicture sheetPreview(const Document& d) {
    return MakePreview(d.tree(), d.sheet(), QRect(0, 0, d.sheet().width(), d.sheet().height()));
}

void showPreview(App& app) {
    app.form1().projectPanel()->setPreview(app.document().preview().image);
}

// Open: the content replaces the whole project.
void openContent(App& app, ProjectContent& c) {
    TObjectTree& tree = app.document().tree();
    Batch batch(tree);
    app.page().ElementCommand(ElementCode::ClearTree); // every object is released with its node
    app.page().ProjectNodeCommand(ProjectNodeCode::Create);
    // The stored scale comes first, while the tree is empty: a change of scale
    // rescales the objects there are, and the file's objects and edges are
    // already in the stored scale's pixels.
    // The rulers stay as the user set them.
    app.SetDetailScale(c.sheet.detailScale,
                       app.form1().action(QString::fromLatin1(ActionName::Rulers))->isChecked());
    TObjectNode* root = tree.root();
    Document& d = app.document();
    d.setTitle(c.title);
    d.setPreview(c.preview);
    placeSubtree(tree, std::move(c.nodes), SubtreePlace::IntoNode, root);
    releaseObject(app, root);
    tree.setKind(root, Kind::Project);
    d.changeSheet([&c](TSheet& sheet) {
        sheet.rightEdge = c.sheet.rightEdge;
        sheet.bottomEdge = c.sheet.bottomEdge;
        sheet.color = c.sheet.color;
        sheet.background = c.sheet.background;
        sheet.backgroundVisible = c.sheet.backgroundVisible;
    });
    tree.select(root);
    batch.end();
    app.form1().treeView()->expandAll();
    app.page().setInsertionParent(root);
    app.page().SelectionCommand(SelectionCode::EndEdit);
    app.page().ElementCommand(ElementCode::Open);
    app.SheetCommand(SheetCode::RefreshFields);
    // The size shown is the loaded sheet's, at its scale, also when the load left the mark alone.
    app.form1().setStatusText(2, SizeText(d.sheet().width(), d.sheet().height(), d.pixelsPerCm()));
    showPreview(app);
}

// What an insert fills: the project or a group takes the file's elements in
// place of its children; any other element is kept, and a new group after it
// takes them. Nothing goes into a calendar, whose content a rebuild replaces:
// within one, the group goes after the calendar.
TObjectNode* insertionTarget(TObjectTree& tree, TObjectNode* x) {
    TObjectNode* anchor = x;
    for (TObjectNode* up = x; up; up = up->parent())
        if (isCalendarKind(up->kind))
            anchor = up;
    if (anchor == x && (x->kind == Kind::Project || x->kind == Kind::Group))
        return x;
    TObjectNode* group = tree.appendChild(anchor->parent(), QString(), Kind::Group);
    tree.move(group, anchor->parent(), anchor->row() + 1);
    NameNewElement(tree, group, QStringLiteral("Группа"));
    return group;
}

// Insert: the content replaces the children of `x`, which becomes a group.
// The project node takes the elements but stays the project: an insert never
// touches the title or the sheet.
void insertContent(App& app, ProjectContent& c, TObjectNode* x) {
    TObjectTree& tree = app.document().tree();
    const bool intoProject = x == tree.root();
    const QString projectName = x->text;
    Batch batch(tree);
    app.page().SelectionCommand(SelectionCode::EndEdit);
    tree.removeChildren(x); // their objects go with them
    // A visual node that becomes a group lets go of its object; it would stay
    // on the sheet otherwise, reachable from nowhere.
    releaseObject(app, x);
    app.document().setPreview(c.preview);
    // Shown now: opening a group with members makes a preview of its own,
    // one without members leaves this one in place.
    showPreview(app);
    placeSubtree(tree, std::move(c.nodes), SubtreePlace::IntoNode, x);
    releaseObject(app, x);
    tree.setKind(x, intoProject ? Kind::Project : Kind::Group);
    if (intoProject)
        tree.setText(x, projectName);
    tree.select(x);
    batch.end();
    // Only what came in is unfolded; the rest of the tree stays as the user left it.
    ElementTreeView* view = app.form1().treeView();
    view->expandRecursively(view->elementModel()->indexOf(x));
    app.page().setInsertionParent(intoProject ? x : x->parent());
    app.page().SelectionCommand(SelectionCode::EndEdit);
    app.page().ElementCommand(ElementCode::Open);
}

// How far a pasted or duplicated element stands from its original, right and down:
// 3 mm, so that the copy shows beside it at every detail scale.
int copyStep(int pixelsPerCm) {
    return CmToPx(0.3, pixelsPerCm);
}
// What the element stream moves a sibling copy by.
constexpr int SiblingShift = 10;

// A copy just placed in the tree moves `by` pixels right and down, and is named
// as a new element of its kind is.
void placeCopy(App& app, TObjectNode* copy, int by) {
    TObjectTree& tree = app.document().tree();
    tree.setText(copy, nameForCopy(copy->text, tree.absoluteIndex(copy)));
    if (by == 0)
        return;
    if (copy->object)
        copy->object->setBounds(copy->object->bounds().translated(by, by));
    MoveSubtree(copy, by, by);
    app.document().objectsChanged(copy);
}
} // namespace

void App::ShowProjectContent(ProjectContent& content) {
    openContent(*this, content);
}

QByteArray App::activeKey() const {
    const QByteArray& key = document().key();
    return key.isEmpty() ? run.settings.initialKey.toUtf8() : key;
}

void App::WriteSubtreeFile(const TObjectNode& node, const QString& fileName, Durability durability) {
    Document& d = document();
    if (&node == d.tree().root() && !d.previewCurrent()) {
        d.setPreview(sheetPreview(d), true);
        showPreview(*this);
    }
    const QByteArray content = WriteProjectContent(d.title(), node, node.depth(), d.preview(), d.sheet());
    WriteContainer(fileName, content, activeKey(), MakeStamp(QCursor::pos()), durability);
}

void App::StorageCommand(StorageCode code, const QString& fileName) {
    TObjectTree& tree = document().tree();
    switch (code) {
    case StorageCode::WriteFile: {
        TObjectNode* x = tree.selected() ? tree.selected() : tree.root();
        if (x)
            WriteSubtreeFile(*x, fileName, Durability::Flushed);
        return;
    }
    case StorageCode::OpenFile:
    case StorageCode::InsertFile: {
        const QByteArray bytes = readFile(*this, fileName);
        // Everything is read and checked before the project changes at all.
        ProjectContent c = ReadProjectContent(bytes);
        TObjectNode* x = tree.selected();
        if (code == StorageCode::OpenFile)
            openContent(*this, c);
        else if (x || (x = tree.root())) {
            TObjectNode* target = insertionTarget(tree, x);
            const QString name = target->text;
            insertContent(*this, c, target);
            if (target != x)
                tree.setText(target, name); // a group made for the insert keeps its own name
        }
        return;
    }
    case StorageCode::Cut:
    case StorageCode::Copy: {
        TObjectNode* x = tree.selected();
        if (!x || x == tree.root())
            return;
        // The kept elements are replaced only by a complete copy.
        QByteArray stream;
        TransferCommand(StreamCode::WriteSubtree, stream);
        run.elementClipboard = stream;
        // The first paste of a copy stands one step off the original; of a cut, where it was.
        run.pastesOfClipboard = code == StorageCode::Cut ? -1 : 0;
        if (QAction* paste = form1().action(QString::fromLatin1(ActionName::PasteElement)))
            paste->setEnabled(true);
        if (code == StorageCode::Cut)
            page().ElementCommand(ElementCode::Delete);
        return;
    }
    case StorageCode::Paste: {
        if (run.elementClipboard.isEmpty())
            return;
        QByteArray stream = run.elementClipboard;
        // The copy goes where a new element would: never into a calendar.
        page().setInsertionParent(insertionParentFor(nullptr, page().insertionParent()));
        TransferCommand(StreamCode::ReadAsChild, stream);
        ++run.pastesOfClipboard;
        if (TObjectNode* copy = tree.selected(); copy && copy != tree.root()) {
            placeCopy(*this, copy, run.pastesOfClipboard * copyStep(document().pixelsPerCm()));
            TObjectNode* pastedInto = copy->parent();
            page().ElementCommand(ElementCode::Open); // the copy is the one shown chosen
            page().setInsertionParent(pastedInto);    // the next paste goes beside it, not into it
        }
        return;
    }
    case StorageCode::Duplicate: {
        TObjectNode* x = tree.selected();
        if (!x || x == tree.root())
            return;
        QByteArray stream;
        TransferCommand(StreamCode::WriteSubtree, stream);
        TransferCommand(StreamCode::ReadAsSibling, stream);
        // The stream has already moved the copy 10 pixels; it goes on to one step.
        if (TObjectNode* copy = tree.selected(); copy && copy != x)
            placeCopy(*this, copy, copyStep(document().pixelsPerCm()) - SiblingShift);
        page().ElementCommand(ElementCode::Open);
        return;
    }
    }
    unknownCode("StorageCommand", code);
}

void App::TransferCommand(PreviewCode code) {
    Document& d = document();
    switch (code) {
    case PreviewCode::ProjectPreview:
        // The panel shows the preview there is at once; one that no longer
        // shows the project is drawn anew once the program is idle, so that a
        // large project opens, and its undo steps come back, without waiting
        // for a picture of the whole sheet.
        if (!d.tree().selected() || d.tree().selected() != d.tree().root())
            return;
        showPreview(*this);
        if (d.previewCurrent() || run.previewDrawPending)
            return;
        run.previewDrawPending = true;
        QTimer::singleShot(0, m_form1.get(), [this] {
            run.previewDrawPending = false;
            Document& doc = document();
            if (doc.previewCurrent() || !doc.tree().selected() ||
                doc.tree().selected() != doc.tree().root() || form1().projectPanel()->isHidden())
                return;
            doc.setPreview(sheetPreview(doc), true);
            showPreview(*this);
        });
        return;
    case PreviewCode::GroupPreview:
        d.setPreview(MakePreview(d.tree(), d.sheet(), page().groupRect()));
        showPreview(*this);
        return;
    }
    unknownCode("TransferCommand", code);
}

void App::TransferCommand(StreamCode code, QByteArray& stream) {
    TObjectTree& tree = document().tree();
    TObjectNode* x = tree.selected();
    switch (code) {
    case StreamCode::WriteSubtree:
        if (x) {
            stream.clear();
            WriteSubtree(stream, *x, x->depth());
        }
        return;
    case StreamCode::ReadIntoNode:
    case StreamCode::ReadAsChild:
    case StreamCode::ReadAsSibling: {
        if (!x || (code == StreamCode::ReadAsChild && !page().insertionParent()) ||
            (code == StreamCode::ReadAsSibling && !x->parent()))
            return;
        ByteReader in(stream);
        Subtree s = ReadSubtree(in);
        if (!in.atEnd())
            ByteReader::fail(QStringLiteral("лишние байты после элементов"));
        Batch batch(tree);
        const SubtreePlace place = code == StreamCode::ReadIntoNode  ? SubtreePlace::IntoNode
                                   : code == StreamCode::ReadAsChild ? SubtreePlace::AsChild
                                                                     : SubtreePlace::AsSibling;
        TObjectNode* at = code == StreamCode::ReadAsChild ? page().insertionParent() : x;
        if (TObjectNode* first = placeSubtree(tree, std::move(s), place, at))
            tree.select(first);
        batch.end();
        return;
    }
    }
    unknownCode("TransferCommand", code);
}

void App::TransferCommand(TransferCode code, const TPageObject& source, TPageObject& target) {
    switch (code) {
    case TransferCode::CopyPicture:
        if (!source.image.picture.isEmpty())
            target.image.picture = source.image.picture;
        return;
    case TransferCode::CopyShapeStyle:
        target.shape.brushColor = source.shape.brushColor;
        target.shape.brushStyle = source.shape.brushStyle;
        target.width = source.width;
        target.height = source.height;
        target.shape.penColor = source.shape.penColor;
        target.shape.penStyle = source.shape.penStyle;
        target.shape.penWidth = source.shape.penWidth;
        target.shape.shape = source.shape.shape;
        return;
    case TransferCode::CopyLineStyle:
        target.bevel.shape = source.bevel.shape;
        target.bevel.style = source.bevel.style;
        return;
    }
    unknownCode("TransferCommand", code);
}
