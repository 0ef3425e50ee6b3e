#pragma once

#include "persist/StepMemory.h"

#include <QString>
#include <memory>
#include <optional>

class QLockFile;

// The folder a running program keeps its checkpoints in: a numbered folder of
// its own below "chk_files" of the settings folder, held by a lock file beside
// it ("chk_files/1" with "chk_files/1.lock"), so that two programs running at
// the same time never write over each other's history. The folder is made
// when it is first needed and removed with everything in it when the program
// ends. Its recovery note names the checkpoint on screen and the project's
// file while the project has unsaved changes. A program that ended without
// removing its folder (killed, a crash, a power cut) leaves a stale lock:
// with a note, the folder is kept until a later program offers to recover
// it; without one, it is removed when another program takes its folder.
class CheckpointFolder {
public:
    // What a program that did not end properly left to recover, held by its
    // lock while this program decides, so that no other program takes it too.
    struct Leftover {
        QString path;
        QString checkpoint; // the file of the state that was on screen
        QString fileName;   // the project's file; empty for one never saved
        std::shared_ptr<QLockFile> lock;
    };

    explicit CheckpointFolder(const QString& settingsFolder);
    ~CheckpointFolder();
    CheckpointFolder(const CheckpointFolder&) = delete;
    CheckpointFolder& operator=(const CheckpointFolder&) = delete;

    // The file of checkpoint `index`: "<index>.morvcl" in this program's folder,
    // the number without leading zeros. Takes the folder on first use; empty
    // when no folder could be made there.
    QString fileName(int index);
    // This program's folder; empty until it is taken.
    QString path() const { return m_path; }
    // The latest checkpoints' contents, also held in memory by their step's serial.
    StepMemory& memory() { return m_memory; }

    // The recovery note: checkpoint `slot` is on screen and belongs to
    // `fileName`; `unsaved` false removes the note (nothing to recover).
    void noteForRecovery(int slot, const QString& fileName, bool unsaved);
    // Claims one leftover with unsaved work below `settingsFolder`, if any.
    static std::optional<Leftover> claimLeftover(const QString& settingsFolder);
    // Removes a claimed leftover with everything in it.
    static void discard(const Leftover& leftover);

private:
    bool take();

    QString m_base; // <settings folder>/chk_files
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    StepMemory m_memory;
};
