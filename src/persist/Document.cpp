/*
 * Turns edits of the open project into signals and keeps the modified mark in step with them.
 * Structural edits arrive through the tree's observer, others through methods such as setTitle(),
 * and both end in announce(), which outside a Quiet leaves a step pending and asks for one. The
 * mark then holds until the pending flag is cleared and the history is compared again.
 */
#include "Document.h"

namespace {
// Outlines, bevels and text may reach a little past an object's bounds.
constexpr int PaintMargin = 4;

// Nodes without an object add nothing, so a subtree of such nodes gives an empty rectangle.
QRect objectsArea(TObjectNode* node) {
    QRect area;
    TObjectTree::forEachIn(node, [&area](TObjectNode* n) {
        if (n->object)
            area |= n->object->bounds();
    });
    return area;
}
} // namespace

// Hears every structural change of the tree, after it happened.
class Document::TreeWatch : public TreeObserver {
public:
    explicit TreeWatch(Document& d) : m_d(d) {}
    void beginInsert(TObjectNode*, int) override {}
    void endInsert() override { m_d.announce(DocumentChange::Elements, {}); }
    void beginRemove(TObjectNode*, int) override {}
    void endRemove() override { m_d.announce(DocumentChange::Elements, {}); }
    void beginMove(TObjectNode*, int, TObjectNode*, int) override {}
    void endMove() override { m_d.announce(DocumentChange::Elements, {}); }
    void beginReset() override {}
    void endReset() override { m_d.announce(DocumentChange::Elements, {}); }
    void nodeChanged(TObjectNode*) override { m_d.announce(DocumentChange::Elements, {}); }
    void selectionChanged(TObjectNode*) override {}

private:
    Document& m_d;
};

Document::Document() : m_watch(std::make_unique<TreeWatch>(*this)) {
    m_tree.addObserver(m_watch.get());
}

Document::~Document() {
    // The watch is declared after the tree and so dies first; still registered, it would leave the
    // tree a dangling observer.
    m_tree.removeObserver(m_watch.get());
}

void Document::announce(DocumentChanges what, const QRect& area, ChangePace pace) {
    m_previewCurrent = false;
    // Even a quiet change makes the stored preview old.
    if (m_quiet == 0) {
        m_stepPending = true;
        m_savedWithoutStep = false;
        setModified(true);
    }
    emit changed(what, area);
    if (m_quiet == 0)
        emit stepWanted(pace);
}

void Document::setDetailScale(int scale) {
    // Both are compared because changeSheet() can set the scale without updating m_pixelsPerCm.
    if (scale == m_sheet.detailScale && pixelsPerCmForScale(scale) == m_pixelsPerCm)
        return;
    m_pixelsPerCm = pixelsPerCmForScale(scale);
    m_sheet.detailScale = scale;
    announce(DocumentChange::Sheet, {});
}

void Document::setTitle(const QString& title) {
    if (title == m_title)
        return;
    m_title = title;
    announce(DocumentChange::Title, {});
}

void Document::setFileName(const QString& fileName) {
    m_fileName = fileName;
}

void Document::stepTaken() {
    m_stepPending = false;
    m_savedWithoutStep = false;
    updateModifiedFromHistory();
}

void Document::savedWithoutStep() {
    m_stepPending = false;
    m_savedWithoutStep = true;
    updateModifiedFromHistory();
}

void Document::changedWithoutStep() {
    m_stepPending = true;
    m_savedWithoutStep = false;
    updateModifiedFromHistory();
}

void Document::updateModifiedFromHistory() {
    // A pending change outweighs everything; without one, a save that got no step counts as saved
    // even though the history's current step is an older state.
    setModified(m_stepPending || (!m_savedWithoutStep && !m_history.atSavedState()));
}

void Document::setModified(bool modified) {
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void Document::setKey(const QByteArray& key, bool encryptionOn) {
    m_key = key;
    m_encryptionOn = encryptionOn;
}

void Document::objectsChanged(TObjectNode* node, const QRect& before, ChangePace pace) {
    if (!node)
        return;
    QRect area = objectsArea(node) | before;
    // An empty area means the whole sheet to receivers, so it must stay empty: the margin would
    // turn a null rectangle into one of 8 by 8 pixels.
    if (!area.isEmpty())
        area.adjust(-PaintMargin, -PaintMargin, PaintMargin, PaintMargin);
    announce(DocumentChange::Objects, area, pace);
}

void Document::everythingChanged() {
    announce(DocumentChange::Objects, {});
}
