// Calendars: the input panel, the build and the styling commands.
#include "app/App.h"
#include "app/TForm1.h"
#include "page/widgets/SheetCanvas.h"

void App::CalendarCommand(CalendarCode code) {
    switch (code) {
    case CalendarCode::ApplyFrame: { // a group's or calendar's frame was dragged: move and spread its objects
        HistoryCommand(HistoryCode::MarkModified);
        SheetCanvas* sheetCanvas = form1().sheetCanvas();
        sheetCanvas->setUpdatesEnabled(false);
        SelectionCommand(SelectionCode::FitSubtreeToFrame);
        subtreeBox = SubtreeBounds(edit.openNode, canvasSize());
        groupRect = subtreeBox.rect();
        SelectionCommand(SelectionCode::ShowMoveFrame);
        SelectionCommand(SelectionCode::FitToSubtree);
        SelectionCommand(SelectionCode::ShowFrame);
        SelectionCommand(SelectionCode::PlaceHandles);
        sheetCanvas->setUpdatesEnabled(true);
        break;
    }
    case CalendarCode::Build:
    case CalendarCode::Open:
    case CalendarCode::AllFontsBigger:
    case CalendarCode::AllFontsSmaller:
    case CalendarCode::DateFontsBigger:
    case CalendarCode::DateFontsSmaller:
    case CalendarCode::TitleFontsBigger:
    case CalendarCode::TitleFontsSmaller:
    case CalendarCode::MonthNameFontsBigger:
    case CalendarCode::MonthNameFontsSmaller:
    case CalendarCode::MoveAll:
    case CalendarCode::MoveDates:
    case CalendarCode::MoveTitles:
    case CalendarCode::MoveMonthNames:
    case CalendarCode::TitleColor:
    case CalendarCode::MonthNameColor:
    case CalendarCode::DayColor:
    case CalendarCode::WeekendColor:
    case CalendarCode::AllFont:
    case CalendarCode::TitleFont:
    case CalendarCode::MonthNameFont:
    case CalendarCode::DateFont:
        break; // FIXME: building and restyling calendars in the window are not built yet
    default:
        warnUnknownCode("CalendarCommand", code);
        break;
    }
}

void App::ShowCalendarInput() {}
