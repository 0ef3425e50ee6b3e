#pragma once

class App;
class TForm1;

// What the user does on the sheet (Panel1), the selection frame, the placement
// overlay and the element tree (TreeView1), wired to the command routines.
void connectSheet(App& app, TForm1& form);
