// The sheet's size, colour, background and detail scale.
#include "app/App.h"
#include "app/TForm1.h"

void App::SheetCommand(SheetCode code, const QString& text) {
    (void)text;
    switch (code) {
    case SheetCode::OpenPanel:
    case SheetCode::ResizeToFields:
    case SheetCode::RefreshFields:
    case SheetCode::SwapOrientation:
    case SheetCode::BackgroundColor:
    case SheetCode::BackgroundFromFile:
    case SheetCode::BackgroundFromClipboard:
    case SheetCode::DefaultBackground:
    case SheetCode::Trim:
    case SheetCode::Margins:
    case SheetCode::StandardSize:
    case SheetCode::ScaleFromWidth:
        break; // FIXME: the sheet settings are not editable yet
    default:
        warnUnknownCode("SheetCommand", code);
        break;
    }
}

void App::SetDetailScale(int scale, bool rulersVisible) {
    sheet.detailScale = (scale >= 1 && scale <= 4) ? scale : 1;
    pixelsPerCm = pixelsPerCmForScale(sheet.detailScale);
    form1().setRulersVisible(rulersVisible);
    form1().layoutSheet();
}
