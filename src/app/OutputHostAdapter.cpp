/*
 * Lets the sheet and output controllers work with the program through the OutputHost interface,
 * without knowing its windows or the other subsystems. Each call is passed on at once to the main
 * window, the auxiliary window or a controller reached through App. The adapter keeps nothing but
 * the App reference, so its answers reflect the current state.
 */
#include "OutputHostAdapter.h"

#include "App.h"
#include "AuxiliaryWindow.h"
#include "MainWindow.h"
#include "base/ProgrammingError.h"
#include "output/widgets/OutputPanel.h"
#include "output/widgets/PrintPanel.h"
#include "page/widgets/SelectionFrame.h"
#include "ui/ComponentNames.h"

namespace {
// Finds a panel by name and checks its type. qobject_cast gives null both for a missing panel and
// for one of another class, so either case ends in programmingMistake.
template <typename Panel> Panel& auxiliaryPanel(App& app, const char* name) {
    auto* panel = qobject_cast<Panel*>(app.auxiliaryWindow().panel(QString::fromLatin1(name)));
    if (!panel)
        programmingMistake(QStringLiteral("no panel %1 on the auxiliary window").arg(QLatin1String(name)));
    return *panel;
}

class AppOutputHost : public OutputHost {
public:
    explicit AppOutputHost(App& app) : m_app(app) {}

    SheetPanel& sheetPanel() override { return *m_app.mainWindow().sheetPanel(); }
    SheetMarginsBox& marginsBox() override { return *m_app.mainWindow().marginsBox(); }
    SheetArea& sheetArea() override { return *m_app.mainWindow().sheetArea(); }
    OutputPanel& outputPanel() override { return auxiliaryPanel<OutputPanel>(m_app, PanelName::Output); }
    PrintPanel& printPanel() override { return auxiliaryPanel<PrintPanel>(m_app, PanelName::Print); }

    void setStatusText(int panel, const QString& text) override {
        m_app.mainWindow().setStatusText(panel, text);
    }
    void layoutSheet() override { m_app.mainWindow().layoutSheet(); }
    void setRulersVisible(bool visible) override { m_app.mainWindow().setRulersVisible(visible); }
    bool selectionFrameShown() const override { return m_app.mainWindow().selectionFrame()->isShown(); }

    void showOutputPanel() override {
        m_app.auxiliaryWindow().showPanel(QString::fromLatin1(PanelName::Output));
    }
    void showPrintPanel() override {
        m_app.auxiliaryWindow().showPanel(QString::fromLatin1(PanelName::Print));
    }
    // Compares pointers, so it tells whether the print panel is the current one, not whether the
    // window is visible.
    bool printPanelInFront() const override {
        return m_app.auxiliaryWindow().currentPanel() ==
               m_app.auxiliaryWindow().panel(QString::fromLatin1(PanelName::Print));
    }
    void showAuxiliaryWindow() override { m_app.WindowCommand(WindowCode::ShowWindow); }

    void takeCheckpoint() override { m_app.history().HistoryCommand(HistoryCode::Checkpoint); }
    void endEdit() override { m_app.page().SelectionCommand(SelectionCode::EndEdit); }
    void endEditAndHide() override { m_app.WindowCommand(WindowCode::EndEditAndHide); }
    void hideObjectPanels() override { m_app.page().HideObjectPanels(); }
    void openSheetSettings() override { m_app.triggerAction(ActionName::SheetSettings); }
    // Ending a resize puts back the idle hint, not the hint shown before it.
    void showResizeHint(bool resizing) override {
        m_app.HintCommand(resizing ? HintCode::SheetResizeHint : HintCode::IdleHint);
    }
    void showInformation(const QString& text) override { m_app.WindowCommand(WindowCode::Information, text); }
    QString settingsFolder() const override { return m_app.run.settingsFolder; }

private:
    // Not owned; the App must outlive the host.
    App& m_app;
};
} // namespace

// The caller owns the host, and sees it only as an OutputHost.
std::unique_ptr<OutputHost> makeOutputHost(App& app) {
    return std::make_unique<AppOutputHost>(app);
}
