// The assistant: the hint box above the object tree and its one line of text.
#include "App.h"
#include "MainWindow.h"
#include "page/widgets/SelectionFrame.h"
#include "ui/ComponentNames.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>

namespace {
// Indexed by a code's distance from StartHint. Neighbouring literals without a comma between them
// form one text, so these lines make six entries; a comma lost or added shifts all the texts after
// it.
const char* const HintTexts[] = {
    "Выберите из области \"Создание\" вверху объект и разместите его на холсте (справа)",
    "Выбранный объект будет размещен на холсте, подведите курсор - куда его нужно разместить и кликните",
    "Красная рамка позволяет менять выделенный объект (размеры и положение), инструменты (вверху справа) "
    "позволяют менять вид и содержимое объекта",
    "Выберите и разместите новый объект (область \"Создание\" вверху), или кликните по созданному объекту "
    "для "
    "его изменения",
    "Это дерево всех размещенных объектов. Здесь объекты можно выбирать и перетаскивать (мышью)",
    "Изменение размеров холста - перетащите кнопку в нужное положение",
};
// Checks the number of texts only, not their order. If StartHint were 10 and SheetResizeHint 15,
// 15 - 10 + 1 = 6 texts would be needed.
static_assert(std::size(HintTexts) ==
              static_cast<size_t>(HintCode::SheetResizeHint) - static_cast<size_t>(HintCode::StartHint) + 1);
} // namespace

// Handles both the visibility of the hint box and its text. The text is set even while the box is
// hidden, so it is up to date when the box appears.
void App::HintCommand(HintCode code) {
    MainWindow& f = mainWindow();
    QAction* assistant = f.action(QString::fromLatin1(ActionName::Assistant));    // the tool button's action
    QAction* stored = f.action(QString::fromLatin1(ActionName::AssistantSwitch)); // the remembered switch
    switch (code) {
    case HintCode::FollowButton:
        // Follows the tool button for now only: the remembered switch is not touched and nothing
        // is saved.
        f.hintBox()->setVisible(assistant->isChecked());
        return;
    case HintCode::ToggleAssistant:
    case HintCode::ApplyAssistant:
        // Toggling flips the remembered switch first and then shares the rest with applying, which
        // copies the switch to the button and the box. Only a toggle changes the setting, so only
        // a toggle writes the preferences.
        if (code == HintCode::ToggleAssistant)
            stored->setChecked(!stored->isChecked());
        assistant->setChecked(stored->isChecked());
        f.hintBox()->setVisible(assistant->isChecked());
        if (code == HintCode::ToggleAssistant)
            PreferencesCommand(PreferencesCode::Write);
        return;
    case HintCode::StartHint:
    case HintCode::PlacementHint:
    case HintCode::FrameHint:
    case HintCode::IdleHint:
    case HintCode::TreeHint:
    case HintCode::SheetResizeHint:
        // The texts are in the order of their codes.
        f.hintLabel()->setText(
            QString::fromUtf8(HintTexts[static_cast<int>(code) - static_cast<int>(HintCode::StartHint)]));
        return;
    case HintCode::ChosenHint: {
        const TObjectNode* open = page().openNode();
        bool panelShown = false;
        // isHidden() asks whether the panel itself was hidden, so a panel still counts as shown
        // while its window is not on the screen, where isVisible() would say no.
        for (const QString& name : f.kindPanelNames())
            if (const QGroupBox* box = f.kindPanel(name); box && !box->isHidden())
                panelShown = true;
        // With nothing open or no panel showing there is no element to describe. The test also
        // protects open->text below.
        if (!open || !panelShown) {
            HintCommand(HintCode::IdleHint);
            return;
        }
        // The frame's text speaks of size and position, so it is used only while the frame is
        // shown; otherwise a text about the tools alone takes its place.
        const QString what =
            f.selectionFrame()->isShown()
                ? QString::fromUtf8(HintTexts[static_cast<int>(HintCode::FrameHint) -
                                              static_cast<int>(HintCode::StartHint)])
                : QStringLiteral("Инструменты вверху справа позволяют менять его вид и содержимое");
        // arg() with two values fills both places in one pass, so a "%2" within an element's name
        // is left as it is.
        f.hintLabel()->setText(QStringLiteral("Выбран элемент «%1». %2").arg(open->text, what));
        return;
    }
    }
    unknownCode("HintCommand", code);
}
