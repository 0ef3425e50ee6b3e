#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

class QLockFile;

// What this program knows of its project's file, to notice another running
// program: the file's size and time when it was last opened or saved here,
// and a lock beside it (".~lock.<name>#", as office programs keep) held while
// the project is open here.
class ProjectFileGuard {
public:
    ProjectFileGuard();
    ~ProjectFileGuard();
    ProjectFileGuard(const ProjectFileGuard&) = delete;
    ProjectFileGuard& operator=(const ProjectFileGuard&) = delete;

    // The project now belongs to `fileName` (empty: to none), just opened or
    // saved. False when another running program holds the file's lock.
    bool take(const QString& fileName);
    // The file changed on disk since it was last opened or saved here.
    bool changedElsewhere(const QString& fileName) const;

    // The lock's file name beside `fileName`.
    static QString lockFileName(const QString& fileName);

private:
    QString m_fileName;
    QDateTime m_modified;
    qint64 m_size = -1;
    std::unique_ptr<QLockFile> m_lock;
};
