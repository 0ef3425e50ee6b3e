// The file dialogs never read a file to show it: a named pipe (or /proc/kmsg)
// that would hold the window until data comes is shown by its name alone, and
// the save dialog with "/proc/" typed stays in the user's hands. Dialogs open
// in the folder the last one was left in.
#include "app/PlainFileIcons.h"
#include "app/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

namespace {
// A named pipe with no writer: opening it for reading waits for ever.
QString makePipe(const QTemporaryDir& dir, const char* name) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        return {};
    return path;
}

// Runs `step` on the file dialog once it is shown, then closes it.
void onDialog(const std::function<void(QFileDialog&)>& step) {
    QTimer::singleShot(0, [step] {
        QTRY_VERIFY(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()));
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        step(*dlg);
        dlg->reject();
    });
}
} // namespace

class TestFileDialogs : public QObject {
    Q_OBJECT
private slots:
    // A pipe's type and icon come from its name: if they were read from it the test would never end.
    void iconsNeverOpenAFile() {
        QTemporaryDir dir;
        const QString pipe = makePipe(dir, "kmsg");
        QVERIFY(!pipe.isEmpty());
        const QString named = makePipe(dir, "picture.png");
        PlainFileIcons icons;
        QCOMPARE(icons.type(QFileInfo(pipe)), QStringLiteral("Файл"));
        QVERIFY(!icons.type(QFileInfo(named)).isEmpty());
        QVERIFY(icons.type(QFileInfo(named)) != QStringLiteral("Файл"));
        QVERIFY(!icons.icon(QFileInfo(pipe)).isNull());
        QCOMPARE(icons.type(QFileInfo(dir.path())), QStringLiteral("Папка"));
    }

    // A file's content is never looked into: a picture's bytes under a name without
    // an extension, which Qt's own provider would open and read, stay a plain file.
    void contentIsNeverRead() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kmsg"));
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(path, "PNG"));
        QCOMPARE(QMimeDatabase().mimeTypeForFile(path).name(),
                 QStringLiteral("image/png")); // read from the bytes
        PlainFileIcons icons;
        QCOMPARE(icons.type(QFileInfo(path)), QStringLiteral("Файл"));
    }

    // The save dialog lists a folder with a pipe in it, and takes "/proc/" typed as its
    // name, and stays usable: it is closed here like any dialog.
    void saveDialogWithSpecialFiles_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("a folder with a pipe") << QString();
        QTest::newRow("/proc/ typed") << QStringLiteral("/proc/");
        QTest::newRow("/proc/km typed") << QStringLiteral("/proc/km");
    }
    void saveDialogWithSpecialFiles() {
        QFETCH(QString, typed);
        QTemporaryDir dir;
        QVERIFY(!makePipe(dir, "pipe").isEmpty());
        QtDialogs dialogs(nullptr);
        dialogs.setFolder(dir.path());
        QString shownFolder;
        bool typedShown = false;
        bool plainIcons = false;
        onDialog([&](QFileDialog& dlg) {
            shownFolder = dlg.directory().absolutePath();
            plainIcons = dynamic_cast<const PlainFileIcons*>(dlg.iconProvider()) != nullptr;
            QTest::qWait(50); // the folder is listed
            if (!typed.isEmpty()) {
                auto* name = dlg.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                name->setFocus();
                QTest::keyClicks(name, typed);
                QTest::qWait(200); // the completer lists what it finds
                typedShown = name->text() == typed;
            }
        });
        const auto choice =
            dialogs.saveFile(QStringLiteral("Сохранить как..."),
                             QStringLiteral("Файлы Morvantile_CL|*.MorvCl"), 1, QStringLiteral(".MorvCl"));
        QVERIFY(!choice);
        QCOMPARE(shownFolder, QFileInfo(dir.path()).absoluteFilePath());
        QCOMPARE(typedShown, !typed.isEmpty());
        QVERIFY(plainIcons);
    }

    // The open dialog starts in the folder the last dialog was left in.
    void openDialogStartsInTheLastFolder() {
        QTemporaryDir dir;
        QtDialogs dialogs(nullptr);
        dialogs.setFolder(dir.path());
        QString shownFolder;
        onDialog([&](QFileDialog& dlg) { shownFolder = dlg.directory().absolutePath(); });
        QVERIFY(!dialogs.openFile(QStringLiteral("Открыть"), QStringLiteral("Все файлы|*.*"), 1));
        QCOMPARE(shownFolder, QFileInfo(dir.path()).absoluteFilePath());
    }
};

QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
