// The red frame, placement by a click, texts and groups, driven with the mouse.
#include "AppFixture.h"
#include "TestSupport.h"
#include "app/AuxiliaryWindow.h"
#include "app/ProjectPanel.h"
#include "page/FrameGeometry.h"
#include "page/ObjectPainter.h"
#include "page/widgets/PlacementOverlay.h"
#include "page/widgets/SelectionFrame.h"
#include "page/widgets/SheetCanvas.h"
#include "page/widgets/TextPanel.h"
#include "persist/ComponentStream.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

class TestSelectionFrame : public QObject {
    Q_OBJECT

    static void send(QWidget* w, QEvent::Type type, QPoint local,
                     Qt::KeyboardModifiers keys = Qt::NoModifier) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(local), w->mapToGlobal(QPointF(local)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, keys);
        QApplication::sendEvent(w, &e);
    }
    // Presses a frame part at `grab` (its own coordinates), moves the pointer by
    // `by` in steps, and releases: the moves reach the pressed part, as a mouse grab does.
    static void drag(QWidget* part, QPoint grab, QPoint by) {
        const QPoint startOnCanvas = part->pos() + grab;
        send(part, QEvent::MouseButtonPress, grab);
        for (int step = 1; step <= 2; ++step) {
            const QPoint onCanvas = startOnCanvas + by * step / 2;
            send(part, QEvent::MouseMove, onCanvas - part->pos());
        }
        send(part, QEvent::MouseButtonRelease, startOnCanvas + by - part->pos());
    }
    // Opens an image, shape or line the way its panel does: frame and frame-apply.
    // Opens an element as a click on its tree row does; the kind routine binds the frame.
    static void openAsObject(App& a, TObjectNode* n) {
        a.document().tree().select(n);
        a.page().ElementCommand(ElementCode::Open);
        if (a.page().openNode() != n || a.page().currentObject() != n->object.get() ||
            a.page().frame().appliesTo != FrameApply::Object)
            QFAIL("the element did not open with its frame applying to the object");
    }
    static SelectionFrame& frameOf(App& a) { return *a.mainWindow().selectionFrame(); }
    // Counts the changes of stacking order the frame's parts are told of.
    struct RestackCounter : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::ZOrderChange)
                ++count;
            return false;
        }
    };
    // A new text placed with a click at `at` and opened.
    static TPageObject& placeText(App& a, QPoint at) {
        a.page().ChooseKindByMenuItem(Kind::Text, "Текст");
        a.page().PlaceClick(at);
        return *a.document().tree().selected()->object;
    }

    // A handle dragged as a user does it: pressed 3 pixels inside it, moved in
    // two steps, released. Alt is held, so the frame goes exactly where the
    // pointer does and never snaps to a line of the sheet on the way
    // (tst_sheetview tests the snapping).
    static void dragHandle(App& a, int handle, QPoint by) {
        QWidget* part = frameOf(a).part(handle);
        const QPoint start = part->pos() + QPoint(3, 3); // on the canvas
        // The pressed handle keeps the mouse: each event is in its coordinates where it then is.
        const auto at = [part](QPoint onCanvas) { return onCanvas - part->pos(); };
        QTest::mousePress(part, Qt::LeftButton, Qt::AltModifier, at(start));
        send(part, QEvent::MouseMove, at(start + by / 2), Qt::AltModifier);
        send(part, QEvent::MouseMove, at(start + by), Qt::AltModifier);
        QTest::mouseRelease(part, Qt::LeftButton, Qt::AltModifier, at(start + by));
    }
    // The rectangle a frame dragged by `by` at `handle` shows: the handle's two sides move.
    static QRect draggedRect(QRect r, int handle, QPoint by) {
        int l = r.left(), t = r.top(), right = r.left() + r.width(), bottom = r.top() + r.height();
        if (handle == Frame::TopLeft || handle == Frame::BottomLeft)
            l += by.x();
        else
            right += by.x();
        if (handle == Frame::TopLeft || handle == Frame::TopRight)
            t += by.y();
        else
            bottom += by.y();
        return QRect(l, t, right - l, bottom - t);
    }
    static bool near(QRect a, QRect b) {
        return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1 &&
               std::abs(a.width() - b.width()) <= 1 && std::abs(a.height() - b.height()) <= 1;
    }
    static QString text(QRect r) {
        return QStringLiteral("(%1, %2, %3 x %4)").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
    }

private slots:
    // Every kind, every handle, outward and inward, by 1 and by 20 pixels, five
    // drags in a row: after each release the element has the rectangle the frame
    // showed (within a pixel), and a text's font only moves the way its height did.
    void handleDragsGoWhereThePointerWent_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPoint>("by");
        const QList<QPair<const char*, int>> kinds = {{"text", Kind::Text},
                                                      {"picture", Kind::Image},
                                                      {"shape", Kind::Rectangle},
                                                      {"line", Kind::FrameLowered}};
        const QList<QPair<const char*, QPoint>> handles = {{"top-left", QPoint(-1, -1)},
                                                           {"top-right", QPoint(1, -1)},
                                                           {"bottom-right", QPoint(1, 1)},
                                                           {"bottom-left", QPoint(-1, 1)}};
        for (const auto& [kindName, kind] : kinds)
            for (int h = 0; h < 4; ++h)
                for (int step : {1, 20})
                    for (int outward : {1, -1})
                        QTest::addRow("%s, %s, %s by %d", kindName, handles[h].first,
                                      outward > 0 ? "outward" : "inward", step)
                            << kind << h + Frame::TopLeft << handles[h].second * step * outward;
        // The report's case: a text's bottom-right handle only sideways.
        QTest::newRow("text, bottom-right, 10 px wider")
            << int(Kind::Text) << int(Frame::BottomRight) << QPoint(10, 0);
        QTest::newRow("text, bottom-right, 10 px narrower")
            << int(Kind::Text) << int(Frame::BottomRight) << QPoint(-10, 0);
    }
    void handleDragsGoWhereThePointerWent() {
        QFETCH(int, kind);
        QFETCH(int, handle);
        QFETCH(QPoint, by);
        AppFixture f;
        App& a = *f.app;
        a.mainWindow().show();
        QVERIFY(QTest::qWaitForWindowExposed(&a.mainWindow()));
        TObjectNode* n = nullptr;
        if (kind == Kind::Text) {
            TPageObject& label = placeText(a, QPoint(150, 130));
            label.label.caption = QStringLiteral("Текст\r\nв две строки");
            label.label.font.setSize(40);
            autoSizeLabel(label);
            n = a.document().tree().selected();
            a.page().SelectionCommand(SelectionCode::FitToObject);
        } else {
            n = f.add(kind, QStringLiteral("Элемент"), QRect(150, 130, 160, 140));
            openAsObject(a, n);
        }
        TPageObject& o = *n->object;
        QVERIFY(o.height > 110); // room for five inward drags of 20 pixels
        QRect expected = o.bounds();
        int points = o.label.font.size();
        for (int i = 1; i <= 5; ++i) {
            dragHandle(a, handle, by);
            expected = draggedRect(expected, handle, by);
            QVERIFY2(
                near(o.bounds(), expected),
                qPrintable(
                    QStringLiteral("drag %1: %2, expected %3").arg(i).arg(text(o.bounds()), text(expected))));
            QCOMPARE(frameOf(a).rect(), Frame::around(o.bounds()));
            QVERIFY(!a.page().frame().dragging);
            if (kind == Kind::Text) {
                const int now = o.label.font.size();
                if (by.y() == 0)
                    QCOMPARE(now, points); // only the width changed
                else if (draggedRect(QRect(0, 0, 10, 10), handle, by).height() < 10)
                    QVERIFY2(now <= points, "a lower text never gets a larger font");
                else
                    QVERIFY2(now >= points, "a higher text never gets a smaller font");
                points = now;
            }
        }
    }

    // A resize stops where the element meets the sheet's right or bottom edge,
    // and the handles there stay on the sheet, within reach.
    void aResizeStopsAtTheSheetsEdge_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("text") << int(Kind::Text);
        QTest::newRow("shape") << int(Kind::Rectangle);
    }
    void aResizeStopsAtTheSheetsEdge() {
        QFETCH(int, kind);
        AppFixture f;
        App& a = *f.app;
        a.mainWindow().show();
        QVERIFY(QTest::qWaitForWindowExposed(&a.mainWindow()));
        TObjectNode* n = nullptr;
        if (kind == Kind::Text) {
            placeText(a, QPoint(300, 100));
            n = a.document().tree().selected();
        } else {
            n = f.add(kind, QStringLiteral("Прямоугольник"), QRect(300, 100, 70, 70));
            openAsObject(a, n);
        }
        const QSize sheet = a.page().canvasSize();
        const int fontBefore = n->object->label.font.size();
        dragHandle(a, Frame::BottomRight, QPoint(5000, 0));
        QCOMPARE(n->object->bounds().right() + 1, sheet.width());
        if (kind == Kind::Text)
            QCOMPARE(n->object->label.font.size(), fontBefore);
        QWidget* canvas = a.mainWindow().sheetCanvas();
        for (int h = Frame::TopLeft; h <= Frame::BottomLeft; ++h)
            QVERIFY(canvas->rect().contains(frameOf(a).part(h)->geometry()));
        // The handle shown inside still resizes: back by 30 pixels.
        dragHandle(a, Frame::BottomRight, QPoint(-30, 0));
        QCOMPARE(n->object->bounds().right() + 1, sheet.width() - 30);
        dragHandle(a, Frame::BottomRight, QPoint(0, 5000));
        QCOMPARE(n->object->bounds().bottom() + 1, sheet.height());
    }

    // A text placed with a click is typed into at once: the typing replaces
    // its default caption.
    void typingRightAfterPlacingATextGoesIntoIt() {
        AppFixture f;
        App& a = *f.app;
        a.mainWindow().show();
        QVERIFY(QTest::qWaitForWindowActive(&a.mainWindow()));
        a.page().ChooseKindByMenuItem(Kind::Text, QStringLiteral("Текст"));
        a.page().PlaceClick(QPoint(30, 30));
        QWidget* typedInto = QApplication::focusWidget();
        QVERIFY(typedInto);
        for (const QChar c : QStringLiteral("Привет"))
            QTest::sendKeyEvent(QTest::Click, typedInto, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(a.document().tree().selected()->object->label.caption, QStringLiteral("Привет"));
    }

    void frameSurroundsTheOpenObject() {
        AppFixture f;
        App& a = *f.app;
        openAsObject(a, f.add(Kind::Rectangle, "Прямоугольник", QRect(100, 50, 70, 70)));
        SelectionFrame& fr = frameOf(a);
        QCOMPARE(fr.part(1)->geometry(), QRect(98, 48, 74, 74));
        QCOMPARE(fr.part(2)->pos(), QPoint(92, 42));
        QCOMPARE(fr.part(3)->pos(), QPoint(171, 42));
        QCOMPARE(fr.part(4)->pos(), QPoint(171, 121));
        QCOMPARE(fr.part(5)->pos(), QPoint(92, 121));
        QVERIFY(fr.handlesShown());
        QCOMPARE(fr.part(11)->geometry().left(), 98);
        QCOMPARE(fr.part(12)->geometry().top(), 48);
        QCOMPARE(a.mainWindow().statusText(4), QString("1,64x1,64см."));
    }

    void draggingTheFrame_data() {
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<QRect>("object");
        QTest::newRow("a plain move") << QPoint(30, 20) << QRect(130, 70, 70, 70);
        QTest::newRow("far left: 5 pixels of the frame stay")
            << QPoint(-1000, 0) << QRect(5 - 74 + 2, 50, 70, 70);
        QTest::newRow("far right: stops at the canvas width - 5")
            << QPoint(5000, 0) << QRect(657 - 5 + 2, 50, 70, 70);
        QTest::newRow("press and release without a move re-applies")
            << QPoint(0, 0) << QRect(100, 50, 70, 70);
    }
    void draggingTheFrame() {
        QFETCH(QPoint, by);
        QFETCH(QRect, object);
        AppFixture f;
        App& a = *f.app;
        TObjectNode* n = f.add(Kind::Rectangle, "Прямоугольник", QRect(100, 50, 70, 70));
        openAsObject(a, n);
        a.mainWindow().setStatusText(4, QString());
        drag(frameOf(a).part(1), QPoint(10, 10), by);
        QCOMPARE(n->object->bounds(), object);
        QCOMPARE(frameOf(a).rect(), QRect(object.left() - 2, object.top() - 2, 74, 74));
        // A handle past the canvas's edge is shown just inside it.
        const int lastX = a.mainWindow().sheetCanvas()->width() - Frame::HandleSize;
        QCOMPARE(frameOf(a).part(4)->pos(), QPoint(std::min(object.left() + 71, lastX), object.top() + 71));
        QCOMPARE(a.mainWindow().statusText(4), QString("1,64x1,64см.")); // refreshed by the release
        QVERIFY(!a.page().frame().dragging);
    }

    void handlesResize() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* n = f.add(Kind::Rectangle, "Прямоугольник", QRect(100, 50, 70, 70));
        openAsObject(a, n);
        // The point grabbed stays under the pointer: grabbing the handle 3 pixels in adds nothing.
        drag(frameOf(a).part(4), QPoint(3, 3), QPoint(20, 10)); // bottom-right
        QCOMPARE(n->object->bounds(), QRect(100, 50, 90, 80));
        // The top-left handle dragged past the right side makes the width negative.
        drag(frameOf(a).part(2), QPoint(0, 0), QPoint(120, 0));
        QCOMPARE(frameOf(a).rect().width(), 94 - 120);
        QCOMPARE(n->object->width, 94 - 120 - 4);
    }

    // While the frame is dragged the handles follow it; the parts are put in order
    // again only when a handle comes inside the canvas's edge or goes back.
    void aDragRestacksTheFrameOnlyWhenAHandleComesInside() {
        AppFixture f;
        App& a = *f.app;
        openAsObject(a, f.add(Kind::Rectangle, "Прямоугольник", QRect(100, 50, 70, 70)));
        SelectionFrame& fr = frameOf(a);
        QWidget* body = fr.part(1);
        QWidget* topLeft = fr.part(2);
        RestackCounter restacks;
        for (int n : {1, 2, 3, 4, 5, 11, 12})
            fr.part(n)->installEventFilter(&restacks);
        QWidget* canvas = a.mainWindow().sheetCanvas();
        const QPoint grab(10, 10), start = body->pos() + grab;
        send(body, QEvent::MouseButtonPress, grab);
        for (int step = 1; step <= 5; ++step)
            send(body, QEvent::MouseMove, start + QPoint(6 * step, 4 * step) - body->pos());
        QCOMPARE(topLeft->pos(), QPoint(92 + 30, 42 + 20));
        QCOMPARE(restacks.count, 0);
        // The rectangle lies over the handle where they meet.
        const QPoint corner = body->pos();
        QVERIFY(topLeft->geometry().contains(corner));
        QCOMPARE(canvas->childAt(corner), body);
        // Past the left edge the top-left handle is shown inside, over the rectangle.
        send(body, QEvent::MouseMove, start + QPoint(-1000, 20) - body->pos());
        QCOMPARE(topLeft->pos().x(), 0);
        QVERIFY(restacks.count > 0);
        const QPoint inside(2, body->y());
        QVERIFY(body->geometry().contains(inside) && topLeft->geometry().contains(inside));
        QCOMPARE(canvas->childAt(inside), topLeft);
        // Moves along the edge keep that order without putting it in order again.
        restacks.count = 0;
        send(body, QEvent::MouseMove, start + QPoint(-1000, 30) - body->pos());
        QCOMPARE(restacks.count, 0);
        QCOMPARE(canvas->childAt(QPoint(2, body->y())), topLeft);
        // Back in the open, the rectangle lies over the handle again.
        send(body, QEvent::MouseMove, start + QPoint(50, 0) - body->pos());
        QVERIFY(topLeft->pos().x() > 0);
        QVERIFY(restacks.count > 0);
        QCOMPARE(canvas->childAt(body->pos()), body);
        send(body, QEvent::MouseButtonRelease, start + QPoint(50, 0) - body->pos());
        QVERIFY(!a.page().frame().dragging);
    }

    void placementFollowsTheMouseAndCancels() {
        AppFixture f;
        App& a = *f.app;
        QToolButton* text = a.mainWindow().toolButton("createTextButton");
        PlacementOverlay* overlay = a.mainWindow().placementOverlay();
        text->click();
        QVERIFY(a.page().placementActive());
        QVERIFY(text->isDown());
        QCOMPARE(overlay->caption()->text(), QString("Текст"));
        send(overlay, QEvent::MouseMove, QPoint(50, 60));
        QCOMPARE(overlay->caption()->pos(), QPoint(70, 70));
        QCOMPARE(a.mainWindow().hintLabel()->text(),
                 QString("Выбранный объект будет размещен на холсте, подведите "
                         "курсор - куда его нужно разместить и кликните"));
        text->click(); // the same button again cancels
        QVERIFY(!a.page().placementActive());
        QVERIFY(!text->isDown());
        QCOMPARE(a.document().tree().count(), 1);
    }

    // Escape cancels placing as a second press of the button does, wherever the
    // focus is in the window; afterwards a click on the sheet places nothing.
    void escapeCancelsPlacement_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("on the button") << "createTextButton";
        QTest::newRow("in the tree") << "elementTree";
    }
    void escapeCancelsPlacement() {
        QFETCH(QString, focus);
        AppFixture f;
        App& a = *f.app;
        a.mainWindow().show();
        a.mainWindow().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&a.mainWindow()));
        QToolButton* text = a.mainWindow().toolButton("createTextButton");
        QTest::mouseClick(text, Qt::LeftButton);
        QVERIFY(a.page().placementActive());
        QVERIFY(text->isDown());
        auto* focused = a.mainWindow().findChild<QWidget*>(focus);
        QVERIFY(focused);
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Escape);
        QVERIFY(!a.page().placementActive());
        QVERIFY(!text->isDown());
        QVERIFY(a.mainWindow().placementOverlay()->caption()->isHidden());
        QTest::mouseClick(a.mainWindow().sheetCanvas(), Qt::LeftButton, {}, QPoint(30, 40));
        QCOMPARE(a.document().tree().count(), 1);
        // The button starts placing again at its next press.
        QTest::mouseClick(text, Qt::LeftButton);
        QVERIFY(a.page().placementActive());
    }

    void aNewTextIsPlacedAndOpened() {
        AppFixture f;
        App& a = *f.app;
        a.mainWindow().toolButton("createTextButton")->click();
        send(a.mainWindow().placementOverlay(), QEvent::MouseButtonPress, QPoint(30, 40));
        send(a.mainWindow().placementOverlay(), QEvent::MouseButtonRelease, QPoint(30, 40));
        TObjectNode* n = a.document().tree().selected();
        QCOMPARE(n->text, QString("Текст_1"));
        TPageObject& label = *n->object;
        QCOMPARE(label.label.caption, QString("Текст_1"));
        QCOMPARE(label.bounds().topLeft(), QPoint(30, 40));
        QCOMPARE(label.label.font.size(), 9);
        QVERIFY(!label.label.isOpaque());
        TextPanel* panel = a.mainWindow().textPanel();
        QVERIFY(!panel->isHidden());
        QCOMPARE(panel->title(), QString("Текст_1"));
        QVERIFY(panel->findChild<QToolButton*>("textTransparentButton")->isChecked());
        QCOMPARE(panel->findChild<QPlainTextEdit*>("textEditor")->toPlainText(), QString("Текст_1"));
        QCOMPARE(frameOf(a).rect(), QRect(28, 38, label.width + 4, label.height + 4));
        QVERIFY(a.document().isModified());
        QVERIFY(!a.mainWindow().toolButton("createTextButton")->isDown());
        // Typing changes the label and the frame follows.
        panel->findChild<QPlainTextEdit*>("textEditor")->setPlainText("Длинный текст\nв две строки");
        QCOMPARE(label.label.caption, QString("Длинный текст\r\nв две строки"));
        QCOMPARE(frameOf(a).rect().height(), label.height + 4);
        QCOMPARE(label.bounds().size(), measureLabel(label));
    }

    // Twice as high: the label takes the height dragged and the largest font
    // whose text fits it.
    void enlargingATextFrameScalesTheFont() {
        AppFixture f;
        App& a = *f.app;
        TPageObject& label = placeText(a, QPoint(40, 40));
        const QRect before = label.bounds();
        drag(frameOf(a).part(4), QPoint(0, 0), QPoint(0, before.height()));
        QCOMPARE(label.bounds(), QRect(40, 40, before.width(), 2 * before.height()));
        QVERIFY(label.label.font.size() >= 16);
        QVERIFY(measureLabel(label).height() <= label.height);
        TPageObject larger = label;
        larger.label.font.setSize(label.label.font.size() + 1);
        QVERIFY(measureLabel(larger).height() > label.height);
        QCOMPARE(frameOf(a).rect(), Frame::around(label.bounds()));
    }

    // "Перенос слов" breaks a long text within the label's width; the label,
    // the editor and the project file all keep it.
    void wordWrapKeepsALongTextInItsWidth() {
        AppFixture f;
        App& a = *f.app;
        TPageObject& label = placeText(a, QPoint(40, 40));
        TextPanel* panel = a.mainWindow().textPanel();
        auto* memo = panel->findChild<QPlainTextEdit*>("textEditor");
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap); // as the label shows it
        memo->setPlainText("раз два три четыре пять шесть семь");
        const QSize oneLine = label.bounds().size();
        drag(frameOf(a).part(4), QPoint(0, 0), QPoint(-oneLine.width() / 2, 0));
        QCOMPARE(label.width, oneLine.width() - oneLine.width() / 2);
        QCOMPARE(label.height, oneLine.height());
        panel->findChild<QToolButton*>("WordWrapButton")->click();
        QVERIFY(label.label.wordWrap);
        QVERIFY(panel->isWordWrapChecked());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(label.width, oneLine.width() - oneLine.width() / 2);
        QVERIFY(label.height >= 2 * oneLine.height()); // the lines it wraps into show
        QCOMPARE(frameOf(a).rect(), Frame::around(label.bounds()));
        QByteArray stream;
        WriteComponentStream(stream, label, label.name);
        TPageObject read(ObjectClass::Label);
        ReadComponentStream(stream, read);
        QVERIFY(read.label.wordWrap);
        QCOMPARE(read.bounds(), label.bounds());
        // Opening another text and this one again shows its switch.
        placeText(a, QPoint(40, 200));
        QVERIFY(!panel->isWordWrapChecked());
        a.page().ObjectClicked(&label);
        QVERIFY(panel->isWordWrapChecked());
    }

    // An emptied text keeps one line's height and as much width: it stays
    // framed, grabbable and in the tree.
    void anEmptiedTextStaysVisible() {
        AppFixture f;
        App& a = *f.app;
        TPageObject& label = placeText(a, QPoint(40, 40));
        const int lineHeight = label.height;
        a.mainWindow().textPanel()->findChild<QPlainTextEdit*>("textEditor")->setPlainText(QString());
        QCOMPARE(label.label.caption, QString());
        QCOMPARE(label.bounds(), QRect(40, 40, lineHeight, lineHeight));
        QCOMPARE(frameOf(a).rect(), Frame::around(label.bounds()));
        QVERIFY(a.document().tree().findByObject(&label));
    }

    void backgroundAndTransparency() {
        AppFixture f;
        App& a = *f.app;
        TPageObject& label = placeText(a, QPoint(40, 40));
        TextPanel* panel = a.mainWindow().textPanel();
        panel->findChild<QToolButton*>("textTransparentButton")->click(); // transparency off: the kept grey
        QCOMPARE(label.label.color, rgbToColor(128, 128, 128));
        panel->findChild<QToolButton*>("textTransparentButton")->click();
        QVERIFY(!label.label.isOpaque());
        // A chosen background makes it opaque, and the button says so.
        f.dialogs->colors.push_back(clRed);
        panel->findChild<QToolButton*>("textBackColorButton")->click();
        QCOMPARE(label.label.color, clRed);
        QVERIFY(!panel->findChild<QToolButton*>("textTransparentButton")->isChecked());
        panel->findChild<QToolButton*>("textTransparentButton")->click(); // transparent again
        QVERIFY(!label.label.isOpaque());
        QVERIFY(panel->isTransparentChecked());
        panel->findChild<QToolButton*>("textTransparentButton")
            ->click(); // off: the chosen colour is the one kept
        QCOMPARE(label.label.color, clRed);
        QVERIFY(!panel->isTransparentChecked());
        // A cancelled dialog changes nothing, and the project stays as saved.
        a.history().HistoryCommand(HistoryCode::MarkSaved);
        panel->findChild<QToolButton*>("textColorButton")->click();
        QCOMPARE(label.label.font.color, clDefault);
        QVERIFY(!a.document().isModified());
        // The alignment buttons are exclusive and apply at once.
        panel->findChild<QToolButton*>("alignRightButton")->click();
        QCOMPARE(label.label.alignment, TAlignment::taRightJustify);
        QVERIFY(!panel->findChild<QToolButton*>("alignLeftButton")->isChecked());
        panel->findChild<QToolButton*>("alignCenterButton")->click();
        QCOMPARE(label.label.alignment, TAlignment::taCenter);
        QVERIFY(!panel->findChild<QToolButton*>("alignRightButton")->isChecked());
    }

    // Opening a text shows its alignment and transparency on the panel; showing
    // them is no change to the project.
    void openingTextsChangesNothing() {
        AppFixture f;
        App& a = *f.app;
        TPageObject& left = placeText(a, QPoint(40, 40));
        TPageObject& centred = placeText(a, QPoint(40, 100));
        centred.label.alignment = TAlignment::taCenter;
        centred.label.color = clRed;
        a.history().HistoryCommand(HistoryCode::MarkSaved);
        TextPanel* panel = a.mainWindow().textPanel();
        for (TPageObject* o : {&centred, &left, &centred}) {
            a.page().ObjectClicked(o);
            QCOMPARE(panel->checkedAlignment(), o->label.alignment);
            QCOMPARE(panel->findChild<QToolButton*>("alignCenterButton")->isChecked(), o == &centred);
            QCOMPARE(panel->isTransparentChecked(), o == &left);
            QVERIFY(!a.document().isModified());
        }
    }

    void textFilesThroughThePanel() {
        AppFixture f;
        App& a = *f.app;
        TPageObject& label = placeText(a, QPoint(40, 40));
        QTemporaryDir dir;
        const QByteArray bytes("\xc4\xe5\xed\xfc 1\r\n\xc4\xe5\xed\xfc 2\r\n");
        {
            QFile in(dir.filePath("in.txt"));
            QVERIFY(in.open(QIODevice::WriteOnly));
            in.write(bytes);
        }
        TextPanel* panel = a.mainWindow().textPanel();
        f.dialogs->files.push_back(Dialogs::FileChoice{dir.filePath("in.txt"), 1});
        panel->findChild<QAction*>("openTextFileAction")->trigger();
        QCOMPARE(label.label.caption, QString("День 1\r\nДень 2\r\n"));
        f.dialogs->files.push_back(Dialogs::FileChoice{dir.filePath("out.txt"), 1});
        panel->findChild<QAction*>("saveTextFileAction")->trigger();
        QFile out(dir.filePath("out.txt"));
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(out.readAll(), bytes);
        // A text that Windows-1251 cannot hold is refused with a message; no file appears.
        panel->findChild<QPlainTextEdit*>("textEditor")->setPlainText("日本");
        f.dialogs->files.push_back(Dialogs::FileChoice{dir.filePath("bad.txt"), 1});
        panel->findChild<QAction*>("saveTextFileAction")->trigger();
        QVERIFY(!QFile::exists(dir.filePath("bad.txt")));
        QVERIFY(a.auxiliaryWindow().isVisible());
    }

    void groupsAreCreatedOpenAndTakeTheNextElements() {
        AppFixture f;
        App& a = *f.app;
        a.mainWindow().toolButton("createGroupButton")->click();
        TObjectNode* group = a.document().tree().selected();
        QCOMPARE(group->text, QString("Группа_1"));
        QCOMPARE(a.mainWindow().projectPanel()->title(), QString("Группа"));
        QVERIFY(!a.mainWindow().projectPanel()->isHidden());
        QVERIFY(!frameOf(a).isShown());     // an empty group shows no frame
        QVERIFY(a.document().isModified()); // the new group is part of the project
        TObjectNode* first = f.add(Kind::Text, "Текст", QRect(10, 10, 50, 20));
        QCOMPARE(first->parent(), group);
        // A group made while an object of another group is selected nests inside it.
        a.mainWindow().toolButton("createGroupButton")->click();
        QCOMPARE(a.document().tree().selected()->parent(), group);
    }

    // A group holding only an empty group has an inverted box: its frame has no
    // size, so it cannot cover the sheet and swallow clicks meant for objects.
    void aGroupWithoutObjectsHasNoGrabbableFrame() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* text = f.add(Kind::Rectangle, "Прямоугольник", QRect(50, 50, 40, 40));
        a.document().tree().select(a.document().tree().root());
        a.mainWindow().toolButton("createGroupButton")->click();
        TObjectNode* group = a.document().tree().selected();
        a.mainWindow().toolButton("createGroupButton")->click(); // an empty group inside it
        a.document().tree().select(group);
        a.page().ElementCommand(ElementCode::Open);
        QVERIFY(frameOf(a).rect().width() < 0);
        QCOMPARE(a.mainWindow().sheetCanvas()->childAt(60, 60), nullptr);
        QTest::mouseClick(a.mainWindow().sheetCanvas(), Qt::LeftButton, {}, QPoint(60, 60));
        QCOMPARE(a.document().tree().selected(), text);
    }

    void movingAGroupFrameMovesItsMembers() {
        AppFixture f;
        App& a = *f.app;
        TObjectNode* outside = f.add(Kind::Ellipse, "Эллипс", QRect(300, 300, 20, 20));
        a.document().tree().select(a.document().tree().root());
        a.mainWindow().toolButton("createGroupButton")->click();
        TObjectNode* group = a.document().tree().selected();
        TObjectNode* m1 = f.add(Kind::Rectangle, "Прямоугольник", QRect(10, 10, 50, 20));
        TObjectNode* m2 = f.add(Kind::Circle, "Круг", QRect(100, 40, 30, 30));
        a.document().tree().select(group);
        a.page().ElementCommand(ElementCode::Open);
        QCOMPARE(a.page().subtreeBox(), (SubtreeBox{10, 10, 130, 70}));
        QCOMPARE(frameOf(a).rect(), QRect(8, 8, 124, 64));
        QVERIFY(frameOf(a).isShown());
        QVERIFY(!frameOf(a).handlesShown());
        a.history().HistoryCommand(HistoryCode::MarkSaved);
        // Moving the tree's selection (as the arrow keys do) opens nothing: the
        // frame still belongs to the open group.
        a.document().tree().select(a.document().tree().root());
        drag(frameOf(a).part(1), QPoint(20, 20), QPoint(10, 0));
        QCOMPARE(outside->object->bounds(), QRect(300, 300, 20, 20));
        QCOMPARE(m1->object->bounds(), QRect(20, 10, 50, 20));
        QCOMPARE(m2->object->bounds(), QRect(110, 40, 30, 30));
        QVERIFY(frameOf(a).handlesShown());
        QCOMPARE(frameOf(a).rect(), QRect(18, 8, 124, 64));
        QVERIFY(a.document().isModified());
        // Twice as wide spreads the positions; sizes stay.
        drag(frameOf(a).part(4), QPoint(0, 0), QPoint(124, 0));
        QCOMPARE(m1->object->bounds().size(), QSize(50, 20));
        QCOMPARE(m1->object->left, 18);
        QCOMPARE(m2->object->left, 18 + 2 * 110 - 2 * 20);
    }

    // A group's frame, resized by a handle several times over, spreads or
    // gathers its members the way the pointer went, and every release shows
    // the frame around where they now are; their sizes stay.
    void resizingAGroupFollowsThePointer_data() {
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPoint>("by");
        QTest::newRow("bottom-right outward") << int(Frame::BottomRight) << QPoint(20, 20);
        QTest::newRow("bottom-right inward") << int(Frame::BottomRight) << QPoint(-20, -20);
        QTest::newRow("top-left outward") << int(Frame::TopLeft) << QPoint(-20, -20);
        QTest::newRow("top-left inward") << int(Frame::TopLeft) << QPoint(20, 20);
    }
    void resizingAGroupFollowsThePointer() {
        QFETCH(int, handle);
        QFETCH(QPoint, by);
        AppFixture f;
        App& a = *f.app;
        a.mainWindow().toolButton("createGroupButton")->click();
        TObjectNode* group = a.document().tree().selected();
        TObjectNode* m1 = f.add(Kind::Rectangle, "Прямоугольник", QRect(150, 120, 40, 30));
        TObjectNode* m2 = f.add(Kind::Circle, "Круг", QRect(300, 260, 50, 40));
        a.document().tree().select(group);
        a.page().ElementCommand(ElementCode::Open);
        drag(frameOf(a).part(1), QPoint(20, 20), QPoint(0, 0)); // the first release shows the handles
        QVERIFY(frameOf(a).handlesShown());
        const bool outward = (handle == Frame::BottomRight) == (by.x() > 0);
        int span = m2->object->left - m1->object->left;
        for (int i = 1; i <= 3; ++i) {
            dragHandle(a, handle, by);
            const int now = m2->object->left - m1->object->left;
            QVERIFY2(outward ? now > span : now < span, qPrintable(QString::number(i)));
            span = now;
            QCOMPARE(m1->object->bounds().size(), QSize(40, 30));
            QCOMPARE(m2->object->bounds().size(), QSize(50, 40));
            const QRect box = m1->object->bounds() | m2->object->bounds();
            QCOMPARE(frameOf(a).rect(), Frame::around(box));
        }
    }
};

QTEST_MAIN(TestSelectionFrame)
#include "tst_selectionframe.moc"
