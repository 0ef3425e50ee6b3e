#include "ProjectFileGuard.h"

#include <QFileInfo>
#include <QLockFile>

ProjectFileGuard::ProjectFileGuard() = default;

ProjectFileGuard::~ProjectFileGuard() {
    if (m_lock)
        m_lock->unlock();
}

QString ProjectFileGuard::lockFileName(const QString& fileName) {
    const QFileInfo info(fileName);
    return info.absolutePath() + QStringLiteral("/.~lock.") + info.fileName() + QLatin1Char('#');
}

bool ProjectFileGuard::take(const QString& fileName) {
    const QFileInfo info(fileName);
    m_modified = info.exists() ? info.lastModified() : QDateTime();
    m_size = info.exists() ? info.size() : -1;
    if (fileName == m_fileName && m_lock)
        return true;
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
    m_fileName = fileName;
    if (fileName.isEmpty())
        return true;
    auto lock = std::make_unique<QLockFile>(lockFileName(fileName));
    lock->setStaleLockTime(0); // a lock is stale only when its program no longer runs
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return true;
    }
    // Held by another running program; a folder where no lock can be made says nothing.
    return lock->error() != QLockFile::LockFailedError;
}

bool ProjectFileGuard::changedElsewhere(const QString& fileName) const {
    if (fileName.isEmpty() || fileName != m_fileName || m_size < 0)
        return false;
    const QFileInfo info(fileName);
    if (!info.exists())
        return false; // removed: writing it again loses nothing
    return info.size() != m_size || info.lastModified() != m_modified;
}
