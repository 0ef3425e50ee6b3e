#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

class App;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// Every QAction of the main window, made from the action table. Each carries
// its component name as objectName, its caption, hint, shortcut and picture;
// triggering it runs its routine through App::handle.
class ActionRegistry {
public:
    ActionRegistry(App& app, QWidget* window);
    ActionRegistry(const ActionRegistry&) = delete;
    ActionRegistry& operator=(const ActionRegistry&) = delete;

    // The action of that name, or null.
    QAction* get(const QString& name) const;
    const QList<QAction*>& all() const { return m_actions; }

private:
    QList<QAction*> m_actions; // owned by the window
    QHash<QString, QAction*> m_byName;
};

// The pop-up menus of the main window, each under its component name:
// positionMenu (position), calendarMenu (calendars), shapeMenu (shapes),
// lineMenu (lines), backgroundMenu (background), standardSizeMenu (standard sizes),
// settingsMenu (settings), detailScaleMenu (detail scales), treeMenu (tree).
class PopupMenus {
public:
    PopupMenus(App& app, ActionRegistry& actions, QWidget* window);
    PopupMenus(const PopupMenus&) = delete;
    PopupMenus& operator=(const PopupMenus&) = delete;

    // The menu of that name, or null.
    QMenu* get(const QString& name) const;
    QList<QMenu*> all() const;

private:
    QList<QPointer<QMenu>> m_menus; // owned by the window
};

// mainMenuBar: "Файл", "Правка", "Объекты", "Страница", "Сервис", "Справка".
void buildMainMenu(QMenuBar* menuBar, ActionRegistry& actions, PopupMenus& popups, App& app);
