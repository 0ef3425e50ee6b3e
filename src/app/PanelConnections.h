#pragma once

class App;
class EncryptionPanel;
class PrintPanel;
class TForm1;

// What the user does on the main window's tool panels (text, picture, shape,
// line, project), wired to the command routines; the panels' finish and text
// editing buttons get the window's shared actions.
void connectToolPanels(App& app, TForm1& form);
// The encryption panel of the auxiliary window, wired to the encryption routine.
void connectEncryptionPanel(App& app, EncryptionPanel& panel);
// The print panel of the auxiliary window, wired to the printing codes.
void connectPrintPanel(App& app, PrintPanel& panel);
