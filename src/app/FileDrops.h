#pragma once

class App;
class MainWindow;

// Files dragged onto the window: a project file opens (the changed prompt asks
// first while the project is modified); a picture file dropped on the sheet
// becomes a picture element where it was dropped.
void connectFileDrops(App& app, MainWindow& form);
