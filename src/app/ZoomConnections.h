#pragma once

class App;
class MainWindow;

// The view's zoom: Ctrl and the wheel over the sheet, the status bar's zoom
// field, and what follows the zoom on the sheet (the frame, the placement overlay).
void connectZoom(App& app, MainWindow& form);
