// Filled shapes: creating, opening and restyling them.
#include "app/App.h"
#include "app/TForm1.h"
#include "page/ShapeKinds.h"
#include "page/widgets/ObjectPreview.h"
#include "page/widgets/ShapePanel.h"

#include <QCursor>
#include <QMenu>
#include <QSlider>
#include <QToolButton>

void App::ShapeCommand(int code) {
    if (code != 2)
        HistoryCommand(0);
    ShapePanel& panel = *form1().shapePanel();
    ObjectPreview& preview = *panel.Shape8;
    TPageObject* shape = openObject(ObjectClass::Shape);
    switch (code) {
    case 1: {
        auto o = std::make_unique<TPageObject>(ObjectClass::Shape);
        o->setBounds(QRect(edit.placePoint, QSize(70, 70)));
        o->shape.shape = shapeTypeForKind(edit.currentKind);
        AddNewObject(std::move(o));
        break;
    }
    case 2:
        if (!shape)
            break;
        ShowObjectPanel(&panel, QStringLiteral("Action29"));
        TransferCommand(2, *shape, preview.object);
        preview.refresh();
        panel.TrackBar1->setValue(shape->shape.penWidth); // a change runs code 16, as a user's would
        SelectionCommand(1);
        SelectionCommand(3);
        break;
    case 4:
        LoadObject();
        break;
    case 11:
        edit.styleChangeMode = true;
        if (QMenu* shapes = form1().popupMenu(QStringLiteral("PopupMenu4")))
            shapes->popup(QCursor::pos());
        break;
    case 12:
    case 13: {
        if (!shape)
            break;
        TColor& target = code == 12 ? shape->shape.brushColor : shape->shape.penColor;
        if (const auto c = dialogs().chooseColor(target)) {
            target = *c;
            (code == 12 ? preview.object.shape.brushColor : preview.object.shape.penColor) = *c;
        }
        break;
    }
    case 14: // a code outside the patterns only copies the shape's own to the preview
        if (shape) {
            brushStyleForCode(styleChoice, shape->shape.brushStyle);
            preview.object.shape.brushStyle = shape->shape.brushStyle;
        }
        break;
    case 15:
        if (shape) {
            penStyleForCode(styleChoice, shape->shape.penStyle);
            preview.object.shape.penStyle = shape->shape.penStyle;
        }
        break;
    case 16:
        if (shape)
            shape->shape.penWidth = panel.TrackBar1->value();
        preview.object.shape.penWidth = panel.TrackBar1->value();
        break;
    default:
        break;
    }
    preview.refresh();
    refreshSheet();
}

void App::ChangeShapeKind(TObjectKind kind, const QString& caption) {
    TObjectNode* node = tree.selected();
    TPageObject* shape = openObject(ObjectClass::Shape);
    if (!node || !shape)
        return;
    tree.setText(node, caption);
    tree.setKind(node, kind);
    shape->shape.shape = shapeTypeForKind(kind);
    ObjectPreview& preview = *form1().shapePanel()->Shape8;
    preview.object.shape.shape = shape->shape.shape;
    preview.refresh();
    edit.currentKind = kind;
    if (QToolButton* b = form1().toolButton(QStringLiteral("ToolButton14")))
        b->setDown(false);
    refreshSheet();
}
