#pragma once

#include <QString>
#include <QStringList>

// The exit codes of the command line and its subcommands.
enum class ExitCode : int {
    Done = 0,
    FileFailed = 1,   // an input could not be read or an output written
    BadArguments = 2, // the command line makes no sense
};

// What the program's own command line asks for, before any subcommand's
// options: `morvantile [FILE]`, `morvantile -- FILE`, `morvantile SUBCOMMAND …`,
// `--help`, `--version`, `--manual-path`. Qt's own window options (-platform,
// -style, …) are let through for QApplication to take.
struct CommandLine {
    enum class Action { Window, Batch, Help, Version, ManualPath, BadArguments };
    Action action = Action::Window;
    QString file;  // Window: the project to open; empty for none
    QString error; // BadArguments: what is wrong, naming the argument
};

// `arguments` starts with the program's own name, as argv does.
CommandLine parseCommandLine(const QStringList& arguments);

// The answers to --help and --version.
QString commandLineHelp();
QString programVersion();

// Runs Help, Version, ManualPath and BadArguments (the actions that need no
// window and are no subcommand) and returns the exit code. Needs a
// QCoreApplication, for the program's folder.
int runCommandLineAnswer(const CommandLine& command);
