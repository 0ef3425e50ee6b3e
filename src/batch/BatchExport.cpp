#include "BatchExport.h"

#include "BatchProject.h"
#include "SubcommandParser.h"
#include "base/ProgramError.h"
#include "output/ExportFormats.h"
#include "output/ExportNames.h"
#include "output/RenderSheet.h"

#include <QLocale>
#include <QTextStream>
#include <optional>
#include <type_traits>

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
        const QString caption = QString::fromUtf8(f.caption).section(QStringLiteral(" ("), 0, 0);
        text +=
            QStringLiteral("  %1 %2\n").arg(f.extensionList().join(QStringLiteral(", ")), -22).arg(caption);
    }
    return text +
           QStringLiteral("\n"
                          "Параметры:\n"
                          "  --scale N    рисунок и страница HTML в N раз крупнее листа: 1–4 (по "
                          "умолчанию 1; не для PDF)\n"
                          "  --dpi N      рисунок с разрешением N точек на дюйм: 72–1200 (по умолчанию "
                          "как на листе);\n"
                          "               разрешение записывается в файл\n"
                          "  --quality N  качество JPEG: 1–100 (по умолчанию 95; цвет без прореживания)\n"
                          "  --bleed MM   PDF с вылетом фона за край листа на MM миллиметров: 0–20\n"
                          "  --marks      PDF с метками обрезки в углах, за вылетом (с --paper: метки "
                          "реза копий)\n"
                          "  --paper P    PDF печатной страницы, как её получит принтер: бумага A3, A4, "
                          "A5, A6,\n"
                          "               Letter, Legal или ШxВ в сантиметрах (например 21x29,7)\n"
                          "  --landscape  с --paper: бумага альбомная\n"
                          "  --fill N     с --paper: заполнение страницы: 0 отсутствует, 1 максимальное,\n"
                          "               2 пропорциональное, 3 растянутое (по умолчанию 0)\n"
                          "  --margins В,Л,П,Н  с --paper: поля в сантиметрах сверху, слева, справа, "
                          "снизу\n"
                          "  --key ШИФР   шифр, которым записан файл проекта (по умолчанию встроенный)\n"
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

struct ExportArguments {
    QString project;
    ExportTarget target;
    int scale = 1;
    ExportOptions options;
    std::optional<QString> key;
};

// The value of a number option within [low, high], or the reason it is refused.
template <typename T>
std::optional<T> number(const SubcommandParser& parser, const char* name, T low, T high, const QString& what,
                        QString& problem) {
    const QString text = parser.value(QString::fromLatin1(name));
    bool ok = false;
    const T value = std::is_integral_v<T> ? T(text.toInt(&ok)) : T(QLocale::c().toDouble(text, &ok));
    if (ok && value >= low && value <= high)
        return value;
    problem = QStringLiteral("%1 «%2» не число от %3 до %4").arg(what, text).arg(low).arg(high);
    return std::nullopt;
}

// The printed page's paper, fill and margins; false with the reason when refused.
bool readImposition(const SubcommandParser& parser, ExportOptions& options, QString& problem) {
    Imposition im;
    const QString paper = parser.value(QStringLiteral("paper"));
    const std::optional<QSizeF> size = paperSize(paper);
    if (!size) {
        problem =
            QStringLiteral("бумага «%1» не A3, A4, A5, A6, Letter, Legal и не ШxВ в сантиметрах").arg(paper);
        return false;
    }
    im.paperCm = *size;
    im.landscape = parser.isSet(QStringLiteral("landscape"));
    if (parser.isSet(QStringLiteral("fill"))) {
        const auto fill = number(parser, "fill", 0, 3, QStringLiteral("заполнение"), problem);
        if (!fill)
            return false;
        im.fill = static_cast<PageFill>(*fill);
    }
    if (parser.isSet(QStringLiteral("margins"))) {
        const QString text = parser.value(QStringLiteral("margins"));
        const QStringList parts = text.split(QLatin1Char(','));
        QList<double> values;
        for (const QString& part : parts) {
            bool ok = false;
            const double v = QLocale::c().toDouble(part.trimmed(), &ok);
            if (!ok || v < 0 || v > 1000)
                break;
            values << v;
        }
        if (parts.size() != 4 || values.size() != 4) {
            problem = QStringLiteral("поля «%1» не четыре числа сантиметров через запятую: сверху, слева, "
                                     "справа, снизу (например 1,1,1,1 или 0.5,1,1,0.5)")
                          .arg(text);
            return false;
        }
        im.margins = PrintMargins{values[1], values[0], values[2], values[3]};
    }
    im.cutMarks = options.marks.cropMarks;
    options.marks.cropMarks = false;
    options.imposition = im;
    return true;
}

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
    const bool scaleGiven = parser.isSet(QStringLiteral("scale"));
    if (scaleGiven) {
        const auto scale = number(parser, "scale", 1, 4, QStringLiteral("масштаб"), problem);
        if (!scale)
            return std::nullopt;
        a.scale = *scale;
    }
    const bool dpiGiven = parser.isSet(QStringLiteral("dpi"));
    if (dpiGiven) {
        const auto dpi = number(parser, "dpi", MinDpi, MaxDpi, QStringLiteral("разрешение"), problem);
        if (!dpi)
            return std::nullopt;
        a.options.dpi = *dpi;
    }
    if (scaleGiven && dpiGiven) {
        problem = QStringLiteral("--scale и --dpi задают одно и то же: укажите одно из них");
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("quality"))) {
        const auto quality = number(parser, "quality", 1, 100, QStringLiteral("качество"), problem);
        if (!quality)
            return std::nullopt;
        a.options.jpegQuality = *quality;
    }
    if (parser.isSet(QStringLiteral("bleed"))) {
        const auto bleed = number(parser, "bleed", 0.0, MaxBleedMm, QStringLiteral("вылет"), problem);
        if (!bleed)
            return std::nullopt;
        a.options.marks.bleedMm = *bleed;
    }
    a.options.marks.cropMarks = parser.isSet(QStringLiteral("marks"));
    if (parser.isSet(QStringLiteral("paper"))) {
        if (!readImposition(parser, a.options, problem))
            return std::nullopt;
    } else {
        for (const char* option : {"landscape", "fill", "margins"})
            if (parser.isSet(QString::fromLatin1(option))) {
                problem =
                    QStringLiteral("--%1 применяется только с --paper").arg(QString::fromLatin1(option));
                return std::nullopt;
            }
    }
    const QString ext = fileExtension(a.target.fileName).mid(1).toLower();
    if (ext.isEmpty()) {
        problem = QStringLiteral("у файла вывода «%1» нет расширения, по которому выбирается формат")
                      .arg(a.target.fileName);
        return std::nullopt;
    }
    a.target.extension = ext;
    a.target.format = exportFormatForExtension(ext);
    if (!a.target.format) {
        problem =
            QStringLiteral("формат «%1» не поддерживается: %2").arg(ext, formatList(QStringLiteral(", ")));
        return std::nullopt;
    }
    const bool vectors = a.target.format->source == ExportSource::Vectors;
    for (const char* option : {"scale", "dpi", "quality"})
        if (vectors && parser.isSet(QString::fromLatin1(option))) {
            problem = QStringLiteral("--%1 не применяется к %2: он векторный и хранит настоящий размер листа")
                          .arg(QString::fromLatin1(option), ext.toUpper());
            return std::nullopt;
        }
    if (a.options.imposition && a.options.marks.bleedMm > 0) {
        problem = QStringLiteral("--bleed не применяется с --paper: вылет нужен листу, а не странице");
        return std::nullopt;
    }
    for (const char* option : {"bleed", "marks", "paper"})
        if (!vectors && parser.isSet(QString::fromLatin1(option))) {
            problem = QStringLiteral("--%1 применяется только к PDF").arg(QString::fromLatin1(option));
            return std::nullopt;
        }
    return a;
}

} // namespace

int runExportCommand(const QStringList& arguments) {
    SubcommandParser parser({subcommandOption("scale", "N"), subcommandOption("dpi", "N"),
                             subcommandOption("quality", "N"), subcommandOption("bleed", "MM"),
                             subcommandOption("marks"), subcommandOption("paper", "БУМАГА"),
                             subcommandOption("landscape"), subcommandOption("fill", "N"),
                             subcommandOption("margins", "В,Л,П,Н"), subcommandOption("key", "ШИФР")});
    QString problem;
    std::optional<ExportArguments> parsed;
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
    ProjectContent content;
    try {
        content = readProjectForCommand(a.project, a.key);
    } catch (const ProgramError& e) {
        err << "export: " << e.message() << '\n';
        return 1;
    }

    const TSheet sheet = sheetOf(content.sheet);
    const int pixelsPerCm = pixelsPerCmForScale(sheet.detailScale);
    const TObjectTree& tree = *content.nodes.tree;

    try {
        ExportSheet exported{tree, sheet, pixelsPerCm, content.title, a.options};
        if (a.target.format->source == ExportSource::Picture && a.scale != 1) {
            exported.picture = RenderSheetPicture(tree, sheet, pixelsPerCm, a.scale);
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
