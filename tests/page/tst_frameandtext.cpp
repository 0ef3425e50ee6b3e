// Frame geometry, composites under a frame, and the text object's own rules.
#include "TestSupport.h"
#include "base/ProgramError.h"
#include "page/FrameGeometry.h"
#include "page/ObjectPainter.h"
#include "page/PictureFile.h"
#include "page/SubtreeOperations.h"
#include "page/TextFile.h"
#include "page/TextObject.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

// Checks the rectangle arithmetic behind the selection frame and the rules by which objects,
// groups and labels follow it. A slot ending in _data fills a table, and the slot of the same name
// runs once per row, fetching its columns. The frame tests share one convention, a frame 2 pixels
// outside its element, so Frame::around and Frame::inside undo each other; label tests turn bounds
// into a frame, change it and apply it back. The last tests send text through temporary files.
// Registering the handle type as a metatype lets it stand in a data column.
Q_DECLARE_METATYPE(Frame::Handle)

class TestFrameAndText : public QObject {
    Q_OBJECT
    const QSize canvas{600, 400};

private slots:
    // The left and top handles sit 6 pixels before the frame's corner: 98 - 6 = 92 and 48 - 6 =
    // 42. The right and bottom ones sit on the frame's last pixel, 98 + 74 - 1 = 171 and 48 + 74 -
    // 1 = 121, because QRect's right and bottom are inclusive.
    void frameAroundAnObject() {
        const QRect f = Frame::around(QRect(100, 50, 70, 70));
        QCOMPARE(f, QRect(98, 48, 74, 74));
        QCOMPARE(Frame::handlePosition(Frame::TopLeft, f), QPoint(92, 42));
        QCOMPARE(Frame::handlePosition(Frame::TopRight, f), QPoint(171, 42));
        QCOMPARE(Frame::handlePosition(Frame::BottomRight, f), QPoint(171, 121));
        QCOMPARE(Frame::handlePosition(Frame::BottomLeft, f), QPoint(92, 121));
        QCOMPARE(Frame::inside(f), QRect(100, 50, 70, 70));
    }

    // A move may push the frame off the canvas as long as a strip of 5 pixels remains. Far left, x
    // is 5 - 74 = -69, so columns 0 to 4 still show it; far right, x is 595, so columns 595 to 599
    // do.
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

    // The corner opposite the dragged handle stays put. For the top-left handle the right and
    // bottom sides hold at 150 and 140, so a drag by (-10, -5) gives 90, 95 and a size of 60 x 45.
    void handles_data() {
        QTest::addColumn<Frame::Handle>("handle");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QRect>("expected");
        const QRect start(100, 100, 50, 40);
        QTest::newRow("top-left grows") << Frame::TopLeft << QPoint(-10, -5) << true << QRect(90, 95, 60, 45);
        // Dragging the left side from 100 to 180 passes the right side at 150. The width becomes
        // 150 - 180 = -30 and is stored that way, neither swapped nor normalised.
        QTest::newRow("top-left past the width: negative")
            << Frame::TopLeft << QPoint(80, 0) << true << QRect(180, 100, -30, 40);
        // The top would land on 400, the canvas's bottom edge. This is refused outright, unlike an
        // outward drag, which is shortened and still applied.
        QTest::newRow("top-left: 5-pixel rule refuses") << Frame::TopLeft << QPoint(0, 300) << false << start;
        QTest::newRow("top-right") << Frame::TopRight << QPoint(10, -10) << true << QRect(100, 90, 60, 50);
        // The top would go to -50 but stops at -2, where the element inside the frame reaches 0.
        // The bottom holds at 140, so the height is 142.
        QTest::newRow("top-right stops at the top edge")
            << Frame::TopRight << QPoint(0, -150) << true << QRect(100, -2, 50, 142);
        // A side moving outward stops where the element (2 pixels inside the frame) meets the sheet's edge.
        QTest::newRow("bottom-right stops at the sheet's edges")
            << Frame::BottomRight << QPoint(5000, 5000) << true << QRect(100, 100, 502, 302);
        QTest::newRow("top-left stops at the sheet's edges")
            << Frame::TopLeft << QPoint(-500, -500) << true << QRect(-2, -2, 152, 142);
        QTest::newRow("top-right stops at the right edge")
            << Frame::TopRight << QPoint(900, -10) << true << QRect(100, 90, 502, 50);
        QTest::newRow("bottom-left stops at the left and bottom edges")
            << Frame::BottomLeft << QPoint(-300, 900) << true << QRect(-2, 100, 152, 302);
        QTest::newRow("bottom-left") << Frame::BottomLeft << QPoint(-20, 10) << true
                                     << QRect(80, 100, 70, 50);
        // The left side would land on 600, the canvas's right edge, so nothing changes, not even
        // partly.
        QTest::newRow("bottom-left past the right edge refused")
            << Frame::BottomLeft << QPoint(500, 0) << false << start;
    }
    // Frame::resize edits the rectangle in place and reports whether it applied the drag. Both are
    // compared, so a refusal that had already altered the rectangle would fail.
    void handles() {
        QFETCH(Frame::Handle, handle);
        QFETCH(QPoint, delta);
        QFETCH(bool, applied);
        QFETCH(QRect, expected);
        QRect f(100, 100, 50, 40);
        QCOMPARE(Frame::resize(f, handle, delta, canvas), applied);
        QCOMPARE(f, expected);
    }

    // An element already past the sheet's edge can still be made smaller, and
    // a larger resize does not pull it back to the edge.
    void aResizeOfAnElementPastTheEdge() {
        QRect f(550, 100, 100, 40); // right side at 650 on a 600 wide sheet
        // The right side goes from 650 to 630, still past the edge at 600, and the frame is not
        // clamped any further.
        QVERIFY(Frame::resize(f, Frame::BottomRight, QPoint(-20, 0), canvas));
        QCOMPARE(f, QRect(550, 100, 80, 40));
        // The outward drag counts as applied although the rectangle stays as it was: a side beyond
        // the edge can't go further out.
        QVERIFY(Frame::resize(f, Frame::BottomRight, QPoint(30, 0), canvas));
        QCOMPARE(f, QRect(550, 100, 80, 40));
    }

    // Bounds are gathered through nested groups: b sits in H inside G and still counts. The box
    // holds left, top, right and bottom with the last two exclusive, so a and b together give 10,
    // 10, 130, 70, and the frame around that is 124 x 64.
    void subtreeBoundsAndMoves() {
        TObjectTree tree;
        buildTree(tree, {"P:0", "  G:169", "    a:2", "    H:169", "      b:64", "  E:169", "    F:169"});
        findNode(tree, "a")->object->setBounds(QRect(10, 10, 50, 20));
        findNode(tree, "b")->object->setBounds(QRect(100, 40, 30, 30));
        TObjectNode* g = findNode(tree, "G");
        QCOMPARE(SubtreeBounds(g, canvas), (SubtreeBox{10, 10, 130, 70}));
        QCOMPARE(Frame::around(SubtreeBounds(g, canvas).rect()), QRect(8, 8, 124, 64));
        // No children: the whole canvas; only empty groups below: inverted.
        QCOMPARE(SubtreeBounds(findNode(tree, "F"), canvas), (SubtreeBox{0, 0, 600, 400}));
        QCOMPARE(SubtreeBounds(findNode(tree, "E"), canvas), (SubtreeBox{600, 400, 0, 0}));
        // Both objects shift by the same offset at whatever depth they sit, and their sizes stay.
        MoveSubtree(g, 20, 5);
        QCOMPARE(findNode(tree, "a")->object->bounds(), QRect(30, 15, 50, 20));
        QCOMPARE(findNode(tree, "b")->object->bounds(), QRect(120, 45, 30, 30));
    }

    // The frame at the press and the frame now decide how the objects move. With equal sizes the
    // objects shift by the difference of the corners; with a changed size their positions are
    // scaled first.
    void fitSubtreeToFrame_data() {
        QTest::addColumn<QRect>("atPress");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("a");
        QTest::addColumn<QPoint>("b");
        const QRect box(8, 8, 124, 64);
        // The frame went 10 pixels right, so a goes from 10 to 20 and b from 100 to 110. The
        // 2-pixel gap to the frame survives here, whereas the resize below puts the objects' top
        // left on the frame's own corner: doubling gives 20 and 200, then a shift of -12 gives 8
        // and 188.
        QTest::newRow("pure move keeps the step-3 positions")
            << box << QRect(18, 8, 124, 64) << QPoint(20, 10) << QPoint(110, 40);
        // Twice as wide: x doubled relative to the canvas origin, then shifted to the frame's left edge.
        QTest::newRow("twice as wide") << box << QRect(8, 8, 248, 64) << QPoint(8, 8) << QPoint(8 + 180, 38);
        // No ratio exists for a width of 0, so the objects keep their places.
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

    // A label takes the rectangle inside the frame; its font follows the height:
    // the largest whose text fits, never larger when the height shrank nor
    // smaller when it grew, unchanged when only the width changed.
    void labelTakesTheFrame_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("fontHeight"); // the stored Font.Height; -12 is 9 points, 0 the default
        QTest::addColumn<QSize>("change");   // of the frame's size
        // Each caption meets each font height and each change of size: 2 x 3 x 8 = 48 rows.
        for (const char* caption : {"Текст", "Две\r\nстроки"})
            for (int height : {-12, 0, -40}) {
                const QList<QPair<QByteArray, QSize>> changes = {
                    {"twice as high", QSize(0, 0)}, // filled in below
                    {"1 px higher", QSize(0, 1)},       {"1 px lower", QSize(0, -1)},
                    {"8 px lower", QSize(0, -8)},       {"20 px narrower", QSize(-20, 0)},
                    {"20 px wider", QSize(20, 0)},      {"narrower and higher", QSize(-10, 6)},
                    {"no height left", QSize(0, -1000)}};
                for (const auto& [name, change] : changes)
                    QTest::addRow("%s, height %d, %s", caption, height, name.constData())
                        << QString::fromUtf8(caption) << height << change;
            }
    }
    void labelTakesTheFrame() {
        QFETCH(QString, caption);
        QFETCH(int, fontHeight);
        QFETCH(QSize, change);
        TPageObject label(ObjectClass::Label);
        label.label.caption = caption;
        label.label.font.height = fontHeight;
        label.left = 50;
        label.top = 60;
        autoSizeLabel(label);
        const QSize before = label.bounds().size();
        // The label's height isn't known while the table is built, so a null change stands for "as
        // much again" and is replaced here.
        if (change.isNull())
            change = QSize(0, before.height());
        // Painted sizes are compared because a stored height of 0 means the default and says
        // nothing about how large it is.
        const int points = paintedPointSize(label.label.font);
        // Only the right and bottom sides move. A change of -1000 leaves a negative height, which
        // the label must take over as it is while its font stays at 1 point or more.
        const QRect frame = Frame::around(label.bounds()).adjusted(0, 0, change.width(), change.height());
        applyFrameToLabel(label, frame);
        QCOMPARE(label.bounds(), Frame::inside(frame));
        QVERIFY(!label.label.autoSize); // it keeps the size it was given
        const int now = paintedPointSize(label.label.font);
        if (change.height() == 0)
            QCOMPARE(now, points);
        else if (change.height() < 0)
            QVERIFY(now <= points && now >= 1);
        else
            QVERIFY(now >= points);
        if (now > points) { // grown: the largest size whose text fits
            QVERIFY(measureLabel(label).height() <= label.height);
            // One point more must overflow the height, which proves the chosen size is the
            // largest. The trial runs on a copy so the label itself stays as applied.
            TPageObject larger = label;
            larger.label.font.setSize(now + 1);
            QVERIFY(measureLabel(larger).height() > label.height);
        }
    }

    // Five small drags of the bottom edge in one direction change the font
    // monotonically and the same way as one drag of the same length.
    void repeatedSmallResizesDoNotDrift_data() {
        QTest::addColumn<int>("step");
        QTest::newRow("lower by 1 px") << -1;
        QTest::newRow("higher by 1 px") << 1;
        QTest::newRow("lower by 3 px") << -3;
        QTest::newRow("higher by 7 px") << 7;
    }
    void repeatedSmallResizesDoNotDrift() {
        QFETCH(int, step);
        // The global qualifier is needed: inside this class the plain name finds the test slot
        // newTextLabel instead.
        auto label = ::newTextLabel(QPoint(40, 40));
        // Copied before the loop, so the single drag starts from the same label as the five small
        // ones.
        TPageObject once = *label;
        int points = paintedPointSize(label->label.font);
        for (int i = 0; i < 5; ++i) {
            applyFrameToLabel(*label, Frame::around(label->bounds()).adjusted(0, 0, 0, step));
            const int now = paintedPointSize(label->label.font);
            QVERIFY2(step < 0 ? now <= points : now >= points, qPrintable(QString::number(i)));
            points = now;
        }
        // Five steps of -3 must end where one step of -15 does, in bounds and in stored font size
        // alike.
        applyFrameToLabel(once, Frame::around(once.bounds()).adjusted(0, 0, 0, 5 * step));
        QCOMPARE(label->bounds(), once.bounds());
        QCOMPARE(label->label.font.size(), once.label.font.size());
    }

    // A label of a size of its own grows to hold a longer text, not past the
    // sheet, and never shrinks; an emptied text stays one line high and as wide.
    void labelFitsItsText() {
        auto label = ::newTextLabel(QPoint(500, 40));
        // Applying a frame turns auto-size off, which gives the label a size of its own, 10 pixels
        // wider than its text.
        applyFrameToLabel(*label, Frame::around(label->bounds()).adjusted(0, 0, 10, 0));
        const QRect given = label->bounds();
        label->label.caption = QStringLiteral("Т");
        fitLabelToText(*label, canvas);
        QCOMPARE(label->bounds(), given);
        // Starting at x = 500 on a sheet 600 wide, the label can reach a width of 100. The height
        // stays too: without word wrap the text remains one line.
        label->label.caption = QStringLiteral("Длинный текст, длиннее листа: он останавливается у края");
        fitLabelToText(*label, canvas);
        QCOMPARE(label->bounds().right() + 1, canvas.width());
        QCOMPARE(label->height, given.height());

        auto empty = ::newTextLabel(QPoint(40, 40));
        const int lineHeight = empty->height;
        // An empty text measures no width at all, so a label sized from it alone could not be seen
        // or grabbed. One line height is used for both sides.
        empty->label.caption.clear();
        fitLabelToText(*empty, canvas);
        QCOMPARE(empty->bounds().size(), QSize(lineHeight, lineHeight));
        QVERIFY(lineHeight > 5);
    }

    // A label that wraps its words keeps its width; its lines break within it.
    void aWrappingLabelKeepsItsWidth() {
        auto label = ::newTextLabel(QPoint(40, 40));
        label->label.caption = QStringLiteral("раз два три четыре пять шесть");
        autoSizeLabel(*label);
        const QSize oneLine = label->bounds().size();
        // With a third of the width for the same words, at least three lines are needed, hence the
        // height check below.
        label->width = oneLine.width() / 3;
        label->label.wordWrap = true;
        autoSizeLabel(*label);
        QCOMPARE(label->width, oneLine.width() / 3);
        QVERIFY(label->height >= 3 * oneLine.height());
        // Made much higher, its font grows only as far as its longest word fits the width.
        const QRect box = label->bounds().adjusted(0, 0, 0, 10 * label->height);
        applyFrameToLabel(*label, Frame::around(box));
        QCOMPARE(label->bounds(), box);
        const QFontMetrics fm(qFontOf(label->label.font));
        QVERIFY(fm.horizontalAdvance(QStringLiteral("четыре")) <= label->width);
        // One point more must break one of the two limits: the longest word no longer fits the
        // width, or the wrapped lines no longer fit the height.
        TPageObject larger = *label;
        larger.label.font.setSize(label->label.font.size() + 1);
        QVERIFY(QFontMetrics(qFontOf(larger.label.font)).horizontalAdvance(QStringLiteral("четыре")) >
                    label->width ||
                measureLabel(larger).height() > label->height);
    }

    // A picture placed near the canvas's right or bottom edge is scaled down,
    // keeping its shape, to end 5 pixels before it, but never below a visible
    // minimum; it then moves inside.
    void placedPictureBounds_data() {
        // The canvas is 400 x 300. At x = 300 the room is 400 - 5 - 300 = 95, so 200 x 40 becomes
        // 95 x 19 and 400 x 300 becomes 95 x 71, rounded from 71.25.
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("fits") << QSize(50, 40) << QPoint(100, 100) << QRect(100, 100, 50, 40);
        QTest::newRow("scaled down at the right")
            << QSize(200, 40) << QPoint(300, 100) << QRect(300, 100, 95, 19);
        QTest::newRow("4:3 at the right") << QSize(400, 300) << QPoint(300, 100) << QRect(300, 100, 95, 71);
        QTest::newRow("4:3 at the bottom") << QSize(400, 300) << QPoint(10, 200) << QRect(10, 200, 127, 95);
        // The room is 95 x 45. Width alone would allow a height of 71, so the height decides: 45
        // high and 60 wide.
        QTest::newRow("4:3 in the corner: the tighter side decides")
            << QSize(400, 300) << QPoint(300, 250) << QRect(300, 250, 60, 45);
        // No room is left at 397, so the smaller side stops at 10 and 12.5 rounds to 13. The
        // picture then moves back to 400 - 13 = 387, flush with the edge and without the 5-pixel
        // gap.
        QTest::newRow("3 px before the right edge")
            << QSize(50, 40) << QPoint(397, 100) << QRect(387, 100, 13, 10);
        QTest::newRow("on the right edge") << QSize(50, 40) << QPoint(400, 100) << QRect(387, 100, 13, 10);
        QTest::newRow("2 px above the bottom edge")
            << QSize(50, 40) << QPoint(100, 298) << QRect(100, 290, 13, 10);
        QTest::newRow("in the corner") << QSize(50, 40) << QPoint(399, 299) << QRect(387, 290, 13, 10);
        // The minimum doesn't enlarge a picture that is already below it; the picture is just
        // moved inside, to 400 - 4 and 300 - 3.
        QTest::newRow("a tiny picture keeps its size")
            << QSize(4, 3) << QPoint(398, 299) << QRect(396, 297, 4, 3);
    }
    void placedPictureBounds() {
        QFETCH(QSize, natural);
        QFETCH(QPoint, at);
        QFETCH(QRect, bounds);
        QCOMPARE(::placedPictureBounds(natural, at, QSize(400, 300)), bounds);
    }

    // A new label has its own 9-point font, a see-through background and exactly the size its text
    // measures.
    void newTextLabel() {
        auto t = ::newTextLabel(QPoint(30, 40));
        QCOMPARE(t->bounds().topLeft(), QPoint(30, 40));
        QCOMPARE(t->label.font.size(), 9);
        QVERIFY(!t->label.isOpaque());
        QVERIFY(!t->label.parentFont);
        QCOMPARE(t->bounds().size(), measureLabel(*t));
    }

    // Reading turns CRLF into LF and ends the last line if the file didn't, so "a, b" without a
    // final break comes back from the editor form with one.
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
            // The inner block closes the file, so its bytes are on disk before readTextFile opens
            // it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file);
        }
        QCOMPARE(readTextFile(path), editor);
        writeTextFile(dir.filePath("back.txt"), editor);
        QFile back(dir.filePath("back.txt"));
        QVERIFY(back.open(QIODevice::ReadOnly));
        QByteArray expected = file;
        if (!expected.endsWith("\r\n"))
            expected += "\r\n";
        QCOMPARE(back.readAll(), expected);
    }

    // The characters can't be written in Windows-1251, so the write must throw before the existing
    // file is touched; reading it again shows the old text.
    void textFileErrorsLeaveTheOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("keep.txt");
        writeTextFile(path, "старый\n");
        QVERIFY_THROWS_EXCEPTION(ProgramError, writeTextFile(path, "日本\n"));
        QCOMPARE(readTextFile(path), QString("старый\n"));
        QVERIFY_THROWS_EXCEPTION(ProgramError, readTextFile(dir.filePath("missing.txt")));
        // 0x98 has no character in Windows-1251.
        QFile bad(dir.filePath("bad.txt"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("ok\x98");
        // Closing flushes the bytes; otherwise the read could find an empty file and not throw.
        bad.close();
        QVERIFY_THROWS_EXCEPTION(ProgramError, readTextFile(bad.fileName()));
    }
};

// Supplies main with the application object that fonts and their metrics need. The moc include
// after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestFrameAndText)
#include "tst_frameandtext.moc"
