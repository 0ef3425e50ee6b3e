/*
 * Checks that a project's content is written and read in one fixed layout: title, element name,
 * preview blob, a count with that many node records, then the sheet's fields and its background
 * blob. The helpers at the top assemble such bytes field by field without the writer, so the
 * reader also meets layouts the writer would not produce. Other tests send a tree and a sheet
 * through the writer and compare the bytes, or what the reader rebuilds from them. Damaged input
 * must end in a ProgramError or, where flipped bytes still form a valid content, in a sound tree.
 */
#include "PersistTestSupport.h"
#include "TestSupport.h"
#include "base/Picture.h"
#include "base/ProgramError.h"
#include "persist/Bytes.h"
#include "persist/ComponentStream.h"
#include "persist/Container.h"
#include "persist/ProjectContent.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The length counts UTF-8 bytes, not characters: the six letters of "Проект" give a length of 12.
QByteArray text(const QString& s) {
    const QByteArray u = s.toUtf8();
    return le32(u.size()) + u;
}
// Unlike a text, a blob has a 64-bit length, so a reader must step over 8 bytes to reach the
// stream.
QByteArray blob(const QByteArray& stream) {
    return le64(stream.size()) + stream;
}
// The smallest picture holder: a TImage with its four bounds at zero and no picture. The last two
// zero bytes close the property list and the list of children.
QByteArray holder(const char* name) {
    return blob("TPF0" + ss("TImage") + ss(name) +
                hx("04 'Left' 02 00 06 'Height' 02 00 03 'Top' 02 00 05 'Width' 02 00 00 00"));
}
// Left, Height, Top and Width are 1, 2, 3 and 4, so two swapped fields cannot go unnoticed.
QByteArray objectStream(const char* cls, const QByteArray& name = "B") {
    return "TPF0" + ss(cls) + ss(name) +
           hx("04 'Left' 02 01 06 'Height' 02 02 03 'Top' 02 03 05 'Width' 02 04 00 00");
}
QByteArray bevelStream() {
    return objectStream("TBevel");
}
// One node: level, kind, state number (7 here) and name. An object's stream follows only for a
// visual kind; a group such as 169 ends after its name. The class has to suit the kind, as the
// reader refuses a mismatch: 61 gives a TShape and 91 a TBevel.
QByteArray record(int level, int kind, const QString& name) {
    QByteArray r = le32(level) + le32(kind) + le32(7) + text(name);
    if (isVisualKind(kind))
        r += blob(objectStream(kind == Kind::Text    ? "TLabel"
                               : kind == Kind::Image ? "TImage"
                               : kind < 90           ? "TShape"
                                                     : "TBevel"));
    return r;
}
// The count is passed in and not derived from any records, which lets the damage tests announce
// more or fewer nodes than follow.
QByteArray head(int count) {
    return text("T") + text("E") + holder("Image7") + le32(count);
}
// Right edge, bottom edge, detail scale, colour, the flag for a visible background and the
// background's holder. Only the scale varies; a test of other edges must build these fields
// itself.
QByteArray tail(int scale = 1) {
    return le32(682) + le32(434) + le32(scale) + le32(0xFFFFFF) + hx("00") + holder("Image1");
}
// A content of records given as (level, kind, name) in a compact form.
QByteArray content(const QList<std::tuple<int, int, QString>>& records) {
    QByteArray c = head(int(records.size()));
    for (const auto& [level, kind, name] : records)
        c += record(level, kind, name);
    return c + tail();
}

// A project with every kind of object, non-default values everywhere, nested groups and a calendar.
void buildRichProject(TObjectTree& tree, TSheet& sheet) {
    buildTree(tree, {"Мой проект:0", "  Текст_1:2", "  Группа_2:169", "    Картинка_3:3", "    Группа_4:169",
                     "      Эллипс_5:61", "      Рамка_6:93", "  Календарь_7:180", "    Январь:169",
                     "      1:2", "  Треугольник_8:68", "  Линия_9:98"});
    // The stamp differs from node to node, so values that end up on the wrong node show. The first
    // object gets state 1001, then the stamp is 1002: its bounds are (1002, -1002, 1302, 20) and,
    // the stamp being even, it is visible.
    int stamp = 1000;
    tree.forEach([&](TObjectNode* n) {
        // Set before the early return, because groups and the project node store a state number
        // too.
        n->stateNumber = stamp++;
        if (!n->object)
            return;
        TPageObject& o = *n->object;
        o.setBounds(QRect(stamp, -stamp, 300 + stamp, 20));
        o.visible = stamp % 2 == 0;
        switch (o.objectClass) {
        case ObjectClass::Label:
            o.label.caption = n->text + QStringLiteral(" — подпись");
            o.label.parentFont = false;
            o.label.font.height = -15;
            o.label.font.style = fsUnderline;
            o.label.font.charSet = 204;
            o.label.alignment = TAlignment::taRightJustify;
            break;
        case ObjectClass::Image:
            o.image.picture =
                decodePicture(QStringLiteral("TPortableNetworkGraphic"), pictureFile("PNG", Qt::blue));
            o.image.stretch = true;
            o.image.borderSpacing.right = 9;
            break;
        case ObjectClass::Shape:
            o.shape.brushColor = 0x00C6FFFF;
            o.shape.penWidth = 3;
            o.shape.shape = TShapeType::stTriangle;
            break;
        case ObjectClass::Bevel:
            o.bevel.shape = TBevelShape::bsFrame;
            o.bevel.style = TBevelStyle::bsRaised;
            break;
        }
    });
    tree.nodeAt(10)->stateNumber = 12; // a calendar label's role
    sheet.rightEdge = 970;
    sheet.bottomEdge = 1361;
    sheet.detailScale = 2;
    sheet.color = 0x00FFEEDD;
    sheet.backgroundVisible = true;
    sheet.background =
        decodePicture(QStringLiteral("TJpegImage"), pictureFile("JPEG", Qt::green, QSize(16, 16)));
}

// Flattens the tree into lines of name, kind and state, in the order forEach visits the nodes, so
// that one list comparison covers them all and a failure names the node.
QStringList kindsAndStates(const TObjectTree& tree) {
    QStringList out;
    tree.forEach([&](TObjectNode* n) {
        out << QStringLiteral("%1/%2/%3").arg(n->text).arg(n->kind).arg(n->stateNumber);
    });
    return out;
}
} // namespace

class TestProjectContent : public QObject {
    Q_OBJECT
private slots:
    void contentStart() {
        TObjectTree tree;
        tree.setRoot(QStringLiteral("Проект"), Kind::Project);
        TSheet sheet;
        const QByteArray c =
            WriteProjectContent(QStringLiteral("Morvantile_CL"), *tree.root(), 0, TPicture(), sheet);
        // 0D is the 13 bytes of the title, 0C the 12 bytes that "Проект" takes in UTF-8.
        const QByteArray start =
            hx("0D 00 00 00 'Morvantile_CL' 0C 00 00 00") + QStringLiteral("Проект").toUtf8();
        QVERIFY(c.startsWith(start));
        // Then the preview blob: its length, and a TImage stream named Image7.
        const qint64 len = ByteReaderLength(c.mid(start.size(), 8));
        QVERIFY(c.mid(start.size() + 8).startsWith("TPF0" + ss("TImage") + ss("Image7")));
        // Then one record for the root and the sheet's fields.
        const QByteArray after = c.mid(start.size() + 8 + len);
        // 4 bytes of node count, 16 for level, kind, state and name length, and 12 for the name
        // itself make 32. The root has no object blob, so the sheet's fields start right there:
        // four numbers and one flag byte, 17 in all.
        QCOMPARE(after.left(4 + 16 + 12),
                 le32(1) + le32(0) + le32(0) + le32(0) + text(QStringLiteral("Проект")));
        QCOMPARE(after.mid(32, 17), le32(682) + le32(434) + le32(1) + le32(0xFFFFFF) + hx("00"));
    }

    // A whole small content byte for byte, the object's fresh name aside.
    void wholeContentBytes() {
        TObjectTree tree;
        buildTree(tree, {"P:0", "  L:95"});
        tree.root()->stateNumber = 3;
        tree.nodeAt(1)->stateNumber = -2;
        tree.nodeAt(1)->object->setBounds(QRect(1, 3, 4, 2));
        TSheet sheet;
        sheet.rightEdge = 200;
        QByteArray c = WriteProjectContent(QStringLiteral("T"), *tree.root(), 0, TPicture(), sheet);
        // Each write gives the object a new name, "ID" and 32 hexadecimal digits. It is fished out
        // of the output and put into the expected bytes, as it cannot be known beforehand.
        const QRegularExpression fresh(QStringLiteral("ID[0-9A-F]{32}"));
        // Latin-1 maps each byte to one character, so the search works over binary data without
        // losing or merging bytes.
        const auto m = fresh.match(QString::fromLatin1(c));
        QVERIFY(m.hasMatch());
        // With an empty preview picture the holder still has its fixed size, 46 hexadecimal or 70
        // pixels each way, and no picture property.
        const QByteArray preview =
            "TPF0" + ss("TImage") + ss("Image7") +
            hx("04 'Left' 02 00 06 'Height' 02 46 03 'Top' 02 00 05 'Width' 02 46 05 'Align' 07 "
               "07 'alRight' 08 'AutoSize' 09 12 'BorderSpacing.Left' 02 03 14 "
               "'BorderSpacing.Bottom' 02 02 0C 'Proportional' 09 07 'Stretch' 09 0B "
               "'Transparent' 09 00 00");
        // The background's size follows from the sheet's edges less 25: 200 - 25 = 175 is AF 00
        // and 434 - 25 = 409 is 99 01. Both need the two-byte form marked 03, as a signed byte
        // ends at 127. Visible is written as false because the sheet's background flag is off.
        const QByteArray background =
            "TPF0" + ss("TImage") + ss("Image1") +
            hx("04 'Left' 02 00 06 'Height' 03 99 01 03 'Top' 02 00 05 'Width' 03 AF 00 05 "
               "'Align' 07 08 'alClient' 07 'Stretch' 09 0B 'Transparent' 09 07 'Visible' 08 00 00");
        // The bounds (1, 3, 4, 2) given to the node are those of objectStream, so only the name
        // has to be filled in. The state -2 shows that the field is signed.
        const QByteArray expected = text("T") + text("P") + blob(preview) + le32(2) + le32(0) + le32(0) +
                                    le32(3) + text("P") + le32(1) + le32(95) + le32(-2) + text("L") +
                                    blob(objectStream("TBevel", m.captured().toLatin1())) + le32(200) +
                                    le32(434) + le32(1) + le32(0xFFFFFF) + hx("00") + blob(background);
        QCOMPARE(c, expected);
    }

    void levels_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("outline");
        QTest::newRow("0 1 2 2 1")
            << content({{0, 0, "root"}, {1, 169, "A"}, {2, 2, "B"}, {2, 61, "C"}, {1, 3, "D"}})
            << QStringList{"root", "  A", "    B", "    C", "  D"};
        QTest::newRow("single node") << content({{0, 0, "root"}}) << QStringList{"root"};
        // The first record's level is the base for the rest: G at 3 becomes the root and H at 4
        // its child.
        QTest::newRow("subtree from level 3")
            << content({{3, 169, "G"}, {4, 169, "H"}, {5, 2, "x"}, {4, 91, "y"}})
            << QStringList{"G", "  H", "    x", "  y"};
        // A level may rise by one at a time but fall by any number: d at level 1 after c at level
        // 3 becomes a child of r, next to a.
        QTest::newRow("falls back two levels")
            << content({{0, 0, "r"}, {1, 169, "a"}, {2, 169, "b"}, {3, 2, "c"}, {1, 64, "d"}})
            << QStringList{"r", "  a", "    b", "      c", "  d"};
    }
    void levels() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, outline);
        const ProjectContent c = ReadProjectContent(bytes);
        QCOMPARE(outlineOf(*c.nodes.tree), outline);
        // A right outline is not enough; the links between the nodes must agree as well.
        QVERIFY(linksConsistent(*c.nodes.tree));
    }

    // A subtree deep in a tree is written with its absolute levels and read back in the same shape.
    void subtreeKeepsAbsoluteLevels() {
        TObjectTree tree;
        buildTree(tree, {"P:0", "  A:169", "    B:169", "      C:169", "        x:2", "        D:169",
                         "          y:3"});
        TObjectNode* c = tree.nodeAt(3);
        QByteArray out;
        // The last argument is the level of the node itself: P is 0, A 1, B 2 and C 3.
        WriteSubtree(out, *c, 3);
        // Four nodes, C, x, D and y, the first of them at level 3.
        QCOMPARE(out.left(8), le32(4) + le32(3));
        ByteReader in(out);
        const Subtree s = ReadSubtree(in);
        QCOMPARE(s.firstLevel, 3);
        // Only x and y carry an object; the groups C and D do not count.
        QCOMPARE(s.objectCount, 2);
        QCOMPARE(outlineOf(*s.tree), (QStringList{"C", "  x", "  D", "    y"}));
        // A subtree can be followed by other data, so the reader must stop exactly at its end.
        QVERIFY(in.atEnd());
    }

    void roundTrip() {
        TObjectTree tree;
        TSheet sheet;
        buildRichProject(tree, sheet);
        const TPicture preview = MakePreview(tree, sheet, QRect(0, 0, sheet.width(), sheet.height()));
        const QByteArray bytes =
            WriteProjectContent(QStringLiteral("Заголовок"), *tree.root(), 0, preview, sheet);
        const ProjectContent c = ReadProjectContent(bytes);
        QCOMPARE(c.title, QStringLiteral("Заголовок"));
        QCOMPARE(c.elementName, QStringLiteral("Мой проект"));
        QCOMPARE(c.preview.data, preview.data);
        QCOMPARE(c.preview.formatClass, QStringLiteral("TBitmap"));
        QCOMPARE(kindsAndStates(*c.nodes.tree), kindsAndStates(tree));
        // Twelve nodes are written, but the project, the three groups and the calendar carry no
        // object.
        QCOMPARE(c.nodes.objectCount, 7);
        QStringList names;
        for (int i = 0; i < tree.count(); ++i) {
            const TObjectNode* a = tree.nodeAt(i);
            const TObjectNode* b = c.nodes.tree->nodeAt(i);
            QCOMPARE(bool(a->object), bool(b->object));
            if (!a->object)
                continue;
            // The comparison cannot include the names: reading back has to give each object a
            // different one, as checked next.
            QVERIFY2(sameObject(*a->object, *b->object), qPrintable(a->text));
            QVERIFY(b->object->name.startsWith(QLatin1String("ID")) && b->object->name.size() == 34);
            QVERIFY(b->object->name != a->object->name);
            names << b->object->name;
        }
        // Seven names must remain without duplicates, so no two objects share a fresh name.
        names.removeDuplicates();
        QCOMPARE(names.size(), 7);
        QCOMPARE(c.sheet.rightEdge, 970);
        QCOMPARE(c.sheet.bottomEdge, 1361);
        QCOMPARE(c.sheet.detailScale, 2);
        QCOMPARE(c.sheet.color, 0x00FFEEDD);
        QVERIFY(c.sheet.backgroundVisible);
        QCOMPARE(c.sheet.background.data, sheet.background.data);
        QCOMPARE(c.sheet.background.formatClass, QStringLiteral("TJpegImage"));
        // Writing does not rename the objects themselves.
        QCOMPARE(tree.nodeAt(1)->object->name, QStringLiteral("Текст_1"));
    }

    void projectFileRoundTrip() {
        TObjectTree tree;
        TSheet sheet;
        buildRichProject(tree, sheet);
        QTemporaryDir dir;
        const QString f = dir.filePath("p.morvcl");
        WriteProjectFile(f, QStringLiteral("Т"), tree, sheet, "kobatre_mw");
        // The container gives an empty optional for a wrong key, so value() would throw here, and
        // the last line of the test expects just that empty result.
        const ProjectContent c = ReadProjectContent(ReadContainer(f, "kobatre_mw").value());
        QCOMPARE(kindsAndStates(*c.nodes.tree), kindsAndStates(tree));
        QVERIFY(!ReadContainer(f, "plomindaxo"));
    }

    // Damage of every kind ends in an error, never a crash or a huge allocation.
    void rejected_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The intact content that several rows damage. Its title and element name take 5 bytes
        // each: mid(4) drops the title's length, and mid(10) starts at the preview blob.
        const QByteArray good = content({{0, 0, "r"}, {1, 2, "t"}});
        QTest::newRow("ok minus one byte") << good.left(good.size() - 1);
        QTest::newRow("trailing byte") << good + hx("00");
        QTest::newRow("huge title") << le32(0x7FFFFFFF) + good.mid(4);
        QTest::newRow("negative title") << le32(-5) + good.mid(4);
        QTest::newRow("huge blob") << text("T") + text("E") + le64(qint64(1) << 60) + good.mid(10);
        QTest::newRow("negative blob") << text("T") + text("E") + le64(-1) + good.mid(10);
        QTest::newRow("zero nodes") << head(0) + tail();
        QTest::newRow("negative count") << head(-3) + record(0, 0, "r") + tail();
        // The count alone must not decide how much memory is reserved, since only one record
        // follows.
        QTest::newRow("count beyond the data") << head(0x7FFFFFFF) + record(0, 0, "r") + tail();
        // The third record would be read from the sheet's fields, where the right edge 682 stands
        // in the place of the level.
        QTest::newRow("count one too many") << head(3) + record(0, 0, "r") + record(1, 2, "t") + tail();
        QTest::newRow("level climbs by two") << content({{0, 0, "r"}, {2, 169, "g"}});
        QTest::newRow("first record too deep") << content({{1000000, 169, "g"}});
        QTest::newRow("negative first level") << content({{-1, 169, "g"}});
        // The base level is 2, so a later node at level 1 would need a parent outside the tree.
        QTest::newRow("level back above the first") << content({{2, 169, "g"}, {3, 169, "h"}, {1, 169, "x"}});
        // A second node at the base level would make a second root.
        QTest::newRow("sibling of the first") << content({{0, 0, "r"}, {0, 169, "x"}});
        QTest::newRow("kind without class") << content({{0, 0, "r"}, {1, 5, "k"}});
        QTest::newRow("kind 168") << content({{0, 0, "r"}, {1, 168, "k"}});
        QTest::newRow("kind 175") << content({{0, 0, "r"}, {1, 175, "k"}});
        QTest::newRow("negative kind") << content({{0, 0, "r"}, {1, -1, "k"}});
        QTest::newRow("project inside") << content({{0, 0, "r"}, {1, 0, "k"}});
        // Put together by hand, because record() would pick the fitting TLabel for kind 2.
        QTest::newRow("object of the wrong class") << head(2) + record(0, 0, "r") + le32(1) + le32(2) +
                                                          le32(0) + text("t") + blob(bevelStream()) + tail();
        // The blob's length includes the extra "x", so the component stream ends one byte before
        // its blob does.
        QTest::newRow("blob longer than its stream") << head(2) + record(0, 0, "r") + le32(1) + le32(91) +
                                                            le32(0) + text("t") + blob(bevelStream() + "x") +
                                                            tail();
        // The scale runs from 1 to 4; this row and the next stand just outside it.
        QTest::newRow("scale 0") << head(1) + record(0, 0, "r") + tail(0);
        QTest::newRow("scale 5") << head(1) + record(0, 0, "r") + tail(5);
        QTest::newRow("no sheet") << head(1) + record(0, 0, "r");
        QTest::newRow("empty") << QByteArray();
    }
    void rejected() {
        QFETCH(QByteArray, bytes);
        // Passes only for a ProgramError; another exception, or none, fails the row.
        QVERIFY_THROWS_EXCEPTION(ProgramError, ReadProjectContent(bytes));
    }

    // A valid deep chain is fine up to the limit.
    void deepChainWithinLimit() {
        // Levels 0 to MaxNodeLevel make MaxNodeLevel + 1 nodes, all accepted. One record more, a
        // level deeper, must be refused.
        QList<std::tuple<int, int, QString>> recs{{0, 0, "r"}};
        for (int i = 1; i <= MaxNodeLevel; ++i)
            recs.append({i, 169, QStringLiteral("g")});
        const ProjectContent c = ReadProjectContent(content(recs));
        QCOMPARE(c.nodes.tree->count(), MaxNodeLevel + 1);
        recs.append({MaxNodeLevel + 1, 169, QStringLiteral("g")});
        QVERIFY_THROWS_EXCEPTION(ProgramError, ReadProjectContent(content(recs)));
    }

    void everyTruncation() {
        TObjectTree tree;
        buildTree(tree, {"P:0", "  A:2", "  G:169", "    B:64", "    C:93"});
        TSheet sheet;
        const QByteArray c = WriteProjectContent(QStringLiteral("T"), *tree.root(), 0, TPicture(), sheet);
        // Read whole first: if this threw, the failures below would prove nothing about the cuts.
        ReadProjectContent(c);
        // The cuts run from nothing at all to one byte short of the whole.
        for (qsizetype n = 0; n < c.size(); ++n)
            QVERIFY_THROWS_EXCEPTION(ProgramError, ReadProjectContent(QByteArrayView(c).first(n)));
    }

    // Flipped bytes: an error or a sound tree, and never a crash (the sanitizers watch).
    void randomFlips() {
        TObjectTree tree;
        TSheet sheet;
        buildRichProject(tree, sheet);
        const QByteArray c = WriteProjectContent(QStringLiteral("T"), *tree.root(), 0, TPicture(), sheet);
        // Messages are silenced for the loop, as thousands of damaged inputs could flood the
        // test's output.
        QtMessageHandler old =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        // A fixed seed gives the same 3000 inputs on each run, so a failure can be repeated.
        QRandomGenerator rng(2026);
        int accepted = 0;
        for (int i = 0; i < 3000; ++i) {
            QByteArray d = c;
            // One to three bytes are overwritten. A random value can equal the old one, or land in
            // a name or a colour, so some inputs are still valid and must be accepted.
            const int flips = 1 + int(rng.bounded(3));
            for (int f = 0; f < flips; ++f)
                d[int(rng.bounded(int(d.size())))] = char(rng.bounded(256));
            try {
                const ProjectContent p = ReadProjectContent(d);
                QVERIFY(linksConsistent(*p.nodes.tree));
                ++accepted;
            } catch (const ProgramError& e) {
                // Other exception types are not caught and fail the test, and the message must
                // tell the user that the project file is damaged.
                QVERIFY(e.message().startsWith(QStringLiteral("Файл проекта повреждён")));
            }
        }
        qInstallMessageHandler(old);
        // At least one input has to be refused, or the reader would not be checking anything.
        QVERIFY(accepted < 3000);
    }

    // A project file packed and scrambled by a separate encoder (fuzz/make_corpus.py).
    void independentlyWrittenFile() {
        const auto bytes = ReadContainer(QStringLiteral(TEST_DATA_DIR "/groups.morvcl"), "kobatre_mw");
        QVERIFY(bytes);
        const ProjectContent c = ReadProjectContent(*bytes);
        QCOMPARE(outlineOf(*c.nodes.tree), (QStringList{"Проект", "  Группа_1", "    Текст_2", "    Группа_3",
                                                        "      Линия_4", "  Календарь_5", "    1"}));
        QCOMPARE(c.nodes.tree->nodeAt(6)->stateNumber, 12);
        QCOMPARE(c.nodes.tree->nodeAt(2)->object->label.font.style, int(fsBold));
        QCOMPARE(c.sheet.detailScale, 2);
        QVERIFY(!ReadContainer(QStringLiteral(TEST_DATA_DIR "/groups.morvcl"), "plomindaxo"));
    }

    // The fuzzing seeds kept in the repository, written field by field by a
    // separate script (fuzz/make_corpus.py), read as the designs they hold.
    void corpusSeedsRead() {
        // What a seed must read as. The background size is given even without a picture, because a
        // default QSize is -1 by -1 and not 0 by 0.
        struct Seed {
            QStringList outline;
            int objects;
            int scale;
            bool backgroundVisible;
            QSize background;
        };
        const QHash<QString, Seed> seeds{
            {"empty_project", {{"Проект"}, 0, 1, false, QSize(0, 0)}},
            {"objects", {{"Проект", "  Текст_1", "  Эллипс_2", "  Линия_3"}, 3, 1, false, QSize(0, 0)}},
            {"groups",
             {{"Проект", "  Группа_1", "    Текст_2", "    Группа_3", "      Линия_4", "  Календарь_5",
               "    1"},
              3,
              2,
              false,
              QSize(0, 0)}},
            {"picture", {{"Проект", "  Изображение_1"}, 1, 1, true, QSize(3, 3)}}};
        QDirIterator it(QStringLiteral(TEST_DATA_DIR "/../../fuzz/corpus/fuzz_projectcontent"), QDir::Files);
        QStringList read;
        while (it.hasNext()) {
            QFile f(it.next());
            const QString name = QFileInfo(f).fileName();
            // A seed added to the folder without an entry above fails here, so none goes
            // unchecked.
            QVERIFY2(seeds.contains(name), qPrintable(name + " has no expected design here"));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const ProjectContent c = ReadProjectContent(f.readAll());
            const Seed& e = seeds[name];
            QCOMPARE(outlineOf(*c.nodes.tree), e.outline);
            QCOMPARE(c.nodes.objectCount, e.objects);
            QCOMPARE(c.title, QStringLiteral("Morvantile_CL"));
            QCOMPARE(c.sheet.rightEdge, 682);
            QCOMPARE(c.sheet.bottomEdge, 434);
            QCOMPARE(c.sheet.detailScale, e.scale);
            QCOMPARE(c.sheet.backgroundVisible, e.backgroundVisible);
            QCOMPARE(c.sheet.background.image.size(), e.background);
            // A failed comparison in the lambda leaves only the lambda, but the test is still
            // marked as failed.
            c.nodes.tree->forEach([&](TObjectNode* n) {
                if (n->object && n->object->objectClass == ObjectClass::Label)
                    QCOMPARE(n->object->label.caption, QStringLiteral("Текст_1"));
            });
            read << name;
        }
        // Neither the folder listing nor the hash keys have a set order, so both are sorted. The
        // comparison then finds entries whose file is gone.
        read.sort();
        QStringList expected = seeds.keys();
        expected.sort();
        QCOMPARE(read, expected);
    }

    // Whatever size the program can give a sheet, from nothing to 1000 cm at
    // the finest detail, is written and read back as it was.
    void everySheetSizeReadsBack_data() {
        QTest::addColumn<int>("rightEdge");
        QTest::addColumn<int>("bottomEdge");
        QTest::addColumn<int>("scale");
        // Edges are positions, not sizes: an edge at Origin means a size of zero.
        QTest::newRow("0 × 0 cm") << TSheet::Origin << TSheet::Origin << 1;
        QTest::newRow("1 pixel") << TSheet::Origin + 1 << TSheet::Origin + 1 << 2;
        QTest::newRow("1000 × 1000 cm at 4x1") << TSheet::MaxEdge << TSheet::MaxEdge << 3;
        QTest::newRow("1000 cm wide, 0 high") << TSheet::MaxEdge << TSheet::Origin << 3;
        // At this scale a centimetre is 11 pixels, so 1000 cm are 11000; at scale 3 it is 180,
        // which gives the 180000 within MaxEdge.
        QTest::newRow("1000 × 1000 cm at 1x4") << TSheet::Origin + 11000 << TSheet::Origin + 11000 << 4;
    }
    void everySheetSizeReadsBack() {
        QFETCH(int, rightEdge);
        QFETCH(int, bottomEdge);
        QFETCH(int, scale);
        // Pins the limit to a number, since the rows use the constant and would follow if it
        // changed.
        QCOMPARE(TSheet::MaxEdge, 25 + 180000);
        TObjectTree tree;
        buildTree(tree, {"P:0", "  A:2"});
        TSheet sheet;
        sheet.rightEdge = rightEdge;
        sheet.bottomEdge = bottomEdge;
        sheet.detailScale = scale;
        QTemporaryDir dir;
        const QString f = dir.filePath("s.morvcl");
        WriteProjectFile(f, QStringLiteral("T"), tree, sheet, "k");
        const ProjectContent c = ReadProjectContent(ReadContainer(f, "k").value());
        QCOMPARE(c.sheet.rightEdge, rightEdge);
        QCOMPARE(c.sheet.bottomEdge, bottomEdge);
        QCOMPARE(c.sheet.detailScale, scale);
        QCOMPARE(outlineOf(*c.nodes.tree), (QStringList{"P", "  A"}));
    }

    // An edge no size field can give is brought to the nearest size the
    // canvas can show; the design itself is read, never refused for it.
    void impossibleSheetEdgesAreClamped_data() {
        QTest::addColumn<int>("rightEdge");
        QTest::addColumn<int>("bottomEdge");
        QTest::addColumn<int>("readRight");
        QTest::addColumn<int>("readBottom");
        // Each edge is clamped on its own: 10 moves up to Origin while the valid 434 stays.
        QTest::newRow("left of the origin") << 10 << 434 << TSheet::Origin << 434;
        QTest::newRow("negative") << -2000000000 << -1 << TSheet::Origin << TSheet::Origin;
        QTest::newRow("one past 1000 cm") << TSheet::MaxEdge + 1 << 434 << TSheet::MaxEdge << 434;
        QTest::newRow("largest integer") << 682 << 2147483647 << 682 << TSheet::MaxEdge;
    }
    void impossibleSheetEdgesAreClamped() {
        QFETCH(int, rightEdge);
        QFETCH(int, bottomEdge);
        QFETCH(int, readRight);
        QFETCH(int, readBottom);
        // The sheet's fields are written out here because tail() has fixed edges.
        const QByteArray c = head(2) + record(0, 0, "r") + record(1, 2, "t") + le32(rightEdge) +
                             le32(bottomEdge) + le32(1) + le32(0xFFFFFF) + hx("00") + holder("Image1");
        const ProjectContent p = ReadProjectContent(c);
        QCOMPARE(p.sheet.rightEdge, readRight);
        QCOMPARE(p.sheet.bottomEdge, readBottom);
        QCOMPARE(outlineOf(*p.nodes.tree), (QStringList{"r", "  t"}));
    }

private:
    // Reads the 8 bytes of a blob's length as a signed number, so the test can skip the preview
    // whatever its size.
    static qint64 ByteReaderLength(const QByteArray& b) {
        ByteReader r(b);
        return r.i64();
    }
};

// Runs with a QCoreApplication, so these tests need no window system.
QTEST_GUILESS_MAIN(TestProjectContent)
#include "tst_projectcontent.moc"
