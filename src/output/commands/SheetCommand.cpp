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
#include <QLocale>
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
    Document& d = document();
    const TSheet& sheet = d.sheet();
    const int pixelsPerCm = d.pixelsPerCm();
    // The sheet's edges for `size` pixels; a size it already has is no change.
    auto resize = [&d](QSize size) {
        TSheet resized = d.sheet();
        setSheetSize(resized, size);
        if (resized.rightEdge != d.sheet().rightEdge || resized.bottomEdge != d.sheet().bottomEdge)
            d.changeSheet([&resized](TSheet& s) { s = resized; });
    };
    switch (code) {
    case SheetCode::OpenPanel:
    case SheetCode::RefreshFields: {
        const int w = sheet.width(), h = sheet.height();
        panel.setSizeCm(PxToCm(w, pixelsPerCm), PxToCm(h, pixelsPerCm));
        panel.setLandscape(w >= h);
        f.layoutSheet(); // the corner handle goes to the sheet's corner
        const QMargins m = objectMargins(objectsBox(document().tree(), sheetSize(sheet)), sheetSize(sheet));
        f.marginsBox()->setMarginsCm(QMarginsF(PxToCm(m.left(), pixelsPerCm), PxToCm(m.top(), pixelsPerCm),
                                               PxToCm(m.right(), pixelsPerCm),
                                               PxToCm(m.bottom(), pixelsPerCm)));
        f.setStatusText(2, SizeText(w, h, pixelsPerCm));
        if (code == SheetCode::RefreshFields)
            return;
        // The sheet's settings are kept in the project: undo comes back to them as they are now.
        HistoryCommand(HistoryCode::Checkpoint);
        page().SelectionCommand(SelectionCode::EndEdit);
        page().HideObjectPanels();
        panel.setTitle(QStringLiteral("Лист"));
        panel.show();
        f.marginsBox()->show();
        return;
    }
    case SheetCode::ResizeToFields: {
        // A side outside the sheet's limits is taken at the nearest limit, and said so.
        const double typedW = panel.widthCm(), typedH = panel.heightCm();
        const double w = std::clamp(typedW, double(TSheet::MinSizeCm), double(TSheet::MaxSizeCm));
        const double h = std::clamp(typedH, double(TSheet::MinSizeCm), double(TSheet::MaxSizeCm));
        resize(QSize(sidePixels(w, sheet.width(), pixelsPerCm), sidePixels(h, sheet.height(), pixelsPerCm)));
        SheetCommand(SheetCode::RefreshFields);
        if (w != typedW || h != typedH) {
            const QLocale ru(QLocale::Russian, QLocale::Russia);
            WindowCommand(WindowCode::Information,
                          QStringLiteral("Сторона листа может быть от %1 до %2 см: введено %3, взято %4 см.")
                              .arg(TSheet::MinSizeCm)
                              .arg(TSheet::MaxSizeCm)
                              .arg(ru.toString(w != typedW ? typedW : typedH, 'f', 2))
                              .arg(ru.toString(w != typedW ? w : h, 'f', 2)));
        }
        return;
    }
    case SheetCode::Landscape:
    case SheetCode::Portrait: {
        // Only a sheet of the other orientation turns: width and height change places.
        // The sheet follows at once, so it works without the panel (the wizard's buttons).
        // The pixels themselves change places: the fields' centimetres would round them.
        const bool landscape = sheet.width() >= sheet.height();
        if (landscape != (code == SheetCode::Landscape))
            resize(sheetSize(sheet).transposed());
        SheetCommand(SheetCode::RefreshFields);
        return;
    }
    case SheetCode::BackgroundColor:
        if (const auto c = dialogs().chooseColor(sheet.color))
            d.changeSheet([c](TSheet& s) { s.color = *c; });
        return;
    case SheetCode::BackgroundFromFile:
        if (const auto name = dialogs().openPicture()) {
            TPicture picture = loadPictureFile(*name); // a bad file reports and keeps the old picture
            d.changeSheet([&picture](TSheet& s) {
                s.backgroundVisible = true;
                s.background = std::move(picture);
            });
        }
        return;
    case SheetCode::BackgroundFromClipboard:
        if (const QImage pasted = clipboardImage(); !pasted.isNull())
            d.changeSheet([&pasted](TSheet& s) {
                s.background = pictureFromImage(pasted);
                s.backgroundVisible = true;
            });
        return;
    case SheetCode::DefaultBackground:
        // The picture stays; only a new one shows a background again.
        d.changeSheet([](TSheet& s) {
            s.color = clWhite;
            s.backgroundVisible = false;
        });
        return;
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
        const SheetFit fit = fitSheetToObjects(objectsBox(document().tree(), sheetSize(sheet)), m);
        if (!fit.shift.isNull()) {
            MoveSubtree(d.tree().root(), fit.shift.x(), fit.shift.y());
            d.everythingChanged();
        }
        resize(fit.size);
        SheetCommand(SheetCode::RefreshFields);
        return;
    }
    case SheetCode::StandardSize:
        if (const auto cm = sizeInCaption(text)) {
            resize(sheetPixels(*cm, pixelsPerCm));
            SheetCommand(SheetCode::RefreshFields); // the fields follow, with or without the menu's refresh
        }
        return;
    case SheetCode::ScaleFromWidth:
        SetDetailScale(detailScaleForWidth(panel.widthCm()), true);
        return;
    }
    unknownCode("SheetCommand", code);
}

void App::SetDetailScale(int scale, bool rulersVisible) {
    form1().setRulersVisible(rulersVisible);
    Document& d = document();
    if (scale >= 1 && scale <= 4) {
        const int before = d.pixelsPerCm();
        d.setDetailScale(scale);
        if (d.pixelsPerCm() != before) {
            // The sheet keeps the centimetres its fields show; its objects keep
            // their pixels, so at a finer scale they cover less of the sheet.
            const QSize size = sheetPixels(fieldsCm(form1()), d.pixelsPerCm());
            d.changeSheet([size](TSheet& s) { setSheetSize(s, size); });
            if (form1().selectionFrame()->isShown())
                page().SelectionCommand(SelectionCode::EndEdit);
        }
    }
    SheetCommand(SheetCode::RefreshFields);
}

void App::SheetCornerPress(QPoint pos) {
    edit.sheetDrag.dragging = true;
    triggerAction(ActionName::SheetSettings);
    edit.sheetDrag.pressAt = pos;
    form1().sheetArea()->setEdgesHighlighted(true);
    HintCommand(HintCode::SheetResizeHint);
}

void App::SheetCornerMove(QPoint pos) {
    if (!edit.sheetDrag.dragging)
        return;
    const QPoint by = pos - edit.sheetDrag.pressAt;
    if (by.isNull())
        return;
    // The corner stops where the sheet is as small as it may be.
    const int least = CmToPx(TSheet::MinSizeCm, document().pixelsPerCm());
    document().changeSheet([by, least](TSheet& s) {
        setSheetSize(s, QSize(std::max(least, s.width() + by.x()), std::max(least, s.height() + by.y())));
    });
    // The handle moves to the new corner, so the next move adds only the pointer's further motion.
    SheetCommand(SheetCode::RefreshFields);
}

void App::SheetCornerRelease() {
    edit.sheetDrag.dragging = false;
    form1().sheetArea()->setEdgesHighlighted(false);
    HintCommand(HintCode::IdleHint);
}
