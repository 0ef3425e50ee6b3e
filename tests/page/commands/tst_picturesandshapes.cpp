// Pictures, filled shapes and lines as the user makes and changes them.
#include "AppFixture.h"
#include "TestSupport.h"
#include "app/AuxiliaryWindow.h"
#include "base/Picture.h"
#include "page/ShapeKinds.h"
#include "page/widgets/ImagePanel.h"
#include "page/widgets/LinePanel.h"
#include "page/widgets/ObjectPreview.h"
#include "page/widgets/ShapePanel.h"

#include <QAction>
#include <QClipboard>
#include <QImageReader>
#include <QImageWriter>
#include <QMenu>
#include <QMimeData>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// Drives a whole application through its menus, panels and clicks, then checks the element, the
// panel's preview and the project's modified flag. A test function builds its own AppFixture,
// queues the answers its dialogs will need, places an element with place() and then works the
// panel's buttons. Qt Test runs a function once for each row of the function of the same name
// ending in _data. The fixture is new for each run, but the temporary folder is shared by the
// whole class, so a picture file left by one row is still there for the next.
class TestPicturesAndShapes : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // Writes a blue picture with one red pixel in its top left corner and returns its path.
    // Without `format` the writer goes by the suffix of the name. A failed write only warns and
    // the path is returned all the same, so the test then fails where the picture is used.
    QString pictureFile(const char* name, QSize size, const char* format = nullptr) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(QColor(20, 120, 200));
        img.setPixelColor(0, 0, Qt::red);
        const QString path = m_dir.filePath(name);
        QImageWriter w(path, format ? QByteArray(format) : QByteArray());
        if (!w.write(img))
            qWarning() << "cannot write" << path << w.errorString();
        return path;
    }
    // Places an element of `kind` with a click at `at`, as after choosing it.
    static TObjectNode* place(App& a, TObjectKind kind, const QString& caption, QPoint at) {
        // Choosing the kind only arms the placement; the click creates the element. A picture's
        // file must therefore be queued in the dialogs before this function is called.
        a.page().ChooseKindByMenuItem(kind, caption);
        // Counted so that a click that creates nothing gives nullptr. Without the comparison the
        // caller would get whatever node was selected before and take it for the new one.
        const int before = a.document().tree().count();
        a.page().PlaceClick(at);
        return a.document().tree().count() > before ? a.document().tree().selected() : nullptr;
    }

    // Spells out a rectangle for the failure message of QVERIFY2, for example "(5, 5, 70 x 3)".
    static QString text(QRect r) {
        return QStringLiteral("(%1, %2, %3 x %4)").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
    }

private slots:
    void everyPictureFormatLoads_data() {
        // `format` is the name handed to the image writer, and `className` is the class name the
        // loaded picture must carry. The two are not one to one: PPM, PGM and PBM share a single
        // class.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("className");
        QTest::newRow("PNG") << "a.png"
                             << "png"
                             << "TPortableNetworkGraphic";
        QTest::newRow("JPEG") << "a.jpg"
                              << "jpeg"
                              << "TJpegImage";
        QTest::newRow("BMP") << "a.bmp"
                             << "bmp"
                             << "TBitmap";
        QTest::newRow("XPM") << "a.xpm"
                             << "xpm"
                             << "TPixmap";
        QTest::newRow("PPM") << "a.ppm"
                             << "ppm"
                             << "TPortableAnyMapGraphic";
        QTest::newRow("PGM") << "a.pgm"
                             << "pgm"
                             << "TPortableAnyMapGraphic";
        QTest::newRow("PBM") << "a.pbm"
                             << "pbm"
                             << "TPortableAnyMapGraphic";
        QTest::newRow("TIFF") << "a.tif"
                              << "tiff"
                              << "TTiffImage";
    }
    void everyPictureFormatLoads() {
        QFETCH(QString, file);
        QFETCH(QString, format);
        QFETCH(QString, className);
        AppFixture f;
        App& a = *f.app;
        // The format is named outright here, so the row does not depend on what the writer makes
        // of the suffix.
        const QString path = pictureFile(qPrintable(file), QSize(40, 30), qPrintable(format));
        f.dialogs->pictures.push_back(path);
        TObjectNode* n = place(a, Kind::Image, "Изображение", QPoint(10, 20));
        QVERIFY(n);
        // The number is 1 because this is the first element under the project's root.
        QCOMPARE(n->text, QString("Изображение_1"));
        // A picture that fits the canvas takes its own size in pixels, with its top left corner at
        // the click.
        QCOMPARE(n->object->bounds(), QRect(10, 20, 40, 30));
        QCOMPARE(n->object->image.picture.formatClass, className);
        QVERIFY(!a.mainWindow().imagePanel()->isHidden());
        QVERIFY(!a.mainWindow().imagePanel()->preview()->object.image.picture.isEmpty());
    }

    // Covers both ways a picture gets in: a new element is sized from its picture, while a
    // replacement has to fit the rectangle that is already there.
    void aBigPictureIsSqueezedToTheCanvas() {
        AppFixture f;
        App& a = *f.app;
        // With these edges the canvas is 945 wide and 1336 high. A click at 100 leaves 845 to the
        // right, and 5 of them stay free, which gives the expected 840. The scale is 840 / 2000 =
        // 0.42, so the height is 1500 * 0.42 = 630, well within the room below.
        a.document().changeSheet([&](TSheet& s) { s.rightEdge = 25 + 945; });
        a.document().changeSheet([&](TSheet& s) { s.bottomEdge = 25 + 1336; });
        a.mainWindow().layoutSheet();
        f.dialogs->pictures.push_back(pictureFile("big.png", QSize(2000, 1500)));
        TObjectNode* n = place(a, Kind::Image, "Изображение", QPoint(100, 100));
        // Scaled down to the room on the right, keeping its 4:3 shape.
        QCOMPARE(n->object->bounds(), QRect(100, 100, 840, 630));
        // Replacing it keeps the element's rectangle.
        f.dialogs->files.push_back(Dialogs::FileChoice{pictureFile("wide.bmp", QSize(3000, 100)), 2});
        // Replacing takes its answer from the `files` queue, while placing a new picture takes it
        // from `pictures`. An answer put into the wrong queue would not reach the dialog that is
        // opened.
        a.mainWindow().imagePanel()->findChild<QAction*>("openPictureFileAction")->trigger();
        QCOMPARE(n->object->bounds(), QRect(100, 100, 840, 630));
        // The picture is kept at its full 3000 x 100; only the drawing is fitted to the element,
        // so no pixels are lost by the replacement.
        QCOMPARE(n->object->image.picture.image.size(), QSize(3000, 100));
        QCOMPARE(n->object->image.picture.formatClass, QString("TBitmap"));
    }

    // A 4:3 picture placed 2 cm before the sheet's right edge is scaled down as a whole.
    void aPictureNearTheEdgeKeepsItsShape() {
        AppFixture f;
        App& a = *f.app;
        f.dialogs->pictures.push_back(pictureFile("photo.png", QSize(400, 300)));
        // Taken from the document's own resolution, so the test holds whatever number of pixels a
        // centimetre has.
        const int twoCm = 2 * a.document().pixelsPerCm();
        TObjectNode* n =
            place(a, Kind::Image, "Изображение", QPoint(a.page().canvasSize().width() - twoCm, 40));
        const QSize s = n->object->bounds().size();
        // The width is the room left of the edge less the 5 pixels kept free. Had only the width
        // been cut, the height would still be 300 and the check of the proportions below would
        // fail.
        QCOMPARE(s.width(), twoCm - 5);
        QVERIFY(std::abs(s.width() * 3 - s.height() * 4) <= 4); // 4:3 within the rounding of a pixel
    }

    // Replacing a picture keeps the rectangle, however large the new picture,
    // and whether the picture is drawn keeping its proportions or stretched.
    void replacingAPictureKeepsTheRectangle_data() {
        // Both drawing modes are run because fitting by proportions is where a new picture's shape
        // could most easily leak into the element's rectangle.
        QTest::addColumn<bool>("proportional");
        QTest::newRow("proportional") << true;
        QTest::newRow("stretched") << false;
    }
    void replacingAPictureKeepsTheRectangle() {
        QFETCH(bool, proportional);
        AppFixture f;
        App& a = *f.app;
        f.dialogs->pictures.push_back(pictureFile("tall.png", QSize(80, 104)));
        TObjectNode* n = place(a, Kind::Image, "Изображение", QPoint(30, 30));
        const QRect before = n->object->bounds();
        QToolButton* keep = a.mainWindow().imagePanel()->findChild<QToolButton*>("proportionalButton");
        // The button is a toggle, so it is clicked only when its state differs from the wanted
        // one. A click without the test would turn the mode off in a row that needs it on.
        if (keep->isChecked() != proportional)
            keep->click();
        QCOMPARE(n->object->image.proportional, proportional);
        f.dialogs->files.push_back(
            Dialogs::FileChoice{pictureFile("photo.jpg", QSize(4000, 3000), "jpeg"), 1});
        a.mainWindow().imagePanel()->findChild<QAction*>("openPictureFileAction")->trigger();
        QCOMPARE(n->object->bounds(), before);
        QCOMPARE(n->object->image.picture.image.size(), QSize(4000, 3000));
        // The selection frame stands 2 pixels outside the element on each side. An element of 80 x
        // 104 at (30, 30) has a frame of 84 x 108 at (28, 28).
        QCOMPARE(a.page().frameRect(), QRect(before.adjusted(-2, -2, 2, 2)));
        QCOMPARE(n->object->image.proportional, proportional);
    }

    void unreadablePicturesCreateNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not a picture") << QByteArray("hello, this is text");
        // The length is given because the data holds zero bytes; without it the array would end
        // after the 8 bytes of the signature. The 24 bytes are the 23 written characters and the
        // literal's closing zero.
        QTest::newRow("a damaged PNG") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR broken", 24);
        // Empty bytes mean that no file is written at all, not that an empty file is.
        QTest::newRow("missing file") << QByteArray();
    }
    void unreadablePicturesCreateNothing() {
        QFETCH(QByteArray, bytes);
        AppFixture f;
        App& a = *f.app;
        const QString path = m_dir.filePath("bad.png");
        // The folder outlives the row, so the file of the row before must go. Otherwise the
        // "missing file" row would find the damaged PNG still lying there.
        QFile::remove(path);
        if (!bytes.isEmpty()) {
            // The file lives only in this block: leaving it closes the file and flushes the bytes
            // before the application reads them.
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        f.dialogs->pictures.push_back(path);
        a.handle([&] { place(a, Kind::Image, "Изображение", QPoint(10, 10)); });
        // The count includes the project's root, so 1 means that no element was left behind by the
        // failed load.
        QCOMPARE(a.document().tree().count(), 1);
        QVERIFY(a.auxiliaryWindow().isVisible()); // the message
        // A bad file for an existing picture keeps the old one.
        a.auxiliaryWindow().hide();
        // A good picture comes first, so that there is something to lose when the bad file is
        // offered as its replacement.
        f.dialogs->pictures.push_back(pictureFile("good.png", QSize(20, 10)));
        TObjectNode* n = place(a, Kind::Image, "Изображение", QPoint(10, 10));
        f.dialogs->files.push_back(Dialogs::FileChoice{path, 4});
        a.mainWindow().imagePanel()->findChild<QAction*>("openPictureFileAction")->trigger();
        QCOMPARE(n->object->image.picture.image.size(), QSize(20, 10));
        // The window was hidden after the first failure, so being visible now proves that the
        // second one gave a message of its own.
        QVERIFY(a.auxiliaryWindow().isVisible());
    }

    void clipboardCopyAndPaste() {
        AppFixture f;
        App& a = *f.app;
        f.dialogs->pictures.push_back(pictureFile("c.png", QSize(30, 20)));
        TObjectNode* n = place(a, Kind::Image, "Изображение", QPoint(5, 5));
        // QImage compares as unequal when the pixel formats differ, so both sides are brought to
        // RGB32 before they are compared.
        const QImage before = n->object->image.picture.image.convertToFormat(QImage::Format_RGB32);
        a.mainWindow().imagePanel()->findChild<QToolButton*>("pictureCopyButton")->click();
        // Copying also changes the element itself: the opaque picture loaded from a PNG now counts
        // as a bitmap, with its pixels unchanged.
        QCOMPARE(n->object->image.picture.formatClass, QString("TBitmap"));
        QCOMPARE(n->object->image.picture.image.convertToFormat(QImage::Format_RGB32), before);
        // A wide picture pasted keeps the object's bounds and makes it transparent.
        QImage wide(200, 10, QImage::Format_RGB32);
        wide.fill(Qt::green);
        QApplication::clipboard()->setImage(wide);
        a.mainWindow().imagePanel()->findChild<QToolButton*>("picturePasteButton")->click();
        QCOMPARE(n->object->bounds(), QRect(5, 5, 30, 20));
        QCOMPARE(n->object->image.picture.image.size(), QSize(200, 10));
        QVERIFY(n->object->image.transparent);
        // A single click has to turn the mode on, so this relies on a newly placed picture being
        // drawn without keeping its proportions.
        a.mainWindow().imagePanel()->findChild<QToolButton*>("proportionalButton")->click();
        QVERIFY(n->object->image.proportional);
        // Saving writes the format the name asks for.
        f.dialogs->files.push_back(Dialogs::FileChoice{m_dir.filePath("saved.jpg"), 1});
        a.mainWindow().imagePanel()->findChild<QAction*>("savePictureFileAction")->trigger();
        // Reading the file back shows what was really written. The size is that of the pasted
        // picture, 200 x 10, and not the element's 30 x 20.
        QImageReader back(m_dir.filePath("saved.jpg"));
        QCOMPARE(back.format(), QByteArray("jpeg"));
        QCOMPARE(back.size(), QSize(200, 10));
    }

    // Copying keeps the alpha and offers a PNG beside the image; pasting it
    // back gives the very same pixels.
    void clipboardKeepsTransparency_data() {
        QTest::addColumn<int>("alpha"); // of the picture's left half; the right half is opaque
        // The class the picture must have after copying: transparency needs the PNG class, and a
        // picture without any becomes a bitmap.
        QTest::addColumn<QString>("kept");
        QTest::newRow("fully transparent half") << 0 << "TPortableNetworkGraphic";
        QTest::newRow("half transparent half") << 128 << "TPortableNetworkGraphic";
        QTest::newRow("an opaque picture stays a bitmap") << 255 << "TBitmap";
    }
    void clipboardKeepsTransparency() {
        QFETCH(int, alpha);
        QFETCH(QString, kept);
        // The opaque row uses a format with no alpha channel at all, so nothing in its file hints
        // at transparency.
        QImage img(16, 8, alpha == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
        img.fill(QColor(200, 30, 40));
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width() / 2; ++x)
                img.setPixelColor(x, y, QColor(10, 90, 160, alpha));
        const QString path = m_dir.filePath(QStringLiteral("alpha%1.png").arg(alpha));
        QVERIFY(img.save(path, "PNG"));
        // Compared as ARGB32, which holds colour and alpha apart. At alpha 0 the left half still
        // has the colour 10, 90, 160; a detour through premultiplied pixels would turn it to 0 and
        // fail the comparison.
        const QImage expected = QImage(path).convertToFormat(QImage::Format_ARGB32);
        AppFixture f;
        App& a = *f.app;
        f.dialogs->pictures.push_back(path);
        TObjectNode* n = place(a, Kind::Image, "Изображение", QPoint(5, 5));
        QVERIFY(n);
        a.mainWindow().imagePanel()->findChild<QToolButton*>("pictureCopyButton")->click();
        QCOMPARE(n->object->image.picture.formatClass, kept);
        QCOMPARE(n->object->image.picture.image.convertToFormat(QImage::Format_ARGB32), expected);
        // The clipboard has to offer the picture in two forms: as an image, and as PNG bytes,
        // which are decoded here to show that the alpha is in them too.
        const QMimeData* offered = QApplication::clipboard()->mimeData();
        QVERIFY(offered && offered->hasImage());
        QImage png;
        QVERIFY(png.loadFromData(offered->data("image/png"), "PNG"));
        QCOMPARE(png.convertToFormat(QImage::Format_ARGB32), expected);
        // Paste it back over a different picture.
        n->object->image.picture = pictureFromImage(QImage(4, 4, QImage::Format_RGB32));
        a.mainWindow().imagePanel()->findChild<QToolButton*>("picturePasteButton")->click();
        QCOMPARE(n->object->image.picture.image.convertToFormat(QImage::Format_ARGB32), expected);
        // What the file will store keeps the alpha as well.
        QString className;
        QByteArray stored;
        // Fills in the class name and the bytes. Decoding them with that same name must give the
        // pixels back, since the name tells how the bytes are to be read.
        storedPicture(n->object->image.picture, className, stored);
        QCOMPARE(className, kept);
        QCOMPARE(decodePicture(className, stored).image.convertToFormat(QImage::Format_ARGB32), expected);
    }

    void newShapesAndLines_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        // The size an element gets from a plain click: 70 pixels along each side, but 3 across a
        // line.
        QTest::addColumn<QSize>("size");
        QTest::newRow("circle") << Kind::Circle << "Круг" << QSize(70, 70);
        QTest::newRow("raised horizontal line")
            << Kind::HLineRaised << "Горизонтальная линия приподнятая" << QSize(70, 3);
        QTest::newRow("sunken vertical line")
            << Kind::VLineLowered << "Вертикальная линия утопленная" << QSize(3, 70);
        QTest::newRow("raised frame") << Kind::FrameRaised << "Рамка приподнятая" << QSize(70, 70);
    }
    void newShapesAndLines() {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        AppFixture f;
        App& a = *f.app;
        TObjectNode* n = place(a, kind, caption, QPoint(60, 30));
        QCOMPARE(n->text, caption + "_1");
        QCOMPARE(n->object->bounds(), QRect(QPoint(60, 30), size));
        if (kind == Kind::Circle)
            QCOMPARE(n->object->shape.shape, TShapeType::stCircle);
        // A line is a bevel with two settings: `shape` says which edge is drawn and `style`
        // whether it looks raised or sunken. A raised horizontal line is the top edge, raised.
        if (kind == Kind::HLineRaised) {
            QCOMPARE(n->object->bevel.shape, TBevelShape::bsTopLine);
            QCOMPARE(n->object->bevel.style, TBevelStyle::bsRaised);
        }
        // Placing opens the element, so the line panel must already show its kind as the pressed
        // button.
        if (isLineKind(kind))
            QVERIFY(a.mainWindow().linePanel()->kindButton(kind)->isChecked());
    }

    void linesChangeTheirKind_data() {
        // The sizes follow the class of the kind. A line turned from horizontal to vertical swaps
        // its sides, 200 x 3 to 3 x 200. A line made a frame has its thin side widened to 10, and
        // a frame made a line keeps its length but shrinks to 3 across. Within one class the size
        // stays.
        QTest::addColumn<int>("from");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("to");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("horizontal line to frame")
            << Kind::HLineRaised << QSize(200, 3) << Kind::FrameRaised << QSize(200, 10);
        QTest::newRow("horizontal line to vertical")
            << Kind::HLineRaised << QSize(200, 3) << Kind::VLineLowered << QSize(3, 200);
        QTest::newRow("frame to vertical line")
            << Kind::FrameLowered << QSize(50, 40) << Kind::VLineRaised << QSize(3, 40);
        QTest::newRow("frame to horizontal line")
            << Kind::FrameLowered << QSize(50, 40) << Kind::HLineLowered << QSize(50, 3);
        QTest::newRow("same class keeps the size")
            << Kind::BoxLowered << QSize(50, 40) << Kind::FrameRaised << QSize(50, 40);
    }
    void linesChangeTheirKind() {
        QFETCH(int, from);
        QFETCH(QSize, size);
        QFETCH(int, to);
        QFETCH(QSize, expected);
        AppFixture f;
        App& a = *f.app;
        f.add(Kind::Text, "Текст"); // so the line is the second element
        TObjectNode* n = place(a, from, QString::fromUtf8(lineKindRow(from)->caption), QPoint(10, 10));
        // Set straight on the object, past the page's commands, to give each row its starting
        // size.
        n->object->width = size.width();
        n->object->height = size.height();
        // Placing has already changed the project. Marking it saved here makes the last check
        // speak for the change of kind alone.
        a.history().HistoryCommand(HistoryCode::MarkSaved);
        QToolButton* b = a.mainWindow().linePanel()->kindButton(to);
        b->click();
        QCOMPARE(n->object->bounds().size(), expected);
        QCOMPARE(n->kind, to);
        QCOMPARE(n->text, b->toolTip() + "_2"); // the new kind, the element's own number
        QCOMPARE(a.mainWindow().linePanel()->preview()->object.bevel.shape, n->object->bevel.shape);
        // The frame must follow the new size: 2 pixels more on each side, so 3 x 200 gives 7 x
        // 204.
        QCOMPARE(a.page().frameRect().size(), expected + QSize(4, 4));
        // The file stores the kind, the name and the size, so the project is changed.
        QVERIFY(a.document().isModified());
    }

    // The line panel's preview draws the kind chosen: a frame or platform over
    // the preview, a line across it, whatever size the element had.
    void theLinePreviewDrawsTheChosenKind_data() {
        // Pairs each kind with itself and with the kinds of the other classes. Only a change
        // between two different kinds of one class is left out, such as a raised horizontal line
        // to a sunken one.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        for (const LineKindRow& from : lineKinds())
            for (const LineKindRow& to : lineKinds())
                if (lineClassOf(from.kind) != lineClassOf(to.kind) || from.kind == to.kind)
                    QTest::addRow("%d to %d", from.kind, to.kind) << int(from.kind) << int(to.kind);
    }
    void theLinePreviewDrawsTheChosenKind() {
        QFETCH(int, from);
        QFETCH(int, to);
        AppFixture f;
        App& a = *f.app;
        place(a, from, "Линия", QPoint(10, 10));
        a.mainWindow().linePanel()->kindButton(to)->click();
        ObjectPreview* preview = a.mainWindow().linePanel()->preview();
        // Drawn through the widget itself, so the test sees the pixels a user would see and not
        // just the preview's settings.
        const QImage shot = preview->grab().toImage();
        // The box of everything drawn over the preview's own background.
        const QRgb background = shot.pixel(0, 0);
        // Starts empty and grows by each pixel that differs from the top left one, which must
        // itself be free of drawing. If nothing is drawn it stays empty, with a width and height
        // of 0, and each of the cases below fails.
        QRect drawn;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixel(x, y) != background)
                    drawn |= QRect(x, y, 1, 1);
        // Allows 10 pixels in all for the margins, so the drawing need not touch the preview's
        // edges.
        const QSize full = preview->size() - QSize(10, 10);
        switch (lineClassOf(to)) {
        case LineClass::BoxOrFrame:
            QVERIFY2(drawn.width() >= full.width() && drawn.height() >= full.height(),
                     qPrintable(text(drawn)));
            break;
        // A line must span the preview but be at most 4 pixels thick. A frame left over from the
        // kind before would be too high here.
        case LineClass::Horizontal:
            QVERIFY2(drawn.width() >= full.width() && drawn.height() <= 4, qPrintable(text(drawn)));
            break;
        case LineClass::Vertical:
            QVERIFY2(drawn.height() >= full.height() && drawn.width() <= 4, qPrintable(text(drawn)));
            break;
        }
    }

    // The highlight moved by the keyboard opens nothing; a kind change still
    // acts on the open element and the status bar names it.
    void kindChangeActsOnTheOpenElement_data() {
        // For shapes and for lines alike the highlight is tried on an element of the same panel,
        // on one the panel does not handle, and on the project itself.
        QTest::addColumn<int>("openKind");
        QTest::addColumn<int>("highlighted");
        QTest::addColumn<int>("to");
        QTest::newRow("shape, highlight on another shape")
            << int(Kind::Rectangle) << int(Kind::Circle) << int(Kind::Square);
        QTest::newRow("shape, highlight on a text")
            << int(Kind::Rectangle) << int(Kind::Text) << int(Kind::Triangle);
        QTest::newRow("shape, highlight on the project")
            << int(Kind::Circle) << int(Kind::Project) << int(Kind::Diamond);
        QTest::newRow("line, highlight on another line")
            << int(Kind::HLineRaised) << int(Kind::FrameLowered) << int(Kind::VLineLowered);
        QTest::newRow("line, highlight on a text")
            << int(Kind::FrameRaised) << int(Kind::Text) << int(Kind::BoxLowered);
        QTest::newRow("line, highlight on the project")
            << int(Kind::FrameRaised) << int(Kind::Project) << int(Kind::HLineLowered);
    }
    void kindChangeActsOnTheOpenElement() {
        QFETCH(int, openKind);
        QFETCH(int, highlighted);
        QFETCH(int, to);
        AppFixture f;
        App& a = *f.app;
        // The project is no element to be added; its node is the root that is already there.
        TObjectNode* other = highlighted == Kind::Project
                                 ? a.document().tree().root()
                                 : f.add(highlighted, "Другой", QRect(200, 200, 40, 40));
        const QString otherText = other->text;
        TObjectNode* open = place(a, openKind, "Открытый", QPoint(10, 10));
        // Placing opens the new element, and the selection moved below must not change which one
        // is open.
        QCOMPARE(a.page().openNode(), open);
        a.history().HistoryCommand(HistoryCode::MarkSaved);
        a.document().tree().select(other); // as the arrow keys move it
        if (isShapeKind(openKind)) {
            a.mainWindow().shapePanel()->findChild<QToolButton*>("shapeKindButton")->click();
            // Shape kinds come from a popup menu that the button has just opened, with the kind's
            // number in the data of each item. Line kinds have buttons of their own in the panel.
            QMenu* shapes = a.mainWindow().popupMenu("shapeMenu");
            for (QAction* item : shapes->actions())
                if (item->data().toInt() == to)
                    item->trigger();
            // Triggering an item from code does not close the menu as a mouse click would, so it
            // is hidden by hand.
            shapes->hide();
        } else {
            a.mainWindow().linePanel()->kindButton(to)->click();
        }
        QCOMPARE(open->kind, to);
        const QString caption = isShapeKind(to) ? QString::fromUtf8(shapeKindRow(to)->caption)
                                                : QString::fromUtf8(lineKindRow(to)->caption);
        // The number is the element's place in the tree: 2 when another element was added before
        // it, 1 when the highlight is on the project and it stands alone.
        QCOMPARE(open->text, caption + "_" + QString::number(a.document().tree().absoluteIndex(open)));
        QCOMPARE(other->kind, highlighted);
        QCOMPARE(other->text, otherText);
        // The project's node may have no object, so the class is compared only where there is one.
        if (other->object)
            QCOMPARE(other->object->objectClass, *objectClassOfKind(highlighted));
        QVERIFY(a.document().isModified());
        // The status bar must name the open element under its new name, though the highlight is
        // still on the other one.
        QCOMPARE(a.mainWindow().statusText(3), open->text);
    }

    // A colour dialog cancelled, or the kind menu closed unused, changes nothing.
    void shapeDialogsChangeOnlyWhenChosen_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("picked");
        QTest::newRow("fill colour cancelled") << "fillColorButton" << false;
        QTest::newRow("fill colour picked") << "fillColorButton" << true;
        QTest::newRow("outline colour cancelled") << "outlineColorButton" << false;
        QTest::newRow("outline colour picked") << "outlineColorButton" << true;
        QTest::newRow("kind menu closed unused") << "shapeKindButton" << false;
    }
    void shapeDialogsChangeOnlyWhenChosen() {
        QFETCH(QString, button);
        QFETCH(bool, picked);
        AppFixture f;
        App& a = *f.app;
        TObjectNode* n = place(a, Kind::Circle, "Круг", QPoint(10, 10));
        const TColor fillBefore = n->object->shape.brushColor;
        const TColor outlineBefore = n->object->shape.penColor;
        a.history().HistoryCommand(HistoryCode::MarkSaved);
        // With no colour queued the dialog ends as if cancelled. Yellow counts as a change only
        // because neither the fill nor the outline of a new circle starts out yellow.
        if (picked)
            f.dialogs->colors.push_back(clYellow);
        a.mainWindow().shapePanel()->findChild<QToolButton*>(button)->click();
        // The menu is there to be closed only in the row that opens it; the colour rows may find
        // none.
        if (QMenu* shapes = a.mainWindow().popupMenu("shapeMenu"))
            shapes->hide();
        // Must hold both ways: a cancelled dialog leaves the project saved, and a picked colour
        // marks it changed.
        QCOMPARE(a.document().isModified(), picked);
        const bool colourChanged =
            n->object->shape.brushColor != fillBefore || n->object->shape.penColor != outlineBefore;
        QCOMPARE(colourChanged, picked);
    }

    void shapeStyleMenus() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* n = place(a, Kind::Rectangle, "Прямоугольник", QPoint(10, 10));
        ShapePanel* panel = a.mainWindow().shapePanel();
        panel->findChild<QAction*>("MenuItemPattern81")->trigger();
        QCOMPARE(n->object->shape.brushStyle, TBrushStyle::bsDiagCross);
        // The new shape's white hatch would not show on the white sheet: it takes the outline's black.
        QCOMPARE(n->object->shape.brushColor, clBlack);
        // The preview holds an object of its own, so each change is checked twice, on the element
        // and on the preview's copy.
        QCOMPARE(panel->preview()->object.shape.brushColor, clBlack);
        QCOMPARE(panel->preview()->object.shape.brushStyle, TBrushStyle::bsDiagCross);
        panel->findChild<QAction*>("MenuItemOutline89")->trigger();
        QCOMPARE(n->object->shape.penStyle, TPenStyle::psDot);
        QCOMPARE(panel->preview()->object.shape.penStyle, TPenStyle::psDot);
        // A slider reports a value only when it differs from the present one, so 6 must not be the
        // width a new shape already has.
        panel->findChild<QSlider*>("outlineWidthSlider")->setValue(6);
        QCOMPARE(n->object->shape.penWidth, 6);
        QCOMPARE(panel->preview()->object.shape.penWidth, 6);
        f.dialogs->colors.push_back(clYellow);
        panel->findChild<QToolButton*>("fillColorButton")->click();
        QCOMPARE(n->object->shape.brushColor, clYellow);
        QCOMPARE(panel->preview()->object.shape.brushColor, clYellow);
        // "Стиль фигуры": the chosen kind renames the node, keeping its number, and keeps the bounds.
        panel->findChild<QToolButton*>("shapeKindButton")->click();
        // The click puts the page into a mode in which the next kind chosen restyles the open
        // element instead of placing a new one.
        QVERIFY(a.page().styleChangeMode());
        QMenu* shapes = a.mainWindow().popupMenu("shapeMenu");
        a.history().HistoryCommand(HistoryCode::MarkSaved);
        for (QAction* item : shapes->actions())
            if (item->data().toInt() == Kind::Square)
                item->trigger();
        shapes->hide();
        // Delivers what was posted while the menu closed, before the checks that the mode has
        // ended.
        QCoreApplication::processEvents();
        QCOMPARE(n->text, QString("Квадрат_1"));
        QCOMPARE(n->kind, Kind::Square);
        QCOMPARE(n->object->shape.shape, TShapeType::stSquare);
        QCOMPARE(panel->preview()->object.shape.shape, TShapeType::stSquare);
        // Still the rectangle it was placed with: neither the outline of width 6 nor the change to
        // a square alters the bounds.
        QCOMPARE(n->object->bounds(), QRect(10, 10, 70, 70));
        // The file stores the shape's kind and name, so the project is changed.
        QVERIFY(a.document().isModified());
        QVERIFY(!a.page().styleChangeMode());
        // The kind was used up by the open element, so no new shape may be waiting for a click on
        // the sheet.
        QVERIFY(!a.page().placementActive());
    }
};

// Supplies main() with a QApplication, which the widgets and the clipboard need. The moc file is
// included after it because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestPicturesAndShapes)
#include "tst_picturesandshapes.moc"
