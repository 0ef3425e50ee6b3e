#pragma once

#include <QString>
#include <memory>

class QLockFile;

// The folder a running program keeps its checkpoints in: a numbered folder of
// its own below "chk_files" of the settings folder, held by a lock file beside
// it ("chk_files/1" with "chk_files/1.lock"), so that two programs running at
// the same time never write over each other's history. The folder is made
// when it is first needed and removed with everything in it when the program
// ends; folders left by programs that ended without removing theirs (their
// lock is stale) are removed when another program takes its folder.
class CheckpointFolder {
public:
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

private:
    bool take();

    QString m_base; // <settings folder>/chk_files
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
