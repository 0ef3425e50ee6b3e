#include "CheckpointFolder.h"

#include "base/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace {
constexpr char RecoveryNote[] = "recovery.txt";

// A folder whose program left unsaved work behind.
bool holdsUnsavedWork(const QString& folder) {
    return QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(RecoveryNote));
}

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
        if (holdsUnsavedWork(dir.filePath(name))) {
            lock->unlock();
            continue; // kept until a program offers to recover it
        }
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
        if (holdsUnsavedWork(path)) {
            lock->unlock();
            continue; // unsaved work of a program that did not end properly
        }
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

void CheckpointFolder::noteForRecovery(int slot, const QString& fileName, bool unsaved) {
    if (m_path.isEmpty())
        return;
    const QString note = m_path + QLatin1Char('/') + QLatin1String(RecoveryNote);
    if (!unsaved) {
        QFile::remove(note);
        return;
    }
    // One line with the checkpoint's number, one with the project's file.
    SaveFile out(note, Durability::Scratch);
    out.write(QByteArray::number(slot) + '\n' + fileName.toUtf8() + '\n');
    out.commit();
}

std::optional<CheckpointFolder::Leftover> CheckpointFolder::claimLeftover(const QString& settingsFolder) {
    const QString base = settingsFolder + QStringLiteral("/chk_files");
    const QDir dir(base);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        bool numbered = false;
        name.toInt(&numbered);
        const QString path = dir.filePath(name);
        if (!numbered || !holdsUnsavedWork(path))
            continue;
        std::shared_ptr<QLockFile> lock = lockFor(base, name);
        if (!lock->tryLock(0))
            continue; // a running program's, or claimed by one
        QFile note(path + QLatin1Char('/') + QLatin1String(RecoveryNote));
        if (!note.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lines = note.readAll().split('\n');
        bool ok = false;
        const int slot = lines.value(0).toInt(&ok);
        const QString checkpoint =
            path + QLatin1Char('/') + QString::number(slot) + QStringLiteral(".morvcl");
        if (!ok || !QFileInfo::exists(checkpoint)) {
            QDir(path).removeRecursively(); // nothing left that could be shown
            continue;
        }
        return Leftover{path, checkpoint, QString::fromUtf8(lines.value(1)), std::move(lock)};
    }
    return std::nullopt;
}

void CheckpointFolder::discard(const Leftover& leftover) {
    QDir(leftover.path).removeRecursively();
    if (leftover.lock)
        leftover.lock->unlock();
}
