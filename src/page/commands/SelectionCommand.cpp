// The selection frame, its mouse work, and placement mode.
#include "app/App.h"
#include "app/TForm1.h"
#include "page/FrameGeometry.h"
#include "page/ObjectNames.h"
#include "page/Units.h"
#include "page/widgets/PlacementOverlay.h"
#include "page/widgets/SelectionFrame.h"
#include "page/widgets/SheetCanvas.h"
#include "page/widgets/TextPanel.h"

#include <QGroupBox>
#include <QToolButton>
#include <algorithm>
#include <cmath>

QRect App::frameRect() const {
    return m_form1->selectionFrame()->rect();
}

QSize App::canvasSize() const {
    return QSize(document().sheet().width(), document().sheet().height());
}

void App::SelectionCommand(SelectionCode code, int x, int y) {
    SelectionFrame& frame = *form1().selectionFrame();
    switch (code) {
    case SelectionCode::EndEdit:
        edit.frame.compositeDrag = false;
        frame.hideAll();
        // The calendar input panel and its area go with the edit.
        HideCalendarInput();
        HideObjectPanels();
        HintCommand(HintCode::IdleHint);
        return;
    case SelectionCode::ShowFrame:
        frame.showFull();
        HintCommand(HintCode::FrameHint);
        return;
    case SelectionCode::PlaceHandles:
        frame.placeHandles();
        history().HistoryCommand(HistoryCode::ElementStatus);
        return;
    case SelectionCode::FitToObject:
        if (edit.currentObject)
            frame.setRect(Frame::around(edit.currentObject->bounds()));
        SelectionCommand(SelectionCode::PlaceHandles);
        return;
    case SelectionCode::ShowMoveFrame:
        frame.showMoveOnly();
        return;
    case SelectionCode::FitToSubtree:
        frame.setRect(Frame::around(edit.subtreeBox.rect()));
        return;
    case SelectionCode::MoveSubtree: {
        const QPoint by = frame.rect().topLeft() - edit.frame.frameAtPress.topLeft();
        if (edit.openNode && !by.isNull()) {
            MoveSubtree(edit.openNode, by.x(), by.y());
            document().objectsChanged(edit.openNode, edit.frame.frameAtPress);
        }
        return;
    }
    case SelectionCode::FitSubtreeToFrame:
        if (edit.openNode && frame.rect() != edit.frame.frameAtPress) {
            FitSubtreeToFrame(edit.openNode, frame.rect(), edit.frame.frameAtPress, canvasSize());
            document().objectsChanged(edit.openNode, edit.frame.frameAtPress);
        }
        return;
    case SelectionCode::Nudge: {
        // The frame keeps its hold on the canvas as when it is dragged; the element
        // moves by what the frame moved. Moves in a row become one step at a pause.
        if (!edit.openNode || !frame.isShown())
            return;
        const QRect was = frame.rect();
        const QRect now = Frame::moved(was, QPoint(x, y), canvasSize());
        const QPoint by = now.topLeft() - was.topLeft();
        if (by.isNull())
            return;
        if (TPageObject* object = edit.openNode->object.get()) {
            const QRect before = object->bounds();
            object->setBounds(before.translated(by));
            objectEdited(object, before, ChangePace::Typing);
        } else {
            MoveSubtree(edit.openNode, by.x(), by.y());
            document().objectsChanged(edit.openNode, was, ChangePace::Typing);
        }
        frame.setRect(now);
        frame.placeHandles();
        history().HistoryCommand(HistoryCode::ElementStatus);
        return;
    }
    }
    unknownCode("SelectionCommand", code);
}

void App::FramePress(int handle, QPoint pos) {
    (void)handle;
    edit.frame.dragging = true;
    edit.frame.dragStart = pos;
    form1().selectionFrame()->setHatched(true);
    edit.frame.frameAtPress = frameRect();
    if (edit.openNode && edit.openNode->kind >= Kind::Group)
        edit.frame.compositeDrag = true;
    edit.frame.snapLines = snapLines(document().tree(), canvasSize(), edit.openNode);
}

namespace {
// The element's box in a frame drawn `frame`, snapped to the lines within a
// few screen pixels; the frame around it.
QRect snapFrame(SelectionFrame& frame, const QRect& r, int handle, const SnapLines& lines, QSize canvas) {
    if (frame.modifiers() & Qt::AltModifier) {
        frame.showGuides(std::nullopt, std::nullopt);
        return r;
    }
    constexpr int ReachOnScreen = 5;
    const int reach = std::max(1, static_cast<int>(std::lround(ReachOnScreen / frame.zoom())));
    SnapEdges edges;
    edges.centres = handle == Frame::Body;
    edges.left = handle == Frame::TopLeft || handle == Frame::BottomLeft;
    edges.right = handle == Frame::TopRight || handle == Frame::BottomRight;
    edges.top = handle == Frame::TopLeft || handle == Frame::TopRight;
    edges.bottom = handle == Frame::BottomLeft || handle == Frame::BottomRight;
    const Snapped s = snapBox(Frame::inside(r), edges, lines, reach);
    const QRect snapped = Frame::around(s.box);
    // A snap never takes the frame past the limits that keep it within reach.
    if (Frame::moved(snapped, QPoint(), canvas) != snapped) {
        frame.showGuides(std::nullopt, std::nullopt);
        return r;
    }
    frame.showGuides(s.guideX, s.guideY);
    return snapped;
}
} // namespace

void App::FrameMove(int handle, QPoint pos) {
    if (!edit.frame.dragging)
        return;
    SelectionFrame& frame = *form1().selectionFrame();
    if (handle == Frame::Body) {
        const QRect r = Frame::moved(frame.rect(), pos - edit.frame.dragStart, canvasSize());
        frame.setRect(snapFrame(frame, r, handle, edit.frame.snapLines, canvasSize()));
        frame.placeHandles();
        return;
    }
    // The grabbed point of the handle stays under the pointer: the handle is placed
    // at the frame's corner after every move, so the pointer's offset from the
    // point grabbed is how far the corner goes.
    QRect r = frame.rect();
    if (!Frame::resize(r, static_cast<Frame::Handle>(handle), pos - edit.frame.dragStart, canvasSize()))
        return;
    frame.setRect(snapFrame(frame, r, handle, edit.frame.snapLines, canvasSize()));
    frame.placeHandles();
}

void App::FrameRelease() {
    form1().selectionFrame()->setHatched(false);
    form1().selectionFrame()->showGuides(std::nullopt, std::nullopt);
    if (edit.frame.compositeDrag)
        CalendarCommand(CalendarCode::ApplyFrame);
    RunAction0();
    edit.frame.compositeDrag = false;
    edit.frame.dragging = false;
}

void App::RunAction0() {
    switch (edit.frame.action0) {
    case FrameApply::Text:
        TextCommand(TextCode::ApplyFrame);
        break;
    case FrameApply::Object:
        ApplyFrameToObject();
        break;
    case FrameApply::Composite:
        // After a drag the composite frame-apply has already moved the objects.
        if (!edit.frame.compositeDrag)
            SelectionCommand(SelectionCode::MoveSubtree);
        break;
    case FrameApply::None:
        break;
    }
}

void App::ApplyFrameToObject() {
    if (!edit.currentObject)
        return;
    const QRect bounds = Frame::inside(frameRect());
    const QRect before = edit.currentObject->bounds();
    if (bounds != before) {
        edit.currentObject->setBounds(bounds);
        objectEdited(edit.currentObject, before);
    }
    history().HistoryCommand(HistoryCode::ElementStatus);
}

void App::PlacementCommand(PlacementCode code, QPoint at) {
    PlacementOverlay& overlay = *form1().placementOverlay();
    switch (code) {
    case PlacementCode::Start:
        overlay.start(edit.newCaption);
        HintCommand(HintCode::PlacementHint);
        return;
    case PlacementCode::FollowMouse:
        overlay.moveCaption(at);
        return;
    case PlacementCode::Stop:
        overlay.stop();
        if (edit.pressedButton)
            edit.pressedButton->setDown(false);
        return;
    }
    unknownCode("PlacementCommand", code);
}

bool App::placementActive() const {
    return !m_form1->placementOverlay()->isHidden();
}

TPageObject* App::openObject(ObjectClass c) const {
    TPageObject* o = edit.currentObject;
    return (o && o->objectClass == c) ? o : nullptr;
}

void App::objectEdited(const TPageObject* object, const QRect& before, ChangePace pace) {
    TObjectNode* node = edit.openNode && edit.openNode->object.get() == object
                            ? edit.openNode
                            : document().tree().findByObject(object);
    document().objectsChanged(node, before, pace);
}

void App::showOpenElementStatus() {
    if (!edit.openNode)
        return;
    form1().setStatusText(3, edit.openNode->text);
    form1().setStatusText(4, SizeText(frameRect().width(), frameRect().height(), document().pixelsPerCm()));
}

void App::AddNewObject(std::unique_ptr<TPageObject> object) {
    object->name = NewObjectName();
    AddElementNode(std::move(object));
}

void App::ShowObjectPanel(QWidget* panel, FrameApply frameApply) {
    history().HistoryCommand(HistoryCode::Checkpoint);
    HideCalendarInput();
    HideObjectPanels();
    if (auto* box = qobject_cast<QGroupBox*>(panel))
        box->setTitle(document().tree().selected() ? document().tree().selected()->text : QString());
    panel->show();
    edit.frame.action0 = frameApply;
}

void App::PlaceClick(QPoint at) {
    PlacementCommand(PlacementCode::Stop);
    KindCommand(KindCode::Create, at);
    if (edit.currentKind < Kind::FirstCalendar)
        KindCommand(KindCode::Open);
    // A new text is typed into at once.
    if (edit.currentKind == Kind::Text && openObject(ObjectClass::Label))
        form1().textPanel()->startTyping();
}
