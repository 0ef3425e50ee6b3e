#pragma once

#include <QString>

class OutputPanel;
class PrintPanel;
class SheetArea;
class SheetMarginsBox;
class SheetPanel;

// What the sheet and output controllers need from the windows that show
// their panels and from the other subsystems. The program's windows
// implement it; the controllers know nothing else of them.
class OutputHost {
public:
    virtual ~OutputHost() = default;

    // The panels the controllers fill.
    virtual SheetPanel& sheetPanel() = 0;
    virtual SheetMarginsBox& marginsBox() = 0;
    virtual SheetArea& sheetArea() = 0;
    virtual OutputPanel& outputPanel() = 0;
    virtual PrintPanel& printPanel() = 0;

    // The main window: a panel of its status bar, the sheet's place and rulers, the frame.
    virtual void setStatusText(int panel, const QString& text) = 0;
    virtual void layoutSheet() = 0;
    virtual void setRulersVisible(bool visible) = 0;
    virtual bool selectionFrameShown() const = 0;

    // The auxiliary window: the output or print panel in front, the window shown.
    virtual void showOutputPanel() = 0;
    virtual void showPrintPanel() = 0;
    virtual bool printPanelInFront() const = 0;
    virtual void showAuxiliaryWindow() = 0;

    // What the other subsystems do for them.
    virtual void takeCheckpoint() = 0;              // a waiting undo step is taken at once
    virtual void endEdit() = 0;                     // the open element is closed
    virtual void endEditAndHide() = 0;              // ... and the auxiliary window hides
    virtual void hideObjectPanels() = 0;            // the element panels give way to the sheet's
    virtual void openSheetSettings() = 0;           // "Параметры листа", as the user chooses it
    virtual void showResizeHint(bool resizing) = 0; // the hint of a corner drag, or the idle one
    virtual void showInformation(const QString& text) = 0;
    virtual QString settingsFolder() const = 0; // where the printers' calibrations are kept
};
