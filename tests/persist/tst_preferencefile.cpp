// The byte format of the preference files and how damaged ones are treated.
#include "base/ProgramError.h"
#include "persist/PreferenceFile.h"
#include "persist/ProgramSettings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Each slot ending in _data fills the rows for the test of the same name, which then runs once per
// row. The two helpers go to the disk directly, so the files are checked without the functions
// under test.
class TestPreferenceFile : public QObject {
    Q_OBJECT

    static QByteArray fileBytes(const QString& path) {
        // A missing file and an empty one both give an empty array. Comparing with the expected
        // bytes therefore also fails when no file was written at all.
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void putBytes(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        // A failed check returns from this helper only; the calling test is marked as failed but
        // runs on.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void encoding_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // The length comes first as four bytes, lowest first, then the characters: "-1" is 02 00
        // 00 00, then 2d 31.
        QTest::newRow("true") << "-1" << QByteArray::fromHex("020000002d31");
        QTest::newRow("false") << "0" << QByteArray::fromHex("0100000030");
        QTest::newRow("theme") << "89" << QByteArray::fromHex("020000003839");
        QTest::newRow("empty") << "" << QByteArray::fromHex("00000000");
    }
    void encoding() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(encodePreference(text), bytes);
        // An empty text must come back as a present, empty value, since nullopt is kept for
        // damaged bytes.
        QCOMPARE(decodePreference(bytes), std::optional<QString>(text));
    }

    void damagedBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("length cut short") << QByteArray::fromHex("0200");
        QTest::newRow("text shorter than its length") << QByteArray::fromHex("050000002d31");
        // As a signed 32-bit number ffffffff is -1, so a check for "longer than the data" alone
        // would let it pass.
        QTest::newRow("negative length") << QByteArray::fromHex("ffffffff2d31");
    }
    void damagedBytes() {
        QFETCH(QByteArray, bytes);
        QVERIFY(!decodePreference(bytes));
    }

    void readingWritesTheDefaultWhenMissingOrDamaged_data() {
        QTest::addColumn<QByteArray>("stored"); // empty: no file
        QTest::addColumn<QString>("read");
        QTest::addColumn<QByteArray>("afterwards");
        QTest::newRow("missing") << QByteArray() << "-1" << QByteArray::fromHex("020000002d31");
        QTest::newRow("stored 0") << QByteArray::fromHex("0100000030") << "0"
                                  << QByteArray::fromHex("0100000030");
        QTest::newRow("damaged length")
            << QByteArray::fromHex("050000002d31") << "-1" << QByteArray::fromHex("020000002d31");
        // The length 3 fits its three bytes "yes", so decoding succeeds; it is the
        // isPreferenceNumber check that brings back the default.
        QTest::newRow("not a number")
            << QByteArray::fromHex("03000000796573") << "-1" << QByteArray::fromHex("020000002d31");
    }
    void readingWritesTheDefaultWhenMissingOrDamaged() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, read);
        QFETCH(QByteArray, afterwards);
        QTemporaryDir dir;
        const QString path = dir.filePath("smenu.dat");
        if (!stored.isEmpty())
            putBytes(path, stored);
        // The call has to both return the value and repair the file, so the bytes on disk are
        // compared after it.
        QCOMPARE(ReadPreference(dir.path(), "smenu.dat", "-1", isPreferenceNumber), read);
        QCOMPARE(fileBytes(path), afterwards);
    }

    void booleansReadAnyNonZeroAsTrue() {
        QVERIFY(preferenceBool("-1"));
        QVERIFY(preferenceBool("1"));
        QVERIFY(!preferenceBool("0"));
        QCOMPARE(preferenceText(true), QString("-1"));
        QCOMPARE(preferenceText(false), QString("0"));
    }

    void writingToAMissingFolderReportsIt() {
        QTemporaryDir dir;
        // Writing throws here, while the read below must swallow the same failure when it cannot
        // store its default.
        QVERIFY_THROWS_EXCEPTION(ProgramError, WritePreference(dir.filePath("no/such/folder"), "x.dat", "1"));
        // Reading there still gives the default.
        QCOMPARE(ReadPreference(dir.filePath("no/such/folder"), "x.dat", "89"), QString("89"));
    }

    void programSettingsKeepTheirDefaultsInAFile() {
        QTemporaryDir dir;
        const ProgramSettings first = ProgramSettings::load(dir.path());
        QCOMPARE(first.initialKey, QString("kobatre_mw"));
        QCOMPARE(first.offKey, QString("plomindaxo"));
        QVERIFY(first.webSite.startsWith("http"));
        {
            // The inner scope matters: QSettings writes its pending changes at the latest when
            // destroyed, so the new value is stored before the second load.
            QSettings file(dir.filePath("settings.ini"), QSettings::IniFormat);
            QCOMPARE(file.value("OffKey").toString(), QString("plomindaxo"));
            file.setValue("WebSite", "https://example.com/");
        }
        QCOMPARE(ProgramSettings::load(dir.path()).webSite, QString("https://example.com/"));
    }
};

QTEST_GUILESS_MAIN(TestPreferenceFile)
#include "tst_preferencefile.moc"
