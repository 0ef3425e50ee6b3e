#include "BatchMode.h"

#include "BatchCalendar.h"
#include "BatchDump.h"
#include "BatchExport.h"
#include "calendar/CalendarKinds.h"

#include <QTextStream>

namespace {
struct Subcommand {
    const char* name;
    int (*run)(const QStringList& arguments); // the arguments after the subcommand's name
    QString (*help)();                        // what `--help` after the name prints
};

const char ExitCodesHelp[] = "\n"
                             "Коды завершения:\n"
                             "  0  выполнено\n"
                             "  1  файл не удалось прочитать или записать\n"
                             "  2  неверные аргументы\n";

const char CalendarHelp[] =
    "Использование: morvantile calendar --kind ВИД ДАТЫ [ПАРАМЕТРЫ] (--json | --out ФАЙЛ)\n"
    "       morvantile calendar --restyle-from ПРОЕКТ ДАТЫ [--key ШИФР] (--json | --out ФАЙЛ)\n"
    "Строит календарь одного из четырнадцати видов, как мастер календарей, и выводит его\n"
    "как JSON и/или записывает файлом проекта.\n"
    "С --restyle-from строит заново первый календарь проекта на новые даты, сохраняя его\n"
    "оформление: шрифты, цвета, размеры и сдвиги заголовков, названий месяцев и дат, место\n"
    "на листе. Остальное содержимое проекта, его лист и название остаются как были.\n"
    "\n"
    "Параметры (значение пишется через пробел или через «=»):\n"
    "  --kind ВИД      вид календаря: %1\n"
    "  --year ГОД      год календаря на год или на месяц: 0–9999\n"
    "  --month МЕСЯЦ   месяц календаря на месяц (виды %2): 1–12\n"
    "  --from ГОД      первый год многолетнего календаря (виды %3)\n"
    "  --to ГОД        последний год многолетнего календаря\n"
    "  --sheet ШxВ     размер листа в сантиметрах, например 21x29,7 (по умолчанию A4 портрет)\n"
    "  --scale N       масштаб детализации листа 1–4 (по умолчанию — по ширине листа)\n"
    "  --at X,Y        левый верхний угол календаря в пикселях листа (по умолчанию 1,1)\n"
    "  --restyle-from ПРОЕКТ  построить заново календарь этого проекта (вид можно не указывать;\n"
    "                  --sheet, --scale и --at с ним не указываются)\n"
    "  --key ШИФР      шифр, которым записан проект --restyle-from (по умолчанию встроенный);\n"
    "                  файл --out записывается тем же шифром\n"
    "  --out ФАЙЛ      записать календарь файлом проекта\n"
    "  --json          вывести календарь как JSON\n"
    "  -h, --help      показать эту справку\n";

const char DumpHelp[] = "Использование: morvantile dump ФАЙЛ [--key ШИФР]\n"
                        "Выводит файл проекта или контрольной точки как JSON.\n"
                        "\n"
                        "Параметры:\n"
                        "  --key ШИФР   шифр, которым записан файл (по умолчанию встроенный)\n"
                        "  -h, --help   показать эту справку\n";

const char ExportHelp[] =
    "Использование: morvantile export ФАЙЛ.morvcl ВЫВОД.pdf|png|jpg|bmp|tif|htm [ПАРАМЕТРЫ]\n"
    "Выводит лист проекта в PDF (векторный, настоящего размера), в рисунок или в страницу HTML\n"
    "с папкой рисунка; вид вывода задаёт расширение его имени.\n"
    "\n"
    "Параметры:\n"
    "  --scale N    рисунок и страница HTML в N раз крупнее листа: 1–4 (по умолчанию 1; не для PDF)\n"
    "  --key ШИФР   шифр, которым записан файл проекта (по умолчанию встроенный)\n"
    "  -h, --help   показать эту справку\n";

// The calendar help names the kinds by their numbers, as the kinds' table has them.
QString calendarHelp() {
    return QString::fromUtf8(CalendarHelp)
        .arg(calendarKindNumbers(isCalendarTypeKind), calendarKindNumbers(isOneMonthCalendar),
             calendarKindNumbers(isMultiYearCalendar));
}

const Subcommand Subcommands[] = {
    {"calendar", runCalendarCommand, calendarHelp},
    {"dump", runDumpCommand, [] { return QString::fromUtf8(DumpHelp); }},
    {"export", runExportCommand, [] { return QString::fromUtf8(ExportHelp); }},
};

const Subcommand* find(const QStringList& arguments) {
    if (arguments.size() < 2)
        return nullptr;
    for (const Subcommand& s : Subcommands)
        if (arguments.at(1) == QLatin1String(s.name))
            return &s;
    return nullptr;
}
} // namespace

bool isBatchCommand(const QStringList& arguments) {
    return find(arguments) != nullptr;
}

int runBatch(const QStringList& arguments) {
    const Subcommand* s = find(arguments);
    if (!s) {
        QTextStream(stderr) << "Неизвестная команда.\n";
        return 2;
    }
    const QStringList rest = arguments.mid(2);
    if (rest.contains(QStringLiteral("--help")) || rest.contains(QStringLiteral("-h"))) {
        QTextStream(stdout) << s->help() << QString::fromUtf8(ExitCodesHelp);
        return 0;
    }
    return s->run(rest);
}
