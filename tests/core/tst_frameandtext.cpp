// Frame geometry, composites under a frame, and the text object's own rules.
#include "TestSupport.h"
#include "base/ProgramError.h"
#include "page/FrameGeometry.h"
#include "page/ObjectPainter.h"
#include "page/PictureFile.h"
#include "page/SubtreeOperations.h"
#include "page/TextFile.h"
#include "page/TextObject.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

// Checks the frame's arithmetic on plain rectangles, then the functions that carry a frame over to
// object subtrees and labels, and last how pictures are placed and text files are read and
// written. The geometry cases need no tree, while the subtree cases build a small one, find its
// nodes by name and read their bounds back. A slot ending in _data fills a table, and Qt Test runs
// the slot of the same base name once per row. The cases share only a constant 600 × 400 canvas,
// so none depends on another having run first.
Q_DECLARE_METATYPE(Frame::Handle)

class TestFrameAndText : public QObject {
    Q_OBJECT
    const QSize canvas{600, 400};

private slots:
    // The frame lies 2 pixels outside the object on each side, so both sizes grow by 4: 70 becomes
    // 74. Left and top handles sit 6 pixels before the frame (98 - 6 = 92), while right and bottom
    // ones use QRect's inclusive edge, 98 + 74 - 1 = 171. The last check shows that inside()
    // undoes around().
    void frameAroundAnObject() {
        const QRect f = Frame::around(QRect(100, 50, 70, 70));
        QCOMPARE(f, QRect(98, 48, 74, 74));
        QCOMPARE(Frame::handlePosition(Frame::TopLeft, f), QPoint(92, 42));
        QCOMPARE(Frame::handlePosition(Frame::TopRight, f), QPoint(171, 42));
        QCOMPARE(Frame::handlePosition(Frame::BottomRight, f), QPoint(171, 121));
        QCOMPARE(Frame::handlePosition(Frame::BottomLeft, f), QPoint(92, 121));
        QCOMPARE(Frame::inside(f), QRect(100, 50, 70, 70));
    }

    // At least 5 pixels of the frame must stay on the canvas, so that it can still be seen. At the
    // far left x becomes 5 - 74 = -69, which leaves columns 0 to 4 covered; at the far right x
    // stops at 600 - 5 = 595.
    void moveClamps_data() {
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("free move") << QPoint(10, -5) << QRect(110, 95, 74, 74);
        QTest::newRow("far left: 5 pixels stay") << QPoint(-1000, 0) << QRect(5 - 74, 100, 74, 74);
        QTest::newRow("far up") << QPoint(0, -1000) << QRect(100, 5 - 74, 74, 74);
        QTest::newRow("far right") << QPoint(1000, 0) << QRect(600 - 5, 100, 74, 74);
        QTest::newRow("far down") << QPoint(0, 1000) << QRect(100, 400 - 5, 74, 74);
    }
    void moveClamps() {
        QFETCH(QPoint, delta);
        QFETCH(QRect, expected);
        QCOMPARE(Frame::moved(QRect(100, 100, 74, 74), delta, canvas), expected);
    }

    // A dragged corner leaves the opposite one in place: moving the top left by (-10, -5) turns 50
    // × 40 into 60 × 45. Refusal is all or nothing, so those rows expect the unchanged start
    // rectangle and not a clamped one.
    void handles_data() {
        // QTest can hold this enum in a column only because of the Q_DECLARE_METATYPE above.
        QTest::addColumn<Frame::Handle>("handle");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QRect>("expected");
        const QRect start(100, 100, 50, 40);
        QTest::newRow("top-left grows") << Frame::TopLeft << QPoint(-10, -5) << true << QRect(90, 95, 60, 45);
        // Dragging past the opposite side isn't normalised: 50 - 80 gives a width of -30, and the
        // code that uses the frame has to cope with negative sizes.
        QTest::newRow("top-left past the width: negative")
            << Frame::TopLeft << QPoint(80, 0) << true << QRect(180, 100, -30, 40);
        // The top edge would land at 100 + 300 = 400, the canvas's own height, so no part of that
        // edge would stay in view.
        QTest::newRow("top-left: 5-pixel rule refuses") << Frame::TopLeft << QPoint(0, 300) << false << start;
        QTest::newRow("top-right") << Frame::TopRight << QPoint(10, -10) << true << QRect(100, 90, 60, 50);
        // One pixel decides here: 100 - 101 puts the top edge at -1.
        QTest::newRow("top-right above the canvas refused")
            << Frame::TopRight << QPoint(0, -101) << false << start;
        QTest::newRow("bottom-right never refused")
            << Frame::BottomRight << QPoint(5000, 5000) << true << QRect(100, 100, 5050, 5040);
        QTest::newRow("bottom-left") << Frame::BottomLeft << QPoint(-20, 10) << true
                                     << QRect(80, 100, 70, 50);
        // The left edge would land at 100 + 500 = 600, just past the last canvas column.
        QTest::newRow("bottom-left past the right edge refused")
            << Frame::BottomLeft << QPoint(500, 0) << false << start;
    }
    void handles() {
        QFETCH(Frame::Handle, handle);
        QFETCH(QPoint, delta);
        QFETCH(bool, applied);
        QFETCH(QRect, expected);
        QRect f(100, 100, 50, 40);
        // resize() changes the rectangle in place and returns whether it did, so both the result
        // and the rectangle are compared.
        QCOMPARE(Frame::resize(f, handle, delta, canvas), applied);
        QCOMPARE(f, expected);
    }

    void subtreeBoundsAndMoves() {
        TObjectTree tree;
        // Two spaces of indent make one level. The object b lies two levels below G, which proves
        // that bounds and moves reach past direct children.
        buildTree(tree, {"P:0", "  G:169", "    a:2", "    H:169", "      b:64", "  E:169", "    F:169"});
        findNode(tree, "a")->object->setBounds(QRect(10, 10, 50, 20));
        findNode(tree, "b")->object->setBounds(QRect(100, 40, 30, 30));
        TObjectNode* g = findNode(tree, "G");
        // The box holds left, top, right and bottom, with the last two exclusive: 100 + 30 = 130
        // and 40 + 30 = 70. Its rect() is therefore 120 × 60, and the frame around that 124 × 64.
        QCOMPARE(SubtreeBounds(g, canvas), (SubtreeBox{10, 10, 130, 70}));
        QCOMPARE(Frame::around(SubtreeBounds(g, canvas).rect()), QRect(8, 8, 124, 64));
        // No children: the whole canvas; only empty groups below: inverted.
        QCOMPARE(SubtreeBounds(findNode(tree, "F"), canvas), (SubtreeBox{0, 0, 600, 400}));
        // The inverted box is what a minimum and maximum search starts from when nothing narrows
        // it, so a caller must expect left > right here.
        QCOMPARE(SubtreeBounds(findNode(tree, "E"), canvas), (SubtreeBox{600, 400, 0, 0}));
        MoveSubtree(g, 20, 5);
        QCOMPARE(findNode(tree, "a")->object->bounds(), QRect(30, 15, 50, 20));
        QCOMPARE(findNode(tree, "b")->object->bounds(), QRect(120, 45, 30, 30));
    }

    // Only positions follow the frame. In a pure move the 2-pixel margin is kept, so a frame at x
    // = 18 puts the leftmost object at 20; after scaling, that object lies on the frame's edge
    // itself, at 8.
    void fitSubtreeToFrame_data() {
        QTest::addColumn<QRect>("atPress");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("a");
        QTest::addColumn<QPoint>("b");
        const QRect box(8, 8, 124, 64);
        QTest::newRow("pure move keeps the step-3 positions")
            << box << QRect(18, 8, 124, 64) << QPoint(20, 10) << QPoint(110, 40);
        // Twice as wide: x doubled relative to the canvas origin, then shifted to the frame's left edge.
        QTest::newRow("twice as wide") << box << QRect(8, 8, 248, 64) << QPoint(8, 8) << QPoint(8 + 180, 38);
        // With a width of 0 at the press there is no ratio to scale by, so the objects stay where
        // they were.
        QTest::newRow("pressed with no width: no division by zero")
            << QRect(8, 8, 0, 64) << QRect(8, 8, 30, 64) << QPoint(10, 10) << QPoint(100, 40);
    }
    void fitSubtreeToFrame() {
        QFETCH(QRect, atPress);
        QFETCH(QRect, frame);
        QFETCH(QPoint, a);
        QFETCH(QPoint, b);
        TObjectTree tree;
        buildTree(tree, {"P:0", "  G:169", "    a:2", "    b:64"});
        findNode(tree, "a")->object->setBounds(QRect(10, 10, 50, 20));
        findNode(tree, "b")->object->setBounds(QRect(100, 40, 30, 30));
        FitSubtreeToFrame(findNode(tree, "G"), frame, atPress, canvas);
        QCOMPARE(findNode(tree, "a")->object->bounds().topLeft(), a);
        QCOMPARE(findNode(tree, "b")->object->bounds().topLeft(), b);
        QCOMPARE(findNode(tree, "b")->object->bounds().size(), QSize(30, 30)); // sizes stay
    }

    // The new size is the old one times the frame height over the label height, cut to whole
    // points and never below 1. A slight shrink is ignored: at 17 the formula would give 7.65, yet
    // the size stays 9.
    void labelFontFollowsTheFrame_data() {
        QTest::addColumn<int>("labelHeight");
        QTest::addColumn<int>("frameHeight");
        QTest::addColumn<int>("size");
        // At 96 pixels per inch 12 pixels are 12 × 72 / 96 = 9 points, and 16 pixels are 12
        // points.
        QTest::addColumn<int>("fontHeight"); // the stored Font.Height; -12 is 9 points
        QTest::newRow("enlarged to 40: 9 x 40 / 20") << 20 << 40 << 18 << -12;
        QTest::newRow("shrunk from 24 to 17: unchanged") << 20 << 17 << 9 << -12;
        QTest::newRow("shrunk to 15: truncated 6.75") << 20 << 15 << 6 << -12;
        QTest::newRow("tiny frame: never size 0") << 20 << 1 << 1 << -12;
        // A file that stores no height paints at the default 9 points; scaling starts there.
        QTest::newRow("no height, enlarged to 40: 9 x 40 / 20") << 20 << 40 << 18 << 0;
        QTest::newRow("no height, shrunk to 15: truncated 6.75") << 20 << 15 << 6 << 0;
        // A positive height is painted as that many pixels: 16 px are 12 points.
        QTest::newRow("16 pixels, enlarged to 40: 12 x 40 / 20") << 20 << 40 << 24 << 16;
    }
    void labelFontFollowsTheFrame() {
        QFETCH(int, labelHeight);
        QFETCH(int, frameHeight);
        QFETCH(int, size);
        QFETCH(int, fontHeight);
        TPageObject label(ObjectClass::Label);
        label.label.font.height = fontHeight;
        label.label.caption = "Текст";
        label.height = labelHeight;
        label.label.autoSize = false; // keep the given height for the rule itself
        applyFrameToLabel(label, QRect(50, 60, 100, frameHeight));
        QCOMPARE(label.label.font.size(), size);
        // The label goes 2 pixels inside the frame, the reverse of what Frame::around() adds.
        QCOMPARE(label.bounds().topLeft(), QPoint(52, 62));
    }

    // A picture placed near the canvas's right or bottom edge is squeezed to end
    // 5 pixels before it, but never below a visible minimum; it then moves inside.
    void placedPictureBounds_data() {
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRect>("bounds");
        // The canvas here is 400 × 300, not the class's own. At x = 300 a width of 400 - 5 - 300 =
        // 95 is left, and the height stays at 40, so proportions aren't kept.
        QTest::newRow("fits") << QSize(50, 40) << QPoint(100, 100) << QRect(100, 100, 50, 40);
        QTest::newRow("squeezed at the right")
            << QSize(200, 40) << QPoint(300, 100) << QRect(300, 100, 95, 40);
        // Only -2 pixels would be left before the margin, so the minimum of 10 applies and the
        // picture moves back to 400 - 10 = 390.
        QTest::newRow("3 px before the right edge")
            << QSize(50, 40) << QPoint(397, 100) << QRect(390, 100, 10, 40);
        QTest::newRow("on the right edge") << QSize(50, 40) << QPoint(400, 100) << QRect(390, 100, 10, 40);
        QTest::newRow("2 px above the bottom edge")
            << QSize(50, 40) << QPoint(100, 298) << QRect(100, 290, 50, 10);
        QTest::newRow("in the corner") << QSize(50, 40) << QPoint(399, 299) << QRect(390, 290, 10, 10);
        // The minimum never enlarges a picture: one of 4 × 3 keeps that size and is only moved
        // inside, to 396 and 297.
        QTest::newRow("a tiny picture keeps its size")
            << QSize(4, 3) << QPoint(398, 299) << QRect(396, 297, 4, 3);
    }
    void placedPictureBounds() {
        QFETCH(QSize, natural);
        QFETCH(QPoint, at);
        QFETCH(QRect, bounds);
        // The leading :: is needed, since this slot has the same name as the function under test
        // and would hide it.
        QCOMPARE(::placedPictureBounds(natural, at, QSize(400, 300)), bounds);
    }

    void newTextLabel() {
        auto t = ::newTextLabel(QPoint(30, 40));
        QCOMPARE(t->bounds().topLeft(), QPoint(30, 40));
        QCOMPARE(t->label.font.size(), 9);
        QVERIFY(!t->label.isOpaque());
        QVERIFY(!t->label.parentFont);
        QCOMPARE(t->bounds().size(), measureLabel(*t));
    }

    // Files hold Windows-1251 text with CR LF breaks, while the editor's text uses a bare LF and
    // ends with one even if the file didn't.
    void textFilesRoundTrip_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("editor");
        QTest::newRow("two lines") << QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2\r\nworld\r\n")
                                   << "Привет\nworld\n";
        QTest::newRow("no final break") << QByteArray("a\r\nb") << "a\nb\n";
        QTest::newRow("empty lines kept") << QByteArray("a\r\n\r\nb\r\n") << "a\n\nb\n";
    }
    void textFilesRoundTrip() {
        QFETCH(QByteArray, file);
        QFETCH(QString, editor);
        QTemporaryDir dir;
        const QString path = dir.filePath("t.txt");
        {
            // The inner block closes the file, and so flushes it, before readTextFile() opens it
            // by name.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file);
        }
        QCOMPARE(readTextFile(path), editor);
        writeTextFile(dir.filePath("back.txt"), editor);
        QFile back(dir.filePath("back.txt"));
        QVERIFY(back.open(QIODevice::ReadOnly));
        QByteArray expected = file;
        // Writing ends the last line too, so "a\r\nb" comes back as "a\r\nb\r\n".
        if (!expected.endsWith("\r\n"))
            expected += "\r\n";
        QCOMPARE(back.readAll(), expected);
    }

    void textFileErrorsLeaveTheOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("keep.txt");
        writeTextFile(path, "старый\n");
        // These characters don't exist in Windows-1251. The failed write must leave the earlier
        // content whole, so the text can't be encoded into an already emptied file.
        QVERIFY_THROWS_EXCEPTION(ProgramError, writeTextFile(path, "日本\n"));
        QCOMPARE(readTextFile(path), QString("старый\n"));
        QVERIFY_THROWS_EXCEPTION(ProgramError, readTextFile(dir.filePath("missing.txt")));
        // 0x98 has no character in Windows-1251.
        QFile bad(dir.filePath("bad.txt"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("ok\x98");
        // Without the close the bytes might still sit in the buffer, and the read would see an
        // empty file.
        bad.close();
        QVERIFY_THROWS_EXCEPTION(ProgramError, readTextFile(bad.fileName()));
    }
};

QTEST_MAIN(TestFrameAndText)
#include "tst_frameandtext.moc"
