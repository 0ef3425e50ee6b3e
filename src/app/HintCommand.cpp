// The assistant: the hint box above the object tree and its one line of text.
#include "App.h"
#include "TForm1.h"

#include <QAction>
#include <QLabel>

namespace {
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
} // namespace

void App::HintCommand(int code) {
    TForm1& f = form1();
    QAction* assistant = f.action(QStringLiteral("Action45")); // the tool button's action
    QAction* stored = f.action(QStringLiteral("Action88"));    // the remembered switch
    switch (code) {
    case 0:
        f.hintBox()->setVisible(assistant->isChecked());
        break;
    case 1:
    case 2:
        if (code == 1)
            stored->setChecked(!stored->isChecked());
        assistant->setChecked(stored->isChecked());
        f.hintBox()->setVisible(assistant->isChecked());
        if (code == 1)
            PreferencesCommand(2);
        break;
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
        f.hintLabel()->setText(QString::fromUtf8(HintTexts[code - 10]));
        break;
    default:
        break;
    }
}
