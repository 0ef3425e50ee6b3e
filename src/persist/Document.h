#pragma once

#include "base/Picture.h"
#include "base/Sheet.h"
#include "page/ObjectTree.h"

#include <QByteArray>
#include <QFlags>
#include <QObject>
#include <QRect>
#include <QString>
#include <memory>

// What a change to the project touched. All of it is stored in the project
// file, so every change makes the project differ from its file.
enum class DocumentChange {
    Elements = 0x1, // nodes added, removed, moved, renamed or re-kinded; a whole tree replaced
    Objects = 0x2,  // what one or more objects look like or where they stand
    Sheet = 0x4,    // the sheet's size, colour, background or detail scale
    Title = 0x8,    // the project's title
};
Q_DECLARE_FLAGS(DocumentChanges, DocumentChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(DocumentChanges)

// The edit history's counters: the checkpoint files of the run are numbered
// from 1, `checkpointIndex` is the one the project stands at and
// `checkpointHigh` the newest that exists.
struct HistoryState {
    int checkpointIndex = 0;
    int checkpointHigh = 0;
    bool redoing = false;         // a redo is being restored: it takes no checkpoint and leaves the mark
    bool failureReported = false; // a checkpoint that could not be written is reported once a run
};

// The open project: its element tree, its sheet, its title and file name, the
// key its files are written with, the preview it stores and the edit history.
// Its state is changed through the methods below, and every change to what the
// project file stores is announced by `changed`; the modified mark follows from
// those announcements here, in one place, so no editing routine has to
// remember it. Changes of the tree's structure are heard from the tree itself;
// a change inside an object is announced with `objectsChanged`.
class Document : public QObject {
    Q_OBJECT
public:
    Document();
    ~Document() override;

    // The tree is edited directly: its structural changes are heard. Nodes and
    // objects edited in place are announced with `objectsChanged`.
    TObjectTree& tree() { return m_tree; }
    const TObjectTree& tree() const { return m_tree; }

    const TSheet& sheet() const { return m_sheet; }
    // Runs `edit` on the sheet and announces the change.
    template <typename F> void changeSheet(F&& edit) {
        edit(m_sheet);
        announce(DocumentChange::Sheet, {});
    }
    // Pixels per centimetre of the sheet's detail scale.
    int pixelsPerCm() const { return m_pixelsPerCm; }
    // A change of detail scale; the sheet's edges are the caller's to adjust.
    void setDetailScale(int scale);

    const QString& title() const { return m_title; }
    void setTitle(const QString& title);
    // The file the project was last opened from or saved to; empty for a new project.
    const QString& fileName() const { return m_fileName; }
    void setFileName(const QString& fileName);

    // The project differs from its file.
    bool isModified() const { return m_modified; }
    void setModified(bool modified);

    // The cipher confirmed on the encryption panel; empty: the built-in initial key.
    const QByteArray& key() const { return m_key; }
    bool encryptionOn() const { return m_encryptionOn; }
    void setKey(const QByteArray& key, bool encryptionOn);

    // What the project panel shows and every project file stores. Made from
    // the sheet, so setting it is no change of its own.
    const TPicture& preview() const { return m_preview; }
    void setPreview(const TPicture& preview) { m_preview = preview; }

    HistoryState& history() { return m_history; }
    const HistoryState& history() const { return m_history; }

    // Objects of `node`'s subtree were edited in place. `before` is where
    // they stood, for the repaint.
    void objectsChanged(TObjectNode* node, const QRect& before = {});
    // Objects anywhere may have changed (a whole-sheet move, say).
    void everythingChanged();

    // While a Quiet lives, changes are announced but leave the modified mark
    // alone: a project being replaced by a file or a checkpoint is no edit.
    class Quiet {
    public:
        explicit Quiet(Document& d) : m_d(d) { ++m_d.m_quiet; }
        ~Quiet() { --m_d.m_quiet; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        Document& m_d;
    };

signals:
    // `area` is the sheet's region to repaint; an empty one means all of it.
    void changed(DocumentChanges what, const QRect& area);
    void modifiedChanged(bool modified);

private:
    class TreeWatch;
    void announce(DocumentChanges what, const QRect& area);

    TObjectTree m_tree;
    std::unique_ptr<TreeWatch> m_watch;
    TSheet m_sheet;
    int m_pixelsPerCm = 45;
    QString m_title = QStringLiteral("Morvantile_CL");
    QString m_fileName;
    bool m_modified = false;
    QByteArray m_key;
    bool m_encryptionOn = false;
    TPicture m_preview;
    HistoryState m_history;
    int m_quiet = 0;
};
