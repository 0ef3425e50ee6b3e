#pragma once

#include <QString>

class QWidget;

// The main window's size, place and maximised state, kept in the settings
// folder ("window.dat") from one run to the next.
namespace WindowPlacement {
// The main window as the last run left it, before it is first shown. At the
// first start it is made wide enough for every command panel beside the
// command area, or maximised when the screen is narrower than that.
void restore(QWidget& window, const QString& settingsFolder);
// The text to keep for the window as it is now.
QString text(const QWidget& window);
inline constexpr char FileName[] = "window.dat";
} // namespace WindowPlacement
