// Calendars: the input panel, the build and the styling commands.
#include "app/App.h"
#include "app/TForm1.h"
#include "page/widgets/SheetCanvas.h"

void App::CalendarCommand(int code) {
    switch (code) {
    case 21: { // a group's or calendar's frame was dragged: move and spread its objects
        HistoryCommand(0);
        SheetCanvas* sheetCanvas = form1().sheetCanvas();
        sheetCanvas->setUpdatesEnabled(false);
        SelectionCommand(25);
        subtreeBox = SubtreeBounds(edit.openNode, canvasSize());
        groupRect = subtreeBox.rect();
        SelectionCommand(21);
        SelectionCommand(23);
        SelectionCommand(1);
        SelectionCommand(2);
        sheetCanvas->setUpdatesEnabled(true);
        break;
    }
    default:
        break;
    }
}

void App::ShowCalendarInput() {}
