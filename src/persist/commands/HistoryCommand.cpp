// The modified mark, the element status in the status bar, and the edit history.
#include "app/App.h"
#include "app/TForm1.h"
#include "base/ProgramError.h"
#include "page/Units.h"
#include "page/widgets/ElementTreeView.h"
#include "page/widgets/SheetCanvas.h"
#include "persist/CheckpointFolder.h"
#include "ui/ComponentNames.h"

#include <QAction>
#include <QScopeGuard>

namespace {
void enableHistoryActions(App& app) {
    TForm1& f = app.form1();
    if (QAction* undo = f.action(ActionName::Undo))
        undo->setEnabled(app.history.checkpointIndex > 0);
    if (QAction* redo = f.action(ActionName::Redo))
        redo->setEnabled(app.history.checkpointIndex < app.history.checkpointHigh);
}
} // namespace

QString App::checkpointFile(int index) {
    if (!checkpoints)
        checkpoints = std::make_unique<CheckpointFolder>(settingsFolder);
    return checkpoints->fileName(index);
}

void App::TakeCheckpoint() {
    const int next = history.checkpointIndex + 1;
    TObjectNode* remembered = tree.selected();
    auto reselect = qScopeGuard([&] {
        if (remembered)
            tree.select(remembered);
    });
    const QString file = checkpointFile(next);
    try {
        if (file.isEmpty())
            throw ProgramError(QStringLiteral("Не удалось создать папку точек отката в папке настроек «%1».")
                                   .arg(settingsFolder));
        tree.select(tree.root());
        // A checkpoint lives only as long as the program: it does not wait for the disk.
        WriteSelected(file, Durability::Scratch);
    } catch (const ProgramError& e) {
        // The edit goes on without this checkpoint; the counters keep pointing at
        // files that exist. Said once a run, not at every element opened.
        if (!history.failureReported) {
            history.failureReported = true;
            WindowCommand(WindowCode::Error,
                          QStringLiteral("Точка отката не записана, отмена изменений может быть "
                                         "неполной. %1")
                              .arg(e.message()));
        }
        return;
    }
    history.checkpointIndex = next;
    history.checkpointHigh = std::max(history.checkpointHigh, next);
}

void App::RestoreCheckpoint() {
    SheetCanvas* canvas = form1().sheetCanvas();
    canvas->setUpdatesEnabled(false); // the rebuild is shown once, not piece by piece
    auto show = qScopeGuard([&] {
        history.redoing = false;
        canvas->setUpdatesEnabled(true);
    });
    StorageCommand(StorageCode::OpenFile, checkpointFile(history.checkpointIndex));
    history.redoing = false;
    form1().treeView()->showRootLevel();
}

void App::HistoryCommand(HistoryCode code) {
    if (history.redoing)
        return;
    TForm1& f = form1();
    switch (code) {
    case HistoryCode::MarkModified:
    case HistoryCode::MarkSaved:
        project.modified = (code == HistoryCode::MarkModified);
        f.setStatusText(1, project.modified ? QStringLiteral("*") : QString());
        f.setStatusText(2, SizeText(sheet.width(), sheet.height(), pixelsPerCm));
        f.setStatusText(3, QString());
        f.setStatusText(4, QString());
        break;
    case HistoryCode::ElementStatus:
        f.setStatusText(3, tree.selected() ? tree.selected()->text : QString());
        f.setStatusText(4, SizeText(frameRect().width(), frameRect().height(), pixelsPerCm));
        break;
    case HistoryCode::ElementTouched:
        break; // sent on purpose; nothing follows from it
    case HistoryCode::Checkpoint:
        TakeCheckpoint();
        enableHistoryActions(*this);
        break;
    case HistoryCode::Restore:
        if (history.checkpointIndex == 0)
            break;
        RestoreCheckpoint();
        if (history.checkpointIndex > 1)
            history.checkpointIndex -= 1;
        break;
    case HistoryCode::Redo:
        if (history.checkpointIndex >= history.checkpointHigh)
            break;
        history.redoing = true;
        history.checkpointIndex += 1;
        RestoreCheckpoint();
        break;
    default:
        warnUnknownCode("HistoryCommand", code);
        break;
    }
}

void App::Undo() {
    HistoryCommand(HistoryCode::Checkpoint);
    if (history.checkpointIndex > 0)
        history.checkpointIndex -= 1;
    HistoryCommand(HistoryCode::Restore);
}
