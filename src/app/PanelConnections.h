#pragma once

class App;
class EncryptionPanel;
class PrintPanel;
class OutputPanel;
class MainWindow;
class WizardPanel;

// What the user does on the main window's tool panels (text, picture, shape,
// line, project), wired to the command routines; the panels' finish and text
// editing buttons get the window's shared actions.
void connectToolPanels(App& app, MainWindow& form);
// The encryption panel of the auxiliary window, wired to the encryption routine.
void connectEncryptionPanel(App& app, EncryptionPanel& panel);
// The print panel of the auxiliary window, wired to the printing codes.
void connectPrintPanel(App& app, PrintPanel& panel);
// The output panel of the auxiliary window, wired to the output routine.
void connectOutputPanel(App& app, OutputPanel& panel);
// The calendar wizard's panel, wired to the wizard's routine; a standard size
// chosen from either window shows in its format field.
void connectWizardPanel(App& app, WizardPanel& panel);
