// The modified mark, the element status in the status bar, and the edit history.
#include "app/App.h"
#include "app/TForm1.h"
#include "base/ProgramError.h"
#include "page/Units.h"
#include "page/widgets/ElementTreeView.h"
#include "page/widgets/SheetCanvas.h"
#include "persist/CheckpointFolder.h"
#include "persist/Container.h"
#include "persist/ProjectContent.h"
#include "ui/ComponentNames.h"

#include <QAction>
#include <QCursor>
#include <QScopeGuard>
#include <QTimer>

namespace {
// Checkpoints belong to the run, not to the project: they are always written
// under this key, so a change of the project's cipher never locks the history.
constexpr char CheckpointKey[] = "morvantile-checkpoint";

// Typing becomes one step when the user pauses this long.
constexpr int TypingPauseMs = 1000;

void enableHistoryActions(App& app) {
    app.noteForRecovery();
    TForm1& f = app.form1();
    const EditHistory& h = app.document().history();
    f.action(QString::fromLatin1(ActionName::Undo))->setEnabled(h.canUndo());
    f.action(QString::fromLatin1(ActionName::Redo))->setEnabled(h.canRedo());
}
} // namespace

CheckpointFolder& App::checkpointFolder() {
    if (!checkpoints)
        checkpoints = std::make_unique<CheckpointFolder>(run.settingsFolder);
    return *checkpoints;
}

QString App::checkpointFile(int slot) {
    return checkpointFolder().fileName(slot);
}

void App::scheduleStep(ChangePace pace) {
    if (!m_stepTimer) {
        m_stepTimer = std::make_unique<QTimer>();
        m_stepTimer->setSingleShot(true);
        QObject::connect(m_stepTimer.get(), &QTimer::timeout, m_form1.get(),
                         [this] { HistoryCommand(HistoryCode::Checkpoint); });
    }
    // A step waiting for the program to be idle is not held back by typing.
    if (pace == ChangePace::Typing && !(m_stepTimer->isActive() && m_stepTimer->interval() == 0))
        m_stepTimer->start(TypingPauseMs);
    else
        m_stepTimer->start(0);
}

bool App::TakeCheckpoint(StepOf of) {
    Document& d = document();
    if (!d.tree().root())
        return false; // before start-up there is no project to keep
    EditHistory& h = d.history();
    if (m_stepTimer)
        m_stepTimer->stop();
    const QString file = checkpointFile(h.nextSlot());
    QByteArray content;
    try {
        if (file.isEmpty())
            throw ProgramError(QStringLiteral("Не удалось создать папку точек отката в папке настроек «%1».")
                                   .arg(run.settingsFolder));
        // A checkpoint lives only as long as the program: it does not wait for
        // the disk, and it keeps the preview the project has instead of drawing one.
        content = WriteProjectContent(d.title(), *d.tree().root(), 0, d.preview(), d.sheet());
        WriteContainer(file, content, CheckpointKey, MakeStamp(QCursor::pos()), Durability::Scratch);
    } catch (const ProgramError& e) {
        // The edit goes on without this step. Said once a run, not at every change.
        if (!run.checkpointFailureReported) {
            run.checkpointFailureReported = true;
            WindowCommand(WindowCode::Error,
                          QStringLiteral("Точка отката не записана, отмена изменений может быть "
                                         "неполной. %1")
                              .arg(e.message()));
        }
        return false;
    }
    if (of == StepOf::NewProject)
        h.recordNewProject(d.fileName());
    else
        h.record();
    checkpointFolder().memory().keep(h.current().serial, content);
    d.stepTaken();
    d.updateModifiedFromHistory();
    enableHistoryActions(*this);
    return true;
}

void App::RestoreCheckpoint(const EditHistory::Step& step) {
    Document& d = document();
    SheetCanvas* canvas = form1().sheetCanvas();
    canvas->setUpdatesEnabled(false); // the rebuild is shown once, not piece by piece
    auto show = qScopeGuard([&] { canvas->setUpdatesEnabled(true); });
    const QString file = checkpointFile(step.slot);
    std::optional<QByteArray> bytes = checkpointFolder().memory().find(step.serial);
    if (!bytes)
        bytes = ReadContainer(file, CheckpointKey);
    if (!bytes)
        throw ProgramError(
            QStringLiteral("Точка отката «%1» повреждена: это состояние проекта вернуть нельзя.").arg(file));
    ProjectContent c = ReadProjectContent(*bytes); // read whole before the project changes
    {
        Document::Quiet quiet(d);
        ShowProjectContent(c);
        d.setFileName(d.history().fileName());
    }
    d.stepTaken();
    showTitle();
    form1().treeView()->showRootLevel();
}

// Moves one step back (`back`) or forward and shows it; a step that cannot be
// read leaves the history where it was.
void App::StepThroughHistory(bool back) {
    EditHistory& h = document().history();
    if (document().stepPending())
        TakeCheckpoint(); // the change on screen is a step of its own; it ends the redo range
    if (back ? !h.canUndo() : !h.canRedo())
        return;
    const EditHistory::Step& step = back ? h.undo() : h.redo();
    try {
        RestoreCheckpoint(step);
    } catch (...) {
        back ? h.redo() : h.undo();
        enableHistoryActions(*this);
        throw;
    }
    document().updateModifiedFromHistory();
    enableHistoryActions(*this);
}

void App::HistoryCommand(HistoryCode code) {
    Document& d = document();
    TForm1& f = form1();
    switch (code) {
    case HistoryCode::MarkModified:
        d.setModified(true);
        showModifiedMark(true);
        f.setStatusText(3, QString());
        f.setStatusText(4, QString());
        return;
    case HistoryCode::MarkSaved:
        // What is on screen is what the project's file holds.
        if ((d.stepPending() || d.history().isEmpty()) && !TakeCheckpoint()) {
            d.stepTaken(); // no step to remember it by: the mark alone says it
            d.setModified(false);
        } else {
            d.history().markSaved(d.fileName());
            d.updateModifiedFromHistory();
        }
        showModifiedMark(d.isModified()); // shown even when the mark did not flip
        noteForRecovery();
        f.setStatusText(3, QString());
        f.setStatusText(4, QString());
        return;
    case HistoryCode::ElementStatus:
        f.setStatusText(3, d.tree().selected() ? d.tree().selected()->text : QString());
        f.setStatusText(4,
                        SizeText(page().frameRect().width(), page().frameRect().height(), d.pixelsPerCm()));
        return;
    case HistoryCode::ElementTouched:
        return; // sent on purpose; nothing follows from it
    case HistoryCode::Checkpoint:
        if (d.stepPending())
            TakeCheckpoint();
        return;
    case HistoryCode::Restore:
        StepThroughHistory(true);
        return;
    case HistoryCode::Redo:
        StepThroughHistory(false);
        return;
    }
    unknownCode("HistoryCommand", code);
}

void App::Undo() {
    HistoryCommand(HistoryCode::Restore);
}

void App::UndoBackTo(int step) {
    HistoryCommand(HistoryCode::Checkpoint);
    EditHistory& h = document().history();
    while (h.index() > step && h.canUndo()) {
        const int before = h.index();
        HistoryCommand(HistoryCode::Restore);
        if (h.index() == before)
            break;
    }
    if (h.index() == step)
        h.forgetRedo();
    enableHistoryActions(*this);
}

void App::RecordReplacedProject(HistoryStart start) {
    Document& d = document();
    if (start == HistoryStart::Anew)
        d.history().clear();
    if (TakeCheckpoint(StepOf::NewProject)) {
        d.history().markSaved(d.fileName());
        d.updateModifiedFromHistory();
    } else {
        d.stepTaken();
        d.setModified(false);
    }
    enableHistoryActions(*this);
}

void App::noteForRecovery() {
    const Document& d = document();
    if (checkpoints && !d.history().isEmpty())
        checkpoints->noteForRecovery(d.history().current().slot, d.fileName(), d.isModified());
}

bool App::OfferRecovery() {
    const std::optional<CheckpointFolder::Leftover> left =
        CheckpointFolder::claimLeftover(run.settingsFolder);
    if (!left)
        return false;
    const bool restore =
        dialogs().ask(QStringLiteral("Программа была завершена аварийно. Восстановить несохранённый проект?"),
                      QStringLiteral("Восстановить"), QStringLiteral("Не восстанавливать"));
    auto removeLeftover = qScopeGuard([&] { CheckpointFolder::discard(*left); });
    if (!restore)
        return false;
    bool restored = false;
    handle([&] {
        const std::optional<QByteArray> bytes = ReadContainer(left->checkpoint, CheckpointKey);
        if (!bytes)
            throw ProgramError(QStringLiteral("Несохранённый проект не восстановлен: его копия повреждена."));
        ProjectContent c = ReadProjectContent(*bytes);
        {
            Document::Quiet quiet(document());
            ShowProjectContent(c);
            document().setFileName(left->fileName);
        }
        // The recovered state is a step of this run that no file holds yet.
        TakeCheckpoint(StepOf::NewProject);
        document().setModified(true);
        showModifiedMark(true);
        showTitle();
        enableHistoryActions(*this);
        restored = true;
    });
    return restored;
}
