#pragma once

class ActionRegistry;
class App;
class PopupMenus;
class QWidget;

// The fixed group boxes of the command area, left to right: "Проект",
// "Создание " and "Изменение ", each with its tool buttons in two rows. The
// tool panel of the current element kind follows them; that is not built here.
QWidget* buildCommandArea(App& app, ActionRegistry& actions, PopupMenus& popups, QWidget* parent);
