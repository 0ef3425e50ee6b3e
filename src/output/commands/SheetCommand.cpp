// The sheet's size, colour, background and detail scale.
#include "app/App.h"
#include "app/TForm1.h"
#include "output/SheetGeometry.h"
#include "output/widgets/SheetArea.h"
#include "output/widgets/SheetMarginsBox.h"
#include "output/widgets/SheetPanel.h"
#include "page/PictureFile.h"
#include "page/Units.h"
#include "page/widgets/SelectionFrame.h"
#include "ui/ComponentNames.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <algorithm>

namespace {
// The edges of a sheet of `size` pixels, kept within what the size fields can give.
void setSheetSize(TSheet& s, QSize size) {
    s.rightEdge = std::clamp(TSheet::Origin + size.width(), TSheet::Origin, TSheet::MaxEdge);
    s.bottomEdge = std::clamp(TSheet::Origin + size.height(), TSheet::Origin, TSheet::MaxEdge);
}

QSize sheetSize(const TSheet& s) {
    return QSize(s.width(), s.height());
}

QSizeF fieldsCm(TForm1& f) {
    return QSizeF(f.sheetPanel()->widthCm(), f.sheetPanel()->heightCm());
}

// The pixels of a side whose field reads `cm`: the sheet's own while the field
// still reads what they show, since two decimals cannot hold every pixel at
// the finer scales (1000 px at 180 px/cm reads 5,56 cm, which is 1001 px).
int sidePixels(double cm, int current, int pixelsPerCm) {
    if (qRound(cm * 100) == qRound(PxToCm(current, pixelsPerCm) * 100))
        return current;
    return CmToPx(cm, pixelsPerCm);
}

// The picture on the clipboard, when it holds one.
QImage clipboardImage() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data ? pastedPicture(*data) : QImage();
}
} // namespace

void App::SheetCommand(SheetCode code, const QString& text) {
    TForm1& f = form1();
    SheetPanel& panel = *f.sheetPanel();
    // Whatever follows changes what a project file keeps of the sheet (a
    // cancelled dialog included); refreshing the fields changes nothing.
    if (static_cast<int>(code) > static_cast<int>(SheetCode::OpenPanel) && code != SheetCode::RefreshFields)
        HistoryCommand(HistoryCode::MarkModified);
    switch (code) {
    case SheetCode::OpenPanel:
    case SheetCode::RefreshFields: {
        const int w = sheet.width(), h = sheet.height();
        panel.setSizeCm(PxToCm(w, pixelsPerCm), PxToCm(h, pixelsPerCm));
        panel.setLandscape(w >= h);
        f.layoutSheet(); // the corner handle goes to the sheet's corner
        const QMargins m = objectMargins(objectsBox(tree, sheetSize(sheet)), sheetSize(sheet));
        f.marginsBox()->setMarginsCm(QMarginsF(PxToCm(m.left(), pixelsPerCm), PxToCm(m.top(), pixelsPerCm),
                                               PxToCm(m.right(), pixelsPerCm),
                                               PxToCm(m.bottom(), pixelsPerCm)));
        f.setStatusText(2, SizeText(w, h, pixelsPerCm));
        if (code == SheetCode::RefreshFields)
            break;
        // The sheet's settings are kept in the project: undo comes back to them as they are now.
        HistoryCommand(HistoryCode::Checkpoint);
        SelectionCommand(SelectionCode::EndEdit);
        HideObjectPanels();
        panel.setTitle(QStringLiteral("Лист"));
        panel.show();
        f.marginsBox()->show();
        break;
    }
    case SheetCode::ResizeToFields:
        setSheetSize(sheet, QSize(sidePixels(panel.widthCm(), sheet.width(), pixelsPerCm),
                                  sidePixels(panel.heightCm(), sheet.height(), pixelsPerCm)));
        SheetCommand(SheetCode::RefreshFields);
        break;
    case SheetCode::SwapOrientation:
        // Both orientations exchange the two; the buttons then show what results.
        // The sheet follows at once, so the exchange works without the panel (the wizard's buttons).
        // The pixels themselves change places: the fields' centimetres would round them.
        setSheetSize(sheet, sheetSize(sheet).transposed());
        SheetCommand(SheetCode::RefreshFields);
        break;
    case SheetCode::BackgroundColor:
        if (const auto c = dialogs().chooseColor(sheet.color)) {
            sheet.color = *c;
            refreshSheet();
        }
        break;
    case SheetCode::BackgroundFromFile:
        if (const auto name = dialogs().openPicture()) {
            sheet.backgroundVisible = true;
            sheet.background = loadPictureFile(*name); // a bad file reports and keeps the old picture
            refreshSheet();
        }
        break;
    case SheetCode::BackgroundFromClipboard:
        if (const QImage pasted = clipboardImage(); !pasted.isNull()) {
            sheet.background = pictureFromImage(pasted);
            sheet.backgroundVisible = true;
            refreshSheet();
        }
        break;
    case SheetCode::DefaultBackground:
        // The picture stays; only a new one shows a background again.
        sheet.color = clWhite;
        sheet.backgroundVisible = false;
        refreshSheet();
        break;
    case SheetCode::Trim:
    case SheetCode::Margins: {
        if (f.selectionFrame()->isShown())
            WindowCommand(WindowCode::EndEditAndHide);
        QMargins m;
        if (code == SheetCode::Margins) {
            const QMarginsF cm = f.marginsBox()->marginsCm();
            m = QMargins(CmToPx(cm.left(), pixelsPerCm), CmToPx(cm.top(), pixelsPerCm),
                         CmToPx(cm.right(), pixelsPerCm), CmToPx(cm.bottom(), pixelsPerCm));
        }
        const SheetFit fit = fitSheetToObjects(objectsBox(tree, sheetSize(sheet)), m);
        MoveSubtree(tree.root(), fit.shift.x(), fit.shift.y());
        setSheetSize(sheet, fit.size);
        SheetCommand(SheetCode::RefreshFields);
        refreshSheet();
        break;
    }
    case SheetCode::StandardSize:
        if (const auto cm = sizeInCaption(text)) {
            setSheetSize(sheet, sheetPixels(*cm, pixelsPerCm));
            SheetCommand(SheetCode::RefreshFields); // the fields follow, with or without the menu's refresh
        }
        break;
    case SheetCode::ScaleFromWidth:
        SetDetailScale(detailScaleForWidth(panel.widthCm()), true);
        break;
    default:
        warnUnknownCode("SheetCommand", code);
        break;
    }
}

void App::SetDetailScale(int scale, bool rulersVisible) {
    form1().setRulersVisible(rulersVisible);
    if (scale >= 1 && scale <= 4) {
        const int before = pixelsPerCm;
        pixelsPerCm = pixelsPerCmForScale(scale);
        if (sheet.detailScale != scale)
            HistoryCommand(HistoryCode::MarkModified);
        sheet.detailScale = scale;
        if (pixelsPerCm != before) {
            // The sheet keeps the centimetres its fields show; its objects keep
            // their pixels, so at a finer scale they cover less of the sheet.
            setSheetSize(sheet, sheetPixels(fieldsCm(form1()), pixelsPerCm));
            if (form1().selectionFrame()->isShown())
                SelectionCommand(SelectionCode::EndEdit);
            refreshSheet();
        }
    }
    SheetCommand(SheetCode::RefreshFields);
}

void App::SheetCornerPress(QPoint pos) {
    sheetDrag.dragging = true;
    triggerAction(ActionName::SheetSettings);
    sheetDrag.pressAt = pos;
    form1().sheetArea()->setEdgesHighlighted(true);
    HintCommand(HintCode::SheetResizeHint);
}

void App::SheetCornerMove(QPoint pos) {
    if (!sheetDrag.dragging)
        return;
    const QPoint by = pos - sheetDrag.pressAt;
    if (by.isNull())
        return;
    HistoryCommand(HistoryCode::MarkModified);
    setSheetSize(sheet, QSize(std::max(0, sheet.width() + by.x()), std::max(0, sheet.height() + by.y())));
    // The handle moves to the new corner, so the next move adds only the pointer's further motion.
    SheetCommand(SheetCode::RefreshFields);
}

void App::SheetCornerRelease() {
    sheetDrag.dragging = false;
    form1().sheetArea()->setEdgesHighlighted(false);
    HintCommand(HintCode::IdleHint);
}
