#include "ActionTable.h"

#include "App.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QWidget>

using namespace ActionFlag;

namespace {

QWidget* windowOf(QAction* action) {
    return qobject_cast<QWidget*>(action->parent());
}

// Another action of the same window, found by its name.
QAction* siblingAction(QAction* action, const char* name) {
    QObject* owner = action->parent();
    return owner ? owner->findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly)
                 : nullptr;
}

// Qt has already toggled a checkable action when it reports the trigger; the
// routines of these actions toggle the mark themselves, so it is put back first.
void undoAutoToggle(QAction* action) {
    action->setChecked(!action->isChecked());
}

QString dialogTitle(const QAction* action) {
    return QString(action->text()).remove(QLatin1Char('&'));
}

int filterIndexOf(const QAction* action) {
    const int index = action->property(DialogFilterIndexProperty).toInt();
    return index > 0 ? index : 1;
}

bool runOpenDialog(App& app, QAction* self, const char* filter) {
    const auto choice =
        app.dialogs().openFile(dialogTitle(self), QString::fromUtf8(filter), filterIndexOf(self));
    if (!choice)
        return false;
    setDialogFileName(self, choice->fileName);
    self->setProperty(DialogFilterIndexProperty, choice->filterIndex);
    return true;
}

bool runSaveDialog(App& app, QAction* self, const char* filter, const char* defaultExt) {
    const auto choice = app.dialogs().saveFile(dialogTitle(self), QString::fromUtf8(filter),
                                               filterIndexOf(self), QString::fromLatin1(defaultExt));
    if (!choice)
        return false;
    setDialogFileName(self, choice->fileName);
    self->setProperty(DialogFilterIndexProperty, choice->filterIndex);
    return true;
}

// The standard editing commands work on whichever text editor has the focus.
template <typename PlainEdit, typename LineEdit> void onFocusedEditor(PlainEdit plain, LineEdit line) {
    QWidget* w = QApplication::focusWidget();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        plain(memo);
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        line(edit);
}

void editCut(App&, QAction*) {
    onFocusedEditor([](QPlainTextEdit* m) { m->cut(); }, [](QLineEdit* e) { e->cut(); });
}
void editCopy(App&, QAction*) {
    onFocusedEditor([](QPlainTextEdit* m) { m->copy(); }, [](QLineEdit* e) { e->copy(); });
}
void editPaste(App&, QAction*) {
    onFocusedEditor([](QPlainTextEdit* m) { m->paste(); }, [](QLineEdit* e) { e->paste(); });
}
void editUndo(App&, QAction*) {
    onFocusedEditor(
        [](QPlainTextEdit* m) {
            if (!m->isReadOnly())
                m->undo();
        },
        [](QLineEdit* e) { e->undo(); });
}
void editSelectAll(App&, QAction*) {
    onFocusedEditor([](QPlainTextEdit* m) { m->selectAll(); }, [](QLineEdit* e) { e->selectAll(); });
}
void editDelete(App&, QAction*) {
    onFocusedEditor(
        [](QPlainTextEdit* m) {
            if (m->isReadOnly())
                return;
            QTextCursor c = m->textCursor();
            c.removeSelectedText();
            m->setTextCursor(c);
        },
        [](QLineEdit* e) {
            if (e->hasSelectedText())
                e->del();
        });
}

constexpr char ProjectFilter[] = "Файлы Morvantile_CL|*.MorvCl";

// clang-format off
const ActionRow Rows[] = {
    // --- project ---
    {"FileOpen1", "О&ткрыть  проект", "Открыть проект", "Ctrl+O", "open", 0,
     [](App& app, QAction* self) {
         if (runOpenDialog(app, self, "Файлы Morvantile_CL (*.morvcl)|*.MorvCl|Все файлы |*.*"))
             app.ProjectCommand(2);
     }},
    // The action's own caption is "Сохранить"; its button and menu item show it as below.
    {"FileSaveAs1", "Сохранить как...", "Сохранить проект в файле", "", "save", 0,
     [](App& app, QAction* self) {
         if (runSaveDialog(app, self, ProjectFilter, ".MorvCl"))
             app.ProjectCommand(1);
     }},
    {"FileSaveAs3", "Сохранить &как ...", "Сохранить копию в отдельном файле", "", "save", 0,
     [](App& app, QAction* self) {
         if (runSaveDialog(app, self, "Файлы Morvantile|*.MorvDv", ".MorvDv"))
             app.ProjectCommand(11);
     }},
    {"FileSaveAs4", "Сохранить в другом файле", "Сохранить проект в другом файле", "", "", 0,
     [](App& app, QAction* self) {
         if (runSaveDialog(app, self, ProjectFilter, ".MorvCl"))
             app.ProjectCommand(21);
     }},
    {"FileSaveAs6", "Сохранить в другом файле", "Сохранить проект в другом файле", "", "", 0,
     [](App& app, QAction* self) {
         if (runSaveDialog(app, self, "Файлы Morvantile|*.MorvCl", ".MorvCl"))
             app.ProjectCommand(31);
     }},
    // --- the saving prompt and the changed prompt ---
    {"Action70", "Сохранить изменения", "Сохранить изменения в файле проекта", "", "", 0,
     [](App& app, QAction*) { app.WindowCommand(7); }},
    {"Action77", "Сохранить изменения", "Сохранить изменения в файле проекта", "", "", 0,
     [](App& app, QAction*) { app.WindowCommand(8); }},
    {"Action73", "Выйти без сохранения", "Выйти без сохранения изменений", "", "", 0,
     [](App& app, QAction*) { app.ExitWithoutSaving(); }},
    {"Action74", "Отмена", "Отмена завершения работы (вернуться к работе)", "", "", 0,
     [](App& app, QAction*) { app.WindowCommand(0); }},
    {"Action75", "Не сохранять", "Не сохранять открытый проект, продолжить.", "", "", 0,
     [](App& app, QAction*) { app.ContinueAfterChangedPrompt(); }},
    {"FileExit1", "В&ыход", "Завершить работу программы", "", "", 0,
     [](App&, QAction* self) {
         if (QWidget* w = windowOf(self))
             w->close();
     }},
    {"Action1", "Новый проект", "Создать новый проект", "", "new", 0,
     [](App& app, QAction*) { app.ProjectCommand(5); }},
    {"Action76", "Открыть", "Открыть проект", "", "open", 0,
     [](App& app, QAction* self) {
         if (app.project.modified) {
             app.WindowCommand(4);
             return;
         }
         if (app.tree.root())
             app.tree.select(app.tree.root());
         if (QAction* open = siblingAction(self, "FileOpen1"))
             open->trigger();
     }},
    {"Action39", "Вывести", "Вывод готового проекта", "", "output", 0,
     [](App& app, QAction*) {
         app.WindowCommand(0);
         app.OutputCommand(0);
     }},
    {"Action92", "Инструкция", "Справка о системе", "", "help", 0,
     [](App& app, QAction*) { app.WindowCommand(50); }},
    {"Action45", "Подсказка", "Включение / выключение подсказки", "", "assistant", Checkable | Checked,
     [](App& app, QAction*) { app.HintCommand(0); }},
    {"Action104", "Мастер", "Мастер создания календаря", "", "wizard", 0,
     [](App& app, QAction*) {
         app.WizardCommand(9);
         app.WizardCommand(1);
     }},

    // --- settings: the "Сервис" menu and the "Настройка" drop-down ---
    {"Action105", "Запуск мастера при старте", "Запускать мастер создания календаря\r\nпри старсте программы", "",
     "", Checkable | Checked,
     [](App& app, QAction* self) {
         undoAutoToggle(self);
         app.WizardCommand(91);
     }},
    {"Action88", "Включение подсказски", "Показывать подсказку помощника", "", "", Checkable | Checked,
     [](App& app, QAction* self) {
         undoAutoToggle(self);
         app.HintCommand(1);
     }},
    {"Action89", "Modern Blue", "Тема интерфейса Modern Blue", "", "", Checkable | Checked,
     [](App& app, QAction*) { app.WindowCommand(89); }},
    {"Action44", "Modern Gray", "Тема интерфейса Modern Gray", "", "", Checkable,
     [](App& app, QAction*) { app.WindowCommand(91); }},
    {"Action90", "Standart", "Тема интерфейса Standart", "", "", Checkable,
     [](App& app, QAction*) { app.WindowCommand(90); }},
    {"Action93", "Строка состояния", "Показать / скрыть строку состояния", "", "", Checkable | Checked,
     [](App& app, QAction*) { app.WindowCommand(101); }},
    {"Action94", "Линейка", "Показать / скрыть линейки", "", "", Checkable | Checked,
     [](App& app, QAction*) { app.WindowCommand(102); }},
    {"Action95", "Дерево объектов", "Показать / скрыть дерево объектов", "", "", Checkable | Checked,
     [](App& app, QAction*) { app.WindowCommand(103); }},
    // The mark shows whether encryption is on; only the encryption panel's "Ок" changes it.
    {"Action96", "Шифрование проекта", "Настройка шифрования файлов проекта", "", "", Checkable,
     [](App& app, QAction* self) {
         undoAutoToggle(self);
         app.EncryptionCommand(1);
     }},

    // --- history ---
    {"Action58", "Отменить", "Отмена изменений", "", "undo", 0,
     [](App& app, QAction*) { app.Undo(); }},
    {"Action59", "Вернуть", "Вернуть изменения", "", "redo", 0,
     [](App& app, QAction*) { app.HistoryCommand(53); }},

    // --- element operations ---
    {"Action61", "Поместить элемент на передний план", "Поместить элемент на передний план", "", "order", 0,
     [](App& app, QAction*) {
         app.ElementCommand(111);
         app.ElementCommand(6);
     }},
    {"Action62", "Поместить элемент на задний план", "Поместить элемент на задний план", "", "order", 0,
     [](App& app, QAction*) {
         app.ElementCommand(110);
         app.ElementCommand(6);
     }},
    {"Action63", "Переместить элемент на шаг к передему плану", "Переместить элемент на шаг к передему плану", "",
     "order", 0,
     [](App& app, QAction*) {
         app.ElementCommand(113);
         app.ElementCommand(6);
     }},
    {"Action64", "Переместить элемент на шаг к заднему плану", "Переместить элемент на шаг к заднему плану", "",
     "order", 0,
     [](App& app, QAction*) {
         app.ElementCommand(112);
         app.ElementCommand(6);
     }},
    {"Action65", "Вырезать", "Вырезать элемент", "", "cut", 0,
     [](App& app, QAction*) { app.StorageCommand(21); }},
    {"Action66", "Копировать", "Копировать элемент", "", "copy", 0,
     [](App& app, QAction*) { app.StorageCommand(22); }},
    {"Action67", "Вставить", "Вставить эдемент", "", "paste", Disabled,
     [](App& app, QAction*) { app.StorageCommand(23); }},
    {"Action68", "Дублировать", "Дублировать элемент", "", "duplicate", 0,
     [](App& app, QAction*) { app.StorageCommand(24); }},
    {"Action69", "Удалить элемент", "Удалить выбранный элемент", "", "delete", 0,
     [](App& app, QAction*) { app.ElementCommand(10); }},
    {"Action79", "Видимость", "Включение/выключение видимости объекта", "", "visibility", 0,
     [](App& app, QAction*) { app.ElementCommand(11); }},
    {"Action00", "Завершить", "Завершить изменение выделенного объекта ", "", "finish", 0,
     [](App& app, QAction*) { app.SelectionCommand(0); }},

    // --- sheet ---
    {"Action34", "Параметры листа", "Включить изменение параметров страницы", "", "sheet", 0,
     [](App& app, QAction*) { app.SheetCommand(2); }},
    {"Action35", "Альбомная", "Ориентация листа альбомная", "", "", 0,
     [](App& app, QAction*) {
         app.SheetCommand(12);
         app.SheetCommand(10);
         app.SheetCommand(11);
     }},
    {"Action36", "Книжная", "Ориентация листа книжная", "", "", 0,
     [](App& app, QAction*) {
         app.SheetCommand(12);
         app.SheetCommand(10);
         app.SheetCommand(11);
     }},
    {"Action37", "Обрезка", "Обрезка краев", "", "", 0,
     [](App& app, QAction* self) {
         // The sheet is not drawn while every object moves.
         QPointer<QWidget> sheet;
         if (QWidget* w = windowOf(self))
             sheet = w->findChild<QWidget*>(QStringLiteral("Panel1"));
         if (sheet)
             sheet->setUpdatesEnabled(false);
         const auto redraw = qScopeGuard([&sheet] {
             if (sheet)
                 sheet->setUpdatesEnabled(true);
         });
         app.SheetCommand(18);
     }},
    {"Action40", "Цвет фона", "Цвет фона страницы", "", "colorBack", 0,
     [](App& app, QAction*) { app.SheetCommand(13); }},
    {"Action41", "Фоновый рисунок", "Фоновый рисунок из файла", "", "", 0,
     [](App& app, QAction*) { app.SheetCommand(14); }},
    {"Action42", "Вставка фонового рисунка из буфера", "Вставка фонового рисунка из буфера обмена", "", "paste", 0,
     [](App& app, QAction*) { app.SheetCommand(15); }},
    {"Action43", "Фон по умолчанию", "Белый фон без рисунка", "", "", 0,
     [](App& app, QAction*) { app.SheetCommand(17); }},

    // --- the standard editing commands of the focused text editor ---
    {"EditCut1", "Выре&зать", "Вырезать выделенный текст", "Ctrl+X", "cut", EditorShortcut, editCut},
    {"EditCopy1", "Копиров&ать", "Копировать выделенный текст", "Ctrl+C", "copy", EditorShortcut, editCopy},
    {"EditPaste1", "&Вставить", "Вставить текст из буфера обмена", "Ctrl+V", "paste", EditorShortcut, editPaste},
    {"EditUndo1", "Отменит&ь", "Отменить последнее изменение текста", "Ctrl+Z", "undo", EditorShortcut, editUndo},
    {"EditSelectAll1", "Вы&делить все...", "Выделить весь текст", "Ctrl+A", "", EditorShortcut, editSelectAll},
    {"EditDelete1", "&Удалить", "Удалить выделенный текст", "Del", "delete", EditorShortcut, editDelete},
};
// clang-format on

} // namespace

std::span<const ActionRow> actionRows() {
    return Rows;
}

QString dialogFileName(const QAction* action) {
    return action ? action->property(DialogFileNameProperty).toString() : QString();
}

void setDialogFileName(QAction* action, const QString& fileName) {
    if (action)
        action->setProperty(DialogFileNameProperty, fileName);
}
