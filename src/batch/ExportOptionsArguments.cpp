/*
 * Turns a subcommand's export options into an ExportOptions, or into one Russian reason for
 * refusing them. The Rows table drives the registration, the help text and the search for the
 * first option given, while readExportOptions asks for the options by name, so a new row also
 * needs its reading there. Values are read and range-checked first, the printed page is put
 * together by readImposition, and the combinations are then checked against the target's format.
 * The first failure ends the reading.
 */
#include "ExportOptionsArguments.h"

#include "base/ProgrammingError.h"

#include <QLocale>
#include <type_traits>

namespace {

// Each option, the name of its value (none: a switch) and its help.
struct OptionRow {
    const char* name;
    // UTF-8, since some of these are Cyrillic; an empty string, not null, marks a switch, because
    // the help code dereferences it.
    const char* value;
    const char* help; // lines after the first start at the help's column
};
// The order here is both the order of the help lines and the order in which firstExportOptionGiven
// searches.
const OptionRow Rows[] = {
    {"dpi", "N",
     "рисунок с разрешением N точек на дюйм: 72–1200 (по умолчанию как на листе);\n"
     "разрешение записывается в файл"},
    {"quality", "N", "качество JPEG: 1–100 (по умолчанию 95; цвет без прореживания)"},
    {"bleed", "MM", "PDF с вылетом фона за край листа на MM миллиметров: 0–20"},
    {"marks", "", "PDF с метками обрезки в углах, за вылетом (с --paper: метки реза копий)"},
    {"paper", "БУМАГА",
     "PDF печатной страницы, как её получит принтер: бумага A3, A4, A5, A6,\n"
     "Letter, Legal или ШxВ в сантиметрах (например 21x29,7)"},
    {"landscape", "", "с --paper: бумага альбомная"},
    {"fill", "N",
     "с --paper: заполнение страницы: 0 отсутствует, 1 максимальное,\n"
     "2 пропорциональное, 3 растянутое (по умолчанию 0)"},
    {"margins", "В,Л,П,Н", "с --paper: поля в сантиметрах сверху, слева, справа, снизу"},
};

QString name(const char* option) {
    return QString::fromLatin1(option);
}

// The value of a number option within [low, high], or the reason it is refused.
template <typename T>
std::optional<T> number(const SubcommandParser& parser, const char* option, T low, T high,
                        const QString& what, QString& problem) {
    const QString text = parser.value(name(option));
    bool ok = false;
    // Both branches are compiled for either T, so each is cast to T to give the expression one
    // type. The C locale reads a point as the decimal mark whatever the system's language.
    const T value = std::is_integral_v<T> ? T(text.toInt(&ok)) : T(QLocale::c().toDouble(text, &ok));
    // Text that is no number, an empty value and a number out of range share the one refusal
    // below, and the bounds themselves are accepted.
    if (ok && value >= low && value <= high)
        return value;
    problem = QStringLiteral("%1 «%2» не число от %3 до %4").arg(what, text).arg(low).arg(high);
    return std::nullopt;
}

// The printed page's paper, fill and margins; false with the reason when refused.
bool readImposition(const SubcommandParser& parser, ExportOptions& options, QString& problem) {
    // Filled apart from `options`, which is touched at the very end, so a refused page leaves it
    // as it was.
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
        // The cast relies on the range 0 to 3 checked above, and on PageFill's values keeping the
        // numbers that the help lists.
        im.fill = static_cast<PageFill>(*fill);
    }
    if (parser.isSet(QStringLiteral("margins"))) {
        const QString text = parser.value(QStringLiteral("margins"));
        const QStringList parts = text.split(QLatin1Char(','));
        QList<double> values;
        // Stops at the first part that is no number from 0 to 1000, which leaves `values` short.
        for (const QString& part : parts) {
            bool ok = false;
            const double v = QLocale::c().toDouble(part.trimmed(), &ok);
            if (!ok || v < 0 || v > 1000)
                break;
            values << v;
        }
        // Both counts are needed: "1,x,1,1" has four parts but one value, and "1,1,1,1,x" has four
        // values but five parts. As the comma separates the sides, a fraction needs a point:
        // "0,5,1,1,1" is five parts and is refused.
        if (parts.size() != 4 || values.size() != 4) {
            problem = QStringLiteral("поля «%1» не четыре числа сантиметров через запятую: сверху, слева, "
                                     "справа, снизу (например 1,1,1,1 или 0.5,1,1,0.5)")
                          .arg(text);
            return false;
        }
        // The user types top before left, and PrintMargins is given left before top: "1,2,3,4"
        // becomes {2, 1, 3, 4}.
        im.margins = PrintMargins{values[1], values[0], values[2], values[3]};
    }
    // On the printed page the marks are every copy's cut marks.
    im.cutMarks = options.marks.cropMarks;
    // The flag is moved, not copied, so the sheet does not get crop marks of its own besides the
    // page's cut marks.
    options.marks.cropMarks = false;
    options.imposition = im;
    return true;
}

} // namespace

QList<QCommandLineOption> exportOptionList() {
    QList<QCommandLineOption> options;
    for (const OptionRow& row : Rows)
        options << subcommandOption(row.name, row.value);
    return options;
}

QString exportOptionsHelp(int column) {
    QString text;
    const QString indent(column, QLatin1Char(' '));
    for (const OptionRow& row : Rows) {
        QString head = QStringLiteral("  --") + name(row.name);
        if (*row.value)
            head += QLatin1Char(' ') + QString::fromUtf8(row.value);
        // A name longer than the column puts its help two blanks after it.
        head = head.size() < column ? head.leftJustified(column) : head + QStringLiteral("  ");
        text += head + QString::fromUtf8(row.help).replace(QLatin1Char('\n'), QLatin1Char('\n') + indent) +
                QLatin1Char('\n');
    }
    return text;
}

// First in the table's order, not as typed: `--paper A4 --dpi 300` gives "--dpi".
QString firstExportOptionGiven(const SubcommandParser& parser) {
    for (const OptionRow& row : Rows)
        if (parser.isSet(name(row.name)))
            return QStringLiteral("--") + name(row.name);
    return QString();
}

QString vectorTargetRefusal(const QString& option, const ExportTarget& target) {
    return QStringLiteral("%1 не применяется к %2: он векторный и хранит настоящий размер листа")
        .arg(option, target.extension.toUpper());
}

// Gives other files the integer case of number(), whose template stays private to this one.
std::optional<int> integerOption(const SubcommandParser& parser, const char* option, int low, int high,
                                 const QString& what, QString& problem) {
    return number(parser, option, low, high, what, problem);
}

std::optional<ExportOptions> readExportOptions(const SubcommandParser& parser, const ExportTarget& target,
                                               QString& problem) {
    // A target without a format is a mistake of the calling code, not of the user, so it throws
    // instead of filling `problem`. The format is dereferenced further down.
    if (!target.format)
        throw ProgrammingError(QStringLiteral("readExportOptions: the target has no format"));
    // An option that is not given leaves the default that ExportOptions sets.
    ExportOptions options;
    if (parser.isSet(QStringLiteral("dpi"))) {
        const auto dpi = number(parser, "dpi", MinDpi, MaxDpi, QStringLiteral("разрешение"), problem);
        if (!dpi)
            return std::nullopt;
        options.dpi = *dpi;
    }
    if (parser.isSet(QStringLiteral("quality"))) {
        const auto quality = number(parser, "quality", 1, 100, QStringLiteral("качество"), problem);
        if (!quality)
            return std::nullopt;
        options.jpegQuality = *quality;
    }
    if (parser.isSet(QStringLiteral("bleed"))) {
        const auto bleed = number(parser, "bleed", 0.0, MaxBleedMm, QStringLiteral("вылет"), problem);
        if (!bleed)
            return std::nullopt;
        options.marks.bleedMm = *bleed;
    }
    // Must be read before readImposition, which hands this flag over to the printed page.
    options.marks.cropMarks = parser.isSet(QStringLiteral("marks"));
    if (parser.isSet(QStringLiteral("paper"))) {
        if (!readImposition(parser, options, problem))
            return std::nullopt;
    } else {
        // Without a page these three would have no effect, so they are refused instead of being
        // silently ignored.
        for (const char* option : {"landscape", "fill", "margins"})
            if (parser.isSet(name(option))) {
                problem = QStringLiteral("--%1 применяется только с --paper").arg(name(option));
                return std::nullopt;
            }
    }
    // Format checks follow the value checks: `--dpi abc` for a vector target is refused for its
    // value, `--dpi 300` because it does not apply.
    const bool vectors = target.format->source == ExportSource::Vectors;
    for (const char* option : {"dpi", "quality"})
        if (vectors && parser.isSet(name(option))) {
            problem = vectorTargetRefusal(QStringLiteral("--") + name(option), target);
            return std::nullopt;
        }
    // Compares the value, not the option's presence, so `--bleed 0` is allowed with --paper.
    if (options.imposition && options.marks.bleedMm > 0) {
        problem = QStringLiteral("--bleed не применяется с --paper: вылет нужен листу, а не странице");
        return std::nullopt;
    }
    // Here presence counts: for a pixel format even `--bleed 0` is refused.
    for (const char* option : {"bleed", "marks", "paper"})
        if (!vectors && parser.isSet(name(option))) {
            problem = QStringLiteral("--%1 применяется только к PDF").arg(name(option));
            return std::nullopt;
        }
    return options;
}
