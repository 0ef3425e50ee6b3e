#pragma once

// The codes of the sheet and output routines. Each value is the number the
// routine has always used; codes that nothing handles yet are named so that
// the work to come uses them.

// SheetCommand: the sheet's size, orientation, margins and background.
enum class SheetCode {
    OpenPanel = 2,       // the sheet panel, its fields refreshed
    ResizeToFields = 10, // the width or height field changed
    RefreshFields = 11,  // the fields follow the sheet, the panel stays as it is
    Landscape = 12,      // the sheet turned landscape; one that already is stays as it is
    Portrait = 16,       // the sheet turned portrait; one that already is stays as it is
    BackgroundColor = 13,
    BackgroundFromFile = 14,
    BackgroundFromClipboard = 15,
    DefaultBackground = 17,
    Trim = 18,          // the edges close in on the objects
    Margins = 19,       // a margin field changed
    StandardSize = 20,  // the size in a standard-size item's caption
    ScaleFromWidth = 21 // the detail scale that suits the width
};

// OutputCommand: the finished sheet to the clipboard, a file, a page or the printer.
enum class OutputCode {
    Render = 0, // the output panel with the sheet rendered anew
    ToClipboard = 1,
    ShowAgain = 2, // the output panel with its picture, not rendered again
    ToFile = 3,
    ToHtmlPage = 4,
    ToPdf = 41, // the sheet as a vector PDF at its real size
    PrintPanel = 5,
    PrinterOrientation = 6,
    PrinterSetupAndPreview = 7,
    Print = 8,
    PrintToPdf = 81,       // the printed page, as printing would place the sheet, to a PDF
    PrinterSetup = 71,     // "Параметры принтера": the printer set-up dialog only
    CalibrationPage = 72,  // the calibration page printed on the printer
    CalibrationEdited = 73 // the print panel's calibration numbers kept for the printer
};
