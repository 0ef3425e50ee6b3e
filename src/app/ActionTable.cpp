/*
 * Defines the main window's actions as one constant table that ties a name, caption, hint,
 * shortcut, icon and flags to the function run on a trigger. The handlers capture nothing: App and
 * the triggered action arrive as arguments, and most handlers just pass a command code to a part
 * of App. File dialog actions go through runFileDialog(), which asks for a name and then calls
 * ProjectCommand(), while the text editing actions bypass App and work on the focused widget. What
 * the handlers here store between runs is the dialog's filter index, kept as a property of the
 * action.
 */
#include "ActionTable.h"

#include "App.h"
#include "ui/ComponentNames.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QWidget>
#include <optional>

using namespace ActionFlag;

namespace {

// Relies on the action having been created with the window as its parent. With no parent, or one
// that is not a widget, the result is null, so callers check it.
QWidget* windowOf(QAction* action) {
    return qobject_cast<QWidget*>(action->parent());
}

// Another action of the same window, found by its name.
QAction* siblingAction(QAction* action, const char* name) {
    // Only direct children are searched, so an action of the same name deeper in the window is not
    // picked up. A missing parent or an unknown name gives null.
    QObject* owner = action->parent();
    return owner ? owner->findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly)
                 : nullptr;
}

// Qt has already toggled a checkable action when it reports the trigger; the
// routines of these actions toggle the mark themselves, so it is put back first.
void undoAutoToggle(QAction* action) {
    // setChecked() emits toggled() but not triggered(), so putting the mark back does not count as
    // another trigger. For a mark that was on, Qt has switched it off, this line switches it on,
    // and the routine then switches it off once.
    action->setChecked(!action->isChecked());
}

// A menu caption carries "&" before its access key, which a dialog title would show as a plain
// character: "В&ыход" becomes "Выход".
QString dialogTitle(const QAction* action) {
    return QString(action->text()).remove(QLatin1Char('&'));
}

// Before the first accepted dialog the property is not set, and an invalid QVariant converts to 0.
// That, like a negative value, falls back to 1.
int filterIndexOf(const QAction* action) {
    const int index = action->property(DialogFilterIndexProperty).toInt();
    return index > 0 ? index : 1;
}

// The chosen file's name; none when the dialog was cancelled. The filter the
// user chose stays on the action, so the dialog offers it first next time.
std::optional<QString> runOpenDialog(App& app, QAction* self, const char* filter) {
    const auto choice =
        app.dialogs().openFile(dialogTitle(self), QString::fromUtf8(filter), filterIndexOf(self));
    // Cancelling returns before the property is written, so the filter remembered from the last
    // accepted dialog stays in force.
    if (!choice)
        return std::nullopt;
    self->setProperty(DialogFilterIndexProperty, choice->filterIndex);
    return choice->fileName;
}

// Works as runOpenDialog() does, with a default extension passed along as well. The filter holds
// Cyrillic labels and has to be read as UTF-8, while the extension is plain ASCII.
std::optional<QString> runSaveDialog(App& app, QAction* self, const char* filter, const char* defaultExt) {
    const auto choice = app.dialogs().saveFile(dialogTitle(self), QString::fromUtf8(filter),
                                               filterIndexOf(self), QString::fromLatin1(defaultExt));
    if (!choice)
        return std::nullopt;
    self->setProperty(DialogFilterIndexProperty, choice->filterIndex);
    return choice->fileName;
}

// The standard editing commands work on whichever text editor has the focus.
template <typename PlainEdit, typename LineEdit> void onFocusedEditor(PlainEdit plain, LineEdit line) {
    // focusWidget() is null when nothing in the program has the focus. qobject_cast passes null
    // through, so in that case, as with a focused widget of another class, neither callable runs.
    QWidget* w = QApplication::focusWidget();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        plain(memo);
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        line(edit);
}

// An order move, then the element opens again where it now is.
void moveAndReopen(App& app, ElementCode move) {
    // The move has to come first, because Open is meant to act on the element in its new place.
    app.page().ElementCommand(move);
    app.page().ElementCommand(ElementCode::Open);
}

// "Альбомная" and "Книжная" (and the wizard's buttons, which run them) set the
// orientation they name; the one the sheet already has changes nothing.
void setOrientation(App& app, QAction* self) {
    // Two rows share this handler and are told apart by the object name alone. An action with a
    // name other than ActionName::Landscape is treated as portrait, so renaming the landscape
    // action without that constant would turn the sheet the wrong way.
    app.sheet().SheetCommand(self->objectName() == QLatin1String(ActionName::Landscape)
                                 ? SheetCode::Landscape
                                 : SheetCode::Portrait);
}

// The unnamed parameters are there to match ActionRow::execute. The target is looked up at the
// moment of the trigger, so the same action serves whichever editor is focused then.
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
            // A read-only memo, such as the one showing the about text, must keep its contents, so
            // undo is skipped for it.
            if (!m->isReadOnly())
                m->undo();
        },
        [](QLineEdit* e) { e->undo(); });
}
// Selecting changes no text, so unlike undo and delete this needs no read-only check.
void editSelectAll(App&, QAction*) {
    onFocusedEditor([](QPlainTextEdit* m) { m->selectAll(); }, [](QLineEdit* e) { e->selectAll(); });
}
void editDelete(App&, QAction*) {
    onFocusedEditor(
        [](QPlainTextEdit* m) {
            if (m->isReadOnly())
                return;
            // textCursor() returns a copy. Removing through it edits the document itself, but the
            // editor's own cursor is set only by setTextCursor(). Without a selection
            // removeSelectedText() changes nothing.
            QTextCursor c = m->textCursor();
            c.removeSelectedText();
            m->setTextCursor(c);
        },
        [](QLineEdit* e) {
            // With nothing selected, QLineEdit::del() would delete the character to the right of
            // the cursor. The check limits this action to selected text, as in the memo branch.
            if (e->hasSelectedText())
                e->del();
        });
}

// A file dialog action: its dialog asks for a file name, and accepting it runs
// the project routine with `code` on that file.
struct FileDialogAction {
    // Selects the dialog that runFileDialog() shows, and with it whether defaultExt is read at
    // all.
    enum Mode { Open, Save } mode;
    const char* filter;
    const char* defaultExt; // the save dialog's; unused when opening
    ProjectCode code;
};

// The description is a template argument, so each instantiation is an ordinary function with the
// signature of ActionRow::execute and fits the table without a capture. Binding by reference
// requires the description to have static storage, which the namespace-scope constants below
// provide.
template <const FileDialogAction& dialog> void runFileDialog(App& app, QAction* self) {
    const std::optional<QString> file = dialog.mode == FileDialogAction::Open
                                            ? runOpenDialog(app, self, dialog.filter)
                                            : runSaveDialog(app, self, dialog.filter, dialog.defaultExt);
    // A cancelled dialog ends the action here, and no project command is run.
    if (file)
        app.ProjectCommand(dialog.code, *file);
}

// The filter is a row of "label|pattern" pairs. This one has two, the program's own files and then
// any file, while the save dialogs below offer a single pair. The empty extension is never read,
// as the mode is Open.
constexpr FileDialogAction OpenProject{
    FileDialogAction::Open, "Файлы Morvantile_CL (*.morvcl)|*.MorvCl|Все файлы |*.*", "", ProjectCode::Open};
constexpr FileDialogAction SaveProject{FileDialogAction::Save, "Файлы Morvantile_CL|*.MorvCl", ".MorvCl",
                                       ProjectCode::Save};
// Copies get their own extension, .MorvDv, where the other three save dialogs use .MorvCl. The
// pattern and the default extension have to be changed together.
constexpr FileDialogAction SaveCopy{FileDialogAction::Save, "Файлы Morvantile|*.MorvDv", ".MorvDv",
                                    ProjectCode::SaveCopy};
// Asks for a file just as SaveProject does, with the same filter and extension. Only the project
// code differs, and that code is what selects the routine's work after the dialog.
constexpr FileDialogAction SaveThenClose{FileDialogAction::Save, "Файлы Morvantile_CL|*.MorvCl", ".MorvCl",
                                         ProjectCode::SaveThenClose};
constexpr FileDialogAction SaveThenContinue{FileDialogAction::Save, "Файлы Morvantile|*.MorvCl", ".MorvCl",
                                            ProjectCode::SaveThenOpenOrNew};

// clang-format off
const ActionRow Rows[] = {
    // --- project ---
    {"openProjectDialogAction", "О&ткрыть  проект", "Открыть проект", "Ctrl+O", "open", 0, runFileDialog<OpenProject>},
    // The action's own caption is "Сохранить"; its button and menu item show it as below.
    {"saveProjectAsAction", "Сохранить как...", "Сохранить проект в файле", "Ctrl+Shift+S", "save", 0, runFileDialog<SaveProject>},
    {"saveProjectAction", "Сохранить ", "Сохранить проект", "Ctrl+S", "save", 0,
     [](App& app, QAction*) { app.WindowCommand(WindowCode::Save); }},
    {"saveProjectCopyAction", "Сохранить &как ...", "Сохранить копию в отдельном файле", "", "save", 0,
     runFileDialog<SaveCopy>},
    {"saveThenCloseAsAction", "Сохранить в другом файле", "Сохранить проект в другом файле", "", "", 0,
     runFileDialog<SaveThenClose>},
    {"saveThenContinueAsAction", "Сохранить в другом файле", "Сохранить проект в другом файле", "", "", 0,
     runFileDialog<SaveThenContinue>},
    // --- the saving prompt and the changed prompt ---
    {"saveAndCloseAction", "Сохранить изменения", "Сохранить изменения в файле проекта", "", "", 0,
     [](App& app, QAction*) { app.WindowCommand(WindowCode::SaveFromSavingPrompt); }},
    {"saveAndContinueAction", "Сохранить изменения", "Сохранить изменения в файле проекта", "", "", 0,
     [](App& app, QAction*) { app.WindowCommand(WindowCode::SaveFromChangedPrompt); }},
    {"exitWithoutSavingAction", "Выйти без сохранения", "Выйти без сохранения изменений", "", "", 0,
     [](App& app, QAction*) { app.ExitWithoutSaving(); }},
    {"cancelExitAction", "Отмена", "Отмена завершения работы (вернуться к работе)", "", "", 0,
     [](App& app, QAction*) { app.WindowCommand(WindowCode::EndEditAndHide); }},
    {"discardChangesAction", "Не сохранять", "Не сохранять открытый проект, продолжить.", "", "", 0,
     [](App& app, QAction*) { app.ContinueAfterChangedPrompt(); }},
    {"exitAction", "В&ыход", "Завершить работу программы", "", "", 0,
     [](App&, QAction* self) {
         // close() sends the window a close event, which the window may refuse, so this handler
         // asks for an exit rather than forcing one.
         if (QWidget* w = windowOf(self))
             w->close();
     }},
    {"newProjectAction", "Новый проект", "Создать новый проект", "Ctrl+N", "new", 0,
     [](App& app, QAction*) { app.ProjectCommand(ProjectCode::New); }},
    {"openProjectAction", "Открыть", "Открыть проект", "", "open", 0,
     [](App& app, QAction* self) {
         // A false result stops here, before a dialog is shown. The routine therefore has to run
         // ahead of the dialog, not after a file has been chosen.
         if (!app.PrepareOpen())
             return;
         // The dialog is left to the sibling action instead of being opened here. Its handler then
         // receives that action as self, so the title and the remembered filter are the sibling's,
         // and both ways of opening a project share one filter index.
         if (QAction* open = siblingAction(self, ActionName::OpenDialog))
             open->trigger();
     }},
    {"outputAction", "Вывести", "Вывод готового проекта", "", "output", 0,
     [](App& app, QAction*) {
         // This command goes before the output command, here and in the print action below, so
         // that output starts only after it has returned. Keep the order when adding another
         // output action.
         app.WindowCommand(WindowCode::EndEditAndHide);
         app.output().OutputCommand(OutputCode::Render);
     }},
    {"ActionPrint", "Печать...", "Вывод готового проекта на печать", "Ctrl+P", "", 0,
     [](App& app, QAction*) {
         app.WindowCommand(WindowCode::EndEditAndHide);
         app.output().OutputCommand(OutputCode::PrintPanel);
     }},
    {"helpAction", "Инструкция", "Справка о системе", "F1", "help", 0,
     [](App& app, QAction*) { app.WindowCommand(WindowCode::Help); }},
    {"assistantAction", "Подсказка", "Включение / выключение подсказки", "", "assistant", Checkable | Checked,
     [](App& app, QAction*) { app.HintCommand(HintCode::FollowButton); }},
    {"wizardAction", "Мастер", "Мастер создания календаря", "", "wizard", 0,
     [](App& app, QAction*) {
         // Two separate commands in a fixed order: Prepare has to finish before the format step is
         // asked for.
         app.calendars().WizardCommand(WizardCode::Prepare);
         app.calendars().WizardCommand(WizardCode::FormatStep);
     }},

    // --- calendar sizes that no control shows ---
    {"datesBiggerAction", "Даты+", "Увеличение размеров шрифтов данных календаря", "", "", 0,
     [](App& app, QAction*) { app.calendars().CalendarCommand(CalendarCode::DateFontsBigger); }},
    {"datesSmallerAction", "Даты-", "Уменьшение размеров шрифтов данных календаря", "", "", 0,
     [](App& app, QAction*) { app.calendars().CalendarCommand(CalendarCode::DateFontsSmaller); }},
    {"namesBiggerAction", "Имена+", "Увеличение размеров шрифтов наименований календаря", "", "", 0,
     [](App& app, QAction*) { app.calendars().CalendarCommand(CalendarCode::TitleFontsBigger); }},
    {"namesSmallerAction", "Имена-", "Уменьшение размеров шрифтов наименований календаря", "", "", 0,
     [](App& app, QAction*) { app.calendars().CalendarCommand(CalendarCode::TitleFontsSmaller); }},

    // --- settings: the "Сервис" menu and the "Настройка" drop-down ---
    {"wizardAtStartAction", "Запуск мастера при старте", "Запускать мастер создания календаря\r\nпри старте программы", "",
     "", Checkable | Checked,
     [](App& app, QAction* self) {
         // Without this the mark would be flipped twice, by Qt and by the routine, and would end
         // up where it was before the click.
         undoAutoToggle(self);
         app.calendars().WizardCommand(WizardCode::ToggleStartSwitch);
     }},
    {"assistantSwitchAction", "Включение подсказки", "Показывать подсказку помощника", "", "", Checkable | Checked,
     [](App& app, QAction* self) {
         // Needed for ToggleAssistant, but not in the "assistantAction" row above, which sends
         // FollowButton and leaves the mark as Qt has just set it. The theme, status bar, ruler
         // and object tree rows leave it that way too. A new checkable row has to choose the form
         // that suits its routine.
         undoAutoToggle(self);
         app.HintCommand(HintCode::ToggleAssistant);
     }},
    {"themeModernBlueAction", "Modern Blue", "Тема интерфейса Modern Blue", "", "", Checkable | Checked,
     [](App& app, QAction*) { app.WindowCommand(WindowCode::ThemeModernBlue); }},
    {"themeModernGrayAction", "Modern Gray", "Тема интерфейса Modern Gray", "", "", Checkable,
     [](App& app, QAction*) { app.WindowCommand(WindowCode::ThemeModernGray); }},
    {"themeStandardAction", "Standard", "Тема интерфейса Standard", "", "", Checkable,
     [](App& app, QAction*) { app.WindowCommand(WindowCode::ThemeStandard); }},
    {"statusBarAction", "Строка состояния", "Показать / скрыть строку состояния", "", "", Checkable | Checked,
     [](App& app, QAction*) { app.WindowCommand(WindowCode::StatusBarMark); }},
    {"rulersAction", "Линейка", "Показать / скрыть линейки", "", "", Checkable | Checked,
     [](App& app, QAction*) { app.WindowCommand(WindowCode::RulersMark); }},
    {"objectTreeAction", "Дерево объектов", "Показать / скрыть дерево объектов", "", "", Checkable | Checked,
     [](App& app, QAction*) { app.WindowCommand(WindowCode::ObjectTreeMark); }},
    // The mark shows whether encryption is on; only the encryption panel's "Ок" changes it.
    {"encryptionAction", "Шифрование проекта", "Настройка шифрования файлов проекта", "", "", Checkable,
     [](App& app, QAction* self) {
         // The mark is put back before the panel is shown, so it still tells the current state if
         // the panel is left without "Ок".
         undoAutoToggle(self);
         app.store().EncryptionCommand(EncryptionCode::ShowPanel);
     }},

    // --- history ---
    {"undoAction", "Отменить", "Отмена изменений", "Ctrl+Z", "undo", 0,
     [](App& app, QAction*) { app.history().Undo(); }},
    {"redoAction", "Вернуть", "Вернуть изменения", "Ctrl+Y;Ctrl+Shift+Z", "redo", 0,
     [](App& app, QAction*) { app.history().HistoryCommand(HistoryCode::Redo); }},

    // --- element operations ---
    {"toFrontAction", "Поместить элемент на передний план", "Поместить элемент на передний план", "", "order", 0,
     [](App& app, QAction*) { moveAndReopen(app, ElementCode::ToFront); }},
    {"toBackAction", "Поместить элемент на задний план", "Поместить элемент на задний план", "", "order", 0,
     [](App& app, QAction*) { moveAndReopen(app, ElementCode::ToBack); }},
    {"stepForwardAction", "Переместить элемент на шаг к переднему плану", "Переместить элемент на шаг к переднему плану", "",
     "order", 0,
     [](App& app, QAction*) { moveAndReopen(app, ElementCode::StepForward); }},
    {"stepBackAction", "Переместить элемент на шаг к заднему плану", "Переместить элемент на шаг к заднему плану", "",
     "order", 0,
     [](App& app, QAction*) { moveAndReopen(app, ElementCode::StepBack); }},
    {"cutElementAction", "Вырезать", "Вырезать элемент", "Ctrl+X", "cut", 0,
     [](App& app, QAction*) { app.store().StorageCommand(StorageCode::Cut); }},
    {"copyElementAction", "Копировать", "Копировать элемент", "Ctrl+C", "copy", 0,
     [](App& app, QAction*) { app.store().StorageCommand(StorageCode::Copy); }},
    {"pasteElementAction", "Вставить", "Вставить элемент", "Ctrl+V", "paste", Disabled,
     [](App& app, QAction*) { app.store().StorageCommand(StorageCode::Paste); }},
    {"duplicateElementAction", "Дублировать", "Дублировать элемент", "Ctrl+D", "duplicate", 0,
     [](App& app, QAction*) { app.store().StorageCommand(StorageCode::Duplicate); }},
    {"deleteElementAction", "Удалить элемент", "Удалить выбранный элемент", "Del", "delete", 0,
     [](App& app, QAction*) { app.page().ElementCommand(ElementCode::Delete); }},
    {"visibilityAction", "Видимость", "Включение/выключение видимости объекта", "", "visibility", 0,
     [](App& app, QAction*) { app.page().ElementCommand(ElementCode::ToggleVisibility); }},
    {"finishEditAction", "Завершить", "Завершить изменение выделенного объекта ", "", "finish", 0,
     [](App& app, QAction*) { app.page().SelectionCommand(SelectionCode::EndEdit); }},

    // --- sheet ---
    {"sheetSettingsAction", "Параметры листа", "Включить изменение параметров страницы", "", "sheet", 0,
     [](App& app, QAction*) { app.sheet().SheetCommand(SheetCode::OpenPanel); }},
    {"landscapeAction", "Альбомная", "Ориентация листа альбомная", "", "", 0, setOrientation},
    {"portraitAction", "Книжная", "Ориентация листа книжная", "", "", 0, setOrientation},
    {"trimAction", "Обрезка", "Обрезка краев", "", "", 0,
     [](App& app, QAction* self) {
         // The sheet is not drawn while every object moves.
         QPointer<QWidget> sheet;
         // findChild() searches the whole widget tree here, unlike siblingAction(), since the
         // canvas may lie deep inside the layout. If it is not found, the trim still runs, just
         // without the drawing pause.
         if (QWidget* w = windowOf(self))
             sheet = w->findChild<QWidget*>(QString::fromLatin1(ControlName::SheetCanvas));
         if (sheet)
             sheet->setUpdatesEnabled(false);
         // The guard turns drawing on again when the handler is left, even through an exception
         // from the trim; otherwise the sheet would stay frozen. It captures the pointer by
         // reference, which holds because sheet is declared earlier and so is destroyed later.
         const auto redraw = qScopeGuard([&sheet] {
             // QPointer becomes null if the canvas is deleted while the command runs, so it is
             // tested again here. Turning updates on makes Qt schedule a repaint, which shows the
             // finished result.
             if (sheet)
                 sheet->setUpdatesEnabled(true);
         });
         app.sheet().SheetCommand(SheetCode::Trim);
     }},
    {"backgroundColorAction", "Цвет фона", "Цвет фона страницы", "", "colorBack", 0,
     [](App& app, QAction*) { app.sheet().SheetCommand(SheetCode::BackgroundColor); }},
    {"backgroundPictureAction", "Фоновый рисунок", "Фоновый рисунок из файла", "", "", 0,
     [](App& app, QAction*) { app.sheet().SheetCommand(SheetCode::BackgroundFromFile); }},
    {"backgroundFromClipboardAction", "Вставка фонового рисунка из буфера", "Вставка фонового рисунка из буфера обмена", "", "paste", 0,
     [](App& app, QAction*) { app.sheet().SheetCommand(SheetCode::BackgroundFromClipboard); }},
    {"defaultBackgroundAction", "Фон по умолчанию", "Белый фон без рисунка", "", "", 0,
     [](App& app, QAction*) { app.sheet().SheetCommand(SheetCode::DefaultBackground); }},

    // --- the view's zoom ---
    {"ActionZoomIn", "Увеличить", "Увеличить масштаб листа", "Ctrl++", "", 0,
     [](App& app, QAction*) { app.ZoomCommand(ZoomCode::ZoomIn); }},
    {"ActionZoomOut", "Уменьшить", "Уменьшить масштаб листа", "Ctrl+-", "", 0,
     [](App& app, QAction*) { app.ZoomCommand(ZoomCode::ZoomOut); }},
    {"zoomActualAction", "Масштаб 100 %", "Показать лист в натуральную величину", "Ctrl+0", "", 0,
     [](App& app, QAction*) { app.ZoomCommand(ZoomCode::Actual); }},
    {"ActionZoomFit", "Лист целиком", "Показать весь лист в окне", "", "", 0,
     [](App& app, QAction*) { app.ZoomCommand(ZoomCode::FitSheet); }},

    // --- the standard editing commands of the focused text editor ---
    {"editCutAction", "Выре&зать", "Вырезать выделенный текст", "Ctrl+X", "cut", EditorShortcut, editCut},
    {"editCopyAction", "Копиров&ать", "Копировать выделенный текст", "Ctrl+C", "copy", EditorShortcut, editCopy},
    {"editPasteAction", "&Вставить", "Вставить текст из буфера обмена", "Ctrl+V", "paste", EditorShortcut, editPaste},
    {"editUndoAction", "Отменит&ь", "Отменить последнее изменение текста", "Ctrl+Z", "undo", EditorShortcut, editUndo},
    {"editSelectAllAction", "Вы&делить все...", "Выделить весь текст", "Ctrl+A", "", EditorShortcut, editSelectAll},
    {"editDeleteAction", "&Удалить", "Удалить выделенный текст", "Del", "delete", EditorShortcut, editDelete},
};
// clang-format on

} // namespace

// The span points into the constant array and owns nothing. The array and its string literals live
// for the whole run, so callers may keep pointers to rows. The order is that of the table, and a
// row added there appears here with no count to update.
std::span<const ActionRow> actionRows() {
    return Rows;
}
