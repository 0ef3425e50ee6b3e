#pragma once

#include "base/Picture.h"
#include "base/Sheet.h"
#include "page/ObjectTree.h"
#include "persist/EditHistory.h"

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

// How a change joins the edit history: as a step of its own, once the
// program is idle again, or as typing, which becomes a step at a pause.
enum class ChangePace { Step, Typing };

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

    // The project differs from its file: a change waits to become a step, or
    // the step on screen is not the one its file holds. Nothing sets it by
    // hand; it follows the history and the changes announced here.
    bool isModified() const { return m_modified; }

    // The cipher confirmed on the encryption panel; empty: the built-in initial key.
    const QByteArray& key() const { return m_key; }
    bool encryptionOn() const { return m_encryptionOn; }
    void setKey(const QByteArray& key, bool encryptionOn);

    // What the project panel shows and every project file stores. Made from
    // the sheet, so setting it is no change of its own.
    const TPicture& preview() const { return m_preview; }
    // `drawnNow`: drawn from the project as it stands; any change after it makes it old.
    void setPreview(const TPicture& preview, bool drawnNow = false) {
        m_preview = preview;
        m_previewCurrent = drawnNow;
    }
    // The preview shows the project as it stands.
    bool previewCurrent() const { return m_previewCurrent; }

    EditHistory& history() { return m_history; }
    const EditHistory& history() const { return m_history; }
    // A change was made since the last step was recorded.
    bool stepPending() const { return m_stepPending; }
    // The state on screen was recorded (or replaced by a recorded one), and
    // the history says whether its file holds it.
    void stepTaken();
    // The state on screen was written to its file, but no step could be
    // recorded for it: it counts as saved until the next change.
    void savedWithoutStep();
    // The state on screen, put there quietly, is a change no file holds that
    // no step could record: it waits to become a step.
    void changedWithoutStep();
    // The history moved (a step recorded, undone, redone or marked saved): the mark follows it.
    void updateModifiedFromHistory();

    // Objects of `node`'s subtree were edited in place. `before` is where
    // they stood, for the repaint.
    void objectsChanged(TObjectNode* node, const QRect& before = {}, ChangePace pace = ChangePace::Step);
    // Objects anywhere may have changed (a whole-sheet move, say).
    void everythingChanged();

    // While a Quiet lives, changes are announced but leave the modified mark
    // and the history alone: a project being replaced by a file or a
    // checkpoint is no edit; whoever replaces it records what follows.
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
    // A change that the history should keep as a step; typing waits for a pause.
    void stepWanted(ChangePace pace);

private:
    class TreeWatch;
    void announce(DocumentChanges what, const QRect& area, ChangePace pace = ChangePace::Step);
    void setModified(bool modified);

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
    bool m_previewCurrent = false;
    EditHistory m_history;
    bool m_stepPending = false;
    bool m_savedWithoutStep = false; // the state on screen is in its file, though no step holds it
    int m_quiet = 0;
};
