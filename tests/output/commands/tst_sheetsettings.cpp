// The sheet's size, orientation, margins, background and detail scale, and
// the canvas area around it, driven through the window.
#include "AppFixture.h"
#include "app/AuxiliaryWindow.h"
#include "app/MessagePanel.h"
#include "output/widgets/Ruler.h"
#include "output/widgets/SheetArea.h"
#include "output/widgets/SheetMarginsBox.h"
#include "output/widgets/SheetPanel.h"
#include "page/FrameGeometry.h"
#include "page/Units.h"
#include "page/widgets/SelectionFrame.h"
#include "page/widgets/SheetCanvas.h"
#include "ui/ComponentNames.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

class TestSheetSettings : public QObject {
    Q_OBJECT

    // The standard-size item with this caption, wherever it is in standardSizeMenu.
    static QAction* sizeItem(App& a, const QString& caption) {
        QList<QMenu*> menus{a.mainWindow().popupMenu(QString::fromLatin1(ControlName::StandardSizeMenu))};
        while (!menus.isEmpty()) {
            QMenu* m = menus.takeFirst();
            for (QAction* item : m->actions()) {
                if (item->menu())
                    menus << item->menu();
                else if (item->text() == caption)
                    return item;
            }
        }
        return nullptr;
    }
    static QSize sheetSize(const App& a) {
        return QSize(a.document().sheet().width(), a.document().sheet().height());
    }
    static QAction* menuItem(App& a, const char* menu, const char* name) {
        QMenu* m = a.mainWindow().popupMenu(QString::fromLatin1(menu));
        return m ? m->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
    }
    static void showWindow(App& a, QSize size = QSize(1000, 700)) {
        a.mainWindow().resize(size);
        a.mainWindow().show();
        QVERIFY(QTest::qWaitForWindowExposed(&a.mainWindow()));
    }
    // The widget the pointer would reach at a widget's point.
    static QWidget* widgetUnder(QWidget* w, QPoint local) {
        QWidget* top = w->window();
        return top->childAt(w->mapTo(top, local));
    }

private slots:
    // A standard size: its caption's centimetres at the scale in force, then the
    // scale that suits its width, and the sheet at that scale in the same centimetres.
    void standardSizes_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("A4 portrait") << "A4 портрет (21x29,7)" << 1 << QSize(945, 1336) << false;
        QTest::newRow("business card") << "Стандартная визитка (9x5)" << 2 << QSize(810, 450) << true;
        QTest::newRow("A2") << "A2 (42x59,4)" << 4 << QSize(462, 653) << false;
        QTest::newRow("Cyrillic А, landscape")
            << QString(QChar(0x0410)) + "4 альбом (29,7x21)" << 1 << QSize(1336, 945) << true;
    }
    void standardSizes() {
        QFETCH(QString, caption);
        QFETCH(int, scale);
        QFETCH(QSize, pixels);
        QFETCH(bool, landscape);
        AppFixture f;
        App& a = *f.app;
        QAction* item = sizeItem(a, caption);
        QVERIFY(item);
        QVERIFY(!a.document().isModified());
        item->trigger();
        QCOMPARE(a.document().sheet().detailScale, scale);
        QCOMPARE(a.document().pixelsPerCm(), pixelsPerCmForScale(scale));
        QCOMPARE(sheetSize(a), pixels);
        const auto cm = [&](int px) {
            return std::round(PxToCm(px, a.document().pixelsPerCm()) * 100) / 100;
        };
        QCOMPARE(a.mainWindow().sheetPanel()->widthCm(), cm(pixels.width()));
        QCOMPARE(a.mainWindow().sheetPanel()->heightCm(), cm(pixels.height()));
        QCOMPARE(a.mainWindow().sheetPanel()->landscapeShown(), landscape);
        QCOMPARE(a.mainWindow().horizontalRuler()->pixelsPerCm(), double(a.document().pixelsPerCm()));
        QCOMPARE(a.mainWindow().sheetCanvas()->size(), pixels);
        QCOMPARE(a.mainWindow().statusText(2),
                 SizeText(pixels.width(), pixels.height(), a.document().pixelsPerCm()));
        QVERIFY(a.document().isModified());
    }

    // The wizard resizes and turns the sheet from code, with the sheet panel never opened.
    void standardSizeAndOrientationFromCode() {
        AppFixture f;
        App& a = *f.app;
        a.sheet().SheetCommand(SheetCode::StandardSize, "Стандартная визитка (9x5)");
        QCOMPARE(sheetSize(a), QSize(405, 225));
        a.sheet().SheetCommand(SheetCode::Portrait);
        QCOMPARE(sheetSize(a), QSize(225, 405));
        QVERIFY(!a.mainWindow().sheetPanel()->landscapeShown());
        QVERIFY(a.mainWindow().sheetPanel()->isHidden());
        QVERIFY(a.document().isModified());
    }

    // "Альбомная" makes the sheet landscape and "Книжная" portrait; pressed again,
    // or on a sheet that already has that orientation, they change nothing.
    // Through the sheet panel's buttons and the actions behind them.
    void orientationButtonsSet_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("throughPanel");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QSize>("after");
        const QSize landscape(1336, 945), portrait(945, 1336);
        const QString l = QString::fromLatin1(ActionName::Landscape),
                      p = QString::fromLatin1(ActionName::Portrait);
        QTest::newRow("landscape sheet, Альбомная") << "А4 альбом (29,7x21)" << false << l << landscape;
        QTest::newRow("landscape sheet, Книжная") << "А4 альбом (29,7x21)" << false << p << portrait;
        QTest::newRow("portrait sheet, Книжная") << "A4 портрет (21x29,7)" << false << p << portrait;
        QTest::newRow("portrait sheet, Альбомная") << "A4 портрет (21x29,7)" << false << l << landscape;
        QTest::newRow("panel: landscape sheet, Альбомная") << "А4 альбом (29,7x21)" << true << l << landscape;
        QTest::newRow("panel: portrait sheet, Альбомная") << "A4 портрет (21x29,7)" << true << l << landscape;
        QTest::newRow("panel: portrait sheet, Книжная") << "A4 портрет (21x29,7)" << true << p << portrait;
    }
    // A side typed outside the sheet's limits is taken at the nearest limit, the
    // field shows what was taken and a message says so; a side within them is
    // taken as typed, without a message.
    void typedSidesAreKeptWithinLimits_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("taken");
        QTest::addColumn<bool>("told");
        QTest::newRow("height 0") << "sheetHeightField"
                                  << "0" << 1.0 << true;
        QTest::newRow("width 0,5") << "sheetWidthField"
                                   << "0,5" << 1.0 << true;
        QTest::newRow("height 99999") << "sheetHeightField"
                                      << "99999" << 1000.0 << true;
        QTest::newRow("width 1001") << "sheetWidthField"
                                    << "1001" << 1000.0 << true;
        QTest::newRow("width 1") << "sheetWidthField"
                                 << "1" << 1.0 << false;
        QTest::newRow("height 1000") << "sheetHeightField"
                                     << "1000" << 1000.0 << false;
        QTest::newRow("width 12,4") << "sheetWidthField"
                                    << "12,4" << 12.4 << false;
    }
    void typedSidesAreKeptWithinLimits() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(double, taken);
        QFETCH(bool, told);
        AppFixture f;
        App& a = *f.app;
        a.mainWindow().action(QString::fromLatin1(ActionName::SheetSettings))->trigger();
        auto* spin = a.mainWindow().findChild<QDoubleSpinBox*>(field);
        QVERIFY(spin);
        const bool isWidth = field == QLatin1String("sheetWidthField");
        const int otherBefore = isWidth ? a.document().sheet().height() : a.document().sheet().width();
        // Typed as a user types: the old number selected and replaced, then Return.
        QLineEdit* line = spin->findChild<QLineEdit*>();
        line->selectAll();
        QTest::keyClicks(line, typed);
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(spin->value(), taken);
        const int side = isWidth ? a.document().sheet().width() : a.document().sheet().height();
        QCOMPARE(side, CmToPx(taken, a.document().pixelsPerCm()));
        QCOMPARE(isWidth ? a.document().sheet().height() : a.document().sheet().width(), otherBefore);
        auto* message =
            qobject_cast<MessagePanel*>(a.auxiliaryWindow().panel(QString::fromLatin1(PanelName::Message)));
        const bool shown = a.auxiliaryWindow().isVisible() && a.auxiliaryWindow().currentPanel() == message;
        QCOMPARE(shown, told);
        if (told)
            QVERIFY2(message->message().contains(QLocale(QLocale::Russian).toString(taken, 'f', 2)),
                     qPrintable(message->message()));
    }

    // Dragging the corner stops at the smallest sheet: objects never vanish under a sheet of no size.
    void cornerStopsAtTheSmallestSheet() {
        AppFixture f;
        App& a = *f.app;
        a.sheet().SheetCornerPress(QPoint(0, 0));
        a.sheet().SheetCornerMove(QPoint(-100000, -100000));
        a.sheet().SheetCornerRelease();
        const int least = CmToPx(TSheet::MinSizeCm, a.document().pixelsPerCm());
        QCOMPARE(a.document().sheet().width(), least);
        QCOMPARE(a.document().sheet().height(), least);
    }

    void orientationButtonsSet() {
        QFETCH(QString, size);
        QFETCH(bool, throughPanel);
        QFETCH(QString, action);
        QFETCH(QSize, after);
        AppFixture f;
        App& a = *f.app;
        sizeItem(a, size.toUtf8().constData())->trigger();
        a.mainWindow().action(QString::fromLatin1(ActionName::SheetSettings))->trigger();
        for (int press = 0; press < 2; ++press) {
            if (throughPanel)
                a.mainWindow()
                    .toolButton(action == QString::fromLatin1(ActionName::Landscape)
                                    ? QStringLiteral("sheetLandscapeButton")
                                    : QStringLiteral("sheetPortraitButton"))
                    ->click();
            else
                a.mainWindow().action(action)->trigger();
            QCOMPARE(sheetSize(a), after);
            QCOMPARE(a.mainWindow().sheetPanel()->landscapeShown(), after.width() >= after.height());
        }
    }

    // At 180 px/cm two decimals of a centimetre cannot hold every pixel (1000 px reads
    // 5,56 cm, which is 1001 px): turning the sheet, or typing the other side, keeps them.
    void finePixelsSurviveTheFields() {
        AppFixture f;
        App& a = *f.app;
        a.sheet().SetDetailScale(3, true);
        QCOMPARE(a.document().pixelsPerCm(), 180);
        a.document().changeSheet([&](TSheet& s) { s.rightEdge = TSheet::Origin + 1201; }); // 6,67 cm
        a.document().changeSheet([&](TSheet& s) { s.bottomEdge = TSheet::Origin + 1000; });
        a.mainWindow().action(QString::fromLatin1(ActionName::SheetSettings))->trigger();
        SheetPanel* panel = a.mainWindow().sheetPanel();
        QCOMPARE(panel->heightCm(), 5.56);
        a.sheet().SheetCommand(SheetCode::Portrait);
        QCOMPARE(sheetSize(a), QSize(1000, 1201));
        QCOMPARE(panel->widthCm(), 5.56);
        a.sheet().SheetCommand(SheetCode::Landscape);
        QCOMPARE(sheetSize(a), QSize(1201, 1000));
        panel->widthField()->setValue(10);
        QCOMPARE(sheetSize(a), QSize(1800, 1000));
        QCOMPARE(panel->heightCm(), 5.56);
        // A side whose field is typed anew takes the typed centimetres.
        panel->heightField()->setValue(5.57);
        QCOMPARE(sheetSize(a), QSize(1800, 1003));
    }

    // "Параметры листа" shows the panel and the margins box with the sheet's figures.
    void thePanelShowsTheSheet() {
        AppFixture f;
        App& a = *f.app;
        f.add(Kind::Rectangle, "Прямоугольник", QRect(45, 90, 90, 45));
        a.mainWindow().action(QString::fromLatin1(ActionName::SheetSettings))->trigger();
        SheetPanel* panel = a.mainWindow().sheetPanel();
        QVERIFY(!panel->isHidden());
        QVERIFY(!a.mainWindow().marginsBox()->isHidden());
        QCOMPARE(panel->title(), QString("Лист"));
        QCOMPARE(panel->widthField()->text(), QString("14,60")); // 657 / 45
        QCOMPARE(panel->heightCm(), 9.09);
        QCOMPARE(a.mainWindow().marginsBox()->marginsCm(), QMarginsF(1, 2, 14.6 - 3, 9.09 - 3));
        QVERIFY(!a.mainWindow().selectionFrame()->isShown());
    }

    // A width typed into the panel resizes the sheet and marks the project modified.
    void typingTheSize() {
        AppFixture f;
        App& a = *f.app;
        a.mainWindow().action(QString::fromLatin1(ActionName::SheetSettings))->trigger();
        a.history().HistoryCommand(HistoryCode::MarkSaved);
        a.mainWindow().sheetPanel()->widthField()->setValue(10);
        QCOMPARE(a.document().sheet().width(), 450);
        QCOMPARE(a.mainWindow().sheetCanvas()->width(), 450);
        QVERIFY(a.document().isModified());
    }

    // Trimming brings the sheet's edges to the objects; margins leave room around them.
    void trimAndMargins() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* one = f.add(Kind::Rectangle, "Прямоугольник", QRect(100, 50, 40, 30));
        TObjectNode* two = f.add(Kind::Rectangle, "Прямоугольник", QRect(200, 120, 60, 60));
        a.mainWindow().action(QString::fromLatin1(ActionName::SheetSettings))->trigger();
        a.history().HistoryCommand(HistoryCode::MarkSaved);
        a.mainWindow().action(QString::fromLatin1(ActionName::Trim))->trigger();
        QCOMPARE(one->object->bounds(), QRect(0, 0, 40, 30));
        QCOMPARE(two->object->bounds(), QRect(100, 70, 60, 60));
        QCOMPARE(sheetSize(a), QSize(160, 130));
        QVERIFY(a.document().isModified());
        QVERIFY(a.mainWindow().sheetCanvas()->updatesEnabled());

        // One centimetre on the left: everything moves right and the sheet grows by it.
        a.history().HistoryCommand(HistoryCode::MarkSaved);
        a.mainWindow().marginsBox()->field("leftMarginField")->setValue(1);
        QCOMPARE(one->object->bounds(), QRect(45, 0, 40, 30));
        QCOMPARE(sheetSize(a), QSize(205, 130));
        QCOMPARE(a.mainWindow().marginsBox()->marginsCm().left(), 1.0);
        QVERIFY(a.document().isModified());
    }

    // Margins on an empty sheet enlarge it by the margins each time.
    void marginsOnAnEmptySheet() {
        AppFixture f;
        App& a = *f.app;
        a.mainWindow().action(QString::fromLatin1(ActionName::SheetSettings))->trigger();
        const QSize before = sheetSize(a);
        a.mainWindow().marginsBox()->field("bottomMarginField")->setValue(1);
        QCOMPARE(sheetSize(a), before + QSize(0, 45));
        a.mainWindow().action(QString::fromLatin1(ActionName::Trim))->trigger();
        QCOMPARE(sheetSize(a), before + QSize(0, 45));
    }

    // The background colour, picture from a file and from the clipboard, and the default.
    void background() {
        AppFixture f;
        App& a = *f.app;
        f.dialogs->colors.push_back(TColor(0x0000FF)); // red as 0x00BBGGRR
        a.mainWindow().action(QString::fromLatin1(ActionName::BackgroundColor))->trigger();
        QCOMPARE(a.document().sheet().color, TColor(0x0000FF));
        QCOMPARE(a.mainWindow().sheetCanvas()->grab().toImage().pixelColor(5, 5), QColor(Qt::red));

        // A cancelled dialog changes nothing, and the project stays as saved.
        a.history().HistoryCommand(HistoryCode::MarkSaved);
        a.mainWindow().action(QString::fromLatin1(ActionName::BackgroundColor))->trigger();
        QCOMPARE(a.document().sheet().color, TColor(0x0000FF));
        QVERIFY(!a.document().isModified());

        QTemporaryDir dir;
        QImage green(8, 8, QImage::Format_RGB32);
        green.fill(Qt::green);
        // The background is drawn transparently: its bottom-left colour, here white, is left out.
        green.setPixel(0, 7, qRgb(255, 255, 255));
        const QString file = dir.filePath("green.png");
        QVERIFY(green.save(file));
        f.dialogs->pictures.push_back(file);
        a.mainWindow().action(QString::fromLatin1(ActionName::BackgroundPicture))->trigger();
        QVERIFY(a.document().sheet().backgroundVisible);
        QCOMPARE(a.document().sheet().background.image.pixelColor(0, 0), QColor(Qt::green));
        QCOMPARE(a.mainWindow().sheetCanvas()->grab().toImage().pixelColor(100, 100), QColor(Qt::green));

        a.mainWindow().action(QString::fromLatin1(ActionName::DefaultBackground))->trigger();
        QCOMPARE(a.document().sheet().color, clWhite);
        QVERIFY(!a.document().sheet().backgroundVisible);
        QVERIFY(!a.document().sheet().background.isEmpty()); // kept, but not shown

        // The clipboard without a picture changes nothing; with one, it becomes the background.
        QApplication::clipboard()->setText("no picture");
        a.mainWindow().action(QString::fromLatin1(ActionName::BackgroundFromClipboard))->trigger();
        QVERIFY(!a.document().sheet().backgroundVisible);
        QImage blue(4, 4, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        QApplication::clipboard()->setImage(blue);
        a.mainWindow().action(QString::fromLatin1(ActionName::BackgroundFromClipboard))->trigger();
        QVERIFY(a.document().sheet().backgroundVisible);
        QCOMPARE(a.document().sheet().background.image.pixelColor(0, 0), QColor(Qt::blue));

        // Offered both, the background takes the PNG, which keeps the transparency
        // the plain image has lost.
        QImage see(4, 4, QImage::Format_ARGB32);
        see.fill(QColor(255, 0, 0, 64));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(see.save(&buffer, "PNG"));
        auto* offered = new QMimeData; // the clipboard takes it
        offered->setImageData(see.convertToFormat(QImage::Format_RGB32));
        offered->setData("image/png", png);
        QApplication::clipboard()->setMimeData(offered);
        a.mainWindow().action(QString::fromLatin1(ActionName::BackgroundFromClipboard))->trigger();
        QCOMPARE(a.document().sheet().background.image.pixelColor(0, 0), QColor(255, 0, 0, 64));
    }

    // A detail scale keeps the sheet's centimetres and the objects' pixels, and shows
    // the rulers even when "Линейка" is unchecked.
    void detailScaleKeepsCentimetres() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* n = f.add(Kind::Rectangle, "Прямоугольник", QRect(45, 90, 90, 45));
        a.mainWindow().action(QString::fromLatin1(ActionName::Rulers))->trigger(); // rulers off
        QVERIFY(a.mainWindow().horizontalRuler()->isHidden());
        const QSizeF cm(PxToCm(a.document().sheet().width(), 45), PxToCm(a.document().sheet().height(), 45));
        a.history().HistoryCommand(HistoryCode::MarkSaved);
        menuItem(a, ControlName::DetailScaleMenu, "detailScale2x1MenuItem")->trigger(); // 2x1
        QCOMPARE(a.document().pixelsPerCm(), 90);
        QCOMPARE(a.document().sheet().detailScale, 2);
        QCOMPARE(n->object->bounds(), QRect(45, 90, 90, 45));
        QCOMPARE(sheetSize(a), QSize(CmToPx(14.6, 90), CmToPx(9.09, 90)));
        QVERIFY(qAbs(PxToCm(a.document().sheet().width(), 90) - cm.width()) < 0.01);
        QVERIFY(!a.mainWindow().horizontalRuler()->isHidden() && !a.mainWindow().verticalRuler()->isHidden());
        QCOMPARE(a.mainWindow().verticalRuler()->pixelsPerCm(), 90);
        QVERIFY(a.document().isModified());
        menuItem(a, ControlName::DetailScaleMenu, "detailScale1x1MenuItem")->trigger(); // back to 1x1
        QCOMPARE(n->object->bounds(), QRect(45, 90, 90, 45));
        QCOMPARE(sheetSize(a), QSize(657, 409));
    }

    // A project keeps its scale and its pixels: saved at 2x1 and opened from 1x1,
    // nothing is scaled twice.
    void openingAProjectKeepsItsPixels() {
        AppFixture f;
        App& a = *f.app;
        sizeItem(a, "Стандартная визитка (9x5)")->trigger();
        TObjectNode* n = f.add(Kind::Rectangle, "Прямоугольник", QRect(90, 90, 180, 90));
        QTemporaryDir dir;
        const QString file = dir.filePath("card.morvcl");
        a.SaveProject(file);
        menuItem(a, ControlName::DetailScaleMenu, "detailScale1x1MenuItem")->trigger();
        QCOMPARE(sheetSize(a), QSize(405, 225));
        QCOMPARE(n->object->bounds(), QRect(90, 90, 180, 90));
        a.OpenProjectFile(file);
        QCOMPARE(a.document().sheet().detailScale, 2);
        QCOMPARE(sheetSize(a), QSize(810, 450));
        QCOMPARE(a.document().tree().root()->child(0)->object->bounds(), QRect(90, 90, 180, 90));
        QCOMPARE(a.mainWindow().sheetPanel()->widthCm(), 9.0);
    }

    // The corner handle drags the sheet's size; the edges are red while it does.
    void draggingTheCorner() {
        AppFixture f;
        App& a = *f.app;
        showWindow(a);
        QWidget* corner = a.mainWindow().sheetArea()->cornerHandle();
        const QSize before = sheetSize(a);
        QTest::mousePress(corner, Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(a.mainWindow().sheetArea()->edgesHighlighted());
        QVERIFY(!a.mainWindow().sheetPanel()->isHidden());
        QTest::mouseMove(corner, QPoint(24, 14));
        QCOMPARE(sheetSize(a), before + QSize(20, 10));
        // The handle followed the corner: the next move adds only the further motion.
        QCOMPARE(corner->geometry().topLeft(),
                 a.mainWindow().sheetCanvas()->geometry().bottomRight() + QPoint(1, 1));
        QTest::mouseMove(corner, QPoint(14, 4));
        QCOMPARE(sheetSize(a), before + QSize(30, 10));
        QTest::mouseRelease(corner, Qt::LeftButton, {}, QPoint(14, 4));
        QVERIFY(!a.mainWindow().sheetArea()->edgesHighlighted());
        QCOMPARE(a.mainWindow().sheetPanel()->widthCm(),
                 std::round(PxToCm(before.width() + 30, 45) * 100) / 100);
        QVERIFY(a.document().isModified());
    }

    // The detail-scale button in the rulers' corner takes the click under every theme.
    void scaleButtonIsReachable_data() {
        QTest::addColumn<QString>("theme");
        for (const char* t :
             {ActionName::ThemeModernBlue, ActionName::ThemeModernGray, ActionName::ThemeStandard})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void scaleButtonIsReachable() {
        QFETCH(QString, theme);
        AppFixture f;
        App& a = *f.app;
        showWindow(a);
        a.mainWindow().action(theme)->trigger();
        QToolButton* button = a.mainWindow().findChild<QToolButton*>("detailScaleButton");
        QVERIFY(button && button->isVisible());
        QCOMPARE(widgetUnder(button, button->rect().center()), static_cast<QWidget*>(button));
        QMenu* menu = a.mainWindow().popupMenu(QString::fromLatin1(ControlName::DetailScaleMenu));
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
    }

    // An object dragged to the sheet's top left keeps handles that can be grabbed
    // and are not covered by the ruler marks; a drag on one resizes as anywhere else.
    void handlesAtTheSheetsEdgeCanBeGrabbed() {
        AppFixture f;
        App& a = *f.app;
        showWindow(a);
        TObjectNode* n = f.add(Kind::Rectangle, "Прямоугольник", QRect(0, 0, 70, 50));
        SheetCanvas* canvas = a.mainWindow().sheetCanvas();
        QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(30, 30));
        SelectionFrame* frame = a.mainWindow().selectionFrame();
        QVERIFY(frame->handlesShown());
        for (int h = Frame::TopLeft; h <= Frame::BottomLeft; ++h) {
            QWidget* handle = frame->part(h);
            QVERIFY2(canvas->rect().contains(handle->geometry()), qPrintable(QString::number(h)));
            QCOMPARE(widgetUnder(handle, QPoint(3, 3)), handle);
        }
        // The top-left handle, pulled 10 pixels right and down, takes the object's corner
        // with it, as from a handle in its own place.
        QWidget* topLeft = frame->part(Frame::TopLeft);
        const QPoint grab = topLeft->pos() + QPoint(3, 3); // on the canvas
        // The pressed handle keeps the mouse: each event is in its coordinates where it then is.
        QTest::mousePress(topLeft, Qt::LeftButton, {}, grab - topLeft->pos());
        QTest::mouseMove(topLeft, grab + QPoint(10, 10) - topLeft->pos());
        QTest::mouseRelease(topLeft, Qt::LeftButton, {}, grab + QPoint(10, 10) - topLeft->pos());
        QCOMPARE(n->object->bounds(), QRect(10, 10, 60, 40));

        // Dragged past the left edge by the body, it can still be grabbed and brought back.
        QWidget* body = frame->part(Frame::Body);
        QTest::mousePress(body, Qt::LeftButton, {}, QPoint(30, 20));
        QTest::mouseMove(body, QPoint(-20, 20));
        QTest::mouseRelease(body, Qt::LeftButton, {}, QPoint(-20, 20));
        QCOMPARE(n->object->left, -40);
        QVERIFY(canvas->rect().contains(frame->part(Frame::BottomLeft)->geometry()));
        QTest::mousePress(body, Qt::LeftButton, {}, QPoint(45, 20));
        QTest::mouseMove(body, QPoint(95, 20));
        QTest::mouseRelease(body, Qt::LeftButton, {}, QPoint(95, 20));
        QCOMPARE(n->object->left, 10);
    }

    // The canvas area: the backdrop fills it at any size, the rulers stay while the
    // sheet scrolls, and without rulers the sheet moves into their band and the
    // frame's ruler marks go.
    void theCanvasAreaLooksFinished() {
        AppFixture f;
        App& a = *f.app;
        showWindow(a, QSize(1400, 900));
        SheetArea* area = a.mainWindow().sheetArea();
        QScrollArea* scroll = area->scrollBox();
        QLabel* backdrop = a.mainWindow().picture("blueBackdrop");
        QVERIFY(!backdrop->isHidden());
        const QRect shown = scroll->viewport()->rect();
        QVERIFY(backdrop->geometry().contains(
            QRect(backdrop->parentWidget()->mapFrom(scroll->viewport(), QPoint()), shown.size())));

        // A sheet larger than the window scrolls under the rulers.
        sizeItem(a, "A4 портрет (21x29,7)")->trigger();
        Ruler* top = a.mainWindow().horizontalRuler();
        Ruler* left = a.mainWindow().verticalRuler();
        const QRect topAt = top->geometry();
        const int leftOrigin = left->origin();
        scroll->verticalScrollBar()->setValue(300);
        QCOMPARE(top->geometry(), topAt);
        QCOMPARE(left->origin(), leftOrigin - 300);
        QCOMPARE(left->mapToGlobal(QPoint(0, left->origin())).y(),
                 a.mainWindow().sheetCanvas()->mapToGlobal(QPoint()).y());
        scroll->verticalScrollBar()->setValue(0);

        TObjectNode* n = f.add(Kind::Rectangle, "Прямоугольник", QRect(100, 100, 50, 50));
        a.document().tree().select(n);
        a.page().ElementCommand(ElementCode::Open);
        QVERIFY(a.mainWindow().selectionFrame()->part(11)->isVisible());
        const QPoint sheetAt = a.mainWindow().sheetCanvas()->mapTo(&a.mainWindow(), QPoint());
        a.mainWindow().action(QString::fromLatin1(ActionName::Rulers))->trigger();
        QVERIFY(top->isHidden());
        QCOMPARE(a.mainWindow().sheetCanvas()->mapTo(&a.mainWindow(), QPoint()),
                 sheetAt - QPoint(SheetArea::RulerThickness, SheetArea::RulerThickness));
        QVERIFY(!a.mainWindow().selectionFrame()->part(11)->isVisible());
        QVERIFY(!a.mainWindow().selectionFrame()->part(12)->isVisible());
        a.mainWindow().action(QString::fromLatin1(ActionName::Rulers))->trigger();
        QVERIFY(a.mainWindow().selectionFrame()->part(11)->isVisible());
    }
};

QTEST_MAIN(TestSheetSettings)
#include "tst_sheetsettings.moc"
