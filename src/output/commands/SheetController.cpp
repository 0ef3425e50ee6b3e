// The sheet's size, colour, background and detail scale.
#include "SheetController.h"

#include "OutputHost.h"
#include "base/ProgrammingError.h"
#include "output/SheetGeometry.h"
#include "output/widgets/SheetArea.h"
#include "output/widgets/SheetMarginsBox.h"
#include "output/widgets/SheetPanel.h"
#include "page/PictureFile.h"
#include "page/Units.h"
#include "persist/Document.h"
#include "ui/Dialogs.h"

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

// A length as a field of two decimals shows it.
double asShown(double cm) {
    return qRound(cm * 100) / 100.0;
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

SheetController::SheetController(Document& document, Dialogs& dialogs, OutputHost& host)
    : m_document(document), m_dialogs(dialogs), m_host(host) {}

QSizeF SheetController::fieldsCm() const {
    if (m_fieldsFilled)
        return m_fieldsCm;
    const TSheet& s = m_document.sheet();
    const int pixelsPerCm = m_document.pixelsPerCm();
    return QSizeF(asShown(PxToCm(s.width(), pixelsPerCm)), asShown(PxToCm(s.height(), pixelsPerCm)));
}

void SheetController::SheetCommand(SheetCode code, const QString& text) {
    SheetPanel& panel = m_host.sheetPanel();
    Document& d = m_document;
    const TSheet& sheet = d.sheet();
    const int pixelsPerCm = d.pixelsPerCm();
    switch (code) {
    case SheetCode::OpenPanel:
    case SheetCode::RefreshFields: {
        const int w = sheet.width(), h = sheet.height();
        m_fieldsCm = QSizeF(asShown(PxToCm(w, pixelsPerCm)), asShown(PxToCm(h, pixelsPerCm)));
        m_fieldsFilled = true;
        panel.setSizeCm(PxToCm(w, pixelsPerCm), PxToCm(h, pixelsPerCm));
        panel.setLandscape(w >= h);
        m_host.layoutSheet(); // the corner handle goes to the sheet's corner
        const QMargins m = objectMargins(objectsBox(d.tree(), sheetSize(sheet)), sheetSize(sheet));
        m_host.marginsBox().setMarginsCm(
            QMarginsF(PxToCm(m.left(), pixelsPerCm), PxToCm(m.top(), pixelsPerCm),
                      PxToCm(m.right(), pixelsPerCm), PxToCm(m.bottom(), pixelsPerCm)));
        m_host.setStatusText(2, SizeText(w, h, pixelsPerCm));
        if (code == SheetCode::RefreshFields)
            return;
        // The sheet's settings are kept in the project: undo comes back to them as they are now.
        m_host.takeCheckpoint();
        m_host.endEdit();
        m_host.hideObjectPanels();
        panel.setTitle(QStringLiteral("Лист"));
        panel.show();
        m_host.marginsBox().show();
        return;
    }
    case SheetCode::ResizeToFields:
    case SheetCode::Margins:
        break; // the fields' values come with ResizeToFields and FitToMargins
    case SheetCode::Landscape:
    case SheetCode::Portrait: {
        // Only a sheet of the other orientation turns: width and height change places.
        // The sheet follows at once, so it works without the panel (the wizard's buttons).
        // The pixels themselves change places: the fields' centimetres would round them.
        const bool landscape = sheet.width() >= sheet.height();
        if (landscape != (code == SheetCode::Landscape))
            resizeSheet(sheetSize(sheet).transposed());
        SheetCommand(SheetCode::RefreshFields);
        return;
    }
    case SheetCode::BackgroundColor:
        if (const auto c = m_dialogs.chooseColor(sheet.color))
            d.changeSheet([c](TSheet& s) { s.color = *c; });
        return;
    case SheetCode::BackgroundFromFile:
        if (const auto name = m_dialogs.openPicture()) {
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
        fitToObjects(QMargins());
        return;
    case SheetCode::StandardSize:
        if (const auto cm = sizeInCaption(text)) {
            resizeSheet(sheetPixels(*cm, pixelsPerCm));
            SheetCommand(SheetCode::RefreshFields); // the fields follow, with or without the menu's refresh
        }
        return;
    case SheetCode::ScaleFromWidth:
        SetDetailScale(detailScaleForWidth(fieldsCm().width()), true);
        return;
    }
    unknownCode("SheetCommand", code);
}

void SheetController::ResizeToFields(QSizeF typedCm) {
    const TSheet& sheet = m_document.sheet();
    const int pixelsPerCm = m_document.pixelsPerCm();
    // A side outside the sheet's limits is taken at the nearest limit, and said so.
    const double typedW = typedCm.width(), typedH = typedCm.height();
    const double w = std::clamp(typedW, double(TSheet::MinSizeCm), double(TSheet::MaxSizeCm));
    const double h = std::clamp(typedH, double(TSheet::MinSizeCm), double(TSheet::MaxSizeCm));
    resizeSheet(QSize(sidePixels(w, sheet.width(), pixelsPerCm), sidePixels(h, sheet.height(), pixelsPerCm)));
    SheetCommand(SheetCode::RefreshFields);
    if (w != typedW || h != typedH) {
        const QLocale ru(QLocale::Russian, QLocale::Russia);
        m_host.showInformation(
            QStringLiteral("Сторона листа может быть от %1 до %2 см: введено %3, взято %4 см.")
                .arg(TSheet::MinSizeCm)
                .arg(TSheet::MaxSizeCm)
                .arg(ru.toString(w != typedW ? typedW : typedH, 'f', 2))
                .arg(ru.toString(w != typedW ? w : h, 'f', 2)));
    }
}

void SheetController::FitToMargins(const QMarginsF& cm) {
    const int pixelsPerCm = m_document.pixelsPerCm();
    fitToObjects(QMargins(CmToPx(cm.left(), pixelsPerCm), CmToPx(cm.top(), pixelsPerCm),
                          CmToPx(cm.right(), pixelsPerCm), CmToPx(cm.bottom(), pixelsPerCm)));
}

void SheetController::fitToObjects(const QMargins& margins) {
    if (m_host.selectionFrameShown())
        m_host.endEditAndHide();
    Document& d = m_document;
    const SheetFit fit = fitSheetToObjects(objectsBox(d.tree(), sheetSize(d.sheet())), margins);
    if (!fit.shift.isNull()) {
        MoveSubtree(d.tree().root(), fit.shift.x(), fit.shift.y());
        d.everythingChanged();
    }
    resizeSheet(fit.size);
    SheetCommand(SheetCode::RefreshFields);
}

void SheetController::resizeSheet(QSize size) {
    TSheet resized = m_document.sheet();
    setSheetSize(resized, size);
    if (resized.rightEdge != m_document.sheet().rightEdge ||
        resized.bottomEdge != m_document.sheet().bottomEdge)
        m_document.changeSheet([&resized](TSheet& s) { s = resized; });
}

void SheetController::SetDetailScale(int scale, bool rulersVisible) {
    m_host.setRulersVisible(rulersVisible);
    Document& d = m_document;
    if (scale >= 1 && scale <= 4) {
        const int before = d.pixelsPerCm();
        d.setDetailScale(scale);
        if (d.pixelsPerCm() != before) {
            // The sheet keeps the centimetres its fields show; its objects keep
            // their pixels, so at a finer scale they cover less of the sheet.
            const QSize size = sheetPixels(fieldsCm(), d.pixelsPerCm());
            d.changeSheet([size](TSheet& s) { setSheetSize(s, size); });
            if (m_host.selectionFrameShown())
                m_host.endEdit();
        }
    }
    SheetCommand(SheetCode::RefreshFields);
}

void SheetController::SheetCornerPress(QPoint pos) {
    m_cornerDrag = true;
    m_host.openSheetSettings();
    m_cornerPressAt = pos;
    m_host.sheetArea().setEdgesHighlighted(true);
    m_host.showResizeHint(true);
}

void SheetController::SheetCornerMove(QPoint pos) {
    if (!m_cornerDrag)
        return;
    const QPoint by = pos - m_cornerPressAt;
    if (by.isNull())
        return;
    // The corner stops where the sheet is as small as it may be.
    const int least = CmToPx(TSheet::MinSizeCm, m_document.pixelsPerCm());
    m_document.changeSheet([by, least](TSheet& s) {
        setSheetSize(s, QSize(std::max(least, s.width() + by.x()), std::max(least, s.height() + by.y())));
    });
    // The handle moves to the new corner, so the next move adds only the pointer's further motion.
    SheetCommand(SheetCode::RefreshFields);
}

void SheetController::SheetCornerRelease() {
    m_cornerDrag = false;
    m_host.sheetArea().setEdgesHighlighted(false);
    m_host.showResizeHint(false);
}
