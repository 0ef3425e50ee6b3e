// The selection frame, its mouse work, and placement mode.
#include "app/App.h"
#include "app/TForm1.h"
#include "page/FrameGeometry.h"
#include "page/ObjectNames.h"
#include "page/widgets/PlacementOverlay.h"
#include "page/widgets/SelectionFrame.h"
#include "page/widgets/SheetCanvas.h"

#include <QGroupBox>
#include <QToolButton>

QRect App::frameRect() const {
    return m_form1->selectionFrame()->rect();
}

QSize App::canvasSize() const {
    return QSize(sheet.width(), sheet.height());
}

void App::SelectionCommand(int code, int x, int y) {
    (void)x;
    (void)y;
    SelectionFrame& frame = *form1().selectionFrame();
    switch (code) {
    case 0: // the current edit ends
        frameState.compositeDrag = false;
        frame.hideAll();
        HideObjectPanels();
        HintCommand(13);
        break;
    case 1:
        frame.showFull();
        HintCommand(12);
        break;
    case 2:
        frame.placeHandles();
        HistoryCommand(10);
        break;
    case 3:
        if (edit.currentObject)
            frame.setRect(Frame::around(edit.currentObject->bounds()));
        SelectionCommand(2);
        break;
    case 21:
        frame.showMoveOnly();
        break;
    case 23:
        frame.setRect(Frame::around(subtreeBox.rect()));
        break;
    case 24: {
        const QRect now = frame.rect();
        MoveSubtree(edit.openNode, now.left() - frameState.frameAtPress.left(),
                    now.top() - frameState.frameAtPress.top());
        refreshSheet();
        break;
    }
    case 25:
        FitSubtreeToFrame(edit.openNode, frame.rect(), frameState.frameAtPress, canvasSize());
        refreshSheet();
        break;
    default:
        break;
    }
}

void App::FramePress(int handle, QPoint pos) {
    (void)handle;
    frameState.dragging = true;
    frameState.dragStart = pos;
    form1().selectionFrame()->setHatched(true);
    frameState.frameAtPress = frameRect();
    if (edit.openNode && edit.openNode->kind >= Kind::Group)
        frameState.compositeDrag = true;
}

void App::FrameMove(int handle, QPoint pos) {
    if (!frameState.dragging)
        return;
    SelectionFrame& frame = *form1().selectionFrame();
    if (handle == Frame::Body) {
        frame.setRect(Frame::moved(frame.rect(), pos - frameState.dragStart, canvasSize()));
        frame.placeHandles();
        return;
    }
    // A handle's own corner follows the pointer: the pointer's offset from it is the change.
    QRect r = frame.rect();
    if (!Frame::resize(r, static_cast<Frame::Handle>(handle), pos, canvasSize()))
        return;
    frame.setRect(r);
    frame.placeHandles();
}

void App::FrameRelease() {
    form1().selectionFrame()->setHatched(false);
    if (frameState.compositeDrag)
        CalendarCommand(21);
    RunAction0();
    frameState.compositeDrag = false;
    frameState.dragging = false;
}

void App::RunAction0() {
    if (frameState.action0 == QLatin1String("Action3"))
        TextCommand(9);
    else if (frameState.action0 == QLatin1String("Action29"))
        ApplyFrameToObject();
    else if (frameState.action0 == QLatin1String("Action57") && !frameState.compositeDrag)
        SelectionCommand(24);
}

void App::ApplyFrameToObject() {
    if (!edit.currentObject)
        return;
    const QRect bounds = Frame::inside(frameRect());
    if (bounds != edit.currentObject->bounds())
        HistoryCommand(0);
    edit.currentObject->setBounds(bounds);
    refreshSheet();
    HistoryCommand(10);
}

void App::PlacementCommand(int code) {
    PlacementOverlay& overlay = *form1().placementOverlay();
    switch (code) {
    case 1:
        overlay.start(edit.newCaption);
        HintCommand(11);
        break;
    case 2:
        overlay.moveCaption(edit.placePoint + QPoint(20, 10));
        break;
    case 3:
        overlay.stop();
        if (edit.pressedButton)
            edit.pressedButton->setDown(false);
        break;
    default:
        break;
    }
}

bool App::placementActive() const {
    return !m_form1->placementOverlay()->isHidden();
}

TPageObject* App::openObject(ObjectClass c) const {
    TPageObject* o = edit.currentObject;
    return (o && o->objectClass == c) ? o : nullptr;
}

void App::AddNewObject(std::unique_ptr<TPageObject> object) {
    object->name = NewObjectName();
    edit.newObject = std::move(object);
    edit.currentObject = edit.newObject.get();
    ElementCommand(7);
}

void App::ShowObjectPanel(QWidget* panel, const QString& frameApply) {
    HistoryCommand(51);
    HideObjectPanels();
    if (auto* box = qobject_cast<QGroupBox*>(panel))
        box->setTitle(tree.selected() ? tree.selected()->text : QString());
    panel->show();
    frameState.action0 = frameApply;
}

void App::PlaceClick() {
    PlacementCommand(3);
    KindCommand(1);
    if (edit.currentKind < Kind::FirstCalendar)
        KindCommand(2);
}
