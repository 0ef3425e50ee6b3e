#include "TestSupport.h"

#include "base/FontFace.h"
#include "base/Sheet.h"
#include "output/RulerMarks.h"
#include "output/SheetGeometry.h"
#include "page/ObjectTree.h"
#include "page/Units.h"

#include <QFont>
#include <QFontMetrics>
#include <QtTest>

class TestSheetGeometry : public QObject {
    Q_OBJECT

    static TPageObject* addObject(TObjectTree& tree, TObjectNode* parent, QRect bounds,
                                  ObjectClass c = ObjectClass::Shape) {
        TObjectNode* n = tree.appendChild(parent, QStringLiteral("o"),
                                          c == ObjectClass::Label ? Kind::Text : Kind::Rectangle);
        n->object = std::make_unique<TPageObject>(c);
        n->object->setBounds(bounds);
        return n->object.get();
    }

private slots:
    // The standard sizes: the caption's numbers at the scale in force, then the
    // scale that suits the width, and the sheet at that scale in the same centimetres.
    void standardSizes_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("atScale1");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QSize>("atChosenScale");
        // 29.7 as a binary real times 45 lies just below 1336.5.
        QTest::newRow("A4 portrait") << "A4 портрет (21x29,7)" << QSize(945, 1336) << 1 << QSize(945, 1336);
        QTest::newRow("business card")
            << "Стандартная визитка (9x5)" << QSize(405, 225) << 2 << QSize(810, 450);
        // 42 is not below 42; 59.4 × 11 is 653.4.
        QTest::newRow("A2") << "A2 (42x59,4)" << QSize(1890, 2673) << 4 << QSize(462, 653);
        QTest::newRow("12 cm is standard")
            << "CD Вставка (12,0x14,85)" << QSize(540, 668) << 1 << QSize(540, 668);
        QTest::newRow("three line feeds after the size") << "CD Вкладыш в Slim Вох 4 полосы (24,0x12,0)\n\n\n"
                                                         << QSize(1080, 540) << 1 << QSize(1080, 540);
        QTest::newRow("no space before the size")
            << "DVD Вох 9мм.(27,0x18,5)" << QSize(1215, 832) << 1 << QSize(1215, 832);
    }
    void standardSizes() {
        QFETCH(QString, caption);
        QFETCH(QSize, atScale1);
        QFETCH(int, scale);
        QFETCH(QSize, atChosenScale);
        const auto cm = sizeInCaption(caption);
        QVERIFY(cm);
        QCOMPARE(sheetPixels(*cm, 45), atScale1);
        // The scale is chosen from the width the fields show (two decimals).
        const double widthField = std::round(atScale1.width() / 45.0 * 100) / 100;
        QCOMPARE(detailScaleForWidth(widthField), scale);
        QCOMPARE(sheetPixels(*cm, pixelsPerCmForScale(scale)), atChosenScale);
    }

    void captionsWithoutASize_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("no parenthesis") << "Визитки";
        // The Cyrillic х is not the separator.
        QTest::newRow("Cyrillic x") << QString("Бейдж (8,6") + QChar(0x0445) + "5,6)";
        QTest::newRow("not numbers") << "Proх (ab x cd)";
    }
    void captionsWithoutASize() {
        QFETCH(QString, caption);
        QVERIFY(!sizeInCaption(caption));
    }

    // The Cyrillic "х" of "Proх" comes before the size; the Latin x is the separator.
    void theFirstLatinXAfterTheParenthesisSeparates() {
        const auto cm = sizeInCaption(QString("Горизонтальный К-1H Pro") + QChar(0x0445) + " (9,5x6,6)");
        QVERIFY(cm);
        QCOMPARE(cm->width(), 9.5);
        QCOMPARE(cm->height(), 6.6);
    }

    // Trimming and margins, from the objects' box: objects move so the box
    // starts at the left and top margins, and the sheet ends at the box plus
    // the right and bottom margins.
    void fittingTheSheet_data() {
        QTest::addColumn<QList<QRect>>("objects");
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<QPoint>("shift");
        QTest::addColumn<QSize>("size");
        const QList<QRect> two = {QRect(100, 50, 40, 30), QRect(200, 120, 60, 60)};
        QTest::newRow("trim") << two << QMargins() << QPoint(-100, -50) << QSize(160, 130);
        QTest::newRow("margins") << two << QMargins(45, 90, 10, 20) << QPoint(-55, 40) << QSize(215, 240);
        QTest::newRow("an object past the top left")
            << QList<QRect>{QRect(-30, -10, 50, 50), QRect(300, 200, 10, 10)} << QMargins() << QPoint(30, 10)
            << QSize(340, 220);
        // An empty sheet keeps its size when trimmed, and grows by the margins each time.
        QTest::newRow("trim an empty sheet")
            << QList<QRect>{} << QMargins() << QPoint(0, 0) << QSize(657, 409);
        QTest::newRow("margins on an empty sheet")
            << QList<QRect>{} << QMargins(45, 45, 90, 0) << QPoint(45, 45) << QSize(657 + 135, 409 + 45);
    }
    void fittingTheSheet() {
        QFETCH(QList<QRect>, objects);
        QFETCH(QMargins, margins);
        QFETCH(QPoint, shift);
        QFETCH(QSize, size);
        TObjectTree t;
        t.setRoot(QStringLiteral("Проект"), Kind::Project);
        for (const QRect& r : objects)
            addObject(t, t.root(), r);
        const QSize sheet(657, 409);
        const SheetFit fit = fitSheetToObjects(objectsBox(t, sheet), margins);
        QCOMPARE(fit.shift, shift);
        QCOMPARE(fit.size, size);
        if (!objects.isEmpty()) {
            // Fitted again with the margins it now has, nothing changes.
            MoveSubtree(t.root(), fit.shift.x(), fit.shift.y());
            const SubtreeBox box = objectsBox(t, fit.size);
            QCOMPARE(objectMargins(box, fit.size), margins);
        }
    }

    // A group without objects is no object: the box is the whole sheet, not turned inside out.
    void aProjectWithoutObjectsHasTheSheetAsItsBox() {
        TObjectTree t;
        t.setRoot(QStringLiteral("Проект"), Kind::Project);
        t.appendChild(t.root(), QStringLiteral("Группа"), Kind::Group);
        const QSize sheet(300, 200);
        const SubtreeBox box = objectsBox(t, sheet);
        QCOMPARE(box.rect(), QRect(0, 0, 300, 200));
        QCOMPARE(fitSheetToObjects(box, QMargins()).size, sheet);
    }

    void marginsOfTheObjectsBox() {
        TObjectTree t;
        t.setRoot(QStringLiteral("Проект"), Kind::Project);
        addObject(t, t.root(), QRect(45, 90, 100, 100));
        QCOMPARE(objectMargins(objectsBox(t, QSize(945, 1336)), QSize(945, 1336)),
                 QMargins(45, 90, 945 - 145, 1336 - 190));
    }

    // Width and height exchange: the pixel sizes at a scale follow the exchanged centimetres.
    void orientationExchange() {
        const QSizeF portrait = *sizeInCaption("A4 (21x29,7)");
        const QSizeF landscape = portrait.transposed();
        QCOMPARE(sheetPixels(landscape, 45), QSize(1336, 945));
        QCOMPARE(sheetPixels(landscape, 45), sheetPixels(portrait, 45).transposed());
    }

    // The ruler's numbers are never struck through by its ticks, at every
    // scale, on both rulers, scrolled or not.
    void rulerDigitsAreClearOfTicks_data() {
        QTest::addColumn<double>("ppc");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("origin");
        // The four scales, and zoomed views of them from 10 % to 800 %.
        for (double ppc : {45.0, 90.0, 180.0, 11.0, 4.5, 1.1, 33.75, 67.5, 360.0, 1440.0})
            for (bool vertical : {false, true})
                for (int origin : {3, -2000})
                    QTest::addRow("%g px/cm %s from %d", ppc, vertical ? "vertical" : "horizontal", origin)
                        << ppc << vertical << origin;
    }
    void rulerDigitsAreClearOfTicks() {
        QFETCH(double, ppc);
        QFETCH(bool, vertical);
        QFETCH(int, origin);
        QFont f(builtInFontFamily());
        f.setPixelSize(8);
        const QFontMetrics fm(f);
        const int thickness = 22, length = static_cast<int>(151 * ppc) + 100;
        const RulerMarks m = rulerMarks(ppc, origin, length, thickness, vertical, fm);
        QVERIFY(!m.labels.isEmpty());
        for (const RulerLabel& l : m.labels) {
            QVERIFY(
                QRect(0, 0, vertical ? thickness : length, vertical ? length : thickness).contains(l.rect));
            QVERIFY2(l.rect.width() >= fm.horizontalAdvance(l.text), qPrintable(l.text));
            QVERIFY2(l.rect.height() >= fm.height() - 2, qPrintable(l.text));
            for (const RulerTick& t : m.ticks) {
                // A tick is the segment from the sheet's side inward.
                const QRect tick = vertical ? QRect(thickness - t.length, t.along, t.length, 1)
                                            : QRect(t.along, thickness - t.length, 1, t.length);
                QVERIFY2(!tick.intersects(l.rect), qPrintable(QString("%1 at %2").arg(l.text).arg(t.along)));
            }
        }
    }

    // The centimetres are numbered from 0 at the sheet's edge, wherever the sheet is scrolled.
    void rulerNumbersStartAtTheSheet() {
        QFont f(builtInFontFamily());
        f.setPixelSize(8);
        const QFontMetrics fm(f);
        const RulerMarks m = rulerMarks(45, 3, 500, 22, false, fm);
        QCOMPARE(m.labels.first().text, QString("0"));
        QCOMPARE(m.ticks.first().along, 3);
        QCOMPARE(m.ticks.first().length, 11);
        QCOMPARE(m.labels.at(2).text, QString("2"));
        QCOMPARE(m.labels.at(2).rect.left(), 3 + 90 + 2);
        // Scrolled 10 cm along: the first number shown is 10.
        const RulerMarks scrolled = rulerMarks(45, 3 - 450, 500, 22, false, fm);
        QCOMPARE(scrolled.labels.first().text, QString("10"));
        QCOMPARE(scrolled.labels.first().rect.left(), 5);
        // At 1x4 every other centimetre is numbered and there are no millimetres.
        const RulerMarks small = rulerMarks(11, 0, 500, 22, false, fm);
        QCOMPARE(small.labels.at(1).text, QString("2"));
        QCOMPARE(small.ticks.at(1).along, 11);
    }
};

QTEST_MAIN(TestSheetGeometry)
#include "tst_sheetgeometry.moc"
