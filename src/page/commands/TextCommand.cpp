// Text objects: creating, opening and editing them.
#include "page/ObjectPainter.h"
#include "page/TextFile.h"
#include "page/TextObject.h"
#include "page/commands/PageEditor.h"
#include "page/commands/PageHost.h"
#include "page/widgets/TextPanel.h"
#include "ui/Dialogs.h"

// Carries typing into the open label: the caption is stored, the label fitted to it, the change
// reported and the frame fitted again. Text that arrives while the panel is hidden leaves the
// label alone.
void PageEditor::TextEditorChanged(const QString& editorText) {
    TPageObject* label = openObject(ObjectClass::Label);
    if (!label || m_host.textPanel().isHidden())
        return;
    const QString caption = captionFromEditor(editorText);
    if (caption == label->label.caption)
        return; // the editor was filled when the text opened
    const QRect before = label->bounds();
    label->label.caption = caption;
    fitLabelToText(*label, canvasSize());
    // The Typing pace lets a run of keystrokes become one undo step at a pause.
    objectEdited(label, before, ChangePace::Typing);
    SelectionCommand(SelectionCode::FitToObject);
}

// The code decides which type the argument must hold. Cases that edit the open label return when
// there is none; LoadFile and SaveFile work on the editor's text and need no label.
void PageEditor::TextCommand(TextCode code, const RoutineArgument& argument) {
    TextPanel& panel = m_host.textPanel();
    TPageObject* label = openObject(ObjectClass::Label);
    switch (code) {
    case TextCode::Create:
        AddNewObject(newTextLabel(argumentAs<QPoint>(argument, "TextCommand")));
        return;
    case TextCode::Open: {
        if (!label)
            return;
        ShowObjectPanel(&panel, FrameApply::Text);
        panel.setEditorText(editorFromCaption(label->label.caption));
        const bool transparent = !label->label.isOpaque();
        panel.setTransparentChecked(transparent);
        panel.setWordWrapChecked(label->label.wordWrap);
        // The colour that TransparencyButton brings back when transparency is switched off. A
        // transparent label has none of its own to keep, so a medium grey stands ready.
        m_keptBackColor = transparent ? rgbToColor(128, 128, 128) : label->label.color;
        panel.setCheckedAlignment(label->label.alignment);
        SelectionCommand(SelectionCode::ShowFrame);
        SelectionCommand(SelectionCode::FitToObject);
        return;
    }
    case TextCode::ApplyFrame: {
        if (!label)
            return;
        const QRect before = label->bounds();
        applyFrameToLabel(*label, frameRect());
        objectEdited(label, before);
        // The frame is set again from the label's resulting bounds, which need not equal the
        // rectangle that was dragged.
        SelectionCommand(SelectionCode::FitToObject);
        return;
    }
    case TextCode::ChooseFont:
        if (!label)
            return;
        // A cancelled dialog returns no font, and nothing changes or is reported.
        if (const auto font = dialogs().chooseFont(label->label.font)) {
            const QRect before = label->bounds();
            label->label.font = *font; // face, size, style and colour as a whole
            label->label.parentFont = false;
            fitLabelToText(*label, canvasSize());
            objectEdited(label, before);
            SelectionCommand(SelectionCode::FitToObject);
        }
        return;
    case TextCode::LoadFile: {
        const QString name = argumentAs<QString>(argument, "TextCommand");
        const QString text = readTextFile(name); // throws before anything changes
        panel.clearEditor();
        // Writes to the editor alone; TextEditorChanged is what copies editor text into a label's
        // caption.
        panel.setEditorText(text);
        return;
    }
    case TextCode::SaveFile: {
        writeTextFile(argumentAs<QString>(argument, "TextCommand"), panel.editorText());
        return;
    }
    case TextCode::ChooseTextColor:
        if (!label)
            return;
        // clDefault is a marker and not a real colour, so the dialog starts from black instead.
        if (const auto c = dialogs().chooseColor(
                label->label.font.color == clDefault ? clBlack : label->label.font.color)) {
            label->label.font.color = *c;
            label->label.parentFont = false;
            objectEdited(label);
        }
        return;
    case TextCode::ChooseBackColor:
        if (!label)
            return;
        if (const auto c = dialogs().chooseColor(label->label.isOpaque() ? label->label.color : clWhite)) {
            label->label.color = *c;
            label->label.transparent = false;
            label->label.parentColor = false;
            // Kept before the button is unchecked below: should that run TransparencyButton with
            // false, the same colour is written again.
            m_keptBackColor = *c;
            objectEdited(label);
            panel.setTransparentChecked(false); // the text is opaque now
        }
        return;
    case TextCode::TransparencyButton:
        if (!label)
            return;
        // m_keptBackColor is left alone when transparency is switched on, so a blue background
        // comes back blue when it is switched off.
        if (argumentAs<bool>(argument, "TextCommand")) {
            label->label.color = clNone;
            label->label.transparent = true;
        } else {
            label->label.color = m_keptBackColor;
            label->label.transparent = false;
            label->label.parentColor = false;
        }
        objectEdited(label);
        return;
    case TextCode::WordWrapButton: {
        if (!label)
            return;
        // Wrapping changes the room the text takes, so the old bounds are read before the label is
        // fitted; they tell objectEdited what area it covered.
        const QRect before = label->bounds();
        label->label.wordWrap = argumentAs<bool>(argument, "TextCommand");
        fitLabelToText(*label, canvasSize());
        objectEdited(label, before);
        SelectionCommand(SelectionCode::FitToObject);
        return;
    }
    case TextCode::AlignmentButtons:
        if (!label)
            return;
        label->label.alignment = static_cast<TAlignment>(argumentAs<int>(argument, "TextCommand"));
        // No old rectangle is passed, since alignment leaves the label's bounds as they are.
        objectEdited(label);
        return;
    }
    unknownCode("TextCommand", code);
}
