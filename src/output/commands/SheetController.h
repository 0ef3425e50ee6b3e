#pragma once

#include "OutputCodes.h"

#include <QMarginsF>
#include <QPoint>
#include <QSizeF>
#include <QString>

class Dialogs;
class Document;
class OutputHost;

// The sheet's size, orientation, margins, background and detail scale, the
// sheet panel and the margins box that show them, and the drag of the
// sheet's corner handle.
class SheetController {
public:
    SheetController(Document& document, Dialogs& dialogs, OutputHost& host);

    // StandardSize takes the size in `text`, a standard-size item's caption.
    // ResizeToFields and Margins come with their values, below.
    void SheetCommand(SheetCode code, const QString& text = {});
    // The size fields were edited: they read `typedCm`.
    void ResizeToFields(QSizeF typedCm);
    // A margin field was edited: the objects keep `marginsCm` from the sheet's edges.
    void FitToMargins(const QMarginsF& marginsCm);
    void SetDetailScale(int scale, bool rulersVisible);

    // Dragging the sheet's corner handle sheetCornerHandle, at `pos` in the handle's coordinates.
    void SheetCornerPress(QPoint pos);
    void SheetCornerMove(QPoint pos);
    void SheetCornerRelease();
    bool cornerDragging() const { return m_cornerDrag; }

private:
    // The sheet's edges for `size` pixels; a size it already has is no change.
    void resizeSheet(QSize size);
    // The edges close in on the objects, `margins` pixels off.
    void fitToObjects(const QMargins& margins);
    // The centimetres the size fields show.
    QSizeF fieldsCm() const;

    Document& m_document;
    Dialogs& m_dialogs;
    OutputHost& m_host;
    bool m_cornerDrag = false;
    QPoint m_cornerPressAt;
    bool m_fieldsFilled = false;
    QSizeF m_fieldsCm; // what the size fields show, rounded as they show it
};
