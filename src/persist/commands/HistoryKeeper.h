#pragma once

#include "PersistCodes.h"
#include "persist/EditHistory.h"

#include <QString>
#include <memory>

class CheckpointFolder;
class Dialogs;
class Document;
class PersistHost;
class QTimer;
enum class ChangePace;

// Whether a project that replaces the open one continues its edit history or begins it anew.
enum class HistoryStart { Continue, Anew };

// The edit history on disk and on screen: every change becomes a step once
// the program is idle (typing at a pause), each step is written to the run's
// checkpoint folder, and undo and redo bring the steps back. It also keeps the
// recovery note of unsaved work and offers a note left by a run that did not end.
class HistoryKeeper {
public:
    HistoryKeeper(Document& document, Dialogs& dialogs, PersistHost& host);
    ~HistoryKeeper();
    HistoryKeeper(const HistoryKeeper&) = delete;
    HistoryKeeper& operator=(const HistoryKeeper&) = delete;

    void HistoryCommand(HistoryCode code);
    // "Отменить": the step before the one on screen comes back.
    void Undo();
    // Undoes step by step back to history step `step` (a cancelled dialog's
    // changes); what was undone is given up, not left to be redone.
    void UndoBackTo(int step);
    // The project was replaced by a file or a new one (quietly): the state on
    // screen becomes a step that its file holds. `Anew` forgets the steps before it.
    void RecordReplacedProject(HistoryStart start = HistoryStart::Continue);
    // At start: unsaved work left by a program that did not end properly is
    // offered back. True when a project was recovered.
    bool OfferRecovery();
    // The run's checkpoint folder notes which state is on screen while it is unsaved.
    void noteForRecovery();

    // The checkpoint file of history slot `slot` in this program's own checkpoint folder.
    QString checkpointFile(int slot);
    // This program's own checkpoint folder, with the latest steps' contents in memory.
    CheckpointFolder& checkpointFolder();

private:
    // Writes the state on screen as the history's next step; false when it could not be written.
    enum class StepOf { SameProject, NewProject };
    bool TakeCheckpoint(StepOf of = StepOf::SameProject);
    void RestoreCheckpoint(const EditHistory::Step& step);
    void StepThroughHistory(bool back);
    // A change wants to become a step: at once when the program is idle, or after a pause in typing.
    void scheduleStep(ChangePace pace);
    void enableHistoryActions();

    Document& m_document;
    Dialogs& m_dialogs;
    PersistHost& m_host;
    std::unique_ptr<CheckpointFolder> m_checkpoints;
    std::unique_ptr<QTimer> m_stepTimer;
    bool m_checkpointFailureReported = false; // a step that could not be written is reported once a run
};
