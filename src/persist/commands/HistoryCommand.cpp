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
#include <optional>

namespace {
void enableHistoryActions(App& app) {
    TForm1& f = app.form1();
    const HistoryState& h = app.document().history();
    if (QAction* undo = f.action(ActionName::Undo))
        undo->setEnabled(h.checkpointIndex > 0);
    if (QAction* redo = f.action(ActionName::Redo))
        redo->setEnabled(h.checkpointIndex < h.checkpointHigh);
}
} // namespace

QString App::checkpointFile(int index) {
    if (!checkpoints)
        checkpoints = std::make_unique<CheckpointFolder>(run.settingsFolder);
    return checkpoints->fileName(index);
}

void App::TakeCheckpoint() {
    if (!document().tree().root())
        return; // before start-up there is no project to keep
    HistoryState& h = document().history();
    const int next = h.checkpointIndex + 1;
    const QString file = checkpointFile(next);
    try {
        if (file.isEmpty())
            throw ProgramError(QStringLiteral("Не удалось создать папку точек отката в папке настроек «%1».")
                                   .arg(run.settingsFolder));
        // A checkpoint lives only as long as the program: it does not wait for the disk.
        WriteSubtreeFile(*document().tree().root(), file, Durability::Scratch);
    } catch (const ProgramError& e) {
        // The edit goes on without this checkpoint; the counters keep pointing at
        // files that exist. Said once a run, not at every element opened.
        if (!h.failureReported) {
            h.failureReported = true;
            WindowCommand(WindowCode::Error,
                          QStringLiteral("Точка отката не записана, отмена изменений может быть "
                                         "неполной. %1")
                              .arg(e.message()));
        }
        return;
    }
    h.checkpointIndex = next;
    h.checkpointHigh = std::max(h.checkpointHigh, next);
}

void App::RestoreCheckpoint() {
    HistoryState& h = document().history();
    SheetCanvas* canvas = form1().sheetCanvas();
    canvas->setUpdatesEnabled(false); // the rebuild is shown once, not piece by piece
    auto show = qScopeGuard([&] {
        h.redoing = false;
        canvas->setUpdatesEnabled(true);
    });
    {
        // A redo leaves the modified mark as it is; an undo that brings objects back marks it.
        std::optional<Document::Quiet> quiet;
        if (h.redoing)
            quiet.emplace(document());
        StorageCommand(StorageCode::OpenFile, checkpointFile(h.checkpointIndex));
    }
    h.redoing = false;
    form1().treeView()->showRootLevel();
}

void App::HistoryCommand(HistoryCode code) {
    HistoryState& h = document().history();
    if (h.redoing)
        return;
    TForm1& f = form1();
    switch (code) {
    case HistoryCode::MarkModified:
    case HistoryCode::MarkSaved:
        document().setModified(code == HistoryCode::MarkModified);
        showModifiedMark(document().isModified()); // shown even when the mark did not flip
        f.setStatusText(3, QString());
        f.setStatusText(4, QString());
        return;
    case HistoryCode::ElementStatus:
        f.setStatusText(3, document().tree().selected() ? document().tree().selected()->text : QString());
        f.setStatusText(4, SizeText(frameRect().width(), frameRect().height(), document().pixelsPerCm()));
        return;
    case HistoryCode::ElementTouched:
        return; // sent on purpose; nothing follows from it
    case HistoryCode::Checkpoint:
        TakeCheckpoint();
        enableHistoryActions(*this);
        return;
    case HistoryCode::Restore:
        if (h.checkpointIndex == 0)
            return;
        RestoreCheckpoint();
        if (h.checkpointIndex > 1)
            h.checkpointIndex -= 1;
        return;
    case HistoryCode::Redo:
        if (h.checkpointIndex >= h.checkpointHigh)
            return;
        h.redoing = true;
        h.checkpointIndex += 1;
        RestoreCheckpoint();
        return;
    }
    unknownCode("HistoryCommand", code);
}

void App::Undo() {
    HistoryCommand(HistoryCode::Checkpoint);
    if (document().history().checkpointIndex > 0)
        document().history().checkpointIndex -= 1;
    HistoryCommand(HistoryCode::Restore);
}
