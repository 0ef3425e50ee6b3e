#pragma once

class App;
class MainWindow;

// What the user does on the sheet (sheetCanvasWidget), the selection frame, the placement
// overlay and the element tree (elementTree), wired to the command routines.
void connectSheet(App& app, MainWindow& form);
