#pragma once

#include <QHash>
#include <QString>
#include <vector>

// The steps the user can undo and redo. Every step is a whole project state,
// kept in a numbered checkpoint file (its `slot`), and belongs to one project:
// the one opened from a file or begun anew, whose file name it carries
// (a project saved under a new name takes it with all of its steps). The state on screen is always the
// current step once the change that made it is recorded; undo and redo move to the step before or after it,
// and recording a new step ends the redo range: what came after the current step can no longer be redone.
//
// The history also knows which step each project file holds (the one opened
// from it or last saved to it), so whether the project differs from its file
// is a comparison, not a flag that every routine must remember to set.
class EditHistory {
public:
    struct Step {
        int slot = 0;    // the checkpoint file's number, from 1
        int serial = 0;  // unique in the run: a rewritten slot is a different state
        int project = 0; // which opened or new project the state belongs to
    };

    bool isEmpty() const { return m_steps.empty(); }
    bool canUndo() const { return m_index > 0; }
    bool canRedo() const { return m_index + 1 < static_cast<int>(m_steps.size()); }
    // The step on screen; the history must not be empty.
    const Step& current() const;
    int size() const { return static_cast<int>(m_steps.size()); }
    int index() const { return m_index; }

    // The slot the next recorded step is written to.
    int nextSlot() const { return m_index + 2; }
    // The state on screen, written to nextSlot(), becomes the current step
    // of the current project; the steps after the old current one are dropped.
    void record();
    // The same for a project just opened from `fileName` or begun anew (empty name).
    void recordNewProject(const QString& fileName);
    // The file of the current step's project; empty for a project never saved.
    QString fileName() const;
    // Forgets every step and which files hold which (the run's first project).
    void clear();
    // Moves to the step before or after the current one and returns it.
    const Step& undo();
    const Step& redo();
    // The steps after the current one are given up: they can no longer be redone.
    void forgetRedo();

    // The current step is what `fileName` now holds (just opened or saved);
    // its project is saved under that name from now on.
    void markSaved(const QString& fileName);
    // The current step is what its own file holds; a new project's first
    // step counts as saved until it is changed.
    bool atSavedState() const;

private:
    std::vector<Step> m_steps;
    int m_index = -1;
    int m_nextSerial = 1;
    int m_nextProject = 1;
    QHash<int, QString> m_projectFile; // project → its file name
    QHash<QString, int> m_savedSerial; // file name → the serial of the step that file holds
};
