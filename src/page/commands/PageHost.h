#pragma once

#include "base/RoutineArgument.h"
#include "page/ObjectKind.h"
#include "page/commands/PageCodes.h"

#include <QList>
#include <QString>
#include <optional>

class ImagePanel;
class LinePanel;
class PlacementOverlay;
class QGroupBox;
class SelectionFrame;
class ShapePanel;
class SheetCanvas;
class TextPanel;
struct TPageObject;

// The hints the page routines put on the hint line.
enum class PageHint {
    Idle,      // nothing is being edited
    Frame,     // the frame can be dragged and resized
    Placement, // a click places the new element
    Chosen     // what was opened, and what can be done with it
};

// What the page editor needs from the window around it: the panels it fills,
// the selection frame, the status line, and the few services of other parts of
// the program that its routines call.
class PageHost {
public:
    virtual ~PageHost() = default;

    // --- the widgets the page routines fill ---
    virtual SelectionFrame& selectionFrame() = 0;
    virtual PlacementOverlay& placementOverlay() = 0;
    virtual SheetCanvas& sheetCanvas() = 0;
    virtual TextPanel& textPanel() = 0;
    virtual ImagePanel& imagePanel() = 0;
    virtual ShapePanel& shapePanel() = 0;
    virtual LinePanel& linePanel() = 0;
    // The tool panels of the element kinds, shown one at a time.
    virtual QList<QGroupBox*> kindPanels() = 0;
    // The project and group panel with `title`, showing `name` when there is one.
    virtual void showProjectPanel(const QString& title, const std::optional<QString>& name) = 0;
    // Cut, copy, duplicate and delete, which need an element other than the project.
    virtual void enableElementActions(bool enabled) = 0;
    // The shapes menu pops up at the pointer; its choice changes the open shape's kind.
    virtual void popUpShapeMenu() = 0;
    virtual void releaseShapeButton() = 0;
    // The status bar's element panels: the open element's name and its frame's size.
    virtual void showElementStatus(const QString& name, const QString& size) = 0;
    virtual void showHint(PageHint hint) = 0;

    // --- services of the rest of the program ---
    // A waiting undo step is taken at once.
    virtual void takeCheckpoint() = 0;
    // The status bar names the selected element and the frame's size.
    virtual void showSelectedElementStatus() = 0;
    // The current edit ends and the auxiliary window hides.
    virtual void endEditAndHideWindow() = 0;
    virtual void showProjectPreview() = 0;
    virtual void showGroupPreview() = 0;
    virtual void copyPicture(const TPageObject& source, TPageObject& target) = 0;
    virtual void copyShapeStyle(const TPageObject& source, TPageObject& target) = 0;
    virtual void copyLineStyle(const TPageObject& source, TPageObject& target) = 0;

    // --- the calendars' part of editing ---
    // The calendar kinds' routine for a code every kind routine shares.
    virtual void calendarKindCommand(KindCode code, const RoutineArgument& argument) = 0;
    // The calendar input panel and its area go; the dates they asked for are no longer asked.
    virtual void hideCalendarInput() = 0;
    // A group's or calendar's frame was dragged: its objects follow the frame.
    virtual void compositeFrameDragged() = 0;
    // The calendar wizard runs and takes calendar types chosen from the menu for itself.
    virtual bool wizardRunning() const = 0;
    virtual void chooseWizardKind(TObjectKind kind) = 0;
};
