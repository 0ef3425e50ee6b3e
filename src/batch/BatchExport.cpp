/*
 * Writes a project's sheet to a file in the format chosen by the output name's extension. Control
 * runs in stages: read() turns the parsed options into an ExportArguments or a refusal, the
 * project is loaded, and the sheet goes to writeExport, with a picture rendered beforehand when an
 * enlargement is asked for. Refused arguments return 2 before the project is opened; a
 * ProgramError in a later stage returns 1. The usage texts take their format list from
 * exportFormats(), so they follow that table when it changes.
 */
#include "BatchExport.h"

#include "BatchProject.h"
#include "ExportOptionsArguments.h"
#include "SubcommandParser.h"
#include "base/ProgramError.h"
#include "output/ExportFormats.h"
#include "output/ExportNames.h"
#include "output/RenderSheet.h"

#include <QTextStream>
#include <optional>

namespace {

// "jpg|bmp|…|pdf": each format by its first extension, in the table's order.
QString formatList(const QString& separator) {
    QStringList names;
    for (const ExportFormat& f : exportFormats())
        names << f.firstExtension();
    return names.join(separator);
}

QString usageLine() {
    return QStringLiteral("Использование: morvantile export ФАЙЛ.morvcl ВЫВОД.%1 [ПАРАМЕТРЫ]\n")
        .arg(formatList(QStringLiteral("|")));
}

// Every format with all the extensions it is known by.
QString help() {
    QString text = usageLine() +
                   QStringLiteral("Выводит лист проекта в PDF (векторный, настоящего размера), в рисунок или "
                                  "в страницу HTML\n"
                                  "с папкой рисунка; вид вывода задаёт расширение его имени:\n");
    for (const ExportFormat& f : exportFormats()) {
        // Keeps the part of the caption before the first " (": a caption such as "X (*.x)" is
        // shown as "X", since the extensions already stand in the column to the left.
        const QString caption = QString::fromUtf8(f.caption).section(QStringLiteral(" ("), 0, 0);
        // The negative width pads the extension list on the right to 22 characters, which lines
        // the captions up. A longer list is not cut; it pushes its caption further right.
        text +=
            QStringLiteral("  %1 %2\n").arg(f.extensionList().join(QStringLiteral(", ")), -22).arg(caption);
    }
    return text +
           QStringLiteral("\n"
                          "Параметры:\n"
                          "  --scale N    рисунок и страница HTML в N раз крупнее листа: 1–4 (по "
                          "умолчанию 1; не для PDF)\n") +
           exportOptionsHelp(15) +
           QStringLiteral("  --key ШИФР   шифр, которым записан файл проекта (по умолчанию встроенный)\n"
                          "  -h, --help   показать эту справку\n");
}

int usage(const QString& problem) {
    QTextStream err(stderr);
    err << "export: " << problem << '\n'
        << usageLine() << "  --scale N  рисунок и страница html в N раз крупнее листа (1–4, по умолчанию 1)\n"
        << "  --dpi N    рисунок с разрешением N точек на дюйм (72–1200)\n"
        << "  подробнее: morvantile export --help\n";
    return 2;
}

// The checked command line. Once read() has returned it, target.format is not null and scale lies
// in 1 to 4; an unset key means that no cipher was given.
struct ExportArguments {
    QString project;
    ExportTarget target;
    int scale = 1;
    ExportOptions options;
    std::optional<QString> key;
};

// The arguments, or the reason they are refused.
std::optional<ExportArguments> read(const SubcommandParser& parser, QString& problem) {
    ExportArguments a;
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2) {
        problem = QStringLiteral("нужны два имени: файл проекта и файл вывода");
        return std::nullopt;
    }
    a.project = files.at(0);
    a.target.fileName = files.at(1);
    if (parser.isSet(QStringLiteral("key"))) {
        a.key = parser.value(QStringLiteral("key"));
        if (a.key->isEmpty()) {
            problem = QStringLiteral("шифр не может быть пустым");
            return std::nullopt;
        }
    }
    // The format is looked up by the extension in lower case and without its dot, so OUT.PDF and
    // out.pdf both give "pdf".
    const QString ext = fileExtension(a.target.fileName).mid(1).toLower();
    if (ext.isEmpty()) {
        problem = QStringLiteral("у файла вывода «%1» нет расширения, по которому выбирается формат")
                      .arg(a.target.fileName);
        return std::nullopt;
    }
    a.target.extension = ext;
    // A null format is refused right here, because the vector check below and runExportCommand
    // dereference the pointer without testing it again.
    a.target.format = exportFormatForExtension(ext);
    if (!a.target.format) {
        problem =
            QStringLiteral("формат «%1» не поддерживается: %2").arg(ext, formatList(QStringLiteral(", ")));
        return std::nullopt;
    }
    // Presence is kept apart from the value, since a.scale is 1 by default. An explicit --scale 1
    // therefore still conflicts with --dpi and is still refused for a vector format.
    const bool scaleGiven = parser.isSet(QStringLiteral("scale"));
    if (scaleGiven) {
        const auto scale = integerOption(parser, "scale", 1, 4, QStringLiteral("масштаб"), problem);
        if (!scale)
            return std::nullopt;
        a.scale = *scale;
    }
    if (scaleGiven && parser.isSet(QStringLiteral("dpi"))) {
        problem = QStringLiteral("--scale и --dpi задают одно и то же: укажите одно из них");
        return std::nullopt;
    }
    if (scaleGiven && a.target.format->source == ExportSource::Vectors) {
        problem = vectorTargetRefusal(QStringLiteral("--scale"), a.target);
        return std::nullopt;
    }
    // Comes after the target is settled because the export options are read against its format.
    std::optional<ExportOptions> options = readExportOptions(parser, a.target, problem);
    if (!options)
        return std::nullopt;
    a.options = *options;
    return a;
}

} // namespace

int runExportCommand(const QStringList& arguments) {
    SubcommandParser parser(QList<QCommandLineOption>{subcommandOption("scale", "N")} + exportOptionList() +
                            QList<QCommandLineOption>{subcommandOption("key", "ШИФР")});
    QString problem;
    std::optional<ExportArguments> parsed;
    // Help and Refused return from inside the switch, so an empty parsed after it can only come
    // from read(), which reports its reason through problem.
    switch (parser.parse(arguments)) {
    case SubcommandParser::Result::Help:
        return printSubcommandHelp(help());
    case SubcommandParser::Result::Refused:
        return usage(parser.error());
    case SubcommandParser::Result::Run:
        parsed = read(parser, problem);
        break;
    }
    if (!parsed)
        return usage(problem);
    const ExportArguments& a = *parsed;

    QTextStream err(stderr);
    // Declared outside the try block because the export stage below still uses it after loading
    // has succeeded.
    ProjectContent content;
    try {
        content = readProjectForCommand(a.project, a.key);
    } catch (const ProgramError& e) {
        err << "export: " << e.message() << '\n';
        return 1;
    }

    const TSheet sheet = sheetOf(content.sheet);
    const int pixelsPerCm = pixelsPerCmForScale(sheet.detailScale);
    // A reference into content, not a copy of the tree; content has to stay alive and unchanged
    // until the export has been written.
    const TObjectTree& tree = *content.nodes.tree;

    try {
        ExportSheet exported{tree, sheet, pixelsPerCm, content.title, a.options};
        // Only an enlarged picture is rendered here. At scale 1, and for a format with another
        // source, exported.picture is left as it was constructed and writeExport gets the tree and
        // sheet alone.
        if (a.target.format->source == ExportSource::Picture && a.scale != 1) {
            exported.picture = RenderSheetPicture(tree, sheet, pixelsPerCm, a.scale);
            // A null picture means that nothing could be rendered. Throwing here leads to the
            // handler below, so the command ends with 1 before writeExport is called.
            if (exported.picture.isNull())
                throw ProgramError(
                    QStringLiteral("Лист проекта «%1» не имеет размера или слишком велик.").arg(a.project));
        }
        writeExport(a.target, exported);
    } catch (const ProgramError& e) {
        err << "export: " << e.message() << '\n';
        return 1;
    }
    return 0;
}
