// The drawn pictures of kinds, styles and commands.
#include "TestSupport.h"
#include "calendar/CalendarKinds.h"
#include "page/BevelPainter.h"
#include "ui/Icons.h"

#include <QImage>
#include <QtTest>
#include <utility>

namespace {

// Pictures are compared as QImage because QImage's == looks at the pixels, while QPixmap has no
// comparison of contents.
QImage imageOf(int index, int size = 16) {
    return morvPixmap(index, size).toImage();
}
// The picture is taken at 16 by 16, the size commandPicture asks for too, so the results can be
// compared with ==. Command names are plain ASCII, so fromLatin1 loses nothing.
QImage imageOf(const char* command) {
    return commandIcon(QString::fromLatin1(command)).pixmap(16, 16).toImage();
}

// Must stay an index without a picture. Given one, it would no longer reveal a kind that falls
// back to the unknown picture, because both images would then differ by design.
constexpr int UnknownIndex = 7;
constexpr char UnknownCommand[] = "no such command";

} // namespace

class TestIcons : public QObject {
    Q_OBJECT

private slots:
    // Every index the program shows has a picture of its own, not the empty
    // page that stands for an unknown index.
    void kindPicture_data() {
        QTest::addColumn<int>("index");
        QList<int> indices = {Kind::Project, Kind::Text, Kind::Image, 39, 40, 41, Kind::Group};
        // Both ends of a pair belong to its range: {77, 90} adds the 14 rows 77 to 90.
        for (auto [first, last] : {std::pair{Kind::FirstShape, Kind::LastShape}, std::pair{77, 90},
                                   std::pair{Kind::FirstLine, Kind::LastLine},
                                   std::pair{CalendarKind::YearVertical, CalendarKind::MultiYearHorizontal}})
            for (int i = first; i <= last; ++i)
                indices << i;
        for (int i : indices)
            QTest::addRow("%d", i) << i;
    }
    void kindPicture() {
        QFETCH(int, index);
        for (int size : {16, 24}) {
            const QImage image = imageOf(index, size);
            QCOMPARE(image.size(), QSize(size, size));
            QVERIFY(!isUniform(image));
            // The unknown picture is asked for at the same size. Images of different sizes are
            // unequal anyway, so the check would pass without comparing a pixel.
            QVERIFY(image != imageOf(UnknownIndex, size));
        }
        QVERIFY(!morvIcon(index).isNull());
    }

    void commandPicture_data() {
        QTest::addColumn<QString>("name");
        // The list is written by hand, so a new command is covered only once its name is added
        // here.
        for (const char* name :
             {"open",      "save",   "output",    "settings",  "new",         "help",
              "assistant", "wizard", "duplicate", "delete",    "cut",         "copy",
              "paste",     "order",  "undo",      "redo",      "visibility",  "sheet",
              "finish",    "font",   "colorText", "colorBack", "transparent", "proportional"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void commandPicture() {
        QFETCH(QString, name);
        const QIcon icon = commandIcon(name);
        QVERIFY(!icon.isNull());
        const QImage image = icon.pixmap(16, 16).toImage();
        // QIcon may return a smaller pixmap than the one asked for, so the size is checked before
        // the contents.
        QCOMPARE(image.size(), QSize(16, 16));
        QVERIFY(!isUniform(image));
        // A name that commandIcon does not know still gives an icon that is neither null nor
        // uniform. This comparison is therefore what catches a misspelt or forgotten name.
        QVERIFY(image != imageOf(UnknownCommand));
    }

    // Pictures that stand side by side in one menu or panel must tell their
    // choices apart.
    void distinctPictures_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::newRow("sunken and raised horizontal line") << Kind::HLineLowered << Kind::HLineRaised;
        QTest::newRow("sunken and raised vertical line") << Kind::VLineLowered << Kind::VLineRaised;
        QTest::newRow("sunken and raised platform") << Kind::BoxLowered << Kind::BoxRaised;
        QTest::newRow("sunken and raised frame") << Kind::FrameLowered << Kind::FrameRaised;
        QTest::newRow("square and rectangle") << Kind::Square << Kind::Rectangle;
        QTest::newRow("backward and forward diagonal") << 78 << 82;
        QTest::newRow("horizontal and vertical hatch") << 83 << 84;
        QTest::newRow("dashes and dash-dot") << 86 << 87;
        QTest::newRow("left and centred text") << 39 << 40;
        QTest::newRow("centred and right text") << 40 << 41;
        QTest::newRow("upright and lying year calendar")
            << CalendarKind::YearVertical << CalendarKind::YearHorizontal;
    }
    void distinctPictures() {
        QFETCH(int, a);
        QFETCH(int, b);
        // Both images have the default size of 16, so a difference can come only from what is
        // drawn.
        QVERIFY(imageOf(a) != imageOf(b));
    }

    // A line's picture shows it as it looks on a white sheet: both its light
    // and its dark edge, so raised and sunken pictures read apart.
    void linesShowBothEdgesOnWhite_data() {
        QTest::addColumn<int>("kind");
        for (int kind = Kind::FirstLine; kind <= Kind::LastLine; ++kind)
            QTest::addRow("%d", kind) << kind;
    }
    void linesShowBothEdgesOnWhite() {
        QFETCH(int, kind);
        for (int size : {16, 24}) {
            // Format_RGB32 gives every pixel an alpha of 255, so the values read below can equal
            // those of qRgb() and QColor::rgb() exactly.
            const QImage image = imageOf(kind, size).convertToFormat(QImage::Format_RGB32);
            QSet<QRgb> colours;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    colours << image.pixel(x, y);
            // The three colours must occur exactly. Blended shades may be in the set as well and
            // do no harm.
            QVERIFY(colours.contains(qRgb(255, 255, 255)));
            QVERIFY(colours.contains(toQColor(clBevelHighlight).rgb()));
            QVERIFY(colours.contains(toQColor(clBevelShadow).rgb()));
        }
    }

    void unknownOnesAreNeverNull_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("negative") << -3;
        QTest::newRow("between the kinds") << UnknownIndex;
        QTest::newRow("beyond the calendars") << 500;
    }
    void unknownOnesAreNeverNull() {
        QFETCH(int, index);
        QVERIFY(!morvIcon(index).isNull());
        QVERIFY(!isUniform(imageOf(index)));
        // The name is made from the row's index, such as "unknown -3", so the rows try different
        // unknown commands.
        QVERIFY(!commandIcon(QStringLiteral("unknown %1").arg(index)).isNull());
        QVERIFY(!isUniform(imageOf(UnknownCommand)));
    }
};

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
