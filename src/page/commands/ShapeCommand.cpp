// Filled shapes: creating, opening and restyling them.
#include "page/ObjectNames.h"
#include "page/ShapeKinds.h"
#include "page/commands/PageEditor.h"
#include "page/commands/PageHost.h"
#include "page/widgets/ObjectPreview.h"
#include "page/widgets/ShapePanel.h"
#include "ui/Dialogs.h"

#include <QScopeGuard>

void PageEditor::ShapeCommand(ShapeCode code, const RoutineArgument& argument) {
    ShapePanel& panel = m_host.shapePanel();
    ObjectPreview& preview = *panel.preview();
    TPageObject* shape = openObject(ObjectClass::Shape);
    const auto refresh = qScopeGuard([&preview] { preview.refresh(); }); // whatever the code did
    switch (code) {
    case ShapeCode::Create: {
        auto o = std::make_unique<TPageObject>(ObjectClass::Shape);
        o->setBounds(QRect(argumentAs<QPoint>(argument, "ShapeCommand"), QSize(70, 70)));
        o->shape.shape = shapeTypeForKind(m_currentKind);
        AddNewObject(std::move(o));
        return;
    }
    case ShapeCode::Open:
        if (!shape)
            return;
        ShowObjectPanel(&panel, FrameApply::Object);
        m_host.copyShapeStyle(*shape, preview.object);
        preview.refresh();
        panel.setOutlineWidth(shape->shape.penWidth); // a change runs OutlineWidth, as a user's would
        SelectionCommand(SelectionCode::ShowFrame);
        SelectionCommand(SelectionCode::FitToObject);
        return;
    case ShapeCode::ChooseShape:
        m_styleChangeMode = true;
        m_host.popUpShapeMenu();
        return;
    case ShapeCode::ChooseFillColor:
    case ShapeCode::ChooseOutlineColor: {
        if (!shape)
            return;
        const bool fill = code == ShapeCode::ChooseFillColor;
        TColor& target = fill ? shape->shape.brushColor : shape->shape.penColor;
        if (const auto c = dialogs().chooseColor(target)) {
            target = *c;
            (fill ? preview.object.shape.brushColor : preview.object.shape.penColor) = *c;
            objectEdited(shape);
        }
        return;
    }
    case ShapeCode::FillPattern: // a code outside the patterns only copies the shape's own to the preview
        if (shape) {
            if (brushStyleForCode(argumentAs<int>(argument, "ShapeCommand"), shape->shape.brushStyle)) {
                // A hatch is drawn in the fill colour over what lies below: in the
                // new shape's white on a white sheet it would not show. It takes
                // the outline's colour then, as the menu's pictures show it.
                TShapeProps& s = shape->shape;
                const bool hatch =
                    s.brushStyle != TBrushStyle::bsSolid && s.brushStyle != TBrushStyle::bsClear;
                if (hatch && (s.brushColor == clWhite || s.brushColor == document().sheet().color)) {
                    s.brushColor = s.penColor != s.brushColor ? s.penColor : clBlack;
                    preview.object.shape.brushColor = s.brushColor;
                }
                objectEdited(shape);
            }
            preview.object.shape.brushStyle = shape->shape.brushStyle;
        }
        return;
    case ShapeCode::OutlineStyle:
        if (shape) {
            if (penStyleForCode(argumentAs<int>(argument, "ShapeCommand"), shape->shape.penStyle))
                objectEdited(shape);
            preview.object.shape.penStyle = shape->shape.penStyle;
        }
        return;
    case ShapeCode::OutlineWidth: {
        const int width = argumentAs<int>(argument, "ShapeCommand");
        if (shape && shape->shape.penWidth != width) {
            shape->shape.penWidth = width;
            objectEdited(shape);
        }
        preview.object.shape.penWidth = width;
        return;
    }
    }
    unknownCode("ShapeCommand", code);
}

void PageEditor::ChangeShapeKind(TObjectKind kind, const QString& caption) {
    // The open element is restyled, not the tree's highlight: the keyboard moves
    // the highlight without opening anything.
    TObjectNode* node = m_openNode;
    TPageObject* shape = openObject(ObjectClass::Shape);
    if (!node || !shape || node->object.get() != shape)
        return;
    document().tree().setText(node, nameForKind(node->text, caption, document().tree().absoluteIndex(node)));
    document().tree().setKind(node, kind);
    shape->shape.shape = shapeTypeForKind(kind);
    objectEdited(shape);
    ShapePanel& panel = m_host.shapePanel();
    panel.setTitle(node->text); // the panel is captioned with the element's name, as the tree shows it
    ObjectPreview& preview = *panel.preview();
    preview.object.shape.shape = shape->shape.shape;
    preview.refresh();
    m_currentKind = kind;
    m_host.releaseShapeButton();
    showOpenElementStatus();
}

void PageEditor::EndShapeKindChange() {
    m_styleChangeMode = false;
}
