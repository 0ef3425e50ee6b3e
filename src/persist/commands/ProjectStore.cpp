// Project files and the element clipboard: writing the project or a subtree,
// opening a file as the project or into the selected node, and moving subtrees
// between the element tree and a byte stream.
#include "ProjectStore.h"

#include "PersistHost.h"
#include "base/ProgramError.h"
#include "base/ProgrammingError.h"
#include "page/ElementOperations.h"
#include "page/ObjectNames.h"
#include "page/SubtreeOperations.h"
#include "page/Units.h"
#include "persist/Bytes.h"
#include "persist/Container.h"
#include "persist/Document.h"
#include "persist/ProgramSettings.h"
#include "persist/ProjectContent.h"
#include "persist/ProjectFileRead.h"
#include "persist/SubtreeTransfer.h"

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

// The whole sheet, as the project panel shows it and a project file stores it.
TPicture sheetPreview(const Document& d) {
    return MakePreview(d.tree(), d.sheet(), QRect(0, 0, d.sheet().width(), d.sheet().height()));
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

// How far a pasted or duplicated element stands from its original, right and down:
// 3 mm, so that the copy shows beside it at every detail scale.
int copyStep(int pixelsPerCm) {
    return CmToPx(0.3, pixelsPerCm);
}
// What the element stream moves a sibling copy by.
constexpr int SiblingShift = 10;

} // namespace

ProjectStore::ProjectStore(Document& document, PersistHost& host) : m_document(document), m_host(host) {}

// The content of a project file, or a message that says truly why there is none.
QByteArray ProjectStore::readFile(const QString& fileName) {
    const ProgramSettings& s = m_host.settings();
    ProjectFileBytes read =
        ReadProjectFile(fileName, activeKey(), {s.initialKey.toUtf8(), s.offKey.toUtf8()});
    switch (read.key) {
    case ProjectFileKey::Active:
        return std::move(read.content);
    case ProjectFileKey::BuiltIn:
        if (!m_document.encryptionOn())
            return std::move(read.content);
        // Written without a cipher while one is switched on: the user decides.
        EncryptionCommand(EncryptionCode::ReportWrongKey);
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
void ProjectStore::releaseObject(TObjectNode* n) {
    if (!n->object)
        return;
    m_host.forgetOpenObject(n->object.get());
    n->object.reset();
}

void ProjectStore::showPreview() {
    m_host.showPreview(m_document.preview().image);
}

// Open: the content replaces the whole project.
void ProjectStore::ShowProjectContent(ProjectContent& c) {
    TObjectTree& tree = m_document.tree();
    Batch batch(tree);
    m_host.clearTree(); // every object is released with its node
    m_host.createProjectNode();
    // The stored scale comes first, while the tree is empty: a change of scale
    // rescales the objects there are, and the file's objects and edges are
    // already in the stored scale's pixels.
    // The rulers stay as the user set them.
    m_host.setDetailScale(c.sheet.detailScale);
    TObjectNode* root = tree.root();
    Document& d = m_document;
    d.setTitle(c.title);
    d.setPreview(c.preview);
    placeSubtree(tree, std::move(c.nodes), SubtreePlace::IntoNode, root);
    releaseObject(root);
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
    m_host.expandTree();
    m_host.setInsertionParent(root);
    m_host.endEdit();
    m_host.openSelectedElement();
    m_host.refreshSheetFields();
    // The size shown is the loaded sheet's, at its scale, also when the load left the mark alone.
    m_host.setStatusText(2, SizeText(d.sheet().width(), d.sheet().height(), d.pixelsPerCm()));
    showPreview();
}

// Insert: the content replaces the children of `x`, which becomes a group.
// The project node takes the elements but stays the project: an insert never
// touches the title or the sheet.
void ProjectStore::insertContent(ProjectContent& c, TObjectNode* x) {
    TObjectTree& tree = m_document.tree();
    const bool intoProject = x == tree.root();
    const QString projectName = x->text;
    Batch batch(tree);
    m_host.endEdit();
    tree.removeChildren(x); // their objects go with them
    // A visual node that becomes a group lets go of its object; it would stay
    // on the sheet otherwise, reachable from nowhere.
    releaseObject(x);
    m_document.setPreview(c.preview);
    // Shown now: opening a group with members makes a preview of its own,
    // one without members leaves this one in place.
    showPreview();
    placeSubtree(tree, std::move(c.nodes), SubtreePlace::IntoNode, x);
    releaseObject(x);
    tree.setKind(x, intoProject ? Kind::Project : Kind::Group);
    if (intoProject)
        tree.setText(x, projectName);
    tree.select(x);
    batch.end();
    // Only what came in is unfolded; the rest of the tree stays as the user left it.
    m_host.expandTreeBelow(x);
    m_host.setInsertionParent(intoProject ? x : x->parent());
    m_host.endEdit();
    m_host.openSelectedElement();
}

// A copy just placed in the tree moves `by` pixels right and down, and is named
// as a new element of its kind is.
void ProjectStore::placeCopy(TObjectNode* copy, int by) {
    TObjectTree& tree = m_document.tree();
    tree.setText(copy, nameForCopy(copy->text, tree.absoluteIndex(copy)));
    if (by == 0)
        return;
    if (copy->object)
        copy->object->setBounds(copy->object->bounds().translated(by, by));
    MoveSubtree(copy, by, by);
    m_document.objectsChanged(copy);
}

QByteArray ProjectStore::activeKey() const {
    const QByteArray& key = m_document.key();
    return key.isEmpty() ? m_host.settings().initialKey.toUtf8() : key;
}

void ProjectStore::WriteSubtreeFile(const TObjectNode& node, const QString& fileName, Durability durability) {
    Document& d = m_document;
    if (&node == d.tree().root() && !d.previewCurrent()) {
        d.setPreview(sheetPreview(d), true);
        showPreview();
    }
    const QByteArray content = WriteProjectContent(d.title(), node, node.depth(), d.preview(), d.sheet());
    WriteContainer(fileName, content, activeKey(), MakeStamp(QCursor::pos()), durability);
}

void ProjectStore::StorageCommand(StorageCode code, const QString& fileName) {
    TObjectTree& tree = m_document.tree();
    switch (code) {
    case StorageCode::WriteFile: {
        TObjectNode* x = tree.selected() ? tree.selected() : tree.root();
        if (x)
            WriteSubtreeFile(*x, fileName, Durability::Flushed);
        return;
    }
    case StorageCode::OpenFile:
    case StorageCode::InsertFile: {
        const QByteArray bytes = readFile(fileName);
        // Everything is read and checked before the project changes at all.
        ProjectContent c = ReadProjectContent(bytes);
        TObjectNode* x = tree.selected();
        if (code == StorageCode::OpenFile)
            ShowProjectContent(c);
        else if (x || (x = tree.root())) {
            TObjectNode* target = insertionTarget(tree, x);
            const QString name = target->text;
            insertContent(c, target);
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
        m_elementClipboard = stream;
        // The first paste of a copy stands one step off the original; of a cut, where it was.
        m_pastesOfClipboard = code == StorageCode::Cut ? -1 : 0;
        m_host.enablePaste();
        if (code == StorageCode::Cut)
            m_host.deleteSelectedElement();
        return;
    }
    case StorageCode::Paste: {
        if (m_elementClipboard.isEmpty())
            return;
        QByteArray stream = m_elementClipboard;
        // The copy goes where a new element would: never into a calendar.
        m_host.setInsertionParent(insertionParentFor(nullptr, m_host.insertionParent()));
        TransferCommand(StreamCode::ReadAsChild, stream);
        ++m_pastesOfClipboard;
        if (TObjectNode* copy = tree.selected(); copy && copy != tree.root()) {
            placeCopy(copy, m_pastesOfClipboard * copyStep(m_document.pixelsPerCm()));
            TObjectNode* pastedInto = copy->parent();
            m_host.openSelectedElement();          // the copy is the one shown chosen
            m_host.setInsertionParent(pastedInto); // the next paste goes beside it, not into it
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
            placeCopy(copy, copyStep(m_document.pixelsPerCm()) - SiblingShift);
        m_host.openSelectedElement();
        return;
    }
    }
    unknownCode("StorageCommand", code);
}

void ProjectStore::TransferCommand(PreviewCode code) {
    Document& d = m_document;
    switch (code) {
    case PreviewCode::ProjectPreview:
        // The panel shows the preview there is at once; one that no longer
        // shows the project is drawn anew once the program is idle, so that a
        // large project opens, and its undo steps come back, without waiting
        // for a picture of the whole sheet.
        if (!d.tree().selected() || d.tree().selected() != d.tree().root())
            return;
        showPreview();
        if (d.previewCurrent() || m_previewDrawPending)
            return;
        m_previewDrawPending = true;
        QTimer::singleShot(0, &m_idle, [this] {
            m_previewDrawPending = false;
            Document& doc = m_document;
            if (doc.previewCurrent() || !doc.tree().selected() ||
                doc.tree().selected() != doc.tree().root() || m_host.projectPanelHidden())
                return;
            doc.setPreview(sheetPreview(doc), true);
            showPreview();
        });
        return;
    case PreviewCode::GroupPreview:
        d.setPreview(MakePreview(d.tree(), d.sheet(), m_host.openGroupRect()));
        showPreview();
        return;
    }
    unknownCode("TransferCommand", code);
}

void ProjectStore::TransferCommand(StreamCode code, QByteArray& stream) {
    TObjectTree& tree = m_document.tree();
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
        if (!x || (code == StreamCode::ReadAsChild && !m_host.insertionParent()) ||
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
        TObjectNode* at = code == StreamCode::ReadAsChild ? m_host.insertionParent() : x;
        if (TObjectNode* first = placeSubtree(tree, std::move(s), place, at))
            tree.select(first);
        batch.end();
        return;
    }
    }
    unknownCode("TransferCommand", code);
}

void ProjectStore::TransferCommand(TransferCode code, const TPageObject& source, TPageObject& target) {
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
