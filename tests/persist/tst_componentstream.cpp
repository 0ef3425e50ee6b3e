/*
 * Checks the binary component stream of page objects in both directions, down to the byte. Small
 * helpers assemble the expected bytes by hand from hex and quoted text, so the writer is measured
 * against the format itself and not against the reader. Several tests then read the same bytes
 * into a fresh object and compare the values, and others write, read back and compare whole
 * objects. The last tests turn to the reader alone: damaged input has to raise ProgramError and
 * leave its target untouched, and properties a stream does not mention keep their values.
 */
#include "PersistTestSupport.h"
#include "base/Picture.h"
#include "base/ProgramError.h"
#include "persist/ComponentStream.h"
#include "persist/ProjectContent.h"

#include <QTest>

namespace {
// Left 1, Height 2, Top 3, Width 4 as every test object carries them.
const QByteArray Geometry = hx("04 'Left' 02 01 06 'Height' 02 02 03 'Top' 02 03 05 'Width' 02 04");

// Signature, class name, object name, then the properties. Of the two closing zeros the first ends
// the property list and the second the list of child objects. Both names carry their length in
// front.
QByteArray stream(const char* cls, const QByteArray& name, const QByteArray& props) {
    return "TPF0" + ss(cls) + ss(name) + props + hx("00 00");
}

// Carries the same four numbers as the Geometry bytes, so the two must be changed together.
// Everything else stays at its default, and defaults are not written; an expected stream is
// therefore Geometry plus whatever the test sets.
TPageObject object(ObjectClass c) {
    TPageObject o(c);
    o.left = 1;
    o.height = 2;
    o.top = 3;
    o.width = 4;
    return o;
}

// The default name matches the "N" that the expected streams use.
QByteArray written(const TPageObject& o, const QString& name = QStringLiteral("N")) {
    QByteArray out;
    WriteComponentStream(out, o, name);
    return out;
}
} // namespace

class TestComponentStream : public QObject {
    Q_OBJECT
private slots:
    // The first byte of a value gives its width: 02 for one byte, 03 for two, 04 for four, signed
    // and lowest byte first. 200 needs two bytes, because C8 alone would read as -56. The rows sit
    // on both sides of each limit: 127 and 128, -128 and -129, 32767 and 32768.
    void smallestInteger_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("100") << 100 << hx("02 64");
        QTest::newRow("200") << 200 << hx("03 C8 00");
        QTest::newRow("-5") << -5 << hx("02 FB");
        QTest::newRow("127") << 127 << hx("02 7F");
        QTest::newRow("-128") << -128 << hx("02 80");
        QTest::newRow("128") << 128 << hx("03 80 00");
        QTest::newRow("-129") << -129 << hx("03 7F FF");
        QTest::newRow("32767") << 32767 << hx("03 FF 7F");
        QTest::newRow("32768") << 32768 << hx("04 00 80 00 00");
        QTest::newRow("-40000") << -40000 << hx("04 C0 63 FF FF");
    }
    void smallestInteger() {
        QFETCH(int, left);
        QFETCH(QByteArray, value);
        // Left is the value under test, so the other three entries are spelled out here instead of
        // being taken from Geometry.
        TPageObject b = object(ObjectClass::Bevel);
        b.left = left;
        const QByteArray expected = stream(
            "TBevel", "N", hx("04 'Left'") + value + hx("06 'Height' 02 02 03 'Top' 02 03 05 'Width' 02 04"));
        QCOMPARE(written(b), expected);
        // A fresh object, so the value compared can only have come from the stream.
        TPageObject back(ObjectClass::Bevel);
        ReadComponentStream(expected, back);
        QCOMPARE(back.left, left);
    }

    // A new text as the program makes it: own 9-point font, no background of its own.
    void newTextWritesOnlyItsEntries() {
        // The caption's length 0A counts UTF-8 bytes: five Cyrillic letters of two bytes each. A
        // size of 9 points is stored as the height -12 (F4), since 9 * 96 / 72 = 12 at 96 dots per
        // inch and a negative height measures the characters. The byte 08 is False.
        TPageObject t = object(ObjectClass::Label);
        t.label.caption = QStringLiteral("Текст");
        t.label.parentFont = false;
        t.label.font.setSize(9);
        const QByteArray expected =
            stream("TLabel", "ID1",
                   Geometry + hx("07 'Caption' 06 0A") + QStringLiteral("Текст").toUtf8() +
                       hx("0B 'Font.Height' 02 F4 0A 'ParentFont' 08"));
        QCOMPARE(written(t, QStringLiteral("ID1")), expected);
    }

    // Type 06 has a single length byte and so ends at 255 bytes. Longer captions take type 0C with
    // a four-byte length, lowest byte first: 256 is 00 01 00 00, and 70000 is hex 11170, written
    // 70 11 01 00.
    void captionLengths_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("255 bytes: String") << 255 << hx("06 FF");
        QTest::newRow("256 bytes: LString") << 256 << hx("0C 00 01 00 00");
        QTest::newRow("70000 bytes: LString") << 70000 << hx("0C 70 11 01 00");
    }
    void captionLengths() {
        QFETCH(int, length);
        QFETCH(QByteArray, header);
        TPageObject t = object(ObjectClass::Label);
        // Plain ASCII letters, so the number of characters is also the number of bytes.
        t.label.caption = QString(length, QLatin1Char('x'));
        const QByteArray expected =
            stream("TLabel", "N", Geometry + hx("07 'Caption'") + header + QByteArray(length, 'x'));
        QCOMPARE(written(t), expected);
        TPageObject back(ObjectClass::Label);
        ReadComponentStream(expected, back);
        QCOMPARE(back.label.caption, t.label.caption);
    }

    // A colour with a known name is written as that name (type 07). The others go out as integers
    // under the same smallest-width rule as Left: C6FFFF takes four bytes, 10 takes one.
    void colours_data() {
        QTest::addColumn<int>("color");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("clYellow") << int(0x00FFFF) << hx("07 08 'clYellow'");
        QTest::newRow("hint yellow") << int(0xC6FFFF) << hx("04 FF FF C6 00");
        QTest::newRow("clNone") << int(clNone) << hx("07 06 'clNone'");
        QTest::newRow("clDefault") << int(clDefault) << hx("07 09 'clDefault'");
        QTest::newRow("clMoneyGreen") << int(0xC0DCC0) << hx("07 0C 'clMoneyGreen'");
        QTest::newRow("small value") << int(0x000010) << hx("02 10");
    }
    void colours() {
        QFETCH(int, color);
        QFETCH(QByteArray, value);
        TPageObject s = object(ObjectClass::Shape);
        // The one property changed, so exactly one entry follows the geometry.
        s.shape.brushColor = color;
        const QByteArray expected = stream("TShape", "N", Geometry + hx("0B 'Brush.Color'") + value);
        QCOMPARE(written(s), expected);
        TPageObject back(ObjectClass::Shape);
        ReadComponentStream(expected, back);
        QCOMPARE(back.shape.brushColor, color);
    }

    void boldItalicSet() {
        TPageObject t = object(ObjectClass::Label);
        t.label.parentFont = false;
        // A set has no count: type 0B is followed by the length-prefixed member names, and an
        // empty name, the 00, ends it.
        t.label.font.style = fsBold | fsItalic;
        const QByteArray expected =
            stream("TLabel", "N",
                   Geometry + hx("0A 'Font.Style' 0B 06 'fsBold' 08 'fsItalic' 00 0A 'ParentFont' 08"));
        QCOMPARE(written(t), expected);
    }

    // Font entries only while the text has its own font; Color only while it has its own colour.
    void parentRules() {
        TPageObject t = object(ObjectClass::Label);
        // Height and colour are set here while parentFont and parentColor are still true, so
        // neither may reach the stream.
        t.label.font.height = -20;
        t.label.color = clRed;
        QCOMPARE(written(t), stream("TLabel", "N", Geometry));
        // Switching off parentColor alone releases the colour and its flag; the font height stays
        // unwritten, as the two rules do not depend on each other.
        t.label.parentColor = false;
        QCOMPARE(written(t),
                 stream("TLabel", "N", Geometry + hx("05 'Color' 07 05 'clRed' 0B 'ParentColor' 08")));
    }

    // Without a picture there is no Picture.Data entry at all, not one with an empty payload.
    void emptyHolderWritesNoPicture() {
        TPageObject i = object(ObjectClass::Image);
        QCOMPARE(written(i), stream("TImage", "N", Geometry));
    }

    void previewHolder() {
        const QByteArray bmp = pictureFile("BMP");
        const TPicture pic = decodePicture(QStringLiteral("TBitmap"), bmp);
        QByteArray out;
        WriteComponentStream(out, PreviewHolder(pic), QStringLiteral("Image7"));
        // A picture's payload is its class name, the size of the file bytes, then those bytes. Two
        // sizes are therefore nested: the Binary value (0A) counts the whole payload, and the
        // inner one the file alone.
        const QByteArray payload = ss("TBitmap") + le32(bmp.size()) + bmp;
        const QByteArray expected = stream(
            "TImage", "Image7",
            hx("04 'Left' 02 00 06 'Height' 02 46 03 'Top' 02 00 05 'Width' 02 46 05 'Align' 07 07 'alRight' "
               "08 'AutoSize' 09 12 'BorderSpacing.Left' 02 03 14 'BorderSpacing.Bottom' 02 02 "
               "0C 'Picture.Data' 0A") +
                le32(payload.size()) + payload +
                hx("0C 'Proportional' 09 07 'Stretch' 09 0B 'Transparent' 09"));
        QCOMPARE(out, expected);
    }

    // Kept picture bytes are written again as they were, never re-encoded.
    void pictureBytesKept_data() {
        // The last two rows share one class, so the class name alone does not tell which of the
        // formats the bytes hold; the kept bytes do.
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QString>("cls");
        QTest::newRow("png") << QByteArray("PNG") << QStringLiteral("TPortableNetworkGraphic");
        QTest::newRow("jpeg") << QByteArray("JPEG") << QStringLiteral("TJpegImage");
        QTest::newRow("bmp") << QByteArray("BMP") << QStringLiteral("TBitmap");
        QTest::newRow("xpm") << QByteArray("XPM") << QStringLiteral("TPixmap");
        QTest::newRow("ppm") << QByteArray("PPM") << QStringLiteral("TPortableAnyMapGraphic");
        QTest::newRow("pgm") << QByteArray("PGM") << QStringLiteral("TPortableAnyMapGraphic");
    }
    void pictureBytesKept() {
        QFETCH(QByteArray, format);
        QFETCH(QString, cls);
        QCOMPARE(pictureClassForFormat(format), cls);
        const QByteArray file = pictureFile(format.constData());
        // Without this, a format that could not be encoded would leave the comparisons below
        // working on nothing.
        QVERIFY(!file.isEmpty());
        TPageObject i = object(ObjectClass::Image);
        i.image.picture = decodePicture(cls, file);
        const QByteArray s1 = written(i);
        TPageObject back(ObjectClass::Image);
        ReadComponentStream(s1, back);
        // The stored bytes must match the file exactly. The size check further down shows that the
        // picture was decoded as well, and the second writing that nothing is lost on another
        // pass.
        QCOMPARE(back.image.picture.data, file);
        QCOMPARE(back.image.picture.formatClass, cls);
        QCOMPARE(back.image.picture.image.size(), QSize(4, 3));
        QCOMPARE(written(back), s1);
    }

    void roundTripEveryProperty_data() {
        // The class travels as an int, which QTest can store without registering the enum; the
        // test casts it back.
        QTest::addColumn<int>("cls");
        QTest::newRow("label") << int(ObjectClass::Label);
        QTest::newRow("image") << int(ObjectClass::Image);
        QTest::newRow("shape") << int(ObjectClass::Shape);
        QTest::newRow("bevel") << int(ObjectClass::Bevel);
    }
    void roundTripEveryProperty() {
        QFETCH(int, cls);
        TPageObject o(static_cast<ObjectClass>(cls));
        // The numbers call for different integer widths: 123 fits one byte, -300 and 456 need two,
        // 70000 needs four.
        o.setBounds(QRect(-300, 70000, 123, 456));
        o.visible = false;
        // A property left at its default would read back correctly even if it were never written.
        // A new property therefore needs a line here with a value unlike its default, or its loss
        // goes unnoticed.
        switch (o.objectClass) {
        case ObjectClass::Label: {
            TLabelProps& l = o.label;
            l.align = TAlign::alCustom;
            l.alignment = TAlignment::taCenter;
            l.autoSize = false;
            // The line break is part of the caption and must come back as the same two characters.
            l.caption = QStringLiteral("Строка 1\r\nСтрока 2");
            l.color = 0x123456;
            l.parentColor = false;
            l.parentFont = false;
            l.font.charSet = 204;
            l.font.color = clRed;
            l.font.height = -300;
            l.font.name = QStringLiteral("DejaVu Serif");
            l.font.orientation = 900;
            l.font.pitch = TFontPitch::fpFixed;
            l.font.quality = TFontQuality::fqCleartypeNatural;
            l.font.style = fsBold | fsItalic | fsStrikeOut | fsUnderline;
            l.layout = TTextLayout::tlBottom;
            l.transparent = false;
            l.wordWrap = true;
            break;
        }
        case ObjectClass::Image: {
            TImageProps& i = o.image;
            i.align = TAlign::alClient;
            i.autoSize = true;
            // Four different numbers, so sides read in the wrong order show up, and one of them is
            // negative and one too large for a single byte.
            i.borderSpacing = {1, -2, 300, 4};
            i.center = true;
            i.picture = decodePicture(QStringLiteral("TPortableNetworkGraphic"), pictureFile("PNG"));
            i.proportional = true;
            i.stretch = true;
            i.transparent = true;
            break;
        }
        case ObjectClass::Shape: {
            TShapeProps& s = o.shape;
            s.brushColor = 0x0A0B0C;
            s.brushStyle = TBrushStyle::bsPattern;
            s.penColor = clNone;
            s.penStyle = TPenStyle::psClear;
            s.penWidth = 7;
            s.shape = TShapeType::stTriangle;
            break;
        }
        case ObjectClass::Bevel:
            o.bevel.shape = TBevelShape::bsSpacer;
            o.bevel.style = TBevelStyle::bsRaised;
            break;
        }
        const QByteArray s = written(o, QStringLiteral("IDX"));
        TPageObject back(o.objectClass);
        // Makes sure that a fresh object differs to begin with; otherwise the comparison after the
        // read would prove nothing.
        QVERIFY(!sameObject(back, o));
        ReadComponentStream(s, back);
        QVERIFY(sameObject(back, o));
        // The name is compared on its own, beside sameObject.
        QCOMPARE(back.name, QStringLiteral("IDX"));
    }

    // Every damage ends the read with an error and leaves the object as it was.
    void rejected_data() {
        QTest::addColumn<QByteArray>("bytes");
        // An undamaged stream, which some rows cut short or extend so that a single thing is wrong
        // with it.
        const QByteArray ok = stream("TShape", "N", Geometry);
        QTest::newRow("signature") << "TPF1" + ok.mid(4);
        QTest::newRow("other class") << stream("TBevel", "N", Geometry);
        QTest::newRow("unknown class") << stream("TButton", "N", Geometry);
        QTest::newRow("unknown property") << stream("TShape", "N", Geometry + hx("04 'Hint' 06 01 'x'"));
        QTest::newRow("property of another class") << stream("TShape", "N", hx("07 'Caption' 06 01 'x'"));
        QTest::newRow("wrong type") << stream("TShape", "N", hx("04 'Left' 06 01 'x'"));
        // Type 05 is followed by the ten bytes of an extended float, which an integer property
        // does not accept.
        QTest::newRow("float type") << stream("TShape", "N",
                                              hx("04 'Left' 05 00 00 00 00 00 00 00 00 00 00"));
        QTest::newRow("unknown ident") << stream("TShape", "N", hx("05 'Shape' 07 08 'stOctant'"));
        QTest::newRow("unknown colour") << stream("TShape", "N", hx("0B 'Brush.Color' 07 08 'clOrange'"));
        QTest::newRow("unknown set member")
            << stream("TLabel", "N", hx("0A 'Font.Style' 0B 06 'fsBold' 06 'fsWide' 00"));
        // Booleans are the bare bytes 08 and 09; the identifier True is no substitute.
        QTest::newRow("ident for boolean") << stream("TShape", "N", hx("07 'Visible' 07 04 'True'"));
        // Loses the last zero, so the list of child objects is never closed.
        QTest::newRow("truncated") << ok.left(ok.size() - 1);
        // Assembled without stream(), whose two closing zeros would complete the four-byte integer
        // and hide the cut.
        QTest::newRow("truncated value")
            << QByteArray("TPF0" + ss("TShape") + ss("N") + hx("04 'Left' 04 01 02"));
        // Announces 2147483647 bytes where a handful follow. The next row's length is -1 when read
        // as signed.
        QTest::newRow("huge LString") << stream("TLabel", "N", hx("07 'Caption' 0C FF FF FF 7F 'abc'"));
        QTest::newRow("negative LString") << stream("TLabel", "N", hx("07 'Caption' 0C FF FF FF FF"));
        QTest::newRow("huge Binary") << stream("TImage", "N", hx("0C 'Picture.Data' 0A 00 00 00 70 00"));
        // The outer length 0C is right: 1 + 7 + 4 = 12 bytes for the class name and the inner
        // size. It is the inner size that points beyond the end.
        QTest::newRow("picture size beyond binary")
            << stream("TImage", "N", hx("0C 'Picture.Data' 0A 0C 00 00 00 07 'TBitmap' FF FF FF FF"));
        QTest::newRow("undecodable picture")
            << stream("TImage", "N", hx("0C 'Picture.Data' 0A 0F 00 00 00 07 'TBitmap' 04 00 00 00 'junk'"));
        QTest::newRow("unknown picture class")
            << stream("TImage", "N", hx("0C 'Picture.Data' 0A 0E 00 00 00 06 'TIcon1' 04 00 00 00 'junk'"));
        // The first 00 ends the properties; the 01 stands where the list of child objects should
        // end.
        QTest::newRow("child object") << "TPF0" + ss("TShape") + ss("N") + hx("00 01");
        QTest::newRow("trailing byte") << ok + hx("00");
        QTest::newRow("empty") << QByteArray();
    }
    void rejected() {
        QFETCH(QByteArray, bytes);
        TPageObject s = object(ObjectClass::Shape);
        // The target's class follows the class name in the bytes, so a damaged label or image
        // stream is not turned away merely for meeting a shape. The TBevel and TButton rows keep
        // the shape, which is the mismatch they are about.
        if (bytes.contains("TLabel"))
            s = object(ObjectClass::Label);
        if (bytes.contains("TImage"))
            s = object(ObjectClass::Image);
        // Unlike anything in the rows, whose geometry says Left 1 and whose name is N. A reader
        // that filled in the object as it went would be caught in rows where good entries come
        // before the bad one.
        s.name = QStringLiteral("before");
        s.left = 77;
        const TPageObject before = s;
        // Only ProgramError or a type derived from it passes; an exception of another kind fails
        // the row.
        QVERIFY_THROWS_EXCEPTION(ProgramError, ReadComponentStream(bytes, s));
        QVERIFY(sameObject(s, before));
        QCOMPARE(s.name, QStringLiteral("before"));
    }

    // Properties missing from a stream keep the values the object had.
    void absentPropertiesKeepValues() {
        TPageObject s(ObjectClass::Shape);
        // Set before the read and absent from the stream, so it must survive while the shape and
        // the name are replaced.
        s.shape.penWidth = 5;
        ReadComponentStream(stream("TShape", "Q", hx("05 'Shape' 07 08 'stCircle'")), s);
        QCOMPARE(s.shape.penWidth, 5);
        QCOMPARE(s.shape.shape, TShapeType::stCircle);
        QCOMPARE(s.name, QStringLiteral("Q"));
    }
};

// Runs without a GUI application: the tests open no window and work on data and decoded images
// alone.
QTEST_GUILESS_MAIN(TestComponentStream)
#include "tst_componentstream.moc"
