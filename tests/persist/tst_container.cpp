#include "PersistTestSupport.h"
#include "base/ProgramError.h"
#include "base/SaveFile.h"
#include "page/PictureFile.h"
#include "page/TextFile.h"
#include "persist/Container.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Content of several blocks that the run-length coder cannot shrink much.
QByteArray newProject() {
    QByteArray content;
    for (int i = 0; i < 45000; ++i)
        content.append(char((i * 7919 / 13) % 251));
    return content;
}
} // namespace

class TestContainer : public QObject {
    Q_OBJECT
private slots:
    void runTable_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("packed");
        QTest::newRow("A B") << QByteArray("AB") << hx("41 42");
        QTest::newRow("A A B") << QByteArray("AAB") << hx("41 41 01 42");
        QTest::newRow("A A A A B") << QByteArray("AAAAB") << hx("41 41 03 42");
        QTest::newRow("A A at the end") << QByteArray("AA") << hx("41 41 01");
        QTest::newRow("256 A") << QByteArray(256, 'A') << hx("41 41 FF 01");
        QTest::newRow("256 A, B") << QByteArray(256, 'A') + "B" << hx("41 41 FF 01 42");
        QTest::newRow("257 A") << QByteArray(257, 'A') << hx("41 41 FF 02");
        QTest::newRow("300 A") << QByteArray(300, 'A') << hx("41 41 FF 2D");
        QTest::newRow("510 A") << QByteArray(510, 'A') << hx("41 41 FF FF 01");
        QTest::newRow("A A FF") << hx("41 41 FF") << hx("41 41 01 FF");
        QTest::newRow("255 A") << QByteArray(255, 'A') << hx("41 41 FE");
        QTest::newRow("single byte") << QByteArray("A") << hx("41");
        QTest::newRow("FF FF FF") << hx("FF FF FF") << hx("FF FF 02");
        QTest::newRow("zero bytes") << hx("00 00 01 01") << hx("00 00 01 01 01 01");
    }
    void runTable() {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, packed);
        QCOMPARE(PackRuns(input), packed);
        QCOMPARE(UnpackRuns(packed), input);
    }

    // The coder's state carries over between blocks: feeding in pieces gives the same code.
    void runAcrossBlocks() {
        QByteArray input(9990, 'x');
        input += QByteArray(30, 'A'); // a run over the 10,000-byte boundary
        input += "B";
        RunPacker packer;
        QByteArray out;
        packer.pack(reinterpret_cast<const std::uint8_t*>(input.constData()), 10000, out);
        packer.pack(reinterpret_cast<const std::uint8_t*>(input.constData()) + 10000, input.size() - 10000,
                    out);
        packer.finish(out);
        QCOMPARE(out.right(4), hx("41 41 1D 42"));
        QCOMPARE(out, PackRuns(input));
        // Decoding split at every boundary between the count and its pair.
        for (qsizetype cut : {qsizetype(1), out.size() - 3, out.size() - 2, out.size() - 1}) {
            RunUnpacker u;
            QByteArray back;
            QVERIFY(u.unpack(reinterpret_cast<const std::uint8_t*>(out.constData()), cut, back, 1 << 20));
            QVERIFY(u.unpack(reinterpret_cast<const std::uint8_t*>(out.constData()) + cut, out.size() - cut,
                             back, 1 << 20));
            QCOMPARE(back, input);
        }
    }

    void roundTripRandom() {
        quint32 seed = 12345;
        for (int round = 0; round < 50; ++round) {
            QByteArray data;
            const int n = int(seed % 3000);
            for (int i = 0; i < n; ++i) {
                seed = seed * 1103515245 + 12345;
                const char c = char((seed >> 16) & 3); // few values: many runs
                const int run = (seed >> 20) % 7 == 0 ? int((seed >> 8) % 600) : 1;
                data.append(QByteArray(run, c));
            }
            QCOMPARE(UnpackRuns(PackRuns(data)), data);
        }
    }

    void keyStream_data() {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("value");
        // K[k] = ((s[p] + p) * (k + 1)) mod 256, p = (k mod L) + 1
        QTest::newRow("a, k 0") << QByteArray("a") << 0 << ((0x61 + 1) * 1) % 256;
        QTest::newRow("a, k 1") << QByteArray("a") << 1 << ((0x61 + 1) * 2) % 256;
        QTest::newRow("ab, k 1") << QByteArray("ab") << 1 << ((0x62 + 2) * 2) % 256;
        QTest::newRow("ab, k 2") << QByteArray("ab") << 2 << ((0x61 + 1) * 3) % 256;
        QTest::newRow("kobatre_mw, k 9") << QByteArray("kobatre_mw") << 9 << ((0x77 + 10) * 10) % 256;
        QTest::newRow("kobatre_mw, k 9999")
            << QByteArray("kobatre_mw") << 9999 << ((0x77 + 10) * 10000) % 256;
        QTest::newRow("high byte") << hx("FF") << 3 << ((0xFF + 1) * 4) % 256;
    }
    void keyStream() {
        QFETCH(QByteArray, key);
        QFETCH(int, k);
        QFETCH(int, value);
        const QByteArray ks = MakeKeyStream(key);
        QCOMPARE(ks.size(), 10000);
        QCOMPARE(int(quint8(ks[k])), value);
        // A short stream is the start of the whole one.
        QCOMPARE(MakeKeyStream(key, k + 1), ks.left(k + 1));
    }
    void emptyKeyRefused() { QVERIFY_THROWS_EXCEPTION(ProgramError, MakeKeyStream(QByteArray())); }

    // The file is the packed content and trailer XORed with the key stream.
    void fileBytes() {
        const QByteArray file = EncodeContainer("AB", "a", 7);
        const QByteArray plain =
            hx("41 42 05 00 00 00 00 00 00 00 07 00 00 00 00 00 00 00 07 00 00 00 00 00 00 00");
        const QByteArray packed = PackRuns(plain);
        QCOMPARE(packed, hx("41 42 05 00 00 06 07 00 00 06 07 00 00 06"));
        QCOMPARE(file.size(), packed.size());
        for (int i = 0; i < file.size(); ++i)
            QCOMPARE(quint8(file[i]), quint8(packed[i] ^ (((0x61 + 1) * (i + 1)) & 0xFF)));
    }

    // Beyond 10,000 packed bytes the key stream starts again.
    void keyStreamRepeats() {
        QByteArray content;
        for (int i = 0; i < 12000; ++i)
            content.append(char(i % 2 ? 'x' : 'y'));
        const QByteArray file = EncodeContainer(content, "key", 1);
        const QByteArray ks = MakeKeyStream("key");
        QCOMPARE(quint8(file[10000]), quint8(content[10000] ^ ks[0]));
        QCOMPARE(quint8(file[10001]), quint8(content[10001] ^ ks[1]));
        QCOMPARE(DecodeContainer(file, "key"), std::optional(content));
    }

    void trailerCheck_data() {
        QTest::addColumn<QByteArray>("decoded");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("copies agree")
            << QByteArray("xyz") + le64(5) + le64(99) + le64(99) << true << QByteArray("xyz");
        QTest::newRow("format not checked")
            << QByteArray("xyz") + le64(-1) + le64(99) + le64(99) << true << QByteArray("xyz");
        QTest::newRow("copies differ")
            << QByteArray("xyz") + le64(5) + le64(99) + le64(98) << false << QByteArray();
        // A wrong key's bytes often unpack to a run at the end: copies that are
        // one repeated byte are no check value a writer makes.
        QTest::newRow("copies one repeated byte")
            << QByteArray("xyz") + QByteArray(24, '\x7f') << false << QByteArray();
        QTest::newRow("copies of zeros")
            << QByteArray("xyz") + le64(5) + le64(0) + le64(0) << false << QByteArray();
        QTest::newRow("23 bytes") << QByteArray(23, 'q') << false << QByteArray();
        QTest::newRow("exactly the trailer") << le64(5) + le64(1) + le64(1) << true << QByteArray();
        QTest::newRow("nothing") << QByteArray() << false << QByteArray();
    }
    void trailerCheck() {
        QFETCH(QByteArray, decoded);
        QFETCH(bool, decodes);
        QFETCH(QByteArray, content);
        // Scramble the packed bytes by hand, as a file would hold them.
        QByteArray file = PackRuns(decoded);
        const QByteArray ks = MakeKeyStream("k");
        for (int i = 0; i < file.size(); ++i)
            file[i] = char(file[i] ^ ks[i % 10000]);
        const auto result = DecodeContainer(file, "k");
        QCOMPARE(result.has_value(), decodes);
        if (result)
            QCOMPARE(*result, content);
    }

    void wrongKeyGivesNothing() {
        const QByteArray content = "Проект, сохранённый под одним ключом";
        const QByteArray file = EncodeContainer(content, "kobatre_mw", 42);
        QCOMPARE(DecodeContainer(file, "kobatre_mw"), std::optional(content));
        QVERIFY(!DecodeContainer(file, "plomindaxo"));
    }

    // Whatever the check value, a file written under one key never passes for
    // a file of another (the check values a clock gives, and the first few).
    void wrongKeyNeverDecodes() {
        const QByteArray content = QByteArray("Проект ") + QByteArray(300, 'a') + "конец";
        int wrong = 0;
        for (const std::int64_t start : {std::int64_t(1), std::int64_t(1797580000000)})
            for (std::int64_t stamp = start; stamp < start + 3000; ++stamp) {
                const QByteArray file = EncodeContainer(content, "другой", stamp);
                for (const char* other : {"kobatre_mw", "plomindaxo", "секрет"})
                    wrong += DecodeContainer(file, other).has_value() ? 1 : 0;
            }
        QCOMPARE(wrong, 0);
    }

    void twoWritesDiffer() {
        QTemporaryDir dir;
        const QString a = dir.filePath("a.morvcl");
        const QString b = dir.filePath("b.morvcl");
        const QByteArray content(5000, 'c');
        WriteContainer(a, content, "kobatre_mw", MakeStamp(QPoint(3, 4)));
        WriteContainer(b, content, "kobatre_mw", MakeStamp(QPoint(3, 4)));
        QFile fa(a), fb(b);
        QVERIFY(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly));
        QVERIFY(fa.readAll() != fb.readAll());
        QCOMPARE(ReadContainer(a, "kobatre_mw"), std::optional(content));
        QCOMPARE(ReadContainer(b, "kobatre_mw"), std::optional(content));
    }

    // Streaming through a file gives the same bytes as coding in memory.
    void fileMatchesMemory() {
        QTemporaryDir dir;
        QByteArray content;
        for (int i = 0; i < 45000; ++i)
            content.append(char((i / 7) % 251));
        const QString f = dir.filePath("p.morvcl");
        WriteContainer(f, content, "key", 1234);
        QFile file(f);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), EncodeContainer(content, "key", 1234));
        QCOMPARE(ReadContainer(f, "key"), std::optional(content));
    }

    // A save over a kept project file that breaks off after some bytes, as on
    // a full disk, leaves the kept file's bytes as they were and no stray
    // file beside it, and says so in one Russian sentence. A save whose bytes
    // all fit goes through.
    void failedSaveKeepsOldFile_data() {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("scratch");
        const qint64 size = EncodeContainer(newProject(), "k", 2).size();
        QVERIFY(size > 2 * Container::BlockSize); // the failure can fall between blocks and within one
        // A project file and a checkpoint (written without waiting for the disk) alike.
        for (const bool scratch : {false, true}) {
            const char* kind = scratch ? "checkpoint: " : "project: ";
            QTest::addRow("%sno byte", kind) << qint64(0) << true << scratch;
            QTest::addRow("%sone byte", kind) << qint64(1) << true << scratch;
            QTest::addRow("%shalf", kind) << size / 2 << true << scratch;
            QTest::addRow("%sall but the last byte", kind) << size - 1 << true << scratch;
            QTest::addRow("%severy byte", kind) << size << false << scratch;
        }
    }
    void failedSaveKeepsOldFile() {
        QFETCH(qint64, room);
        QFETCH(bool, fails);
        QFETCH(bool, scratch);
        const Durability durability = scratch ? Durability::Scratch : Durability::Flushed;
        QTemporaryDir dir;
        const QString f = dir.filePath("keep.morvcl");
        WriteContainer(f, "старый проект", "k", 1, durability);
        const QByteArray kept = bytesOf(f);
        QString message;
        {
            InjectedWriteFailure full(room);
            try {
                WriteContainer(f, newProject(), "k", 2, durability);
            } catch (const ProgramError& e) {
                message = e.message();
            }
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"keep.morvcl"});
        if (fails) {
            QCOMPARE(message, QStringLiteral("Не удалось записать файл «%1».").arg(f));
            QCOMPARE(bytesOf(f), kept);
        } else {
            QCOMPARE(message, QString());
            QCOMPARE(ReadContainer(f, "k"), std::optional(newProject()));
        }
        // The failure lasts only while it is injected.
        WriteContainer(f, "следующий", "k", 3, durability);
        QCOMPARE(ReadContainer(f, "k"), std::optional(QByteArray("следующий")));
    }

    // A place that cannot take the file at all is reported with the same
    // sentence, the system's reason following in parentheses.
    void unwritablePlaceReported_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("scratch");
        for (const bool scratch : {false, true}) {
            const char* kind = scratch ? "checkpoint: " : "project: ";
            QTest::addRow("%smissing folder", kind) << QStringLiteral("no/such/x.morvcl") << scratch;
            QTest::addRow("%sfolder in the file's place", kind) << QStringLiteral("blocked") << scratch;
        }
    }
    void unwritablePlaceReported() {
        QFETCH(QString, place);
        QFETCH(bool, scratch);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("blocked"));
        const QString f = dir.filePath(place);
        QString message;
        try {
            WriteContainer(f, "new", "k", 2, scratch ? Durability::Scratch : Durability::Flushed);
        } catch (const ProgramError& e) {
            message = e.message();
        }
        // Nothing unfinished is left beside the place.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        const QString sentence = QStringLiteral("Не удалось записать файл «%1»").arg(f);
        QVERIFY2(message.startsWith(sentence + QStringLiteral(" (")) &&
                     message.endsWith(QStringLiteral(").")),
                 qPrintable(message));
    }

    // A file that cannot be opened or read is reported in one Russian
    // sentence of the program's own, whatever the locale, the system's reason
    // in parentheses: by the project, text and picture readers alike.
    void unreadableFileReported_data() {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("sentence");
        for (const char* reader : {"project", "text", "picture"}) {
            const QString sentence = QString::fromLatin1(reader) == "picture"
                                         ? QStringLiteral("Не удалось открыть файл рисунка")
                                         : QStringLiteral("Не удалось открыть файл");
            QTest::addRow("%s, missing", reader) << reader << QStringLiteral("no/such.file") << sentence;
            QTest::addRow("%s, a folder", reader) << reader << QStringLiteral("folder") << sentence;
        }
    }
    void unreadableFileReported() {
        QFETCH(QString, reader);
        QFETCH(QString, place);
        QFETCH(QString, sentence);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        const QString f = dir.filePath(place);
        QString message;
        try {
            if (reader == "project")
                ReadContainer(f, "k");
            else if (reader == "text")
                readTextFile(f);
            else
                loadPictureFile(f);
        } catch (const ProgramError& e) {
            message = e.message();
        }
        QVERIFY2(message.startsWith(QStringLiteral("%1 «%2» (").arg(sentence, f)) &&
                     message.endsWith(QStringLiteral(").")),
                 qPrintable(message));
    }

    // A picture file whose format is known but whose bytes are damaged is
    // said to be a damaged picture, not a damaged project.
    void damagedPictureFileReported() {
        QTemporaryDir dir;
        const QString f = dir.filePath("broken.png");
        QFile out(f);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(pictureFile("PNG").left(40));
        out.close();
        QString message;
        try {
            loadPictureFile(f);
        } catch (const ProgramError& e) {
            message = e.message();
        }
        QCOMPARE(message, QStringLiteral("Рисунок в файле «%1» повреждён и не читается.").arg(f));
    }

    // The writer and the reader keep one content limit: a content at the limit
    // is written and read back; one byte more is refused before the kept file
    // is touched, and a file holding it (written under a larger limit) is
    // refused by the reader.
    void oneContentLimitForWriterAndReader() {
        QTemporaryDir dir;
        const QString f = dir.filePath("p.morvcl");
        const QByteArray atLimit = newProject();
        const QByteArray above = atLimit + 'x';
        const QString over = dir.filePath("over.morvcl");
        WriteContainer(over, above, "k", 1);
        QCOMPARE(ReadContainer(over, "k"), std::optional(above)); // the real limit is far above
        QVERIFY(Container::MaxContentSize >= qsizetype(1) << 30);

        ContentLimitOverride limit(atLimit.size());
        QCOMPARE(Container::contentLimit(), atLimit.size());
        WriteContainer(f, atLimit, "k", 2);
        QCOMPARE(ReadContainer(f, "k"), std::optional(atLimit));
        QCOMPARE(DecodeContainer(bytesOf(f), "k"), std::optional(atLimit));

        const QByteArray kept = bytesOf(f);
        QString message;
        try {
            WriteContainer(f, above, "k", 3);
        } catch (const ProgramError& e) {
            message = e.message();
        }
        QCOMPARE(message, contentTooLargeMessage(f));
        QVERIFY(message.startsWith(
            QStringLiteral("Файл «%1» не записан: проект занимает больше 45000 байт").arg(f)));
        QCOMPARE(bytesOf(f), kept);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"over.morvcl", "p.morvcl"}));
        QVERIFY_THROWS_EXCEPTION(ProgramError, EncodeContainer(above, "k", 3));
        for (auto read : {+[](const QString& file) { return ReadContainer(file, "k"); },
                          +[](const QString& file) { return DecodeContainer(bytesOf(file), "k"); }}) {
            try {
                read(over);
                QFAIL("a content above the limit was read");
            } catch (const ProgramError& e) {
                QCOMPARE(e.message(), QStringLiteral("Файл проекта повреждён: содержимое слишком велико."));
            }
        }
    }

    // A short hostile file that would expand without end stops at the limit.
    void expansionLimited() {
        QByteArray code = hx("41 41 FF");
        code += QByteArray(2 * 1024 * 1024, char(0xFF)); // each byte 254 more: far beyond the limit
        RunUnpacker u;
        QByteArray out;
        QVERIFY(
            !u.unpack(reinterpret_cast<const std::uint8_t*>(code.constData()), code.size(), out, 1 << 20));
        QVERIFY(out.size() <= (1 << 20));
    }
};

QTEST_GUILESS_MAIN(TestContainer)
#include "tst_container.moc"
