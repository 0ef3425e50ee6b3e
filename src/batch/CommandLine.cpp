/*
 * Sorts the program's arguments into one CommandLine value and answers the requests that need no
 * window. parseCommandLine first lets isBatchCommand claim a subcommand, then has a
 * QCommandLineParser split the rest into help, version, manual path, a file to open, or a refusal
 * with its reason. runCommandLineAnswer takes that value, prints the answer or the refusal and
 * returns the exit code; Window and Batch are for its caller to run. Nothing is kept between
 * calls.
 */
#include "CommandLine.h"

#include "BatchMode.h"
#include "SubcommandParser.h"
#include "base/ManualFolder.h"

#include <QCommandLineParser>
#include <QTextStream>

// The build sets the version from the project's.
#ifndef MORV_VERSION
#define MORV_VERSION "0"
#endif

namespace {

// Options QGuiApplication and QApplication read themselves (and take out of
// argv), so that `morvantile -style fusion FILE` keeps working.
struct QtOption {
    const char* name;
    // Set when the next argument belongs to the option, so that it is not taken for the file to
    // open.
    bool takesValue;
};
const QtOption QtWindowOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"session", true},       {"display", true},
    {"geometry", true},      {"title", true},
    {"name", true},          {"visual", true},
    {"style", true},         {"stylesheet", true},
    {"reverse", false},      {"widgetcount", false},
    {"nograb", false},       {"dograb", false},
    {"sync", false},
};

CommandLine bad(const QString& error) {
    // The values fill action, file and error in the order CommandLine declares them. File and
    // error are both QString, so swapping those fields would still compile and put the message in
    // the wrong one.
    return {CommandLine::Action::BadArguments, {}, error};
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    // Subcommands go first because their own options are unknown to the parser below, which would
    // refuse them.
    if (isBatchCommand(arguments))
        return {CommandLine::Action::Batch, {}, {}};

    QCommandLineParser parser;
    // One dash or two name the same option, as Qt's own options are spelt.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Whatever follows the file is no option of ours.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help(
        QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption manual(QStringLiteral("manual-path"));
    parser.addOptions({help, version, manual});
    // Qt's options are registered so that parse() accepts them; their values are not read here. In
    // `-style fusion FILE` the value name makes the parser consume "fusion". Without it "fusion"
    // would be the first positional argument and FILE a surplus one.
    for (const QtOption& o : QtWindowOptions) {
        QCommandLineOption option(QString::fromLatin1(o.name));
        if (o.takesValue)
            option.setValueName(QStringLiteral("value"));
        parser.addOption(option);
    }

    // parse() reports failure to us, whereas process() would print its own message and end the
    // program.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return bad(
                QStringLiteral("неизвестный параметр «%1»").arg(typedOption(arguments, unknown.first())));
        return bad(QStringLiteral("неверный параметр: %1").arg(parser.errorText()));
    }
    // The order decides when several are given: help beats version, and version beats the manual's
    // path. A file named after them is ignored. A parse error has already been returned, so
    // `--help` beside an unknown option is refused.
    if (parser.isSet(help))
        return {CommandLine::Action::Help, {}, {}};
    if (parser.isSet(version))
        return {CommandLine::Action::Version, {}, {}};
    if (parser.isSet(manual))
        return {CommandLine::Action::ManualPath, {}, {}};
    const QStringList files = parser.positionalArguments();
    // Since everything after the file is positional, `FILE --help` counts as two files and is
    // refused naming "--help".
    if (files.size() > 1)
        return bad(QStringLiteral("лишний аргумент «%1»: программа открывает один файл").arg(files.at(1)));
    // value(0) is an empty string when no file was given, which opens the window without a
    // project.
    return {CommandLine::Action::Window, files.value(0), {}};
}

QString programVersion() {
    // QStringLiteral needs a string literal, so the build must define MORV_VERSION with its
    // quotes.
    return QStringLiteral(MORV_VERSION);
}

QString commandLineHelp() {
    return QStringLiteral("Использование:\n"
                          "  morvantile [ФАЙЛ]               открыть проект в окне программы\n"
                          "  morvantile -- ФАЙЛ              открыть файл, даже если его имя совпадает\n"
                          "                                  с именем команды или начинается с «-»\n"
                          "  morvantile КОМАНДА [ПАРАМЕТРЫ]  выполнить команду без окна\n"
                          "\n"
                          "Команды:\n"
                          "  calendar   построить календарь: вывести его как JSON или записать файл проекта\n"
                          "  dump       вывести файл проекта или контрольной точки как JSON\n"
                          "  export     вывести лист проекта в PDF, картинку или страницу HTML\n"
                          "\n"
                          "Параметры:\n"
                          "  -h, --help       показать эту справку\n"
                          "  -v, --version    показать версию программы\n"
                          "  --manual-path    показать, где лежит руководство пользователя\n"
                          "Параметры Qt для окна (-platform, -style и другие) передаются ему.\n"
                          "\n"
                          "Коды завершения:\n"
                          "  0  выполнено\n"
                          "  1  файл не удалось прочитать или записать\n"
                          "  2  неверные аргументы\n");
}

// Answers go to standard output and refusals to standard error, so a script can capture the
// version or the manual's path without catching messages.
int runCommandLineAnswer(const CommandLine& command) {
    switch (command.action) {
    case CommandLine::Action::Help:
        QTextStream(stdout) << commandLineHelp();
        return int(ExitCode::Done);
    case CommandLine::Action::Version:
        QTextStream(stdout) << "morvantile " << programVersion() << '\n';
        return int(ExitCode::Done);
    case CommandLine::Action::ManualPath: {
        const QString folder = manualFolder();
        // The arguments were right but the folder was not found, hence exit code 1 and not 2.
        if (folder.isEmpty()) {
            QTextStream(stderr) << "Руководство пользователя не найдено рядом с программой.\n";
            return int(ExitCode::FileFailed);
        }
        QTextStream(stdout) << folder << "/index.html\n";
        return int(ExitCode::Done);
    }
    case CommandLine::Action::BadArguments:
        QTextStream(stderr) << "morvantile: " << command.error << "\n"
                            << "Справка: morvantile --help\n";
        return int(ExitCode::BadArguments);
    // These two are listed instead of a default, so a compiler that checks enum switches can point
    // out a new Action left without a case.
    case CommandLine::Action::Window:
    case CommandLine::Action::Batch:
        break;
    }
    return int(ExitCode::BadArguments);
}
