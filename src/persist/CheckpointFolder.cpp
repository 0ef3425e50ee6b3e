#include "CheckpointFolder.h"

#include <QDir>
#include <QLockFile>

namespace {
std::unique_ptr<QLockFile> lockFor(const QString& base, const QString& name) {
    auto lock = std::make_unique<QLockFile>(base + QLatin1Char('/') + name + QStringLiteral(".lock"));
    // Held for the whole run: only a program that no longer runs leaves a stale lock.
    lock->setStaleLockTime(0);
    return lock;
}

// Removes the folders of programs that no longer run.
void removeLeftovers(const QString& base, const QString& own) {
    const QDir dir(base);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numbered = false;
        name.toInt(&numbered);
        if (!numbered || dir.filePath(name) == own)
            continue;
        std::unique_ptr<QLockFile> lock = lockFor(base, name);
        if (!lock->tryLock(0))
            continue; // another program's folder
        QDir(dir.filePath(name)).removeRecursively();
        lock->unlock();
    }
}
} // namespace

CheckpointFolder::CheckpointFolder(const QString& settingsFolder)
    : m_base(settingsFolder + QStringLiteral("/chk_files")) {}

CheckpointFolder::~CheckpointFolder() {
    if (!m_path.isEmpty())
        QDir(m_path).removeRecursively();
    if (m_lock)
        m_lock->unlock(); // removes the lock file
}

QString CheckpointFolder::fileName(int index) {
    if (m_path.isEmpty() && !take())
        return QString();
    return m_path + QLatin1Char('/') + QString::number(index) + QStringLiteral(".morvcl");
}

bool CheckpointFolder::take() {
    if (!QDir().mkpath(m_base))
        return false;
    for (int n = 1; n < 10000; ++n) {
        const QString name = QString::number(n);
        std::unique_ptr<QLockFile> lock = lockFor(m_base, name);
        if (!lock->tryLock(0)) {
            if (lock->error() == QLockFile::LockFailedError)
                continue; // a running program's folder
            return false; // the folder cannot be written
        }
        const QString path = m_base + QLatin1Char('/') + name;
        QDir(path).removeRecursively(); // what a program that ended without cleaning up left there
        if (!QDir().mkpath(path))
            return false;
        m_lock = std::move(lock);
        m_path = path;
        removeLeftovers(m_base, m_path);
        return true;
    }
    return false;
}
