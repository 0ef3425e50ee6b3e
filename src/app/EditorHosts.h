/*
 * Declares the two adapters through which the page editor and the calendar editor reach the rest
 * of the program. Each editor sees only its abstract host interface, so neither has to include App
 * or the other editor. An adapter borrows App by reference and does not own it, so App must
 * outlive both.
 */
#pragma once

#include "calendar/commands/CalendarHost.h"
#include "page/commands/PageHost.h"

// A forward declaration is enough, because only a reference is stored here; the full class is
// needed in the source file alone.
class App;

// The page editor's host: the main window's panels and frame, and the services
// of the program's other parts, reached through App.
class PageHostAdapter : public PageHost {
public:
    // explicit keeps an App from being converted into a host unnoticed.
    explicit PageHostAdapter(App& app) : m_app(app) {}

    SelectionFrame& selectionFrame() override;
    PlacementOverlay& placementOverlay() override;
    SheetCanvas& sheetCanvas() override;
    TextPanel& textPanel() override;
    ImagePanel& imagePanel() override;
    ShapePanel& shapePanel() override;
    LinePanel& linePanel() override;
    // The list is built anew on each call, but it points to the window's existing boxes, not to
    // copies; the caller must not delete them.
    QList<QGroupBox*> kindPanels() override;
    void showProjectPanel(const QString& title, const std::optional<QString>& name) override;
    void enableElementActions(bool enabled) override;
    void popUpShapeMenu() override;
    void releaseShapeButton() override;
    void showElementStatus(const QString& name, const QString& size) override;
    void showHint(PageHint hint) override;

    // From here on the requests go past the window's widgets to App's history, store and window
    // commands.
    void takeCheckpoint() override;
    void showSelectedElementStatus() override;
    void endEditAndHideWindow() override;
    void showProjectPreview() override;
    void showGroupPreview() override;
    void copyPicture(const TPageObject& source, TPageObject& target) override;
    void copyShapeStyle(const TPageObject& source, TPageObject& target) override;
    void copyLineStyle(const TPageObject& source, TPageObject& target) override;

    // These calls are the page editor's only way to the calendar editor, in both directions:
    // commands go out, and wizardRunning() brings an answer back.
    void calendarKindCommand(KindCode code, const RoutineArgument& argument) override;
    void hideCalendarInput() override;
    void compositeFrameDragged() override;
    bool wizardRunning() const override;
    void chooseWizardKind(TObjectKind kind) override;

private:
    // A reference member binds the adapter to one App for life and rules out assigning one adapter
    // to another.
    App& m_app;
};

// The calendar editor's host: the main window's calendar panels, the wizard's
// window, the page editor's services, and the rest of the program through App.
class CalendarHostAdapter : public CalendarHost {
public:
    explicit CalendarHostAdapter(App& app) : m_app(app) {}

    CalendarInputPanel& calendarInput() override;
    QWidget& calendarArea() override;
    CalendarPanel& calendarPanel() override;
    SheetCanvas& sheetCanvas() override;
    WizardPanel& wizardPanel() override;
    void showStatusMessage(const QString& text) override;
    void foldInTree(TObjectNode* calendar) override;
    void showWizardWindow() override;
    void hideWizardWindow() override;
    void closeWizardWindow() override;
    bool wizardAtStart() const override;
    void setWizardAtStart(bool on) override;

    void takeCheckpoint() override;
    void undoBackTo(int step) override;
    void showError(const QString& text) override;
    void showInformation(const QString& text) override;
    void writePreferences() override;
    void openSheetSettings() override;

    // From here on the calendar editor works through the page editor. The open node and the
    // insertion parent are the page's own, so a change made here is seen by the page's commands as
    // well.
    TObjectKind newElementKind() const override;
    QString newElementCaption() const override;
    TObjectNode* addCalendarNode(TObjectKind kind, const QString& caption) override;
    void setInsertionParent(TObjectNode* parent) override;
    // const covers the adapter only; the node returned can still be modified.
    TObjectNode* openNode() const override;
    void setOpenNode(TObjectNode* node) override;
    void endEdit() override;
    void fitOpenSubtreeToFrame() override;
    void frameAroundSubtree(TObjectNode* subtree) override;
    void openComposite(TObjectNode* node) override;

private:
    App& m_app;
};
