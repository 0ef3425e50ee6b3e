// Raised and sunken lines, frames and platforms.
#include "page/ObjectNames.h"
#include "page/ShapeKinds.h"
#include "page/commands/PageEditor.h"
#include "page/commands/PageHost.h"
#include "page/widgets/LinePanel.h"
#include "page/widgets/ObjectPreview.h"

void PageEditor::LineCommand(LineCode code, const RoutineArgument& argument) {
    LinePanel& panel = m_host.linePanel();
    // Null unless the object being edited is a bevel. Create does not use it.
    TPageObject* line = openObject(ObjectClass::Bevel);
    switch (code) {
    case LineCode::Create: {
        auto o = std::make_unique<TPageObject>(ObjectClass::Bevel);
        // Each new line starts as a 70x70 square at the click. A horizontal one is then cut to
        // 70x3 and a vertical one to 3x70; frames and platforms keep the square.
        o->setBounds(QRect(argumentAs<QPoint>(argument, "LineCommand"), QSize(70, 70)));
        o->bevel.shape = bevelShapeForKind(m_currentKind);
        o->bevel.style = bevelStyleForKind(m_currentKind);
        if (lineClassOf(m_currentKind) == LineClass::Horizontal)
            o->height = 3;
        if (lineClassOf(m_currentKind) == LineClass::Vertical)
            o->width = 3;
        AddNewObject(std::move(o));
        return;
    }
    case LineCode::Open:
        // The selected node is needed as well as the object, because the panel shows the node's
        // kind further down.
        if (!line || !document().tree().selected())
            return;
        ShowObjectPanel(&panel, FrameApply::Object);
        m_host.copyLineStyle(*line, panel.preview()->object);
        panel.preview()->refresh();
        panel.showKind(document().tree().selected()->kind);
        SelectionCommand(SelectionCode::ShowFrame);
        SelectionCommand(SelectionCode::FitToObject);
        return;
    }
    unknownCode("LineCommand", code);
}

void PageEditor::ChangeLineKind(TObjectKind kind, const QString& text) {
    // As for shapes: the open element changes, wherever the tree's highlight is.
    TObjectNode* node = m_openNode;
    TPageObject* line = openObject(ObjectClass::Bevel);
    // The open node and the current object are tracked separately. Unless the node holds this very
    // line, the name and kind would go to one element and the new shape to another.
    if (!node || !line || node->object.get() != line)
        return;
    // Taken before the size changes, so objectEdited can report where the line stood.
    const QRect before = line->bounds();
    document().tree().setText(node, nameForKind(node->text, text, document().tree().absoluteIndex(node)));
    // node->kind is still the old kind here, and the new size depends on both the old and the new
    // one. That is why setKind waits until further down.
    const QSize size = adaptedLineSize(node->kind, kind, QSize(line->width, line->height));
    line->width = size.width();
    line->height = size.height();
    LinePanel& panel = m_host.linePanel();
    panel.setTitle(node->text); // the panel is captioned with the element's name, as the tree shows it
    ObjectPreview& preview = *panel.preview();
    preview.object.width = line->width;
    preview.object.height = line->height;
    // Line and preview get the same values in one statement, so the panel shows what the sheet
    // paints.
    line->bevel.shape = preview.object.bevel.shape = bevelShapeForKind(kind);
    line->bevel.style = preview.object.bevel.style = bevelStyleForKind(kind);
    preview.refresh();
    document().tree().setKind(node, kind);
    m_currentKind = kind;
    // Runs after the resize so that the frame closes around the new size, and before the status
    // bar reports the frame's size.
    SelectionCommand(SelectionCode::FitToObject);
    objectEdited(line, before);
    showOpenElementStatus();
}
