#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

// The arguments after a subcommand's name, read with QCommandLineParser. An
// option is written with one dash or two, its value after a blank or "=";
// options and file names come in any order, and "--" ends the options. -h or
// --help anywhere asks for the subcommand's help. What is wrong is said in
// Russian, naming the option as the user typed it.
class SubcommandParser {
public:
    // The subcommand's options; an option with a value name takes a value.
    explicit SubcommandParser(const QList<QCommandLineOption>& options);

    enum class Result { Run, Help, Refused };
    Result parse(const QStringList& arguments);
    // Refused: what is wrong, in lower case, to follow the subcommand's name.
    const QString& error() const { return m_error; }

    bool isSet(const QString& name) const { return m_parser.isSet(name); }
    QString value(const QString& name) const { return m_parser.value(name); }
    QStringList values(const QString& name) const { return m_parser.values(name); }
    QStringList positionalArguments() const { return m_parser.positionalArguments(); }

private:
    QString refusal(const QStringList& arguments) const;

    QCommandLineParser m_parser;
    QList<QCommandLineOption> m_options;
    QString m_error;
};

// An option taking the value `valueName` (as the help shows it), or a switch
// when that is empty.
QCommandLineOption subcommandOption(const char* name, const char* valueName = "");

// The argument as the user typed it that holds the option `name` (without its
// dashes or value), looked for after the program's name in `arguments`;
// "--name" when none does.
QString typedOption(const QStringList& arguments, const QString& name);

// Prints a subcommand's help and the exit codes on standard output; returns
// the exit code for done.
int printSubcommandHelp(const QString& help);
