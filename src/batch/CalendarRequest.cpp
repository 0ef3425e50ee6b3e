/*
 * Turns the parsed command line of a calendar into a checked CalendarRequest, stopping at the
 * first mistake with a message for the user. Two modes share the path: building from a given kind,
 * and building a project's calendar again, where sheet, scale and place may not be given and the
 * kind may be left open. Later steps rest on earlier ones: the sheet size comes before the detail
 * scale, both come before the placement point, and the output name comes before the export
 * options.
 */
#include "CalendarRequest.h"

#include "ExportOptionsArguments.h"
#include "base/Sheet.h"
#include "calendar/CalendarKinds.h"
#include "output/ExportNames.h"
#include "output/SheetGeometry.h"
#include "page/Units.h"

namespace {

constexpr int MinYear = 0;
constexpr int MaxYear = 9999;

// The options and the values they take; --json takes none.
struct Option {
    const char* name;
    const char* value;
};
const Option Options[] = {{"kind", "ВИД"},
                          {"year", "ГОД"},
                          {"month", "МЕСЯЦ"},
                          {"from", "ГОД"},
                          {"to", "ГОД"},
                          {"sheet", "ШxВ"},
                          {"scale", "N"},
                          {"at", "X,Y"},
                          {"out", "ФАЙЛ"},
                          {"key", "ШИФР"},
                          {"restyle-from", "ПРОЕКТ"},
                          {"holidays", ""},
                          {"week-numbers", ""},
                          {"days", "ФАЙЛ"},
                          {"json", ""}};
// Spelled with the dashes so that the entries can be compared with CalendarRequest::dateOptions
// and put into messages unchanged.
const char* const DateOptions[] = {"--year", "--month", "--from", "--to"};

// The whole text must be a number once outer spaces are trimmed: " 5 " gives 5, while "5a" and an
// empty text give no value. Range checks are left to the callers.
std::optional<int> integer(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace

// Resolution follows from detailScale alone. The pixel sizes below use it too, so they are
// meaningful only once detailScale and the size in centimetres are final.
int CalendarRequest::pixelsPerCm() const {
    return pixelsPerCmForScale(detailScale);
}

int CalendarRequest::sheetWidthPx() const {
    return CmToPx(sheetWidthCm, pixelsPerCm());
}

int CalendarRequest::sheetHeightPx() const {
    return CmToPx(sheetHeightCm, pixelsPerCm());
}

// Goes through the four date options and reports the first one that is needed but absent, or given
// but foreign to the kind. A one-month kind given only --year yields the message about --month. It
// relies on dateOptions, not on the values in dates, to know what was given.
QString calendarDatesProblem(TObjectKind kind, const CalendarRequest& r) {
    // Which dates the kind reads; the others must not be given.
    const bool multiYear = isMultiYearCalendar(kind);
    const bool oneMonth = isOneMonthCalendar(kind);
    const QStringList needed = multiYear  ? QStringList{QStringLiteral("--from"), QStringLiteral("--to")}
                               : oneMonth ? QStringList{QStringLiteral("--year"), QStringLiteral("--month")}
                                          : QStringList{QStringLiteral("--year")};
    for (const char* name : DateOptions) {
        const QString o = QLatin1String(name);
        if (needed.contains(o) && !r.dateOptions.contains(o))
            return QStringLiteral("Для вида %1 нужен параметр %2").arg(kind).arg(o);
        if (!needed.contains(o) && r.dateOptions.contains(o))
            return QStringLiteral("Параметр %1 не относится к виду %2").arg(o).arg(kind);
    }
    // Compared only after the loop has made sure that both years were given. Equal years pass, so
    // 2024 to 2024 is a valid range of one year.
    if (multiYear && r.dates.fromYear > r.dates.toYear)
        return QStringLiteral("Начальный год больше конечного: %1 > %2")
            .arg(r.dates.fromYear)
            .arg(r.dates.toYear);
    return QString();
}

QList<QCommandLineOption> calendarOptions() {
    QList<QCommandLineOption> options;
    for (const Option& o : Options)
        options << subcommandOption(o.name, o.value);
    return options + exportOptionList();
}

std::optional<CalendarRequest> calendarRequest(const SubcommandParser& parser, QString& error) {
    // The options by the names the messages give them: "--kind".
    const auto has = [&](const QString& option) { return parser.isSet(option.mid(2)); };
    // Drops the two dashes, because the parser knows the options by bare name: "--kind" is looked
    // up as "kind".
    const auto value = [&](const QString& option) { return parser.value(option.mid(2)); };
    // Refuses a repeated option instead of silently picking one of its values: --year 2024 --year
    // 2025 is an error. The export options are not in this table and so are not covered by this
    // loop.
    for (const Option& o : Options)
        if (parser.values(QString::fromLatin1(o.name)).size() > 1) {
            error = QStringLiteral("Параметр --%1 указан дважды").arg(QString::fromLatin1(o.name));
            return std::nullopt;
        }
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
        error = QStringLiteral("Лишний аргумент «%1»: все значения задаются параметрами").arg(extra.first());
        return std::nullopt;
    }

    CalendarRequest r;
    r.restyleFrom = value(QStringLiteral("--restyle-from"));
    const bool restyling = has(QStringLiteral("--restyle-from"));
    if (restyling && r.restyleFrom.isEmpty()) {
        error = QStringLiteral("Не указан файл проекта в --restyle-from");
        return std::nullopt;
    }
    // The key belongs to the project being built again, so without --restyle-from there is nothing
    // for it to open.
    if (has(QStringLiteral("--key"))) {
        if (!restyling) {
            error = QStringLiteral("Параметр --key нужен только с --restyle-from");
            return std::nullopt;
        }
        r.key = value(QStringLiteral("--key"));
    }
    // The sheet and the place of a calendar built again are those of its project.
    for (const QString& o : {QStringLiteral("--sheet"), QStringLiteral("--scale"), QStringLiteral("--at")})
        if (restyling && has(o)) {
            error = QStringLiteral("Параметр %1 не сочетается с --restyle-from: лист и место календаря "
                                   "берутся из проекта")
                        .arg(o);
            return std::nullopt;
        }
    // The first and last table entries serve only as the bounds shown in messages; whether a kind
    // is accepted is decided by isCalendarTypeKind.
    const QString firstKind = QString::number(calendarKinds().front().kind);
    const QString lastKind = QString::number(calendarKinds().back().kind);
    // When a project is built again the kind may be omitted. r.kind then stays 0, which marks it
    // as still to be taken from the project.
    if (!has(QStringLiteral("--kind")) && !restyling) {
        error = QStringLiteral("Не указан вид календаря (--kind %1…%2)").arg(firstKind, lastKind);
        return std::nullopt;
    }
    if (has(QStringLiteral("--kind"))) {
        const std::optional<int> kind = integer(value(QStringLiteral("--kind")));
        if (!kind || !isCalendarTypeKind(*kind)) {
            error = QStringLiteral("Неизвестный вид календаря: %1 (допустимы %2…%3)")
                        .arg(value(QStringLiteral("--kind")), firstKind, lastKind);
            return std::nullopt;
        }
        r.kind = *kind;
    }

    // An absent option counts as success and leaves the target untouched; false means that a value
    // was given but is not a number from 0 to 9999, and error is then set.
    auto year = [&](const QString& option, int& target) {
        if (!has(option))
            return true;
        const std::optional<int> y = integer(value(option));
        if (!y || *y < MinYear || *y > MaxYear) {
            error = QStringLiteral("Год вне диапазона 0…9999: %1").arg(value(option));
            return false;
        }
        target = *y;
        return true;
    };
    // The chain stops at the first bad year, so error describes that one and is not overwritten by
    // a later option.
    if (!year(QStringLiteral("--year"), r.dates.year) || !year(QStringLiteral("--from"), r.dates.fromYear) ||
        !year(QStringLiteral("--to"), r.dates.toYear))
        return std::nullopt;
    if (has(QStringLiteral("--month"))) {
        const std::optional<int> m = integer(value(QStringLiteral("--month")));
        if (!m || *m < 1 || *m > 12) {
            error = QStringLiteral("Месяц вне диапазона 1…12: %1").arg(value(QStringLiteral("--month")));
            return std::nullopt;
        }
        r.dates.month = *m;
    }
    // Records which options were present, because the numbers in r.dates cannot show whether they
    // were given or are defaults. This has to happen before calendarDatesProblem is called.
    for (const char* o : DateOptions)
        if (has(QLatin1String(o)))
            r.dateOptions.append(QLatin1String(o));
    // A calendar built again takes its kind from the project: its dates are checked once it is read.
    if (r.kind != 0) {
        // The result doubles as the error text: an empty string means the dates suit the kind, and
        // any other ends the parsing.
        error = calendarDatesProblem(r.kind, r);
        if (!error.isEmpty())
            return std::nullopt;
    }

    // Handled before --scale and --at: the automatic scale is chosen from this width, and the
    // placement limits are computed from this size. Without the option the defaults in
    // CalendarRequest stay.
    if (has(QStringLiteral("--sheet"))) {
        const std::optional<QSizeF> size = parseSheetSize(value(QStringLiteral("--sheet")));
        if (!size) {
            error = QStringLiteral("Неверный размер листа: %1 (нужны ширина и высота в сантиметрах "
                                   "от 0 до 1000, например 21x29,7)")
                        .arg(value(QStringLiteral("--sheet")));
            return std::nullopt;
        }
        r.sheetWidthCm = size->width();
        r.sheetHeightCm = size->height();
    }
    if (has(QStringLiteral("--scale"))) {
        const std::optional<int> s = integer(value(QStringLiteral("--scale")));
        if (!s || *s < 1 || *s > 4) {
            error = QStringLiteral("Масштаб детализации должен быть от 1 до 4: %1")
                        .arg(value(QStringLiteral("--scale")));
            return std::nullopt;
        }
        r.detailScale = *s;
    } else {
        // Without --scale the scale depends on the sheet's width. A calendar built again always
        // arrives here with the default width, because --sheet and --scale were refused for it
        // above.
        r.detailScale = detailScaleForWidth(r.sheetWidthCm);
    }

    if (has(QStringLiteral("--at"))) {
        const QString at = value(QStringLiteral("--at"));
        // Exactly two parts are required: "10,20" gives x 10 and y 20, while "10" and "1,2,3"
        // leave both unset and are refused. Spaces around a number are accepted, since integer()
        // trims them.
        const QStringList parts = at.split(QLatin1Char(','));
        const std::optional<int> x = parts.size() == 2 ? integer(parts.at(0)) : std::nullopt;
        const std::optional<int> y = parts.size() == 2 ? integer(parts.at(1)) : std::nullopt;
        if (!x || !y) {
            error = QStringLiteral("Неверная точка размещения: %1 (нужно X,Y в пикселях листа)").arg(at);
            return std::nullopt;
        }
        // Valid coordinates run from 0 to the size minus one: on a sheet 800 pixels wide, x = 799
        // is accepted and x = 800 is refused. The limits already include the chosen detail scale.
        if (*x < 0 || *y < 0 || *x >= r.sheetWidthPx() || *y >= r.sheetHeightPx()) {
            error = QStringLiteral("Точка размещения %1 лежит вне листа %2x%3 пикселей")
                        .arg(at)
                        .arg(r.sheetWidthPx())
                        .arg(r.sheetHeightPx());
            return std::nullopt;
        }
        r.origin = QPoint(*x, *y);
    }
    r.marks.holidays = has(QStringLiteral("--holidays"));
    r.marks.weekNumbers = has(QStringLiteral("--week-numbers"));
    r.daysFile = value(QStringLiteral("--days"));
    if (has(QStringLiteral("--days")) && r.daysFile.isEmpty()) {
        error = QStringLiteral("Не указан файл дней в --days");
        return std::nullopt;
    }
    r.outFile = value(QStringLiteral("--out"));
    // At least one output is required; --json and --out may also be given together.
    if (!has(QStringLiteral("--json")) && r.outFile.isEmpty()) {
        error = QStringLiteral("Не указан вывод: --json, --out ФАЙЛ или оба");
        return std::nullopt;
    }
    r.json = has(QStringLiteral("--json"));
    // A name with an export format's extension gets the finished sheet; any other a project file.
    const QString ext = fileExtension(r.outFile).mid(1).toLower();
    // The project extension is excluded before the lookup, so such a name never becomes a finished
    // sheet. With an extension that matches no format sheetOut stays empty, and this is what marks
    // the output as a project file.
    if (const ExportFormat* format = ext == QLatin1String("morvcl") ? nullptr : exportFormatForExtension(ext))
        r.sheetOut = ExportTarget{r.outFile, ext, format};
    // Export options make sense only for a finished sheet, so giving one without sheetOut is an
    // error instead of being ignored. If none is given, r.exportOptions keeps its defaults and
    // readExportOptions is not called.
    if (const QString option = firstExportOptionGiven(parser); !option.isEmpty()) {
        if (!r.sheetOut) {
            error =
                QStringLiteral("Параметр %1 применяется только к готовому листу: --out с расширением PDF, "
                               "рисунка или страницы HTML, а не к файлу проекта или JSON")
                    .arg(option);
            return std::nullopt;
        }
        std::optional<ExportOptions> options = readExportOptions(parser, *r.sheetOut, error);
        if (!options)
            return std::nullopt;
        r.exportOptions = *options;
    }
    return r;
}
