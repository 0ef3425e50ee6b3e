// The modified mark, the element status in the status bar, and the edit history.
#include "app/App.h"
#include "app/TForm1.h"
#include "page/Units.h"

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
    case HistoryCode::Restore:
    case HistoryCode::Redo:
        break; // FIXME: checkpoints are not written yet
    default:
        warnUnknownCode("HistoryCommand", code);
        break;
    }
}

void App::Undo() {
    HistoryCommand(HistoryCode::Checkpoint);
    history.checkpointIndex -= 1;
    HistoryCommand(HistoryCode::Restore);
}
