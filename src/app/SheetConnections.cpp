/*
 * Turns the signals of the sheet's widgets into calls on the application's routines. The widgets
 * report only what the user did; the lambdas pass it to the sheet, page, document or window
 * routines and hold no state of their own. Drags arrive as press, move and release, each forwarded
 * separately, so the routines must remember a drag between calls. Choosing an element in the tree
 * is split in two: one signal sets the document tree's selection, another opens the element. The
 * lambdas keep references to the application and the form, which must therefore outlive the
 * connected widgets.
 */
#include "SheetConnections.h"

#include "HandlerConnect.h"
#include "MainWindow.h"
#include "output/widgets/SheetArea.h"
#include "output/widgets/SheetMarginsBox.h"
#include "output/widgets/SheetPanel.h"
#include "page/widgets/ElementTreeView.h"
#include "page/widgets/PlacementOverlay.h"
#include "page/widgets/SelectionFrame.h"
#include "page/widgets/SheetCanvas.h"
#include "ui/ComponentNames.h"

#include <QCursor>
#include <QMenu>

namespace {
// Opens the named menu at the pointer, or does nothing when the form has no such menu.
// QMenu::popup returns at once, so the caller goes on while the menu is still open.
void popUp(MainWindow& form, const char* menu) {
    if (QMenu* m = form.popupMenu(QString::fromLatin1(menu)))
        m->popup(QCursor::pos());
}

// The sheet's corner, its detail-scale button, the sheet panel and the margins box.
void connectSheetSettings(App& app, MainWindow& form) {
    SheetArea* area = form.sheetArea();
    QObject::connect(area, &SheetArea::scaleButtonClicked, area,
                     [&form] { popUp(form, ControlName::DetailScaleMenu); });
    connectHandler(app, area, &SheetArea::cornerPressed,
                   [&app](QPoint pos) { app.sheet().SheetCornerPress(pos); });
    connectHandler(app, area, &SheetArea::cornerMoved,
                   [&app](QPoint pos) { app.sheet().SheetCornerMove(pos); });
    // The release carries no position: the last cornerMoved has already given the final one.
    connectHandler(app, area, &SheetArea::cornerReleased, [&app] { app.sheet().SheetCornerRelease(); });

    SheetPanel* panel = form.sheetPanel();
    // The panel is handed the form's own menus and actions, so a command chosen there is the same
    // object that the rest of the window uses.
    panel->setCommands(form.popupMenu(QString::fromLatin1(ControlName::StandardSizeMenu)),
                       form.popupMenu(QString::fromLatin1(ControlName::BackgroundMenu)),
                       form.action(QString::fromLatin1(ActionName::Trim)));
    panel->setFinishAction(form.action(QString::fromLatin1(ActionName::FinishEdit)));
    // Both fields are read when the signal comes, so an edit of the width alone is applied
    // together with the height then in the panel, in centimetres.
    connectHandler(app, panel, &SheetPanel::sizeEdited, [&app, panel] {
        app.sheet().ResizeToFields(QSizeF(panel->widthCm(), panel->heightCm()));
    });
    // The orientation buttons go through the named actions instead of calling the sheet directly,
    // so whatever is connected to those actions runs here too.
    connectHandler(app, panel, &SheetPanel::landscapeClicked,
                   [&app] { app.triggerAction(ActionName::Landscape); });
    connectHandler(app, panel, &SheetPanel::portraitClicked,
                   [&app] { app.triggerAction(ActionName::Portrait); });
    // The settings action is triggered first and the menu opened last, because the menu stays up
    // after this handler has returned.
    connectHandler(app, panel, &SheetPanel::detailScaleClicked, [&app, &form] {
        app.triggerAction(ActionName::SheetSettings);
        popUp(form, ControlName::DetailScaleMenu);
    });
    SheetMarginsBox* margins = form.marginsBox();
    connectHandler(app, margins, &SheetMarginsBox::marginsEdited,
                   [&app, margins] { app.sheet().FitToMargins(margins->marginsCm()); });
}
} // namespace

void connectSheet(App& app, MainWindow& form) {
    // The corner, the panel and the margins are wired separately; what follows covers the canvas,
    // the frame, the overlay and the tree.
    connectSheetSettings(app, form);
    SheetCanvas* canvas = form.sheetCanvas();
    connectHandler(app, canvas, &SheetCanvas::objectClicked,
                   [&app](TPageObject* o) { app.page().ObjectClicked(o); });
    connectHandler(app, canvas, &SheetCanvas::sheetClicked,
                   [&app] { app.WindowCommand(WindowCode::EndEditAndHide); });
    // A right click on an element opens it and offers what can be done with it;
    // on the empty sheet, what can be done with the sheet.
    connectHandler(app, canvas, &SheetCanvas::contextMenuRequested,
                   [&app, &form](TPageObject* object, QPoint globalPos) {
                       // This must come before the menu is chosen, since the choice below reads
                       // the selection that the click may have changed. If nothing is selected
                       // afterwards, even a click on an object brings up the sheet's menu.
                       if (object)
                           app.page().ObjectClicked(object);
                       const char* menu = object && app.document().tree().selected()
                                              ? ControlName::ElementMenu
                                              : ControlName::SheetMenu;
                       form.popupMenu(QString::fromLatin1(menu))->popup(globalPos);
                   });

    SelectionFrame* frame = form.selectionFrame();
    // The part number tells which piece of the frame was grabbed and goes with the press and every
    // move; the release drops it, as FrameRelease takes no argument.
    connectHandler(app, frame, &SelectionFrame::partPressed,
                   [&app](int part, QPoint pos) { app.page().FramePress(part, pos); });
    connectHandler(app, frame, &SelectionFrame::partMoved,
                   [&app](int part, QPoint pos) { app.page().FrameMove(part, pos); });
    connectHandler(app, frame, &SelectionFrame::partReleased, [&app](int) { app.page().FrameRelease(); });

    PlacementOverlay* overlay = form.placementOverlay();
    // Every pointer move is passed on while placing, and only placeClicked puts the element down.
    connectHandler(app, overlay, &PlacementOverlay::pointerMoved,
                   [&app](QPoint pos) { app.page().PlacementCommand(PlacementCode::FollowMouse, pos); });
    connectHandler(app, overlay, &PlacementOverlay::placeClicked,
                   [&app](QPoint pos) { app.page().PlaceClick(pos); });
    // Escape cancels as a second press of the creation button does.
    connectHandler(app, overlay, &PlacementOverlay::cancelled,
                   [&app] { app.page().PlacementCommand(PlacementCode::Stop); });

    ElementTreeView* view = form.treeView();
    // Moving the current row only selects; a click opens the element (openFromTreeAction).
    connectHandler(app, view, &ElementTreeView::currentElementChanged,
                   [&app](TObjectNode* node) { app.document().tree().select(node); });
    // No element is passed along with the command, so the document tree's selection has to be
    // right by the time it runs.
    connectHandler(app, view, &ElementTreeView::elementClicked,
                   [&app] { app.page().ElementCommand(ElementCode::Open); });
    // A highlight moved by the keys opens its element; on no element, the edit ends.
    connectHandler(app, view, &ElementTreeView::currentMovedByKeys, [&app] {
        // The document's tree is asked, not the view's row: it holds what the
        // currentElementChanged handler last selected, and null there means that no element is
        // highlighted.
        if (app.document().tree().selected())
            app.page().ElementCommand(ElementCode::Open);
        else
            app.WindowCommand(WindowCode::EndEditAndHide);
    });
    connectHandler(app, view, &ElementTreeView::elementDropped,
                   [&app](TObjectNode* target) { app.page().TreeDrop(target); });
    connectHandler(app, view, &ElementTreeView::elementRenamed,
                   [&app](TObjectNode* node, const QString& name) { app.page().RenameElement(node, name); });
    connectHandler(app, view, &ElementTreeView::pointerEntered,
                   [&app] { app.HintCommand(HintCode::TreeHint); });
    connectHandler(app, view, &ElementTreeView::pointerLeft,
                   [&app] { app.HintCommand(HintCode::ChosenHint); });
    // The menu opens at the position sent with the signal instead of the pointer's, so it also
    // suits a request made from the keyboard.
    QObject::connect(view, &ElementTreeView::contextMenuRequested, view, [&form](QPoint globalPos) {
        if (QMenu* menu = form.popupMenu(QString::fromLatin1(ControlName::TreeMenu)))
            menu->popup(globalPos);
    });
}
