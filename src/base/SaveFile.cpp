#include "SaveFile.h"

#include "ProgramError.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>

namespace {
// Bytes a file may take before an injected failure; negative: none injected.
std::atomic<qint64> injectedFailureAfter{-1};
} // namespace

SaveFile::SaveFile(const QString& fileName, Durability durability)
    : m_fileName(fileName), m_file(fileName), m_scratch(fileName + QStringLiteral(".new")),
      m_isScratch(durability == Durability::Scratch) {
    if (m_isScratch) {
        if (!m_scratch.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fail();
        return;
    }
    // Where the folder takes no new files but the file itself is writable, the
    // new content is written straight into the old file. This is the one case
    // in which the old file is overwritten in place, so a failure midway can
    // damage it; refusing the save there would lose the user's work instead.
    m_file.setDirectWriteFallback(true);
    if (!m_file.open(QIODevice::WriteOnly))
        fail();
}

void SaveFile::write(QByteArrayView bytes) {
    qint64 n = bytes.size();
    const qint64 budget = injectedFailureAfter.load();
    const bool injected = budget >= 0 && m_written + n > budget;
    if (injected)
        n = std::max<qint64>(budget - m_written, 0);
    if (n > 0 && device().write(bytes.data(), n) != n)
        fail();
    m_written += n;
    if (injected)
        fail();
}

void SaveFile::commit() {
    if (!m_isScratch) {
        if (!m_file.commit())
            fail();
        return;
    }
    if (!m_scratch.flush())
        fail();
    m_scratch.close();
    // rename() replaces the kept file in one step, unlike QFile::rename.
    if (std::rename(QFile::encodeName(m_scratch.fileName()).constData(),
                    QFile::encodeName(m_fileName).constData()) != 0) {
        const QString reason = qt_error_string(errno);
        m_scratch.remove();
        throw ProgramError(failureMessage(m_fileName, reason));
    }
}

QFileDevice& SaveFile::device() {
    if (m_isScratch)
        return m_scratch;
    return m_file;
}

QString SaveFile::failureMessage(const QString& fileName, const QString& reason) {
    if (reason.isEmpty())
        return QStringLiteral("Не удалось записать файл «%1».").arg(fileName);
    return QStringLiteral("Не удалось записать файл «%1» (%2).").arg(fileName, reason);
}

SaveFile::~SaveFile() {
    discard();
}

void SaveFile::discard() {
    if (m_isScratch) {
        if (m_scratch.isOpen()) {
            m_scratch.close();
            m_scratch.remove();
        }
        return;
    }
    if (!m_file.isOpen())
        return;
    // Cancelled, commit() removes the unfinished temporary file and leaves the
    // kept one as it was. It must be called even so: a QSaveFile destroyed open
    // removes the file it writes, which after the direct-write fallback is the
    // kept file itself.
    m_file.cancelWriting();
    m_file.commit();
}

void SaveFile::fail() {
    const QString reason = device().error() != QFileDevice::NoError ? device().errorString() : QString();
    discard();
    throw ProgramError(failureMessage(m_fileName, reason));
}

void saveWholeFile(const QString& fileName, QByteArrayView bytes, Durability durability) {
    SaveFile file(fileName, durability);
    file.write(bytes);
    file.commit();
}

InjectedWriteFailure::InjectedWriteFailure(qint64 afterBytes) {
    injectedFailureAfter.store(std::max<qint64>(afterBytes, 0));
}

InjectedWriteFailure::~InjectedWriteFailure() {
    injectedFailureAfter.store(-1);
}
