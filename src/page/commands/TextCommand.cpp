// Text objects: creating, opening and editing them.
#include "app/App.h"
#include "app/TForm1.h"
#include "page/ObjectPainter.h"
#include "page/TextFile.h"
#include "page/TextObject.h"
#include "page/widgets/TextPanel.h"

void App::TextEditorChanged() {
    TPageObject* label = openObject(ObjectClass::Label);
    if (!label || form1().textPanel()->isHidden())
        return;
    const QString caption = captionFromEditor(form1().textPanel()->editorText());
    if (caption == label->label.caption)
        return; // the editor was filled when the text opened
    const QRect before = label->bounds();
    label->label.caption = caption;
    autoSizeLabel(*label);
    objectEdited(label, before);
    SelectionCommand(SelectionCode::FitToObject);
}

void App::TextCommand(TextCode code) {
    TextPanel& panel = *form1().textPanel();
    TPageObject* label = openObject(ObjectClass::Label);
    switch (code) {
    case TextCode::Create:
        AddNewObject(newTextLabel(edit.placePoint));
        break;
    case TextCode::Open: {
        if (!label)
            break;
        ShowObjectPanel(&panel, FrameApply::Text);
        panel.setEditorText(editorFromCaption(label->label.caption));
        const bool transparent = !label->label.isOpaque();
        panel.setTransparentChecked(transparent);
        edit.keptBackColor = transparent ? rgbToColor(128, 128, 128) : label->label.color;
        panel.setCheckedAlignment(label->label.alignment);
        SelectionCommand(SelectionCode::ShowFrame);
        SelectionCommand(SelectionCode::FitToObject);
        break;
    }
    case TextCode::ApplyFrame: {
        if (!label)
            break;
        const QRect before = label->bounds();
        applyFrameToLabel(*label, frameRect());
        objectEdited(label, before);
        SelectionCommand(SelectionCode::FitToObject);
        break;
    }
    case TextCode::ChooseFont:
        if (!label)
            break;
        if (const auto font = dialogs().chooseFont(label->label.font)) {
            const QRect before = label->bounds();
            label->label.font = *font; // face, size, style and colour as a whole
            label->label.parentFont = false;
            autoSizeLabel(*label);
            objectEdited(label, before);
            SelectionCommand(SelectionCode::FitToObject);
        }
        break;
    case TextCode::LoadFile: {
        const QString name = panel.fileToOpen();
        if (name.isEmpty())
            break;
        const QString text = readTextFile(name); // throws before anything changes
        panel.clearEditor();
        panel.setEditorText(text);
        break;
    }
    case TextCode::SaveFile: {
        const QString name = panel.fileToSave();
        if (!name.isEmpty())
            writeTextFile(name, panel.editorText());
        break;
    }
    case TextCode::ChooseTextColor:
        if (!label)
            break;
        if (const auto c = dialogs().chooseColor(
                label->label.font.color == clDefault ? clBlack : label->label.font.color)) {
            label->label.font.color = *c;
            label->label.parentFont = false;
            objectEdited(label);
        }
        break;
    case TextCode::ChooseBackColor:
        if (!label)
            break;
        if (const auto c = dialogs().chooseColor(label->label.isOpaque() ? label->label.color : clWhite)) {
            label->label.color = *c;
            label->label.transparent = false;
            label->label.parentColor = false;
            edit.keptBackColor = *c;
            objectEdited(label);
        }
        break;
    case TextCode::TransparencyButton:
        if (!label)
            break;
        if (panel.isTransparentChecked()) {
            label->label.color = clNone;
            label->label.transparent = true;
        } else {
            label->label.color = edit.keptBackColor;
            label->label.transparent = false;
            label->label.parentColor = false;
        }
        objectEdited(label);
        break;
    case TextCode::AlignmentButtons:
        if (!label)
            break;
        label->label.alignment = panel.checkedAlignment();
        objectEdited(label);
        break;
    default:
        warnUnknownCode("TextCommand", code);
        break;
    }
}
