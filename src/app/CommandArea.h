#pragma once

#include <QScrollArea>

class ActionRegistry;
class App;
class PopupMenus;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QWidget;

// The fixed group boxes of the command area, left to right: "Проект",
// "Создание " and "Изменение ", each with its tool buttons in two rows. The
// tool panel of the current element kind follows them; that is not built here.
QWidget* buildCommandArea(App& app, ActionRegistry& actions, PopupMenus& popups, QWidget* parent);

// The band at the top of the main window (commandBand) that holds the command area
// and the tool panels, left to right, over the theme's header picture. It fits
// the window, not the other way round: what does not fit is cut off at the
// right edge, so opening a wide panel never widens the window. Its height is
// that of the tallest box it can show, so opening or closing a panel moves
// nothing below it.
class CommandBand : public QScrollArea {
    Q_OBJECT
public:
    explicit CommandBand(QWidget* parent);

    // The row of boxes and panels; the caller fills it and ends it with a stretch.
    QWidget* strip() const { return m_strip; }
    QHBoxLayout* stripLayout() const { return m_stripLayout; }
    QLabel* headerPicture() const { return m_header; }
    // Takes the strip as filled: fixes the band's height to the tallest box or
    // panel, shown or not, and notes what width the widest panel needs beside
    // `commandArea`.
    void settle(QWidget* commandArea);
    // The width that shows the command area and its widest panel in full.
    int neededWidth() const { return m_neededWidth; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // In a window too narrow for the command area and its widest panel, the
    // captioned buttons of the command area show their pictures only. This
    // depends on the window's width alone, so opening a panel moves nothing.
    void fitButtons();

    QWidget* m_strip;
    QHBoxLayout* m_stripLayout;
    QLabel* m_header;
    QList<QToolButton*> m_captioned;
    int m_neededWidth = 0;
};
