#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QSaveFile>
#include <QString>

// How safe a written file must be against a power cut. A user's project is
// flushed to the disk before it replaces the kept file; a scratch file (a
// checkpoint, which lives only as long as the program) replaces it without
// waiting for the disk, so an edit does not wait for it either.
enum class Durability { Flushed, Scratch };

// Every file the program writes goes through here. The new content goes to a
// temporary file beside the kept one and replaces it only once it is complete,
// so a failed save never destroys the old file. Every failure throws a
// ProgramError with one sentence: failureMessage().
class SaveFile {
public:
    // Starts the new content of `fileName`; throws when the file cannot be begun.
    explicit SaveFile(const QString& fileName, Durability durability = Durability::Flushed);
    // Without commit(), the new content is dropped and the kept file stays.
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    void write(QByteArrayView bytes);
    // Puts the new content in place of the kept file.
    void commit();

    // «Не удалось записать файл «…».», with the system's reason in
    // parentheses when there is one. The sentence never depends on the locale.
    static QString failureMessage(const QString& fileName, const QString& reason = {});

private:
    void discard();
    [[noreturn]] void fail();
    QFileDevice& device();

    QString m_fileName;
    QSaveFile m_file; // a flushed file
    QFile m_scratch;  // a scratch file's new content, beside the kept file
    bool m_isScratch;
    qint64 m_written = 0;
};

// Writes `bytes` as the whole new content of `fileName`.
void saveWholeFile(const QString& fileName, QByteArrayView bytes,
                   Durability durability = Durability::Flushed);

// For tests, which run as root so that permissions stop nothing: while one of
// these lives, every file written through SaveFile takes `afterBytes` bytes
// and then fails, as on a full disk.
class InjectedWriteFailure {
public:
    explicit InjectedWriteFailure(qint64 afterBytes);
    ~InjectedWriteFailure();
    InjectedWriteFailure(const InjectedWriteFailure&) = delete;
    InjectedWriteFailure& operator=(const InjectedWriteFailure&) = delete;
};
