// The widgets on their own, without the program: each shows what it is given
// and reports what the user did as signals.
#include "TestSupport.h"
#include "app/ProjectPanel.h"
#include "base/Sheet.h"
#include "page/FrameGeometry.h"
#include "page/widgets/ImagePanel.h"
#include "page/widgets/LinePanel.h"
#include "page/widgets/SelectionFrame.h"
#include "page/widgets/ShapePanel.h"
#include "page/widgets/SheetCanvas.h"
#include "page/widgets/TextPanel.h"
#include "persist/widgets/EncryptionPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

namespace {

// One emission of a signal: its name and its arguments.
struct Emission {
    // The bare name, cut from the signature by SignalLog, so a table row can write "copyRequested"
    // with no parameter list.
    QByteArray signal;
    QVariantList args;
    // The order and number of arguments count as well as their values, so a signal sent with an
    // extra argument does not match.
    bool operator==(const Emission&) const = default;
};
using Emissions = QList<Emission>;

// QCOMPARE finds this overload by argument-dependent lookup and prints with it when two lists
// differ. Enumeration arguments are written as numbers, the rest by their text, for example
// fillPatternChosen(81). The string comes from QTest::toString because QCOMPARE frees it with
// delete[].
char* toString(const Emission& e) {
    QStringList args;
    for (const QVariant& a : e.args)
        args << (a.metaType().flags().testFlag(QMetaType::IsEnumeration) ? QString::number(a.toInt())
                                                                         : a.toString());
    return QTest::toString(QString::fromLatin1(e.signal) + '(' + args.join(", ") + ')');
}

// Every emission of the signals a widget's own class declares, grouped by
// signal in the order the class declares them.
class SignalLog {
public:
    // Starting at methodOffset skips the signals inherited from QWidget and QObject, so destroyed
    // or a title change never shows up in a log. The spies connect here, so what the widget
    // emitted before the log was made is not counted.
    explicit SignalLog(QObject* o) {
        const QMetaObject* mo = o->metaObject();
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            if (mo->method(i).methodType() == QMetaMethod::Signal)
                m_spies.push_back(std::make_unique<QSignalSpy>(o, mo->method(i)));
    }
    // Because the result is grouped, an expected list must follow the order in which the class
    // declares its signals, not the order in time. Within one signal the emissions do keep their
    // order in time.
    Emissions emissions() const {
        Emissions out;
        // A spy is itself a list with one QVariantList per emission, and its signal() is the full
        // signature: "fillPatternChosen(int)" is cut at the parenthesis to "fillPatternChosen".
        for (const auto& spy : m_spies)
            for (const QVariantList& args : *spy)
                out.append({spy->signal().left(spy->signal().indexOf('(')), args});
        return out;
    }

private:
    // A QSignalSpy cannot be copied, so the vector holds pointers and can grow without touching
    // the spies.
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

// A tool panel by its component name, made without any program around it.
std::unique_ptr<QGroupBox> makePanel(const QString& name) {
    // The panels get no parent widget, so the returned pointer is their sole owner and deletes
    // them when the test ends.
    if (name == "textToolPanel")
        return std::make_unique<TextPanel>(nullptr);
    if (name == "pictureToolPanel")
        return std::make_unique<ImagePanel>(nullptr);
    if (name == "shapeToolPanel")
        return std::make_unique<ShapePanel>(nullptr);
    if (name == "lineToolPanel")
        return std::make_unique<LinePanel>(nullptr);
    if (name == "projectToolPanel") {
        auto p = std::make_unique<ProjectPanel>(nullptr);
        p->loadName(QString()); // an open node's name is in the editor; typing renames it
        return p;
    }
    if (name == "encryptionPane")
        return std::make_unique<EncryptionPanel>(nullptr);
    // An unknown name gives null, which the callers turn into a failed check before they use the
    // panel.
    return nullptr;
}

// What a user does to a control of each type: click, choose, type, or step.
bool actOn(QObject* control) {
    // The order of the casts matters: buttons and sliders are widgets too, so the general QWidget
    // branch has to come last or they would be typed into. A null control fails all four casts and
    // returns false, which is how a misspelt control name is caught.
    if (auto* b = qobject_cast<QAbstractButton*>(control))
        b->click();
    else if (auto* a = qobject_cast<QAction*>(control))
        a->trigger();
    else if (auto* s = qobject_cast<QSlider*>(control))
        QTest::keyClick(s, Qt::Key_Right);
    else if (auto* w = qobject_cast<QWidget*>(control))
        QTest::keyClick(w, Qt::Key_X); // an editor
    else
        return false;
    return true;
}

// Hands a mouse event straight to the widget, past the window system, so neither the cursor nor
// the stacking of windows plays a part. sendEvent returns after the event has been handled, so
// signals emitted directly by the handler are already logged by then.
void send(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button = Qt::LeftButton) {
    // Qt reports the buttons held after the event: the pressed one during a press or a move, none
    // after the release. A move also names no button as its cause, so the event below gets
    // NoButton there.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(local), w->mapToGlobal(QPointF(local)),
                  type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A sheet with a red object, a blue one lying partly over it, and a hidden green one.
struct SheetFixture {
    // The tree owns the objects and the canvas works on this tree and sheet, so a fixture has to
    // be declared before the canvas that uses it.
    TObjectTree tree;
    TSheet sheet;
    SheetFixture() {
        buildTree(tree, {"Проект:0", "  red:64", "  blue:64", "  hidden:64"});
        // Red covers x 20 to 79 and y 20 to 59, blue x 60 to 119 and y 40 to 79. They share x 60
        // to 79 and y 40 to 59, which is why the tests probe (70, 50) for the upper object and
        // (30, 30) for red alone.
        shape("red", QRect(20, 20, 60, 40), clRed);
        shape("blue", QRect(60, 40, 60, 40), rgbToColor(0, 0, 255));
        // Covers x 200 to 239 and y 100 to 139, away from the other two, so at (220, 120) there is
        // nothing but the sheet to see.
        shape("hidden", QRect(200, 100, 40, 40), rgbToColor(0, 255, 0)).visible = false;
        // Edges are counted from TSheet::Origin, not from zero, so these two lines make a sheet of
        // 300 by 200 pixels.
        sheet.rightEdge = TSheet::Origin + 300;
        sheet.bottomEdge = TSheet::Origin + 200;
        sheet.color = rgbToColor(255, 255, 0);
    }
    TPageObject& shape(const QString& name, QRect bounds, TColor color) {
        // The lookup is not checked: the name must be one of those given to buildTree above, and
        // the node must carry an object.
        TPageObject& o = *findNode(tree, name)->object;
        o.setBounds(bounds);
        o.shape.brushColor = color;
        return o;
    }
    // The pointer is borrowed from the tree and is valid no longer than the fixture.
    TPageObject* object(const QString& name) const { return findNode(tree, name)->object.get(); }
};

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the slot
// of the same name without the ending. The tests build their own widgets, so none depends on what
// another left behind.
class TestWidgets : public QObject {
    Q_OBJECT

private slots:
    // Each control reports exactly one thing: its own signal, once.
    void panelsReportWhatTheUserDid_data() {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QByteArray>("signal"); // empty: nothing is reported
        QTest::addColumn<QVariantList>("args");
        // The tag joins panel and control, so a failing row names the control at once. Left out,
        // args means a signal without arguments.
        const auto row = [](const char* panel, const char* control, const char* signal,
                            QVariantList args = {}) {
            QTest::addRow("%s %s", panel, control)
                << QString(panel) << QString(control) << QByteArray(signal) << args;
        };
        row("textToolPanel", "textOpenButton", "openFileRequested");
        row("textToolPanel", "textSaveButton", "saveFileRequested");
        row("textToolPanel", "textFontButton", "fontRequested");
        row("textToolPanel", "textColorButton", "textColorRequested");
        row("textToolPanel", "textBackColorButton", "backColorRequested");
        // The click has to turn the button on, so this row also fixes that a new panel starts with
        // it off. The same holds for proportionalButton below.
        row("textToolPanel", "textTransparentButton", "transparencyToggled", {true});
        row("textToolPanel", "alignLeftButton", "alignmentChosen",
            {QVariant::fromValue(TAlignment::taLeftJustify)});
        row("textToolPanel", "alignCenterButton", "alignmentChosen",
            {QVariant::fromValue(TAlignment::taCenter)});
        row("textToolPanel", "alignRightButton", "alignmentChosen",
            {QVariant::fromValue(TAlignment::taRightJustify)});
        row("textToolPanel", "textEditor", "editorTextChanged", {QStringLiteral("x")}); // the text typed
        row("pictureToolPanel", "pictureOpenButton", "openFileRequested");
        row("pictureToolPanel", "pictureSaveButton", "saveFileRequested");
        row("pictureToolPanel", "pictureCopyButton", "copyRequested");
        row("pictureToolPanel", "picturePasteButton", "pasteRequested");
        row("pictureToolPanel", "proportionalButton", "proportionalToggled", {true});
        row("shapeToolPanel", "shapeKindButton", "shapeKindRequested");
        row("shapeToolPanel", "fillColorButton", "fillColorRequested");
        row("shapeToolPanel", "outlineColorButton", "outlineColorRequested");
        // This control is a menu action and not a widget, so actOn triggers it without opening the
        // menu.
        row("shapeToolPanel", "MenuItemPattern81", "fillPatternChosen", {81});
        row("shapeToolPanel", "MenuItemOutline89", "outlineStyleChosen", {89});
        row("shapeToolPanel", "outlineWidthSlider", "outlineWidthChanged", {2});
        row("lineToolPanel", "hLineRaisedButton", "kindChosen",
            {96, QString("Горизонтальная линия приподнятая")});
        row("lineToolPanel", "frameRaisedButton", "kindChosen", {94, QString("Рамка приподнятая")});
        row("projectToolPanel", "projectNameEditor", "nameEdited", {QString("x")});
        row("encryptionPane", "cipherField", "ciphersEdited");
        row("encryptionPane", "cipherRepeatField", "ciphersEdited");
        row("encryptionPane", "encryptionSwitch", ""); // the switch only enables "Ок"
        row("encryptionPane", "encryptionOkButton", "confirmed");
    }
    void panelsReportWhatTheUserDid() {
        QFETCH(QString, panel);
        QFETCH(QString, control);
        QFETCH(QByteArray, signal);
        QFETCH(QVariantList, args);
        std::unique_ptr<QGroupBox> box = makePanel(panel);
        QVERIFY(box);
        // Ties the factory's name to the panel's own objectName, so a row cannot pass on the wrong
        // panel.
        QCOMPARE(box->objectName(), panel);
        box->show();
        // The log starts after the panel is made and shown, so signals sent while it sets itself
        // up are not taken for the user's.
        const SignalLog log(box.get());
        QVERIFY2(actOn(box->findChild<QObject*>(control)), "no such control");
        // The whole log is compared, not just the expected signal, so a control that also sets off
        // a second signal of the panel fails here.
        QCOMPARE(log.emissions(), (signal.isEmpty() ? Emissions{} : Emissions{{signal, args}}));
    }

    // Setting what a panel shows is not a user's action: it is shown and not reported.
    void textPanelShowsTheLabelsState_data() {
        QTest::addColumn<TAlignment>("alignment");
        QTest::addColumn<QString>("down");
        QTest::newRow("left") << TAlignment::taLeftJustify << "alignLeftButton";
        QTest::newRow("centre") << TAlignment::taCenter << "alignCenterButton";
        QTest::newRow("right") << TAlignment::taRightJustify << "alignRightButton";
    }
    void textPanelShowsTheLabelsState() {
        QFETCH(TAlignment, alignment);
        QFETCH(QString, down);
        TextPanel panel(nullptr);
        const SignalLog log(&panel);
        // Centre goes first so that the left and right rows really have to release one button and
        // press another.
        panel.setCheckedAlignment(TAlignment::taCenter);
        panel.setCheckedAlignment(alignment);
        panel.setTransparentChecked(true);
        for (const char* name : {"alignLeftButton", "alignCenterButton", "alignRightButton"})
            QCOMPARE(panel.findChild<QToolButton*>(name)->isChecked(), down == name);
        QCOMPARE(panel.checkedAlignment(), alignment);
        QVERIFY(panel.findChild<QToolButton*>("textTransparentButton")->isChecked());
        QVERIFY(panel.isTransparentChecked());
        QCOMPARE(log.emissions(), Emissions{});
        // The user's choice replaces the shown one: one button stays down.
        panel
            .findChild<QToolButton*>(alignment == TAlignment::taRightJustify ? "alignLeftButton"
                                                                             : "alignRightButton")
            ->click();
        QCOMPARE(panel.checkedAlignment(), alignment == TAlignment::taRightJustify
                                               ? TAlignment::taLeftJustify
                                               : TAlignment::taRightJustify);
        QVERIFY(!panel.findChild<QToolButton*>(down)->isChecked());
    }

    // Every tool panel's finish button runs the one action the window hands it.
    void finishButtonRunsTheWindowsAction_data() {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("button");
        QTest::newRow("text") << "textToolPanel"
                              << "textFinishButton";
        QTest::newRow("picture") << "pictureToolPanel"
                                 << "pictureFinishButton";
        QTest::newRow("shape") << "shapeToolPanel"
                               << "shapeFinishButton";
        QTest::newRow("line") << "lineToolPanel"
                              << "lineFinishButton";
        QTest::newRow("project") << "projectToolPanel"
                                 << "projectFinishButton";
    }
    void finishButtonRunsTheWindowsAction() {
        QFETCH(QString, panel);
        QFETCH(QString, button);
        std::unique_ptr<QGroupBox> box = makePanel(panel);
        // makePanel returns a group box; the cast fails for a panel without the finish button's
        // interface, so encryptionPane has no row in this table.
        auto* tool = qobject_cast<ToolPanel*>(box.get());
        QVERIFY(tool);
        QAction finish(QStringLiteral("Завершить"));
        QSignalSpy ran(&finish, &QAction::triggered);
        QToolButton* b = box->findChild<QToolButton*>(button);
        QCOMPARE(tool->finishButton(), b);
        // Before an action is bound the button may be clicked and nothing runs.
        b->click();
        QCOMPARE(ran.count(), 0);
        tool->setFinishAction(&finish);
        tool->setFinishAction(nullptr); // a missing action leaves the bound one
        b->click();
        // Exactly one run after two calls of setFinishAction shows that the button is tied to the
        // action once.
        QCOMPARE(ran.count(), 1);
        QCOMPARE(b->text(), QString("Завершить"));
    }

    // The frame on a bare canvas: its parts sit around the rectangle, and the
    // pressed part reports the press, the moves and the release in its own coordinates.
    void selectionFrameReportsTheMouseWork_data() {
        QTest::addColumn<int>("part");
        QTest::addColumn<QPoint>("at");
        // The rectangle spans x 40 to 99 and y 30 to 79. Handles on the left and top start 6
        // pixels before it, at 40 - 6 = 34 and 30 - 6 = 24; those on the right and bottom start on
        // its last pixel, at 40 + 60 - 1 = 99 and 30 + 50 - 1 = 79.
        QTest::newRow("body") << int(Frame::Body) << QPoint(40, 30);
        QTest::newRow("top left") << int(Frame::TopLeft) << QPoint(34, 24);
        QTest::newRow("top right") << int(Frame::TopRight) << QPoint(99, 24);
        QTest::newRow("bottom right") << int(Frame::BottomRight) << QPoint(99, 79);
        QTest::newRow("bottom left") << int(Frame::BottomLeft) << QPoint(34, 79);
    }
    void selectionFrameReportsTheMouseWork() {
        QFETCH(int, part);
        QFETCH(QPoint, at);
        QWidget canvas;
        canvas.resize(300, 200);
        auto* frame = new SelectionFrame(&canvas);
        // The rectangle comes first, since the places of the handles and the sizes checked below
        // follow from it.
        frame->setRect(QRect(40, 30, 60, 50));
        frame->placeHandles();
        frame->showFull();
        QCOMPARE(frame->part(1)->size(), QSize(60, 50));
        // Parts 11 and 12 lie on the canvas edges, not on the rectangle: a strip 5 pixels high
        // along the top with the rectangle's x and width, and one 5 wide down the left with its y
        // and height.
        QCOMPARE(frame->part(11)->geometry(), QRect(40, 0, 60, 5));
        QCOMPARE(frame->part(12)->geometry(), QRect(0, 30, 5, 50));
        QWidget* w = frame->part(part);
        QCOMPARE(w->pos(), at);
        QVERIFY(!w->isHidden());

        const SignalLog log(frame);
        // The right button's press and release come first and are missing from the expected list,
        // so they must neither be reported nor disturb the left-button work that follows.
        send(w, QEvent::MouseButtonPress, QPoint(3, 2), Qt::RightButton);
        send(w, QEvent::MouseButtonRelease, QPoint(3, 2), Qt::RightButton);
        send(w, QEvent::MouseButtonPress, QPoint(3, 2));
        // The y of -8 puts the pointer above the part. The position is still reported relative to
        // the part, unclipped, as a drag that leaves it needs.
        send(w, QEvent::MouseMove, QPoint(13, -8));
        send(w, QEvent::MouseButtonRelease, QPoint(13, -8));
        QCOMPARE(log.emissions(), (Emissions{{"partPressed", {part, QPoint(3, 2)}},
                                             {"partMoved", {part, QPoint(13, -8)}},
                                             {"partReleased", {part}}}));
        frame->hideAll();
        QVERIFY(!frame->isShown() && w->isHidden());
    }

    // The canvas paints the sheet and the tree it is given, and follows them.
    void sheetCanvasPaintsTheGivenSheet() {
        SheetFixture f;
        SheetCanvas canvas(f.tree, f.sheet, nullptr);
        canvas.resize(f.sheet.width(), f.sheet.height());
        // grab paints the widget anew on each call, so changes to the sheet or tree show without
        // an update() between them.
        const auto colourAt = [&](QPoint p) { return canvas.grab().toImage().pixelColor(p); };
        QCOMPARE(colourAt(QPoint(5, 5)), QColor(255, 255, 0));
        QCOMPARE(colourAt(QPoint(30, 30)), QColor(Qt::red));
        QCOMPARE(colourAt(QPoint(70, 50)), QColor(Qt::blue)); // the later object lies on top
        QCOMPARE(colourAt(QPoint(220, 120)), QColor(255, 255, 0));
        // The canvas was handed the sheet and tree once; changing them from outside and seeing the
        // new colours proves that it reads them at painting time and keeps no copy.
        f.sheet.color = rgbToColor(0, 255, 255);
        f.object("red")->visible = false;
        QCOMPARE(colourAt(QPoint(5, 5)), QColor(0, 255, 255));
        // Blue does not reach (30, 30), so once red is hidden the new sheet colour shows through.
        QCOMPARE(colourAt(QPoint(30, 30)), QColor(0, 255, 255));
    }

    // A click is a press and a release over the same object (the top one) or
    // over the empty sheet; anything else reports nothing.
    void sheetCanvasReportsClicks_data() {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("clicked"); // an object's name, "sheet", or empty for nothing
        // The two points differ but both lie in red, so a click tolerates a moving pointer as long
        // as the object stays the same.
        QTest::newRow("an object") << QPoint(30, 30) << QPoint(35, 32) << int(Qt::LeftButton) << "red";
        QTest::newRow("the upper of two")
            << QPoint(70, 50) << QPoint(70, 50) << int(Qt::LeftButton) << "blue";
        QTest::newRow("the empty sheet")
            << QPoint(250, 20) << QPoint(251, 21) << int(Qt::LeftButton) << "sheet";
        QTest::newRow("a hidden object is sheet")
            << QPoint(220, 120) << QPoint(220, 120) << int(Qt::LeftButton) << "sheet";
        // (100, 70) lies in blue alone, clear of the overlap, so press and release meet different
        // objects.
        QTest::newRow("from one object to another")
            << QPoint(30, 30) << QPoint(100, 70) << int(Qt::LeftButton) << "";
        QTest::newRow("from an object to the sheet")
            << QPoint(30, 30) << QPoint(250, 20) << int(Qt::LeftButton) << "";
        QTest::newRow("from the sheet to an object")
            << QPoint(250, 20) << QPoint(30, 30) << int(Qt::LeftButton) << "";
        QTest::newRow("the right button") << QPoint(30, 30) << QPoint(30, 30) << int(Qt::RightButton) << "";
    }
    void sheetCanvasReportsClicks() {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(int, button);
        QFETCH(QString, clicked);
        SheetFixture f;
        SheetCanvas canvas(f.tree, f.sheet, nullptr);
        canvas.resize(f.sheet.width(), f.sheet.height());
        const SignalLog log(&canvas);
        send(&canvas, QEvent::MouseButtonPress, press, Qt::MouseButton(button));
        send(&canvas, QEvent::MouseButtonRelease, release, Qt::MouseButton(button));
        // The expected argument is the object's address in this very fixture, so it has to be
        // built here and cannot be put in the data table.
        const Emissions expected =
            clicked.isEmpty()    ? Emissions{}
            : clicked == "sheet" ? Emissions{{"sheetClicked", {}}}
                                 : Emissions{{"objectClicked", {QVariant::fromValue(f.object(clicked))}}};
        QCOMPARE(log.emissions(), expected);
    }
};

// Makes the application object that widgets need and runs the slots. The moc include must follow
// the class, because Q_OBJECT is used in a source file.
QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
