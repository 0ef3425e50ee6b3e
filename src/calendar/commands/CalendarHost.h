#pragma once

#include "page/ObjectKind.h"

#include <QString>

class CalendarInputPanel;
class CalendarPanel;
class QWidget;
class SheetCanvas;
class WizardPanel;
struct TObjectNode;

// What the calendar editor needs from the windows around it: the panels it
// fills, the status line, the wizard's window, and the services of the page's
// editing and of the rest of the program that its routines call.
class CalendarHost {
public:
    virtual ~CalendarHost() = default;

    // --- the widgets the calendar routines fill ---
    virtual CalendarInputPanel& calendarInput() = 0;
    // calendarAreaMark: the area a calendar about to be built will be fitted into.
    virtual QWidget& calendarArea() = 0;
    virtual CalendarPanel& calendarPanel() = 0;
    virtual SheetCanvas& sheetCanvas() = 0;
    virtual WizardPanel& wizardPanel() = 0;
    virtual void showStatusMessage(const QString& text) = 0;
    // A built calendar's thousands of labels are folded away in the element tree.
    virtual void foldInTree(TObjectNode* calendar) = 0;
    // The auxiliary window with the wizard's panel; hidden; closed.
    virtual void showWizardWindow() = 0;
    virtual void hideWizardWindow() = 0;
    virtual void closeWizardWindow() = 0;
    // wizardAtStartAction: the wizard starts with the program.
    virtual bool wizardAtStart() const = 0;
    virtual void setWizardAtStart(bool on) = 0;

    // --- services of the rest of the program ---
    // A waiting undo step is taken at once.
    virtual void takeCheckpoint() = 0;
    // Undoes step by step back to history step `step`, giving up what was undone.
    virtual void undoBackTo(int step) = 0;
    virtual void showError(const QString& text) = 0;
    virtual void showInformation(const QString& text) = 0;
    virtual void writePreferences() = 0;
    // The sheet's settings, as their action opens them.
    virtual void openSheetSettings() = 0;

    // --- the page's editing ---
    // The kind and caption the next new element takes.
    virtual TObjectKind newElementKind() const = 0;
    virtual QString newElementCaption() const = 0;
    // The node of a new calendar of `kind` named after `caption`, selected; null when none was added.
    virtual TObjectNode* addCalendarNode(TObjectKind kind, const QString& caption) = 0;
    virtual void setInsertionParent(TObjectNode* parent) = 0;
    virtual TObjectNode* openNode() const = 0;
    virtual void setOpenNode(TObjectNode* node) = 0;
    // The current edit ends: frame and panels hidden.
    virtual void endEdit() = 0;
    // The open element's objects follow a moved or resized frame.
    virtual void fitOpenSubtreeToFrame() = 0;
    // The move frame and its handles around `subtree`'s objects.
    virtual void frameAroundSubtree(TObjectNode* subtree) = 0;
    // The frame applies to the objects of `node` and stands around them.
    virtual void openComposite(TObjectNode* node) = 0;
};
