/*
 * Forwards the wishes of the page editor and the calendar editor to the objects that can fulfil
 * them, each looked up through App at the moment of the call. The adapters keep nothing but their
 * App reference, so a result reflects whatever App holds just then. The two editors also meet here
 * without knowing each other: the page side calls App's calendars(), the calendar side calls App's
 * page(). Both send checkpoints to the same history.
 */
#include "EditorHosts.h"

#include "App.h"
#include "AuxiliaryWindow.h"
#include "MainWindow.h"
#include "ProjectPanel.h"
#include "calendar/widgets/WizardPanel.h"
#include "page/widgets/ElementTreeView.h"
#include "page/widgets/ObjectTreeModel.h"
#include "ui/ComponentNames.h"

#include <QAction>
#include <QCursor>
#include <QGroupBox>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>

// --- PageHostAdapter ---

SelectionFrame& PageHostAdapter::selectionFrame() {
    // The pointer is dereferenced unchecked, so the main window must have created the widget
    // before an editor asks for it. The same holds for the other accessors here that return a
    // reference.
    return *m_app.mainWindow().selectionFrame();
}

PlacementOverlay& PageHostAdapter::placementOverlay() {
    return *m_app.mainWindow().placementOverlay();
}

SheetCanvas& PageHostAdapter::sheetCanvas() {
    return *m_app.mainWindow().sheetCanvas();
}

TextPanel& PageHostAdapter::textPanel() {
    return *m_app.mainWindow().textPanel();
}

ImagePanel& PageHostAdapter::imagePanel() {
    return *m_app.mainWindow().imagePanel();
}

ShapePanel& PageHostAdapter::shapePanel() {
    return *m_app.mainWindow().shapePanel();
}

LinePanel& PageHostAdapter::linePanel() {
    return *m_app.mainWindow().linePanel();
}

// Follows the order of kindPanelNames() and leaves out a name that has no panel, so the list can
// be shorter than the names but holds no null.
QList<QGroupBox*> PageHostAdapter::kindPanels() {
    QList<QGroupBox*> panels;
    for (const QString& name : m_app.mainWindow().kindPanelNames())
        if (QGroupBox* box = m_app.mainWindow().kindPanel(name))
            panels << box;
    return panels;
}

// The title is set and the panel shown on each call, but a name is loaded only when one is given.
// An empty string still counts as given and reaches loadName(); only nullopt skips it.
void PageHostAdapter::showProjectPanel(const QString& title, const std::optional<QString>& name) {
    ProjectPanel* panel = m_app.mainWindow().projectPanel();
    panel->setTitle(title);
    panel->show();
    if (name)
        panel->loadName(*name);
}

// The four actions are switched as one group; one that the window does not have is passed over.
void PageHostAdapter::enableElementActions(bool enabled) {
    for (const char* name : {ActionName::CutElement, ActionName::CopyElement, ActionName::DuplicateElement,
                             ActionName::DeleteElement})
        if (QAction* a = m_app.mainWindow().action(QString::fromLatin1(name)))
            a->setEnabled(enabled);
}

// popup() returns at once, unlike exec(), so the caller goes on while the menu is still open at
// the mouse pointer.
void PageHostAdapter::popUpShapeMenu() {
    if (QMenu* shapes = m_app.mainWindow().popupMenu(QString::fromLatin1(ControlName::ShapeMenu)))
        shapes->popup(QCursor::pos());
}

// setDown(false) only clears the pressed look; it does not count as a click.
void PageHostAdapter::releaseShapeButton() {
    if (QToolButton* b = m_app.mainWindow().toolButton(QString::fromLatin1(ControlName::ShapeButton)))
        b->setDown(false);
}

void PageHostAdapter::showElementStatus(const QString& name, const QString& size) {
    // The numbers pick the status text to replace, 3 for the name and 4 for the size, and must
    // agree with the main window's numbering.
    m_app.mainWindow().setStatusText(3, name);
    m_app.mainWindow().setStatusText(4, size);
}

// Translates the page editor's own hint codes, so that it need not know HintCode. Each case
// returns, which leaves the last line to values outside the four. For Chosen the text is not
// fixed: HintCommand works it out from the open element and the visible panels.
void PageHostAdapter::showHint(PageHint hint) {
    switch (hint) {
    case PageHint::Idle:
        m_app.HintCommand(HintCode::IdleHint);
        return;
    case PageHint::Frame:
        m_app.HintCommand(HintCode::FrameHint);
        return;
    case PageHint::Placement:
        m_app.HintCommand(HintCode::PlacementHint);
        return;
    case PageHint::Chosen:
        m_app.HintCommand(HintCode::ChosenHint);
        return;
    }
    unknownCode("showHint", hint);
}

void PageHostAdapter::takeCheckpoint() {
    m_app.history().HistoryCommand(HistoryCode::Checkpoint);
}

// Asks the history for the status, with no texts passed; showElementStatus() above is the one that
// takes finished texts.
void PageHostAdapter::showSelectedElementStatus() {
    m_app.history().HistoryCommand(HistoryCode::ElementStatus);
}

void PageHostAdapter::endEditAndHideWindow() {
    m_app.WindowCommand(WindowCode::EndEditAndHide);
}

// Previews and copies both go through TransferCommand. The code's enum, PreviewCode or
// TransferCode, tells them apart, and only the copies carry a source and a target.
void PageHostAdapter::showProjectPreview() {
    m_app.store().TransferCommand(PreviewCode::ProjectPreview);
}

void PageHostAdapter::showGroupPreview() {
    m_app.store().TransferCommand(PreviewCode::GroupPreview);
}

// The source is const in all three copies, so only the target can be changed through these
// arguments.
void PageHostAdapter::copyPicture(const TPageObject& source, TPageObject& target) {
    m_app.store().TransferCommand(TransferCode::CopyPicture, source, target);
}

void PageHostAdapter::copyShapeStyle(const TPageObject& source, TPageObject& target) {
    m_app.store().TransferCommand(TransferCode::CopyShapeStyle, source, target);
}

void PageHostAdapter::copyLineStyle(const TPageObject& source, TPageObject& target) {
    m_app.store().TransferCommand(TransferCode::CopyLineStyle, source, target);
}

// The caller does not pass the kind: it is read from the page at this moment, so the page's
// current kind has to be set before the call.
void PageHostAdapter::calendarKindCommand(KindCode code, const RoutineArgument& argument) {
    m_app.calendars().KindCommand(code, m_app.page().currentKind(), argument);
}

void PageHostAdapter::hideCalendarInput() {
    m_app.calendars().HideCalendarInput();
}

// The command carries no rectangle, so the calendar side has to get the frame's geometry for
// itself.
void PageHostAdapter::compositeFrameDragged() {
    m_app.calendars().CalendarCommand(CalendarCode::ApplyFrame);
}

bool PageHostAdapter::wizardRunning() const {
    return m_app.calendars().wizardMode();
}

void PageHostAdapter::chooseWizardKind(TObjectKind kind) {
    m_app.calendars().chooseWizardKind(kind);
}

// --- CalendarHostAdapter ---

CalendarInputPanel& CalendarHostAdapter::calendarInput() {
    return *m_app.mainWindow().calendarInput();
}

QWidget& CalendarHostAdapter::calendarArea() {
    return *m_app.mainWindow().calendarArea();
}

CalendarPanel& CalendarHostAdapter::calendarPanel() {
    return *m_app.mainWindow().calendarPanel();
}

SheetCanvas& CalendarHostAdapter::sheetCanvas() {
    return *m_app.mainWindow().sheetCanvas();
}

WizardPanel& CalendarHostAdapter::wizardPanel() {
    // The one widget taken from the auxiliary window; the other accessors of this adapter use the
    // main window.
    return *m_app.auxiliaryWindow().wizardPanel();
}

void CalendarHostAdapter::showStatusMessage(const QString& text) {
    // Without a timeout the message stays until another replaces it or it is cleared.
    m_app.mainWindow().statusBar()->showMessage(text);
}

void CalendarHostAdapter::foldInTree(TObjectNode* calendar) {
    // The view folds by model index, so the node is first looked up in the view's own model.
    ElementTreeView* view = m_app.mainWindow().treeView();
    view->collapse(view->elementModel()->indexOf(calendar));
}

void CalendarHostAdapter::showWizardWindow() {
    m_app.auxiliaryWindow().showPanel(QString::fromLatin1(PanelName::Wizard));
}

void CalendarHostAdapter::hideWizardWindow() {
    m_app.auxiliaryWindow().hide();
}

// Unlike hide(), close() first sends the window a close event, so handling tied to that event runs
// on this path only.
void CalendarHostAdapter::closeWizardWindow() {
    m_app.auxiliaryWindow().close();
}

bool CalendarHostAdapter::wizardAtStart() const {
    // The action's check mark is itself the setting; no copy is kept here. The action must exist,
    // since it is used unchecked.
    return m_app.mainWindow().action(QString::fromLatin1(ActionName::WizardAtStart))->isChecked();
}

// Changes the check mark that wizardAtStart() reads. Storing it is a separate request,
// writePreferences().
void CalendarHostAdapter::setWizardAtStart(bool on) {
    m_app.mainWindow().action(QString::fromLatin1(ActionName::WizardAtStart))->setChecked(on);
}

void CalendarHostAdapter::takeCheckpoint() {
    m_app.history().HistoryCommand(HistoryCode::Checkpoint);
}

void CalendarHostAdapter::undoBackTo(int step) {
    m_app.history().UndoBackTo(step);
}

void CalendarHostAdapter::showError(const QString& text) {
    m_app.WindowCommand(WindowCode::Error, text);
}

void CalendarHostAdapter::showInformation(const QString& text) {
    m_app.WindowCommand(WindowCode::Information, text);
}

void CalendarHostAdapter::writePreferences() {
    m_app.PreferencesCommand(PreferencesCode::Write);
}

void CalendarHostAdapter::openSheetSettings() {
    m_app.triggerAction(ActionName::SheetSettings);
}

TObjectKind CalendarHostAdapter::newElementKind() const {
    return m_app.page().currentKind();
}

QString CalendarHostAdapter::newElementCaption() const {
    return m_app.page().newCaption();
}

TObjectNode* CalendarHostAdapter::addCalendarNode(TObjectKind kind, const QString& caption) {
    return m_app.page().AddElementNode(nullptr, kind, caption);
}

void CalendarHostAdapter::setInsertionParent(TObjectNode* parent) {
    m_app.page().setInsertionParent(parent);
}

TObjectNode* CalendarHostAdapter::openNode() const {
    // Can be null when no element is open; HintCommand and the key routing test for that before
    // using it.
    return m_app.page().openNode();
}

void CalendarHostAdapter::setOpenNode(TObjectNode* node) {
    m_app.page().setOpenNode(node);
}

void CalendarHostAdapter::endEdit() {
    // Names no node: this and the next command work on what the page itself holds as open, so the
    // open node must be right beforehand. frameAroundSubtree() is given its subtree instead.
    m_app.page().SelectionCommand(SelectionCode::EndEdit);
}

void CalendarHostAdapter::fitOpenSubtreeToFrame() {
    m_app.page().SelectionCommand(SelectionCode::FitSubtreeToFrame);
}

void CalendarHostAdapter::frameAroundSubtree(TObjectNode* subtree) {
    m_app.page().FrameAroundSubtree(subtree);
}

void CalendarHostAdapter::openComposite(TObjectNode* node) {
    m_app.page().OpenComposite(node);
}
