/*
 * Prints a project file as one JSON object on standard output. The arguments are parsed and
 * checked first; then the file is read to its content bytes, which are taken apart into a
 * structure whose scalar fields are joined by hand while treeToJson renders the node tree. Bad
 * arguments return 2 before the file is read. A ProgramError from the later steps, or a failed
 * write, returns 1.
 */
#include "BatchDump.h"

#include "BatchProject.h"
#include "SubcommandParser.h"

#include "base/ProgramError.h"
#include "output/TreeJson.h"
#include "persist/Container.h"
#include "persist/ProjectContent.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

namespace {
// Lets Qt do the quoting and escaping by wrapping the string in a one-element array. For the text
// a the compact document is ["a"], five bytes, and mid(1, 3) keeps "a" with its quotes.
QByteArray jsonText(const QString& s) {
    QByteArray a = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return a.mid(1, a.size() - 2); // the string inside [ ]
}

// Gives only the format name and the byte count, never the picture data itself. An empty picture
// becomes the bare JSON literal null, so the key is still present in the output.
QByteArray jsonPicture(const TPicture& p) {
    if (p.isEmpty())
        return "null";
    return "{\"format\": " + jsonText(p.formatClass) + ", \"bytes\": " + QByteArray::number(p.data.size()) +
           "}";
}

const char Usage[] = "Использование: morvantile dump ФАЙЛ [--key ШИФР]\n";

const char Help[] = "Выводит файл проекта или контрольной точки как JSON.\n"
                    "\n"
                    "Параметры:\n"
                    "  --key ШИФР   шифр, которым записан файл (по умолчанию встроенный)\n"
                    "  -h, --help   показать эту справку\n";

int usage(const QString& problem) {
    QTextStream(stderr) << "dump: " << problem << '\n' << QString::fromUtf8(Usage);
    return 2;
}
} // namespace

int runDumpCommand(const QStringList& arguments) {
    SubcommandParser parser({subcommandOption("key", "ШИФР")});
    switch (parser.parse(arguments)) {
    case SubcommandParser::Result::Help:
        return printSubcommandHelp(QString::fromUtf8(Usage) + QString::fromUtf8(Help));
    case SubcommandParser::Result::Refused:
        return usage(parser.error());
    case SubcommandParser::Result::Run:
        break;
    }
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty())
        return usage(QStringLiteral("не указан файл проекта"));
    if (files.size() > 1)
        return usage(QStringLiteral("лишний аргумент «%1»: команда читает один файл").arg(files.at(1)));
    const QString& fileName = files.first();
    std::optional<QString> key;
    if (parser.isSet(QStringLiteral("key")))
        key = parser.value(QStringLiteral("key"));
    // An absent key and an empty one differ: absent selects the default keys, so an empty value is
    // refused here instead of being passed on as a cipher.
    if (key && key->isEmpty())
        return usage(QStringLiteral("шифр не может быть пустым"));

    QTextStream err(stderr);
    try {
        const QByteArray bytes = readProjectBytesForCommand(fileName, key);
        const ProjectContent c = ReadProjectContent(bytes);
        const SheetValues& s = c.sheet;
        // The stored edges are coordinates that start at TSheet::Origin, so the origin is
        // subtracted to get width and height. The JSON below prints the edges themselves,
        // unshifted.
        const SheetInfo info{s.rightEdge - TSheet::Origin, s.bottomEdge - TSheet::Origin,
                             pixelsPerCmForScale(s.detailScale), s.detailScale};
        QByteArray out = "{\n\"title\": " + jsonText(c.title) +
                         ",\n\"elementName\": " + jsonText(c.elementName) +
                         ",\n\"firstLevel\": " + QByteArray::number(c.nodes.firstLevel) +
                         ",\n\"preview\": " + jsonPicture(c.preview) +
                         ",\n\"rightEdge\": " + QByteArray::number(s.rightEdge) +
                         ",\n\"bottomEdge\": " + QByteArray::number(s.bottomEdge) +
                         ",\n\"detailScale\": " + QByteArray::number(s.detailScale) +
                         ",\n\"color\": " + QByteArray::number(s.color) +
                         ",\n\"backgroundVisible\": " + (s.backgroundVisible ? "true" : "false") +
                         ",\n\"background\": " + jsonPicture(s.background) +
                         ",\n\"content\": " + treeToJson(*c.nodes.tree, info) + "}\n";
        // The whole object is already built in memory, so a read or render error leaves standard
        // output empty. Writing through QFile sends the UTF-8 bytes as they are, without a text
        // stream's encoding step.
        QFile stdoutFile;
        if (!stdoutFile.open(stdout, QIODevice::WriteOnly) || stdoutFile.write(out) < 0) {
            err << "dump: не удалось записать результат\n";
            return 1;
        }
        return 0;
    } catch (const ProgramError& e) {
        err << e.message() << '\n';
        return 1;
    }
}
