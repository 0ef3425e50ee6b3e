// Where a running program keeps its checkpoints, and what it leaves behind.
#include "persist/CheckpointFolder.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

class TestCheckpointFolder : public QObject {
    Q_OBJECT

    static void touch(const QString& path) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }

    // A program that took folder `name` and ended without removing it: its
    // lock names a process that no longer runs.
    static void leaveStaleFolder(const QString& base, const QString& name) {
        QVERIFY(QDir().mkpath(base + QLatin1Char('/') + name));
        touch(base + QLatin1Char('/') + name + QStringLiteral("/1.morvcl"));
        const pid_t child = fork();
        if (child == 0) {
            QLockFile lock(base + QLatin1Char('/') + name + QStringLiteral(".lock"));
            lock.setStaleLockTime(0);
            _exit(lock.tryLock(0) ? 0 : 1); // ends without unlocking
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }

private slots:
    void twoRunningProgramsKeepApartAndCleanUp() {
        QTemporaryDir settings;
        const QString base = settings.path() + QStringLiteral("/chk_files");
        QString first, second;
        {
            CheckpointFolder a(settings.path());
            CheckpointFolder b(settings.path());
            QVERIFY(a.path().isEmpty()); // nothing is made before it is needed
            const QString fileA = a.fileName(3);
            const QString fileB = b.fileName(3);
            QCOMPARE(fileA, base + QStringLiteral("/1/3.morvcl"));
            QCOMPARE(fileB, base + QStringLiteral("/2/3.morvcl"));
            QCOMPARE(a.fileName(10), base + QStringLiteral("/1/10.morvcl"));
            touch(fileA);
            touch(fileB);
            first = a.path();
            second = b.path();
        }
        QVERIFY(!QFileInfo::exists(first));
        QVERIFY(!QFileInfo::exists(second));
        QVERIFY(!QFileInfo::exists(base + QStringLiteral("/1.lock")));
    }

    void leftoversOfEndedProgramsAreRemoved() {
        QTemporaryDir settings;
        const QString base = settings.path() + QStringLiteral("/chk_files");
        leaveStaleFolder(base, QStringLiteral("1"));
        leaveStaleFolder(base, QStringLiteral("5"));
        CheckpointFolder running(settings.path());
        QVERIFY(!running.fileName(1).isEmpty());
        CheckpointFolder c(settings.path());
        // Folder 1 is taken again, emptied; folder 5 is gone; the running one is kept.
        QCOMPARE(running.path(), base + QStringLiteral("/1"));
        QVERIFY(!QFileInfo::exists(base + QStringLiteral("/1/1.morvcl")));
        touch(running.fileName(1));
        QCOMPARE(c.fileName(1), base + QStringLiteral("/2/1.morvcl"));
        QVERIFY(!QFileInfo::exists(base + QStringLiteral("/5")));
        QVERIFY(QFileInfo::exists(running.fileName(1)));
    }

    void aFolderThatCannotBeMadeGivesNoFileName() {
        QTemporaryDir settings;
        touch(settings.path() + QStringLiteral("/chk_files")); // a file where the folder should be
        CheckpointFolder f(settings.path());
        QVERIFY(f.fileName(1).isEmpty());
    }

    // The latest steps' contents are held within the budget, the oldest going
    // first; a content larger than the budget is left to its file.
    void recentStepsAreHeldWithinTheBudget() {
        StepMemory memory(10);
        memory.keep(1, "aaaa");
        memory.keep(2, "bbbb");
        QCOMPARE(memory.find(1), std::optional<QByteArray>("aaaa"));
        memory.keep(3, "cccc"); // 12 bytes: the oldest goes
        QCOMPARE(memory.find(1), std::nullopt);
        QCOMPARE(memory.find(2), std::optional<QByteArray>("bbbb"));
        QCOMPARE(memory.find(3), std::optional<QByteArray>("cccc"));
        QCOMPARE(memory.heldBytes(), 8);
        memory.keep(4, QByteArray(11, 'd'));
        QCOMPARE(memory.find(4), std::nullopt);
        QCOMPARE(memory.heldBytes(), 8);
        memory.keep(5, QByteArray(10, 'e')); // fills the budget alone
        QCOMPARE(memory.find(2), std::nullopt);
        QCOMPARE(memory.find(5), std::optional<QByteArray>(QByteArray(10, 'e')));
        QCOMPARE(memory.heldBytes(), 10);
    }
};

QTEST_GUILESS_MAIN(TestCheckpointFolder)
#include "tst_checkpointfolder.moc"
