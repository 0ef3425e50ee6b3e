// The modified mark's saved state, the element status in the status bar, and the edit history.
#include "HistoryKeeper.h"

#include "PersistHost.h"
#include "base/ProgramError.h"
#include "base/ProgrammingError.h"
#include "page/Units.h"
#include "persist/CheckpointFolder.h"
#include "persist/Container.h"
#include "persist/Document.h"
#include "persist/ProjectContent.h"
#include "ui/Dialogs.h"

#include <QCursor>
#include <QScopeGuard>
#include <QTimer>

namespace {
// Checkpoints belong to the run, not to the project: they are always written
// under this key, so a change of the project's cipher never locks the history.
constexpr char CheckpointKey[] = "morvantile-checkpoint";

// Typing becomes one step when the user pauses this long.
constexpr int TypingPauseMs = 1000;
} // namespace

HistoryKeeper::HistoryKeeper(Document& document, Dialogs& dialogs, PersistHost& host)
    : m_document(document), m_dialogs(dialogs), m_host(host), m_stepTimer(std::make_unique<QTimer>()) {
    m_stepTimer->setSingleShot(true);
    QObject::connect(m_stepTimer.get(), &QTimer::timeout, m_stepTimer.get(),
                     [this] { HistoryCommand(HistoryCode::Checkpoint); });
    // Every change becomes an undo step once the program is idle again.
    QObject::connect(&m_document, &Document::stepWanted, m_stepTimer.get(),
                     [this](ChangePace pace) { scheduleStep(pace); });
}

HistoryKeeper::~HistoryKeeper() = default;

void HistoryKeeper::enableHistoryActions() {
    noteForRecovery();
    const EditHistory& h = m_document.history();
    m_host.enableHistoryActions(h.canUndo(), h.canRedo());
}

CheckpointFolder& HistoryKeeper::checkpointFolder() {
    if (!m_checkpoints)
        m_checkpoints = std::make_unique<CheckpointFolder>(m_host.settingsFolder());
    return *m_checkpoints;
}

QString HistoryKeeper::checkpointFile(int slot) {
    return checkpointFolder().fileName(slot);
}

void HistoryKeeper::scheduleStep(ChangePace pace) {
    // A step waiting for the program to be idle is not held back by typing.
    if (pace == ChangePace::Typing && !(m_stepTimer->isActive() && m_stepTimer->interval() == 0))
        m_stepTimer->start(TypingPauseMs);
    else
        m_stepTimer->start(0);
}

bool HistoryKeeper::TakeCheckpoint(StepOf of) {
    Document& d = m_document;
    if (!d.tree().root())
        return false; // before start-up there is no project to keep
    EditHistory& h = d.history();
    m_stepTimer->stop();
    const QString file = checkpointFile(h.nextSlot());
    QByteArray content;
    try {
        if (file.isEmpty())
            throw ProgramError(QStringLiteral("Не удалось создать папку точек отката в папке настроек «%1».")
                                   .arg(m_host.settingsFolder()));
        // A checkpoint lives only as long as the program: it does not wait for
        // the disk, and it keeps the preview the project has instead of drawing one.
        content = WriteProjectContent(d.title(), *d.tree().root(), 0, d.preview(), d.sheet());
        WriteContainer(file, content, CheckpointKey, MakeStamp(QCursor::pos()), Durability::Scratch);
    } catch (const ProgramError& e) {
        // The edit goes on without this step. Said once a run, not at every change.
        if (!m_checkpointFailureReported) {
            m_checkpointFailureReported = true;
            m_host.showError(QStringLiteral("Точка отката не записана, отмена изменений может быть "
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
    enableHistoryActions();
    return true;
}

void HistoryKeeper::RestoreCheckpoint(const EditHistory::Step& step) {
    Document& d = m_document;
    m_host.holdSheetPainting(true); // the rebuild is shown once, not piece by piece
    auto show = qScopeGuard([this] { m_host.holdSheetPainting(false); });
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
        m_host.showProjectContent(c);
        d.setFileName(d.history().fileName());
    }
    d.stepTaken();
    m_host.showTitle();
    m_host.showTreeRootLevel();
}

// Moves one step back (`back`) or forward and shows it; a step that cannot be
// read leaves the history where it was.
void HistoryKeeper::StepThroughHistory(bool back) {
    EditHistory& h = m_document.history();
    if (m_document.stepPending())
        TakeCheckpoint(); // the change on screen is a step of its own; it ends the redo range
    if (back ? !h.canUndo() : !h.canRedo())
        return;
    const EditHistory::Step& step = back ? h.undo() : h.redo();
    try {
        RestoreCheckpoint(step);
    } catch (...) {
        back ? h.redo() : h.undo();
        enableHistoryActions();
        throw;
    }
    m_document.updateModifiedFromHistory();
    enableHistoryActions();
}

void HistoryKeeper::HistoryCommand(HistoryCode code) {
    Document& d = m_document;
    switch (code) {
    case HistoryCode::MarkSaved:
        // What is on screen is what the project's file holds.
        if ((d.stepPending() || d.history().isEmpty()) && !TakeCheckpoint()) {
            d.savedWithoutStep(); // no step to remember it by
        } else {
            d.history().markSaved(d.fileName());
            d.updateModifiedFromHistory();
        }
        m_host.showModifiedMark(); // shown even when the mark did not flip
        noteForRecovery();
        m_host.setStatusText(3, QString());
        m_host.setStatusText(4, QString());
        return;
    case HistoryCode::ElementStatus: {
        m_host.setStatusText(3, d.tree().selected() ? d.tree().selected()->text : QString());
        const QRect frame = m_host.frameRect();
        m_host.setStatusText(4, SizeText(frame.width(), frame.height(), d.pixelsPerCm()));
        return;
    }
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

void HistoryKeeper::Undo() {
    HistoryCommand(HistoryCode::Restore);
}

void HistoryKeeper::UndoBackTo(int step) {
    HistoryCommand(HistoryCode::Checkpoint);
    EditHistory& h = m_document.history();
    while (h.index() > step && h.canUndo()) {
        const int before = h.index();
        HistoryCommand(HistoryCode::Restore);
        if (h.index() == before)
            break;
    }
    if (h.index() == step)
        h.forgetRedo();
    enableHistoryActions();
}

void HistoryKeeper::RecordReplacedProject(HistoryStart start) {
    Document& d = m_document;
    if (start == HistoryStart::Anew)
        d.history().clear();
    if (TakeCheckpoint(StepOf::NewProject)) {
        d.history().markSaved(d.fileName());
        d.updateModifiedFromHistory();
    } else {
        d.savedWithoutStep(); // what the file holds, though no step remembers it
    }
    enableHistoryActions();
}

void HistoryKeeper::noteForRecovery() {
    const Document& d = m_document;
    if (m_checkpoints && !d.history().isEmpty())
        m_checkpoints->noteForRecovery(d.history().current().slot, d.fileName(), d.isModified());
}

bool HistoryKeeper::OfferRecovery() {
    const std::optional<CheckpointFolder::Leftover> left =
        CheckpointFolder::claimLeftover(m_host.settingsFolder());
    if (!left)
        return false;
    const bool restore =
        m_dialogs.ask(QStringLiteral("Программа была завершена аварийно. Восстановить несохранённый проект?"),
                      QStringLiteral("Восстановить"), QStringLiteral("Не восстанавливать"));
    auto removeLeftover = qScopeGuard([&] { CheckpointFolder::discard(*left); });
    if (!restore)
        return false;
    bool restored = false;
    m_host.handle([&] {
        const std::optional<QByteArray> bytes = ReadContainer(left->checkpoint, CheckpointKey);
        if (!bytes)
            throw ProgramError(QStringLiteral("Несохранённый проект не восстановлен: его копия повреждена."));
        ProjectContent c = ReadProjectContent(*bytes);
        {
            Document::Quiet quiet(m_document);
            m_host.showProjectContent(c);
            m_document.setFileName(left->fileName);
        }
        // The recovered state is a step of this run that no file holds yet,
        // so the history marks it modified.
        if (!TakeCheckpoint(StepOf::NewProject))
            m_document.changedWithoutStep();
        m_host.showModifiedMark();
        m_host.showTitle();
        enableHistoryActions();
        restored = true;
    });
    return restored;
}
