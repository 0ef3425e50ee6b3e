// The modified mark, the element status in the status bar, and the edit history.
#include "app/App.h"
#include "app/TForm1.h"
#include "page/Units.h"

void App::HistoryCommand(int code) {
    if (history.redoing)
        return;
    TForm1& f = form1();
    switch (code) {
    case 0:
    case 9:
        project.modified = (code == 0);
        f.setStatusText(1, project.modified ? QStringLiteral("*") : QString());
        f.setStatusText(2, SizeText(sheet.width(), sheet.height(), pixelsPerCm));
        f.setStatusText(3, QString());
        f.setStatusText(4, QString());
        break;
    case 10:
        f.setStatusText(3, tree.selected() ? tree.selected()->text : QString());
        f.setStatusText(4, SizeText(frameRect().width(), frameRect().height(), pixelsPerCm));
        break;
    default:
        break;
    }
}
