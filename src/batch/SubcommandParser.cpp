/*
 * Reads the arguments after a subcommand's name with QCommandLineParser and words the refusals
 * itself. When parse() fails, refusal() walks the same arguments again to find the culprit,
 * because the parser names just the unknown options and explains the rest in English. That walk
 * needs to know which options take a value, which is why m_options is kept beside the parser
 * holding the same list. typedOption gives the option back as the user spelt it.
 */
#include "SubcommandParser.h"

#include "CommandLine.h"

#include <QTextStream>
#include <algorithm>

namespace {

const char ExitCodesHelp[] = "\n"
                             "Коды завершения:\n"
                             "  0  выполнено\n"
                             "  1  файл не удалось прочитать или записать\n"
                             "  2  неверные аргументы\n";

// An option's name as QCommandLineParser looks it up: no dashes, no value.
QString bareName(const QString& argument) {
    QString bare = argument;
    while (bare.startsWith(QLatin1Char('-')))
        bare.remove(0, 1);
    // "--dpi=300" becomes "dpi"; without a "=" section() returns the whole text.
    return bare.section(QLatin1Char('='), 0, 0);
}

const QCommandLineOption HelpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});

} // namespace

SubcommandParser::SubcommandParser(const QList<QCommandLineOption>& options)
    : m_options(options + QList<QCommandLineOption>{HelpOption}) {
    // "-key" reads as "--key", not as the switches k, e and y.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.addOptions(m_options);
}

SubcommandParser::Result SubcommandParser::parse(const QStringList& arguments) {
    // The parser takes the first argument for the program's name.
    const QStringList all = QStringList{QStringLiteral("morvantile")} + arguments;
    const bool parsed = m_parser.parse(all);
    // Asked before the result of parse(), so `--help` is answered even beside an unknown option.
    if (m_parser.isSet(HelpOption))
        return Result::Help;
    if (parsed)
        return Result::Run;
    // `all` still starts with the program's name, as both refusal() and typedOption() begin at
    // index 1.
    m_error = refusal(all);
    return Result::Refused;
}

QString SubcommandParser::refusal(const QStringList& arguments) const {
    const QStringList unknown = m_parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("неизвестный параметр «%1»").arg(typedOption(arguments, unknown.first()));
    // The parser's other refusals, whose own texts are English: a value missing
    // at the end, or a value given to a switch.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        // What follows "--" is a file name even if it begins with a dash.
        if (a == QLatin1String("--"))
            break;
        // A single "-" is a positional argument to QCommandLineParser, not an option.
        if (!a.startsWith(QLatin1Char('-')) || a.size() == 1)
            continue;
        const QString name = bareName(a);
        const auto option =
            std::find_if(m_options.cbegin(), m_options.cend(),
                         [&](const QCommandLineOption& o) { return o.names().contains(name); });
        if (option == m_options.cend())
            continue;
        const QString typed = a.section(QLatin1Char('='), 0, 0);
        const bool valueGiven = a.contains(QLatin1Char('='));
        // `--marks=1` is refused here, since a switch has no value name; `--dpi` as the last
        // argument is refused below.
        if (option->valueName().isEmpty()) {
            if (valueGiven)
                return QStringLiteral("параметр %1 пишется без значения").arg(typed);
        } else if (!valueGiven) {
            if (i + 1 == arguments.size())
                return QStringLiteral("после %1 нужно значение").arg(typed);
            // In `--paper --marks=1` the parser takes "--marks=1" as the paper, so it must not be
            // judged as an option here.
            ++i; // the value, whatever it looks like
        }
    }
    // Reached when the walk finds no culprit; the parser's own text is then better than no reason.
    return QStringLiteral("неверные аргументы (%1)").arg(m_parser.errorText());
}

QCommandLineOption subcommandOption(const char* name, const char* valueName) {
    QCommandLineOption option(QString::fromLatin1(name));
    // Value names may be Cyrillic, which fromLatin1 would garble.
    option.setValueName(QString::fromUtf8(valueName));
    return option;
}

QString typedOption(const QStringList& arguments, const QString& name) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (a == QLatin1String("--"))
            break;
        // The dashes are ignored in the comparison but kept in the result: for "foo", `-foo=3`
        // gives "-foo".
        if (a.startsWith(QLatin1Char('-')) && bareName(a) == name)
            return a.section(QLatin1Char('='), 0, 0);
    }
    return QStringLiteral("--") + name;
}

int printSubcommandHelp(const QString& help) {
    QTextStream(stdout) << help << QString::fromUtf8(ExitCodesHelp);
    return int(ExitCode::Done);
}
