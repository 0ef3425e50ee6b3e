// Looking at the sheet and working on it with the mouse: the view's zoom,
// snapping while the frame is dragged, and files dropped on the window.
#include "AppFixture.h"
#include "ProjectBytes.h"
#include "app/AuxiliaryWindow.h"
#include "output/RenderSheet.h"
#include "output/widgets/Ruler.h"
#include "output/widgets/SheetArea.h"
#include "output/widgets/ZoomField.h"
#include "page/FrameGeometry.h"
#include "page/Snapping.h"
#include "page/widgets/PlacementOverlay.h"
#include "page/widgets/SelectionFrame.h"
#include "page/widgets/SheetCanvas.h"
#include "persist/ProjectContent.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeView>
#include <QUrl>
#include <QtTest>
#include <functional>
#include <optional>
#include <tuple>

namespace {
SheetArea& area(App& a) {
    return *a.mainWindow().sheetArea();
}
SheetCanvas& canvas(App& a) {
    return *a.mainWindow().sheetCanvas();
}
SelectionFrame& frameOf(App& a) {
    return *a.mainWindow().selectionFrame();
}

void send(QWidget* w, QEvent::Type type, QPoint local, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(local), w->mapToGlobal(QPointF(local)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, keys);
    QApplication::sendEvent(w, &e);
}

// Presses a frame part at `grab` (its own coordinates), moves the pointer by
// `by` screen pixels in steps and releases; the pressed part keeps the mouse.
// `whileHeld` runs before the release.
void drag(QWidget* part, QPoint grab, QPoint by, Qt::KeyboardModifiers keys = Qt::NoModifier,
          const std::function<void()>& whileHeld = {}) {
    const QPoint startOnCanvas = part->pos() + grab;
    send(part, QEvent::MouseButtonPress, grab, keys);
    for (int step = 1; step <= 3; ++step)
        send(part, QEvent::MouseMove, startOnCanvas + by * step / 3 - part->pos(), keys);
    if (whileHeld)
        whileHeld();
    send(part, QEvent::MouseButtonRelease, startOnCanvas + by - part->pos(), keys);
}

// A handle pressed 3 pixels inside, moved by `by` screen pixels in two steps
// and released; each event in the handle's coordinates where it then is.
void dragHandle(QWidget* handle, QPoint by) {
    const QPoint start = handle->pos() + QPoint(3, 3);
    const auto at = [handle](QPoint onCanvas) { return onCanvas - handle->pos(); };
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, at(start));
    QTest::mouseMove(handle, at(start + by / 2));
    QTest::mouseMove(handle, at(start + by));
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, at(start + by));
}

// A new text placed by a click on the placement overlay at the sheet point `at`, opened.
TPageObject& placeTextByClick(App& a, QPoint at) {
    a.page().ChooseKindByMenuItem(Kind::Text, QStringLiteral("Текст")); // placement starts
    PlacementOverlay* overlay = a.mainWindow().placementOverlay();
    QTest::mouseMove(overlay, canvas(a).toView(at));
    QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, canvas(a).toView(at));
    return *a.document().tree().selected()->object;
}

// A shape at `bounds`, opened with its frame.
TPageObject& openShape(AppFixture& f, QRect bounds) {
    App& a = *f.app;
    TObjectNode* n = f.add(Kind::Rectangle, QStringLiteral("Фигура"), bounds);
    a.document().tree().select(n);
    a.page().ElementCommand(ElementCode::Open);
    return *n->object;
}

void wheel(App& a, QPoint at, int notches, Qt::KeyboardModifiers keys = Qt::ControlModifier) {
    QWidget* viewport = area(a).scrollBox()->viewport();
    QWheelEvent e(QPointF(at), viewport->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, notches * 120),
                  Qt::NoButton, keys, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &e);
}

// The sheet's point (in sheet pixels, fractions kept) under `at` of the viewport.
QPointF sheetPointUnder(App& a, QPoint at) {
    QScrollArea* s = area(a).scrollBox();
    const QPoint onCanvas = canvas(a).mapFrom(s->viewport(), at);
    return QPointF(onCanvas) / canvas(a).zoom();
}

QMimeData* filesData(const QStringList& files) {
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& f : files)
        urls << QUrl::fromLocalFile(f);
    data->setUrls(urls);
    return data;
}

// Drags `files` onto `target` at `at` and drops them; true when the drop was taken.
bool dropFiles(QWidget* target, QPoint at, const QStringList& files) {
    std::unique_ptr<QMimeData> data(filesData(files));
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents(); // the drop's work runs once the drag has ended
    return drop.isAccepted();
}

QString writePicture(const QTemporaryDir& dir, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString file = dir.filePath(QStringLiteral("картинка.png"));
    image.save(file);
    return file;
}
} // namespace

class TestSheetView : public QObject {
    Q_OBJECT

private slots:
    void zoomedPlacementKeepsTheSheetPixels_data();
    void zoomedPlacementKeepsTheSheetPixels();
    void handleDraggedAtAZoomMovesByTheSheetDistance_data();
    void handleDraggedAtAZoomMovesByTheSheetDistance();
    void zoomedClickOpensTheObjectUnderThePointer();
    void ctrlWheelZoomsAroundThePointer();
    void keysAndFieldZoomWithinTheLimits();
    void zoomIsAViewOnly();
    void fitShowsTheWholeSheet();
    void textDraggedNearTheCentreLandsCentred_data();
    void textDraggedNearTheCentreLandsCentred();
    void altDragDoesNotSnap();
    void snapsToAnotherElementAndShowsTheGuide();
    void resizeSnapsTheDraggedEdge();
    void snapLinesLeaveOutTheMovingElement();
    void droppedPictureBecomesAPictureAtTheDropPoint_data();
    void droppedPictureBecomesAPictureAtTheDropPoint();
    void droppedProjectFileOpensAskingFirstWhenModified();
    void otherFilesAreNotTaken();
};

void TestSheetView::zoomedPlacementKeepsTheSheetPixels_data() {
    QTest::addColumn<double>("zoom");
    QTest::newRow("10 %") << 0.1;
    QTest::newRow("50 %") << 0.5;
    QTest::newRow("200 %") << 2.0;
    QTest::newRow("800 %") << 8.0;
}

// A text placed at a sheet point gets the same pixels at every zoom, and its
// frame, handles and ruler marks stand around it on the zoomed sheet.
void TestSheetView::zoomedPlacementKeepsTheSheetPixels() {
    QFETCH(double, zoom);
    const QPoint at(120, 80);
    QRect atFullSize;
    {
        AppFixture f;
        atFullSize = placeTextByClick(*f.app, at).bounds();
    }
    AppFixture f;
    App& a = *f.app;
    area(a).setZoom(zoom);
    QCOMPARE(canvas(a).zoom(), zoom);
    QCOMPARE(canvas(a).size(), QSize(qRound(a.document().sheet().width() * zoom),
                                     qRound(a.document().sheet().height() * zoom)));
    TPageObject& text = placeTextByClick(a, at);
    QCOMPARE(text.bounds(), atFullSize);
    QCOMPARE(text.bounds().topLeft(), at);
    // The frame is kept in sheet pixels and shown on the zoomed sheet.
    QCOMPARE(a.page().frameRect(), Frame::around(text.bounds()));
    const QRect shown = canvas(a).toView(a.page().frameRect());
    QCOMPARE(frameOf(a).part(Frame::Body)->geometry(), shown);
    QCOMPARE(frameOf(a).part(Frame::BottomRight)->pos(), Frame::handlePosition(Frame::BottomRight, shown));
    QCOMPARE(frameOf(a).part(Frame::BottomRight)->size(), QSize(Frame::HandleSize, Frame::HandleSize));
    QCOMPARE(frameOf(a).part(11)->x(), shown.x());
    // The rulers count screen pixels per centimetre.
    QCOMPARE(a.mainWindow().horizontalRuler()->pixelsPerCm(), a.document().pixelsPerCm() * zoom);
}

void TestSheetView::handleDraggedAtAZoomMovesByTheSheetDistance_data() {
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPoint>("byOnScreen");
    QTest::addColumn<QPoint>("bySheet");
    QTest::newRow("200 %") << 2.0 << QPoint(40, 20) << QPoint(20, 10);
    QTest::newRow("50 %") << 0.5 << QPoint(20, 10) << QPoint(40, 20);
    QTest::newRow("100 %") << 1.0 << QPoint(20, 10) << QPoint(20, 10);
}

// The corner follows the pointer on screen; the shape grows by the sheet's distance.
void TestSheetView::handleDraggedAtAZoomMovesByTheSheetDistance() {
    QFETCH(double, zoom);
    QFETCH(QPoint, byOnScreen);
    QFETCH(QPoint, bySheet);
    AppFixture f;
    App& a = *f.app;
    TPageObject& shape = openShape(f, QRect(100, 50, 70, 70));
    area(a).setZoom(zoom);
    QWidget* handle = frameOf(a).part(Frame::BottomRight);
    const QPoint handleBefore = handle->pos();
    dragHandle(handle, byOnScreen);
    QCOMPARE(shape.bounds(), QRect(QPoint(100, 50), QSize(70, 70) + QSize(bySheet.x(), bySheet.y())));
    QVERIFY(std::abs(handle->x() - (handleBefore.x() + byOnScreen.x())) <= 1);
    // The body dragged moves the shape by the sheet's distance too.
    QWidget* body = frameOf(a).part(Frame::Body);
    drag(body, QPoint(5, 5), byOnScreen);
    QCOMPARE(shape.bounds().topLeft(), QPoint(100, 50) + bySheet);
}

// Hit testing follows the zoom: a click where the object is shown opens it.
void TestSheetView::zoomedClickOpensTheObjectUnderThePointer() {
    AppFixture f;
    App& a = *f.app;
    TObjectNode* far = f.add(Kind::Rectangle, QStringLiteral("Дальняя"), QRect(300, 200, 40, 40));
    TObjectNode* near = f.add(Kind::Rectangle, QStringLiteral("Ближняя"), QRect(20, 20, 40, 40));
    a.page().SelectionCommand(SelectionCode::EndEdit);
    area(a).setZoom(0.5);
    // (320, 220) on the sheet is shown at (160, 110); at 100 % that point would hit nothing.
    QTest::mouseClick(&canvas(a), Qt::LeftButton, Qt::NoModifier, QPoint(160, 110));
    QCOMPARE(a.page().openNode(), far);
    area(a).setZoom(4.0);
    QTest::mouseClick(&canvas(a), Qt::LeftButton, Qt::NoModifier, QPoint(40 * 4, 40 * 4));
    QCOMPARE(a.page().openNode(), near);
}

void TestSheetView::ctrlWheelZoomsAroundThePointer() {
    AppFixture f;
    App& a = *f.app;
    a.mainWindow().resize(1000, 700);
    a.mainWindow().show();
    QVERIFY(QTest::qWaitForWindowExposed(&a.mainWindow()));
    const QPoint at(200, 150);
    const QPointF under = sheetPointUnder(a, at);
    wheel(a, at, 1);
    QVERIFY(canvas(a).zoom() > 1.0);
    QPointF after = sheetPointUnder(a, at);
    QVERIFY2(
        std::abs(after.x() - under.x()) <= 1 && std::abs(after.y() - under.y()) <= 1,
        qPrintable(
            QStringLiteral("%1,%2 -> %3,%4").arg(under.x()).arg(under.y()).arg(after.x()).arg(after.y())));
    wheel(a, at, 3);
    after = sheetPointUnder(a, at);
    QVERIFY(std::abs(after.x() - under.x()) <= 1 && std::abs(after.y() - under.y()) <= 1);
    const double in = canvas(a).zoom();
    wheel(a, at, -2);
    QVERIFY(canvas(a).zoom() < in);
    // Without Ctrl the wheel scrolls, as before.
    const double zoom = canvas(a).zoom();
    wheel(a, at, -1, Qt::NoModifier);
    QCOMPARE(canvas(a).zoom(), zoom);
}

// Ctrl++, Ctrl+− and Ctrl+0 wherever the focus is (the tree, the sheet), the
// menu's items, and the status bar's field; 10 % and 800 % are the limits.
void TestSheetView::keysAndFieldZoomWithinTheLimits() {
    AppFixture f;
    App& a = *f.app;
    a.mainWindow().show();
    a.mainWindow().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&a.mainWindow()));
    for (QWidget* focus :
         {static_cast<QWidget*>(a.mainWindow().findChild<QTreeView*>()), static_cast<QWidget*>(&canvas(a))}) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(canvas(a).zoom() > 1.0);
        QTest::keyClick(focus, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(canvas(a).zoom(), 1.0);
        QTest::keyClick(focus, Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(canvas(a).zoom() < 1.0);
        QTest::keyClick(focus, Qt::Key_0, Qt::ControlModifier);
    }
    for (int i = 0; i < 30; ++i)
        a.mainWindow().action(QStringLiteral("ActionZoomIn"))->trigger();
    QCOMPARE(canvas(a).zoom(), SheetArea::MaxZoom);
    QCOMPARE(a.mainWindow().zoomField()->currentText(), QStringLiteral("800 %"));
    for (int i = 0; i < 30; ++i)
        a.mainWindow().action(QStringLiteral("ActionZoomOut"))->trigger();
    QCOMPARE(canvas(a).zoom(), SheetArea::MinZoom);
    QCOMPARE(a.mainWindow().zoomField()->currentText(), QStringLiteral("10 %"));
    // A typed per cent is taken; one past the limits shows the limit taken.
    ZoomField* field = a.mainWindow().zoomField();
    for (const auto& [typed, zoom, shown] :
         {std::tuple{"250", 2.5, "250 %"}, std::tuple{"75 %", 0.75, "75 %"}, std::tuple{"5000", 8.0, "800 %"},
          std::tuple{"3", 0.1, "10 %"}, std::tuple{"много", 0.1, "10 %"}}) {
        field->lineEdit()->setText(QString::fromUtf8(typed));
        QTest::keyClick(field->lineEdit(), Qt::Key_Return);
        QCOMPARE(canvas(a).zoom(), zoom);
        QCOMPARE(field->currentText(), QString::fromUtf8(shown));
    }
}

// Zooming changes nothing the project keeps: not its bytes, not the mark, not
// the detail scale, not the rendered picture.
void TestSheetView::zoomIsAViewOnly() {
    AppFixture f;
    App& a = *f.app;
    f.add(Kind::Rectangle, QStringLiteral("Фигура"), QRect(30, 40, 100, 60));
    a.history().HistoryCommand(HistoryCode::Checkpoint);
    a.history().HistoryCommand(HistoryCode::MarkSaved);
    const QByteArray bytes = projectBytes(a);
    const QImage picture =
        RenderSheetPicture(a.document().tree(), a.document().sheet(), a.document().pixelsPerCm());
    const int ppc = a.document().pixelsPerCm();
    const int steps = a.document().history().size();
    for (int percent : {10, 33, 200, 800}) {
        a.ZoomCommand(ZoomCode::Percent, percent);
        QTest::qWait(1);
        QCOMPARE(projectBytes(a), bytes);
        QVERIFY(!a.document().isModified());
        QCOMPARE(a.mainWindow().statusText(1), QString());
        QCOMPARE(a.document().pixelsPerCm(), ppc);
        QCOMPARE(RenderSheetPicture(a.document().tree(), a.document().sheet(), a.document().pixelsPerCm()),
                 picture);
        QVERIFY(!a.document().stepPending());
        QCOMPARE(a.document().history().size(), steps); // nothing to undo
    }
}

void TestSheetView::fitShowsTheWholeSheet() {
    AppFixture f;
    App& a = *f.app;
    a.mainWindow().resize(1024, 700);
    a.mainWindow().show();
    QVERIFY(QTest::qWaitForWindowExposed(&a.mainWindow()));
    // An A3 sheet does not fit at 100 %.
    a.document().changeSheet([](TSheet& s) {
        s.rightEdge = TSheet::Origin + 1337;
        s.bottomEdge = TSheet::Origin + 1890;
    });
    a.mainWindow().layoutSheet();
    a.mainWindow().action(QStringLiteral("ActionZoomFit"))->trigger();
    QVERIFY(canvas(a).zoom() < 1.0);
    QWidget* viewport = area(a).scrollBox()->viewport();
    const QRect sheetShown(canvas(a).mapTo(viewport, QPoint(0, 0)), canvas(a).size());
    QVERIFY2(viewport->rect().contains(sheetShown),
             qPrintable(QStringLiteral("%1 x %2").arg(sheetShown.width()).arg(sheetShown.height())));
    // A business card grows to fill the view.
    a.document().changeSheet([](TSheet& s) {
        s.rightEdge = TSheet::Origin + 405;
        s.bottomEdge = TSheet::Origin + 225;
    });
    a.mainWindow().layoutSheet();
    a.mainWindow().action(QStringLiteral("ActionZoomFit"))->trigger();
    QVERIFY(canvas(a).zoom() > 1.5);
}

void TestSheetView::textDraggedNearTheCentreLandsCentred_data() {
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPoint>("offCentre"); // of the text's centre, in screen pixels
    QTest::newRow("3 px left") << 1.0 << QPoint(-3, 0);
    QTest::newRow("3 px right, 2 below") << 1.0 << QPoint(3, 2);
    QTest::newRow("3 px up at 200 %") << 2.0 << QPoint(0, -3);
    QTest::newRow("3 px left at 50 %") << 0.5 << QPoint(-3, 1);
}

// A text dragged to within 3 screen pixels of the sheet's centre lands exactly centred.
void TestSheetView::textDraggedNearTheCentreLandsCentred() {
    QFETCH(double, zoom);
    QFETCH(QPoint, offCentre);
    AppFixture f;
    App& a = *f.app;
    area(a).setZoom(zoom);
    TPageObject& text = placeTextByClick(a, QPoint(20, 20));
    const QSize size = text.bounds().size();
    const QPoint centre(a.document().sheet().width() / 2, a.document().sheet().height() / 2);
    const QPoint centreNow = text.bounds().topLeft() + QPoint(size.width() / 2, size.height() / 2);
    // The screen distance that brings the text's centre 3 screen pixels off the sheet's.
    const QPoint by = canvas(a).toView(centre) - canvas(a).toView(centreNow) + offCentre;
    drag(frameOf(a).part(Frame::Body), QPoint(4, 4), by);
    QCOMPARE(text.bounds().size(), size);
    if (offCentre.x() != 0)
        QCOMPARE(text.left + size.width() / 2, centre.x());
    if (offCentre.y() != 0)
        QCOMPARE(text.top + size.height() / 2, centre.y());
    QVERIFY(frameOf(a).guides()->isHidden()); // the guides go with the release
}

// Alt held: the text goes exactly where the pointer took it.
void TestSheetView::altDragDoesNotSnap() {
    AppFixture f;
    App& a = *f.app;
    TPageObject& text = placeTextByClick(a, QPoint(20, 20));
    const QSize size = text.bounds().size();
    const QPoint centre(a.document().sheet().width() / 2, a.document().sheet().height() / 2);
    const QPoint by =
        centre - (text.bounds().topLeft() + QPoint(size.width() / 2, size.height() / 2)) + QPoint(3, 2);
    const QPoint before = text.bounds().topLeft();
    bool guided = true;
    drag(frameOf(a).part(Frame::Body), QPoint(4, 4), by, Qt::AltModifier,
         [&] { guided = frameOf(a).guides()->isVisible(); });
    QCOMPARE(text.bounds().topLeft(), before + by);
    QVERIFY(!guided);
}

// A shape's left edge dragged 2 pixels short of another's right edge meets it,
// and a guide shows where while the button is held.
void TestSheetView::snapsToAnotherElementAndShowsTheGuide() {
    AppFixture f;
    App& a = *f.app;
    a.mainWindow().show();
    f.add(Kind::Rectangle, QStringLiteral("Соседка"), QRect(100, 100, 60, 40));
    TPageObject& shape = openShape(f, QRect(250, 230, 50, 30));
    std::optional<int> guideX;
    bool guideShown = false;
    // To (162, 60): the left edge 2 px right of the other's right edge (160); no other line near.
    drag(frameOf(a).part(Frame::Body), QPoint(5, 5), QPoint(162 - 250, 60 - 230), Qt::NoModifier, [&] {
        guideShown = frameOf(a).guides()->isVisible();
        guideX = frameOf(a).guideX();
    });
    QCOMPARE(shape.bounds(), QRect(160, 60, 50, 30));
    QVERIFY(guideShown);
    QCOMPARE(guideX, std::optional<int>(160));
}

void TestSheetView::resizeSnapsTheDraggedEdge() {
    AppFixture f;
    App& a = *f.app;
    TPageObject& shape = openShape(f, QRect(400, 300, 60, 50));
    const int w = a.document().sheet().width();
    // The bottom-right corner to 3 px short of the sheet's right edge, 40 below the top edge of nothing.
    QWidget* handle = frameOf(a).part(Frame::BottomRight);
    const QPoint by(w - 3 - (400 + 60), 17);
    dragHandle(handle, by);
    QCOMPARE(shape.left + shape.width, w);
    QCOMPARE(shape.top, 300); // the edge that did not follow the pointer stays
    QCOMPARE(shape.height, 67);
}

// The moving element and what it holds give no lines; a group it is in is looked into.
void TestSheetView::snapLinesLeaveOutTheMovingElement() {
    AppFixture f;
    App& a = *f.app;
    TObjectNode* moving = f.add(Kind::Rectangle, QStringLiteral("Движется"), QRect(11, 13, 17, 19));
    a.document().tree().select(a.document().tree().root());
    TObjectNode* group = f.add(Kind::Group, QStringLiteral("Группа"));
    a.document().tree().select(group);
    TObjectNode* member = f.add(Kind::Rectangle, QStringLiteral("Внутри"), QRect(301, 203, 7, 9));
    const QSize sheet(a.document().sheet().width(), a.document().sheet().height());
    const SnapLines lines = snapLines(a.document().tree(), sheet, moving);
    QVERIFY(!lines.xs.contains(11) && !lines.xs.contains(28) && !lines.ys.contains(13));
    QVERIFY(lines.xs.contains(0) && lines.xs.contains(sheet.width() / 2) && lines.xs.contains(sheet.width()));
    QVERIFY(lines.xs.contains(301) && lines.xs.contains(308) && lines.ys.contains(212)); // the group's box
    // The member moving inside its group: the group's box is not its own line.
    a.document().tree().select(a.document().tree().root());
    TObjectNode* sister = f.add(Kind::Rectangle, QStringLiteral("Сестра"), QRect(331, 233, 5, 5));
    a.document().tree().move(sister, group, group->childCount());
    const SnapLines inside = snapLines(a.document().tree(), sheet, member);
    QVERIFY(!inside.xs.contains(301));
    QVERIFY(inside.xs.contains(331) && inside.xs.contains(11));
}

void TestSheetView::droppedPictureBecomesAPictureAtTheDropPoint_data() {
    QTest::addColumn<double>("zoom");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("200 %") << 2.0;
    QTest::newRow("50 %") << 0.5;
}

void TestSheetView::droppedPictureBecomesAPictureAtTheDropPoint() {
    QFETCH(double, zoom);
    AppFixture f;
    App& a = *f.app;
    QTemporaryDir dir;
    const QString file = writePicture(dir, QSize(40, 30));
    area(a).setZoom(zoom);
    a.history().HistoryCommand(HistoryCode::Checkpoint);
    const int undoSteps = a.document().history().index();
    const QPoint at(90, 70);
    QVERIFY(dropFiles(&canvas(a), canvas(a).toView(at), {file}));
    TObjectNode* n = a.document().tree().selected();
    QVERIFY(n);
    QCOMPARE(n->kind, Kind::Image);
    QCOMPARE(n->object->bounds(), QRect(at, QSize(40, 30)));
    QCOMPARE(n->object->image.picture.image.pixelColor(5, 5), QColor(Qt::darkGreen));
    QCOMPARE(a.page().openNode(), n); // opened, as after a placement click
    QVERIFY(a.document().isModified());
    // One undo takes it away.
    QTest::qWait(1);
    a.history().HistoryCommand(HistoryCode::Checkpoint);
    QCOMPARE(a.document().history().index(), undoSteps + 1);
}

// A project file dropped anywhere on the window opens; while the project is
// modified the changed prompt asks first and nothing is replaced yet.
void TestSheetView::droppedProjectFileOpensAskingFirstWhenModified() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("проект.morvcl"));
    {
        AppFixture f;
        f.add(Kind::Rectangle, QStringLiteral("Сохранённая"), QRect(10, 10, 20, 20));
        f.app->SaveProject(file);
    }
    AppFixture f;
    App& a = *f.app;
    QVERIFY(dropFiles(&a.mainWindow(), QPoint(50, 50), {file}));
    QCOMPARE(a.document().fileName(), file);
    QCOMPARE(a.document().tree().root()->childCount(), 1);
    // Modified: the prompt asks, the file waits for the answer.
    f.add(Kind::Rectangle, QStringLiteral("Новая"), QRect(40, 40, 20, 20));
    QTest::qWait(1);
    QVERIFY(a.document().isModified());
    QVERIFY(dropFiles(&canvas(a), QPoint(10, 10), {file}));
    QCOMPARE(a.document().tree().root()->childCount(), 2);
    QCOMPARE(a.run.pendingOpenFile, file);
    QVERIFY(a.auxiliaryWindow().isVisible());
}

void TestSheetView::otherFilesAreNotTaken() {
    AppFixture f;
    App& a = *f.app;
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("заметка.txt"));
    QFile t(text);
    QVERIFY(t.open(QIODevice::WriteOnly));
    t.write("текст");
    t.close();
    const QString picture = writePicture(dir, QSize(10, 10));
    const int before = a.document().tree().root()->childCount();
    QVERIFY(!dropFiles(&canvas(a), QPoint(10, 10), {text}));
    // A picture is taken on the sheet only.
    QVERIFY(!dropFiles(&a.mainWindow(), QPoint(5, 5), {picture}));
    QCOMPARE(a.document().tree().root()->childCount(), before);
    // A picture file that is no picture: nothing is created, and the user is told.
    const QString broken = dir.filePath(QStringLiteral("битая.png"));
    QFile b(broken);
    QVERIFY(b.open(QIODevice::WriteOnly));
    b.write("not a picture");
    b.close();
    dropFiles(&canvas(a), QPoint(10, 10), {broken});
    QCOMPARE(a.document().tree().root()->childCount(), before);
    QVERIFY(a.auxiliaryWindow().isVisible()); // the message panel says why
}

QTEST_MAIN(TestSheetView)
#include "tst_sheetview.moc"
