#include "MenuBuilder.h"

#include "ActionTable.h"
#include "App.h"
#include "MenuTables.h"
#include "calendar/CalendarKinds.h"
#include "page/ShapeKinds.h"
#include "ui/ComponentNames.h"
#include "ui/Icons.h"

#include <QAction>
#include <QCursor>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QWidget>

namespace {

QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

QToolButton* windowButton(QWidget* window, const char* name) {
    return window ? window->findChild<QToolButton*>(QString::fromLatin1(name)) : nullptr;
}

// An item that stands for an action under another caption follows its enabled state.
void followEnabled(QAction* item, QAction* action) {
    item->setEnabled(action->isEnabled());
    QObject::connect(action, &QAction::changed, item,
                     [item, action] { item->setEnabled(action->isEnabled()); });
}

QAction* addItem(QMenu* menu, const MenuEntry& entry, ActionRegistry& actions, PopupMenus* popups, App& app,
                 QWidget* window) {
    auto* item = new QAction(utf8(entry.caption), menu);
    item->setObjectName(QString::fromLatin1(entry.name));
    QPointer<QAction> linked = entry.action ? actions.get(QString::fromLatin1(entry.action)) : nullptr;
    if (linked) {
        item->setIcon(linked->icon());
        item->setToolTip(linked->toolTip());
        item->setStatusTip(linked->statusTip());
        followEnabled(item, linked);
        // The menu shows the action's keys; they work through the action, not the item.
        item->setShortcuts(linked->shortcuts());
        item->setShortcutContext(Qt::WidgetShortcut);
    }
    if (entry.hint) {
        item->setToolTip(utf8(entry.hint));
        item->setStatusTip(utf8(entry.hint));
    }
    menu->addAction(item);

    QPointer<QWidget> owner = window;
    const MenuEntry* e = &entry; // the tables live for the whole run
    QObject::connect(item, &QAction::triggered, item, [e, linked, popups, owner, &app] {
        if (linked)
            linked->trigger();
        if (e->popup && popups) {
            if (QMenu* m = popups->get(QString::fromLatin1(e->popup)))
                m->popup(QCursor::pos());
        }
        if (e->button) {
            if (QToolButton* b = windowButton(owner, e->button))
                b->click();
        }
        if (e->execute)
            app.handle([&] { e->execute(app); });
    });
    return item;
}

void fillMenu(QMenu* menu, std::span<const MenuEntry> entries, ActionRegistry& actions, PopupMenus* popups,
              App& app, QWidget* window) {
    QMenu* target = menu;
    for (const MenuEntry& e : entries) {
        switch (e.type) {
        case MenuEntry::ActionItem:
            if (QAction* a = actions.get(QString::fromLatin1(e.name)))
                target->addAction(a);
            break;
        case MenuEntry::Separator:
            target->addSeparator();
            break;
        case MenuEntry::Submenu:
            target = menu->addMenu(utf8(e.caption));
            target->setObjectName(QString::fromLatin1(e.name));
            break;
        case MenuEntry::EndSubmenu:
            target = menu;
            break;
        case MenuEntry::Item:
            addItem(target, e, actions, popups, app, window);
            break;
        }
    }
}

QMenu* newMenu(const char* name, QWidget* window) {
    auto* menu = new QMenu(window);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// The kind menus: each item carries its kind as image index and icon, and
// choosing it runs the shared kind choice with the item's caption.
void addKindItem(QMenu* menu, TObjectKind kind, const char* caption, App& app) {
    auto* item = new QAction(morvIcon(kind), utf8(caption), menu);
    item->setObjectName(QStringLiteral("MenuItemKind%1").arg(kind));
    item->setData(kind);
    menu->addAction(item);
    QObject::connect(item, &QAction::triggered, item, [item, &app] {
        app.handle([&] { app.page().ChooseKindByMenuItem(item->data().toInt(), item->text()); });
    });
}

// While a kind menu is open, any placement in progress ends and its creation
// button is shown pressed as the pressed button of the placement to come.
void pressButtonOnShow(QMenu* menu, App& app, QWidget* window, const char* buttonName) {
    QPointer<QWidget> owner = window;
    QObject::connect(menu, &QMenu::aboutToShow, menu, [&app, owner, buttonName] {
        app.handle([&] { app.page().KindMenuOpening(windowButton(owner, buttonName)); });
    });
}

void releaseButtonOnHide(QMenu* menu, QWidget* window, const char* buttonName) {
    QPointer<QWidget> owner = window;
    QObject::connect(menu, &QMenu::aboutToHide, menu, [owner, buttonName] {
        if (QToolButton* b = windowButton(owner, buttonName))
            b->setDown(false);
    });
}

template <class Row>
QMenu* buildFlatKindMenu(const char* name, std::span<const Row> rows, App& app, QWidget* window) {
    QMenu* menu = newMenu(name, window);
    for (const Row& row : rows)
        addKindItem(menu, row.kind, row.caption, app);
    return menu;
}

// calendarMenu: one submenu per group of calendar kinds, separated by lines.
QMenu* buildCalendarMenu(App& app, QWidget* window) {
    QMenu* menu = newMenu(ControlName::CalendarMenu, window);
    QMenu* sub = nullptr;
    for (const CalendarKindRow& k : calendarKinds()) {
        if (!sub || sub->objectName() != QLatin1String(k.submenuName)) {
            if (sub)
                menu->addSeparator();
            sub = menu->addMenu(utf8(k.submenuTitle));
            sub->setObjectName(QString::fromLatin1(k.submenuName));
        }
        addKindItem(sub, k.kind, k.caption, app);
    }
    return menu;
}

// standardSizeMenu: a standard size resizes the sheet to the size in its caption,
// refreshes the sheet fields and picks the detail scale that suits the width.
QMenu* buildStandardSizeMenu(App& app, QWidget* window) {
    QMenu* menu = newMenu(ControlName::StandardSizeMenu, window);
    QMenu* sub = nullptr;
    int number = 0;
    for (const SizeItem& s : standardSizeItems()) {
        QMenu* target = menu;
        if (s.submenuName) {
            if (!sub || sub->objectName() != QLatin1String(s.submenuName)) {
                sub = menu->addMenu(utf8(s.submenuTitle));
                sub->setObjectName(QString::fromLatin1(s.submenuName));
            }
            target = sub;
        }
        if (qstrcmp(s.caption, "-") == 0) {
            target->addSeparator();
            continue;
        }
        auto* item = new QAction(utf8(s.caption), target);
        item->setObjectName(QStringLiteral("MenuItemSize%1").arg(++number));
        target->addAction(item);
        QObject::connect(item, &QAction::triggered, item, [item, &app] {
            app.handle([&] {
                app.sheet().SheetCommand(SheetCode::StandardSize, item->text());
                app.sheet().SheetCommand(SheetCode::RefreshFields);
                app.sheet().SheetCommand(SheetCode::ScaleFromWidth);
            });
        });
    }
    return menu;
}

} // namespace

// --- ActionRegistry ---

ActionRegistry::ActionRegistry(App& app, QWidget* window) {
    for (const ActionRow& row : actionRows()) {
        auto* a = new QAction(utf8(row.caption), window);
        a->setObjectName(QString::fromLatin1(row.name));
        if (*row.hint) {
            a->setToolTip(utf8(row.hint));
            a->setStatusTip(utf8(row.hint));
        }
        if (*row.icon)
            a->setIcon(commandIcon(QString::fromLatin1(row.icon)));
        a->setCheckable(row.flags & ActionFlag::Checkable);
        a->setChecked(row.flags & ActionFlag::Checked);
        a->setEnabled(!(row.flags & ActionFlag::Disabled));
        if (*row.shortcut) {
            // Several keys are separated by ";", the first is the one the menu shows.
            QList<QKeySequence> keys;
            for (const QString& k : QString::fromLatin1(row.shortcut).split(QLatin1Char(';')))
                keys << QKeySequence(k, QKeySequence::PortableText);
            a->setShortcuts(keys);
            // Only the widgets the action is placed on (never focused) could fire it:
            // the key stays with whatever has the focus.
            if (row.flags & ActionFlag::EditorShortcut)
                a->setShortcutContext(Qt::WidgetShortcut);
        }
        if (window && !(row.flags & ActionFlag::EditorShortcut))
            window->addAction(a); // so that its shortcut works anywhere in the window
        auto* execute = row.execute;
        QObject::connect(a, &QAction::triggered, a,
                         [&app, a, execute] { app.handle([&] { execute(app, a); }); });
        m_actions << a;
        m_byName.insert(a->objectName(), a);
    }
}

QAction* ActionRegistry::get(const QString& name) const {
    QAction* a = m_byName.value(name, nullptr);
    if (!a)
        programmingMistake(QStringLiteral("no action %1").arg(name));
    return a;
}

// --- PopupMenus ---

PopupMenus::PopupMenus(App& app, ActionRegistry& actions, QWidget* window) {
    QMenu* calendars = buildCalendarMenu(app, window);
    pressButtonOnShow(calendars, app, window, ControlName::CalendarButton);
    // The calendar button stays pressed after its menu closes while the chosen
    // calendar is being placed; the choice reports after the close, so look then.
    QPointer<QWidget> owner = window;
    QObject::connect(calendars, &QMenu::aboutToHide, calendars, [calendars, &app, owner] {
        QMetaObject::invokeMethod(
            calendars,
            [&app, owner] {
                QToolButton* b = windowButton(owner, ControlName::CalendarButton);
                if (b && !app.page().placementActive())
                    b->setDown(false);
            },
            Qt::QueuedConnection);
    });

    QMenu* shapes = buildFlatKindMenu(ControlName::ShapeMenu, shapeKinds(), app, window);
    pressButtonOnShow(shapes, app, window, ControlName::ShapeButton);
    releaseButtonOnHide(shapes, window, ControlName::ShapeButton);
    // The menu closes before the chosen item reports its trigger; the choice must
    // still see that the menu was opened to change the open shape's kind.
    QObject::connect(shapes, &QMenu::aboutToHide, shapes, [shapes, &app] {
        QMetaObject::invokeMethod(
            shapes, [&app] { app.handle([&app] { app.page().EndShapeKindChange(); }); },
            Qt::QueuedConnection);
    });

    QMenu* lines = buildFlatKindMenu(ControlName::LineMenu, lineKinds(), app, window);
    pressButtonOnShow(lines, app, window, ControlName::LineButton);
    releaseButtonOnHide(lines, window, ControlName::LineButton);

    QMenu* sizes = buildStandardSizeMenu(app, window);

    m_menus << calendars << shapes << lines << sizes;
    for (const MenuDef& def : popupMenuDefs()) {
        QMenu* menu = newMenu(def.name, window);
        fillMenu(menu, def.entries, actions, this, app, window);
        m_menus << menu;
    }
}

QMenu* PopupMenus::get(const QString& name) const {
    for (const QPointer<QMenu>& m : m_menus)
        if (m && m->objectName() == name)
            return m;
    programmingMistake(QStringLiteral("no menu %1").arg(name));
    return nullptr;
}

QList<QMenu*> PopupMenus::all() const {
    QList<QMenu*> out;
    for (const QPointer<QMenu>& m : m_menus)
        if (m)
            out << m;
    return out;
}

// --- mainMenuBar ---

void buildMainMenu(QMenuBar* menuBar, ActionRegistry& actions, PopupMenus& popups, App& app) {
    for (const MenuDef& def : mainMenuDefs()) {
        QMenu* menu = menuBar->addMenu(utf8(def.title));
        menu->setObjectName(QString::fromLatin1(def.name));
        fillMenu(menu, def.entries, actions, &popups, app, menuBar->window());
    }
}
