// The sheet's size, colour, background and detail scale.
#include "app/App.h"
#include "app/TForm1.h"

void App::SheetCommand(int code, const QString& text) {
    (void)code; // the sheet settings are not editable yet
    (void)text;
}

void App::SetDetailScale(int scale, bool rulersVisible) {
    sheet.detailScale = (scale >= 1 && scale <= 4) ? scale : 1;
    pixelsPerCm = pixelsPerCmForScale(sheet.detailScale);
    form1().setRulersVisible(rulersVisible);
    form1().layoutSheet();
}
