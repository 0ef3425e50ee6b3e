/*
 * Passes the requests of the persistence code on to the running program. Status text, title, tree,
 * preview and action states go to the main window or to App; element, selection and project node
 * requests become page commands; scale and field updates go to the sheet. Nothing is cached here:
 * each call starts from the App reference and looks up the window, page or action anew, so the
 * adapter has no state of its own to keep in step.
 */
#include "PersistHostAdapter.h"

#include "App.h"
#include "AuxiliaryWindow.h"
#include "MainWindow.h"
#include "ProjectPanel.h"
#include "page/widgets/ElementTreeView.h"
#include "page/widgets/ObjectTreeModel.h"
#include "page/widgets/SheetCanvas.h"
#include "persist/widgets/EncryptionPanel.h"
#include "ui/ComponentNames.h"

#include <QAction>

namespace {
// Holds App by reference and does not own it, so App has to outlive the adapter.
class AppPersistHost : public PersistHost {
public:
    explicit AppPersistHost(App& app) : m_app(app) {}

    void setStatusText(int panel, const QString& text) override {
        m_app.mainWindow().setStatusText(panel, text);
    }
    // Takes no flag from the caller: the mark is read from the document, so the modified state has
    // to be up to date before this call.
    void showModifiedMark() override { m_app.showModifiedMark(m_app.document().isModified()); }
    void showTitle() override { m_app.showTitle(); }
    void enableHistoryActions(bool canUndo, bool canRedo) override {
        MainWindow& f = m_app.mainWindow();
        // Undo and Redo are used without a null test, so both actions must exist in the window
        // before the history reports its state.
        f.action(QString::fromLatin1(ActionName::Undo))->setEnabled(canUndo);
        f.action(QString::fromLatin1(ActionName::Redo))->setEnabled(canRedo);
    }
    // The flag is inverted: held = true turns the canvas's updates off. Qt does not count these
    // calls, so after several holds a single release brings painting back, and a hold that is
    // never released leaves the canvas frozen.
    void holdSheetPainting(bool held) override { m_app.mainWindow().sheetCanvas()->setUpdatesEnabled(!held); }
    void showTreeRootLevel() override { m_app.mainWindow().treeView()->showRootLevel(); }
    QRect frameRect() const override { return m_app.page().frameRect(); }
    void expandTree() override { m_app.mainWindow().treeView()->expandAll(); }
    void expandTreeBelow(TObjectNode* node) override {
        ElementTreeView* view = m_app.mainWindow().treeView();
        // The view works with model indexes, so the node is mapped to one first. Only that node's
        // branch opens; the rest of the tree keeps its state.
        view->expandRecursively(view->elementModel()->indexOf(node));
    }
    void showPreview(const QImage& preview) override {
        m_app.mainWindow().projectPanel()->setPreview(preview);
    }
    bool projectPanelHidden() const override { return m_app.mainWindow().projectPanel()->isHidden(); }
    void enablePaste() override {
        // A window without this action is accepted: the request then does nothing.
        if (QAction* paste = m_app.mainWindow().action(QString::fromLatin1(ActionName::PasteElement)))
            paste->setEnabled(true);
    }
    void showEncryptionPanel() override { m_app.WindowCommand(WindowCode::EncryptionPanel); }
    EncryptionPanel* encryptionPanel() override {
        // Gives null when the panel found under this name is not an EncryptionPanel, so callers
        // have to test the result.
        return qobject_cast<EncryptionPanel*>(
            m_app.auxiliaryWindow().panel(QString::fromLatin1(PanelName::Encryption)));
    }
    void showEncryptionMark(bool on) override {
        if (QAction* mark = m_app.mainWindow().action(QString::fromLatin1(ActionName::Encryption)))
            mark->setChecked(on);
    }

    void endEdit() override { m_app.page().SelectionCommand(SelectionCode::EndEdit); }
    void endEditAndHide() override { m_app.WindowCommand(WindowCode::EndEditAndHide); }
    void openSelectedElement() override { m_app.page().ElementCommand(ElementCode::Open); }
    void deleteSelectedElement() override { m_app.page().ElementCommand(ElementCode::Delete); }
    void clearTree() override { m_app.page().ElementCommand(ElementCode::ClearTree); }
    void createProjectNode() override { m_app.page().ProjectNodeCommand(ProjectNodeCode::Create); }
    void forgetOpenObject(const TPageObject* object) override { m_app.page().forgetObject(object); }
    TObjectNode* insertionParent() const override { return m_app.page().insertionParent(); }
    void setInsertionParent(TObjectNode* node) override { m_app.page().setInsertionParent(node); }
    QRect openGroupRect() const override { return m_app.page().groupRect(); }
    void setDetailScale(int scale) override {
        // The rulers' visibility is not the caller's to choose: the scale changes while the
        // current check state of the Rulers action is passed along.
        m_app.sheet().SetDetailScale(
            scale, m_app.mainWindow().action(QString::fromLatin1(ActionName::Rulers))->isChecked());
    }
    void refreshSheetFields() override { m_app.sheet().SheetCommand(SheetCode::RefreshFields); }

    void showProjectContent(ProjectContent& content) override { m_app.store().ShowProjectContent(content); }
    void showError(const QString& text) override { m_app.WindowCommand(WindowCode::Error, text); }
    // Runs the work through the same App::handle that start-up uses to open the command line's
    // file.
    void handle(const std::function<void()>& work) override { m_app.handle(work); }
    QString settingsFolder() const override { return m_app.run.settingsFolder; }
    // Refers to the live settings, not a copy: ResetProject assigns freshly loaded ones to the
    // same object, so a reference kept across a reset shows the new values.
    const ProgramSettings& settings() const override { return m_app.run.settings; }

private:
    App& m_app;
};
} // namespace

std::unique_ptr<PersistHost> makePersistHost(App& app) {
    return std::make_unique<AppPersistHost>(app);
}
