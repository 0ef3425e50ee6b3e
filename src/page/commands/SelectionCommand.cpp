// The selection frame, its mouse work, and placement mode.
#include "page/FrameGeometry.h"
#include "page/ObjectNames.h"
#include "page/Units.h"
#include "page/commands/PageEditor.h"
#include "page/commands/PageHost.h"
#include "page/widgets/PlacementOverlay.h"
#include "page/widgets/SelectionFrame.h"
#include "page/widgets/SheetCanvas.h"
#include "page/widgets/TextPanel.h"

#include <QGroupBox>
#include <QToolButton>
#include <algorithm>
#include <cmath>

QRect PageEditor::frameRect() const {
    return m_host.selectionFrame().rect();
}

QSize PageEditor::canvasSize() const {
    return QSize(document().sheet().width(), document().sheet().height());
}

// x and y are read by the Nudge case alone. Some cases run others through a nested call, as
// FitToObject ends with PlaceHandles. Each case returns by itself, so a code without a case is
// what reaches unknownCode.
void PageEditor::SelectionCommand(SelectionCode code, int x, int y) {
    SelectionFrame& frame = m_host.selectionFrame();
    switch (code) {
    case SelectionCode::EndEdit:
        m_frame.compositeDrag = false;
        frame.hideAll();
        // The calendar input panel and its area go with the edit.
        m_host.hideCalendarInput();
        HideObjectPanels();
        m_host.showHint(PageHint::Idle);
        return;
    case SelectionCode::ShowFrame:
        frame.showFull();
        m_host.showHint(PageHint::Frame);
        return;
    case SelectionCode::PlaceHandles:
        frame.placeHandles();
        m_host.showSelectedElementStatus();
        return;
    case SelectionCode::FitToObject:
        // With no current object the frame keeps its rectangle, but the handles and the status are
        // still brought up to date.
        if (m_currentObject)
            frame.setRect(Frame::around(m_currentObject->bounds()));
        SelectionCommand(SelectionCode::PlaceHandles);
        return;
    case SelectionCode::ShowMoveFrame:
        frame.showMoveOnly();
        return;
    case SelectionCode::FitToSubtree:
        frame.setRect(Frame::around(m_subtreeBox.rect()));
        return;
    case SelectionCode::MoveSubtree: {
        // The shift is taken from the frame's corner at the press: from (100, 50) to (130, 45) it
        // is (30, -5). A frame back where it started gives a null shift, and no change is
        // reported.
        const QPoint by = frame.rect().topLeft() - m_frame.frameAtPress.topLeft();
        if (m_openNode && !by.isNull()) {
            MoveSubtree(m_openNode, by.x(), by.y());
            document().objectsChanged(m_openNode, m_frame.frameAtPress);
        }
        return;
    }
    case SelectionCode::FitSubtreeToFrame:
        // The whole rectangle is compared, not just the corner, because a resize from the bottom
        // right leaves the top left where it was.
        if (m_openNode && frame.rect() != m_frame.frameAtPress) {
            FitSubtreeToFrame(m_openNode, frame.rect(), m_frame.frameAtPress, canvasSize());
            document().objectsChanged(m_openNode, m_frame.frameAtPress);
        }
        return;
    case SelectionCode::Nudge: {
        // The frame keeps its hold on the canvas as when it is dragged; the element
        // moves by what the frame moved. Moves in a row become one step at a pause.
        if (!m_openNode || !frame.isShown())
            return;
        const QRect was = frame.rect();
        const QRect now = Frame::moved(was, QPoint(x, y), canvasSize());
        // The shift is read back from the frame instead of using x and y: if 10 was asked and the
        // limits let 4 through, the element moves by 4 and stays in step with its frame.
        const QPoint by = now.topLeft() - was.topLeft();
        if (by.isNull())
            return;
        // A node without an object of its own, such as a group, moves with its whole subtree
        // instead.
        if (TPageObject* object = m_openNode->object.get()) {
            const QRect before = object->bounds();
            object->setBounds(before.translated(by));
            objectEdited(object, before, ChangePace::Typing);
        } else {
            MoveSubtree(m_openNode, by.x(), by.y());
            document().objectsChanged(m_openNode, was, ChangePace::Typing);
        }
        frame.setRect(now);
        frame.placeHandles();
        m_host.showSelectedElementStatus();
        return;
    }
    }
    unknownCode("SelectionCommand", code);
}

// Records what the drag needs: the grabbed point and snap lines for FrameMove, and the old
// rectangle that MoveSubtree and FitSubtreeToFrame compare with. The snap lines are gathered once
// here, not at every mouse move.
void PageEditor::FramePress(int handle, QPoint pos) {
    (void)handle;
    m_frame.dragging = true;
    m_frame.dragStart = pos;
    m_host.selectionFrame().setHatched(true);
    m_frame.frameAtPress = frameRect();
    // Kinds are compared by order: Group and the kinds after it count as composites, whose objects
    // are moved by compositeFrameDragged on release.
    if (m_openNode && m_openNode->kind >= Kind::Group)
        m_frame.compositeDrag = true;
    m_frame.snapLines = snapLines(document().tree(), canvasSize(), m_openNode);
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
    // The reach is converted from screen pixels to sheet units: at zoom 0.5 it is 10, and at zoom
    // 20 the 0.25 rounds to 0 and is raised to 1, so snapping still works.
    const int reach = std::max(1, static_cast<int>(std::lround(ReachOnScreen / frame.zoom())));
    SnapEdges edges;
    // A drag of the body snaps by the centres; a corner handle snaps by the two edges it moves,
    // left and top for TopLeft, so the opposite corner takes no part.
    edges.centres = handle == Frame::Body;
    edges.left = handle == Frame::TopLeft || handle == Frame::BottomLeft;
    edges.right = handle == Frame::TopRight || handle == Frame::BottomRight;
    edges.top = handle == Frame::TopLeft || handle == Frame::TopRight;
    edges.bottom = handle == Frame::BottomLeft || handle == Frame::BottomRight;
    // Snapping works on the element's box, not on the frame around it, so it is the element's own
    // edges that meet the lines.
    const Snapped s = snapBox(Frame::inside(r), edges, lines, reach);
    const QRect snapped = Frame::around(s.box);
    // A snap never takes the frame past the limits that keep it within reach.
    if (Frame::moved(snapped, QPoint(), canvas) != snapped) {
        // Moving by nothing gives back the same rectangle if it is within the limits. A difference
        // means the snap broke them, so the unsnapped rectangle is used and no guide is shown.
        frame.showGuides(std::nullopt, std::nullopt);
        return r;
    }
    frame.showGuides(s.guideX, s.guideY);
    return snapped;
}
} // namespace

// Changes the frame alone; the element follows when FrameRelease applies the frame.
void PageEditor::FrameMove(int handle, QPoint pos) {
    if (!m_frame.dragging)
        return;
    SelectionFrame& frame = m_host.selectionFrame();
    if (handle == Frame::Body) {
        // The offset is added to the current rectangle, while dragStart is not advanced here. So
        // pos must be measured from the dragged widget, which moves along; in fixed canvas
        // coordinates each move would add the whole distance again.
        const QRect r = Frame::moved(frame.rect(), pos - m_frame.dragStart, canvasSize());
        frame.setRect(snapFrame(frame, r, handle, m_frame.snapLines, canvasSize()));
        frame.placeHandles();
        return;
    }
    // The grabbed point of the handle stays under the pointer: the handle is placed
    // at the frame's corner after every move, so the pointer's offset from the
    // point grabbed is how far the corner goes.
    QRect r = frame.rect();
    // resize changes r in place; when it returns false the frame stays as it was.
    if (!Frame::resize(r, static_cast<Frame::Handle>(handle), pos - m_frame.dragStart, canvasSize()))
        return;
    frame.setRect(snapFrame(frame, r, handle, m_frame.snapLines, canvasSize()));
    frame.placeHandles();
}

void PageEditor::FrameRelease() {
    m_host.selectionFrame().setHatched(false);
    m_host.selectionFrame().showGuides(std::nullopt, std::nullopt);
    if (m_frame.compositeDrag)
        m_host.compositeFrameDragged();
    ApplyFrameToSelection();
    // Cleared after ApplyFrameToSelection has read it. Cleared earlier, MoveSubtree would shift
    // objects that compositeFrameDragged has already moved.
    m_frame.compositeDrag = false;
    m_frame.dragging = false;
}

// appliesTo is set when an element opens, by ShowObjectPanel or OpenComposite, and decides here
// who takes over the frame's rectangle.
void PageEditor::ApplyFrameToSelection() {
    switch (m_frame.appliesTo) {
    case FrameApply::Text:
        TextCommand(TextCode::ApplyFrame);
        break;
    case FrameApply::Object:
        ApplyFrameToObject();
        break;
    case FrameApply::Composite:
        // After a drag the composite frame-apply has already moved the objects.
        if (!m_frame.compositeDrag)
            SelectionCommand(SelectionCode::MoveSubtree);
        break;
    case FrameApply::None:
        break;
    }
}

void PageEditor::ApplyFrameToObject() {
    if (!m_currentObject)
        return;
    const QRect bounds = Frame::inside(frameRect());
    const QRect before = m_currentObject->bounds();
    // A press and release without movement leaves the bounds equal, so no change is reported.
    if (bounds != before) {
        m_currentObject->setBounds(bounds);
        objectEdited(m_currentObject, before);
    }
    m_host.showSelectedElementStatus();
}

void PageEditor::PlacementCommand(PlacementCode code, QPoint at) {
    PlacementOverlay& overlay = m_host.placementOverlay();
    switch (code) {
    case PlacementCode::Start:
        overlay.start(m_newCaption);
        m_host.showHint(PageHint::Placement);
        return;
    case PlacementCode::FollowMouse:
        overlay.moveCaption(at);
        return;
    case PlacementCode::Stop:
        overlay.stop();
        if (m_pressedButton)
            m_pressedButton->setDown(false);
        return;
    }
    unknownCode("PlacementCommand", code);
}

// The overlay's own visibility is the record of placement mode; no separate flag has to be kept in
// step with it.
bool PageEditor::placementActive() const {
    return !m_host.placementOverlay().isHidden();
}

// Null when nothing is open or the open object is of another class, so callers need one test for
// both.
TPageObject* PageEditor::openObject(ObjectClass c) const {
    TPageObject* o = m_currentObject;
    return (o && o->objectClass == c) ? o : nullptr;
}

void PageEditor::objectEdited(const TPageObject* object, const QRect& before, ChangePace pace) {
    // The open node is tried first, which spares a search of the tree in the usual case of editing
    // the open element.
    TObjectNode* node = m_openNode && m_openNode->object.get() == object
                            ? m_openNode
                            : document().tree().findByObject(object);
    document().objectsChanged(node, before, pace);
}

void PageEditor::showOpenElementStatus() {
    if (!m_openNode)
        return;
    // The size comes from the frame, not from the element, so the frame must be fitted before this
    // is called.
    m_host.showElementStatus(m_openNode->text,
                             SizeText(frameRect().width(), frameRect().height(), document().pixelsPerCm()));
}

void PageEditor::AddNewObject(std::unique_ptr<TPageObject> object) {
    // The name is set before the object is moved into AddElementNode, since the pointer is empty
    // afterwards. m_currentKind and m_newCaption must already describe the new element.
    object->name = NewObjectName();
    AddElementNode(std::move(object), m_currentKind, m_newCaption);
}

void PageEditor::ShowObjectPanel(QWidget* panel, FrameApply frameApply) {
    // A waiting undo step is taken first, so that edits to the previous element are not mixed with
    // those of the one being opened.
    m_host.takeCheckpoint();
    m_host.hideCalendarInput();
    // Must come before panel->show(), or the panel being opened could be hidden again.
    HideObjectPanels();
    if (auto* box = qobject_cast<QGroupBox*>(panel))
        box->setTitle(document().tree().selected() ? document().tree().selected()->text : QString());
    panel->show();
    m_frame.appliesTo = frameApply;
}

void PageEditor::PlaceClick(QPoint at) {
    PlacementCommand(PlacementCode::Stop);
    KindCommand(KindCode::Create, at);
    // Calendar kinds are created but not opened from here.
    if (m_currentKind < Kind::FirstCalendar)
        KindCommand(KindCode::Open);
    // A new text is typed into at once.
    if (m_currentKind == Kind::Text && openObject(ObjectClass::Label))
        m_host.textPanel().startTyping();
}

void PageEditor::FrameAroundSubtree(TObjectNode* subtree) {
    // The box is stored first because FitToSubtree reads it from m_subtreeBox. The handles are
    // placed last, when the frame has its final rectangle.
    m_subtreeBox = SubtreeBounds(subtree, canvasSize());
    m_groupRect = m_subtreeBox.rect();
    SelectionCommand(SelectionCode::ShowMoveFrame);
    SelectionCommand(SelectionCode::FitToSubtree);
    SelectionCommand(SelectionCode::ShowFrame);
    SelectionCommand(SelectionCode::PlaceHandles);
}

void PageEditor::OpenComposite(TObjectNode* node) {
    m_frame.appliesTo = FrameApply::Composite;
    FrameAroundSubtree(node);
}
