/*
 * Runs the calendar subcommand: the arguments become a CalendarRequest, the request becomes a
 * Result, and the Result is written to a file, as JSON or both. The tree is either a new project
 * with one calendar node or a project read from disk whose first calendar is rebuilt for other
 * dates. Both ways end in the same Result, so the output steps do not depend on which was taken.
 * Requests that cannot be served exit with 2, while a project that cannot be read or output that
 * cannot be written exits with 1.
 */
#include "BatchCalendar.h"

#include "BatchProject.h"
#include "CalendarRequest.h"
#include "ExportOptionsArguments.h"
#include "base/ProgramError.h"
#include "calendar/CalendarKinds.h"
#include "calendar/CalendarLook.h"
#include "calendar/DaysFile.h"
#include "output/ExportFormats.h"
#include "output/TreeJson.h"
#include "page/ObjectNames.h"
#include "page/ObjectTree.h"
#include "persist/ProjectContent.h"

#include <QFile>
#include <QTextStream>

namespace {

// The title of a newly made calendar project; a restyled project replaces it with its own.
const QString TProjectTitle = QStringLiteral("Morvantile_CL");

// %1, %2 and %3 are filled with lists of kind numbers in runCalendarCommand, so another per cent
// sign followed by a digit would be taken for a marker too.
const char Help[] =
    "Использование: morvantile calendar --kind ВИД ДАТЫ [ПАРАМЕТРЫ] (--json | --out ФАЙЛ)\n"
    "       morvantile calendar --restyle-from ПРОЕКТ ДАТЫ [--key ШИФР] (--json | --out ФАЙЛ)\n"
    "Строит календарь одного из четырнадцати видов, как мастер календарей, и выводит его\n"
    "как JSON и/или записывает файлом проекта или сразу готовым листом.\n"
    "С --restyle-from строит заново первый календарь проекта на новые даты, сохраняя его\n"
    "оформление: шрифты, цвета, размеры, сдвиги и видимость заголовков, названий месяцев и\n"
    "дат, особо оформленные дни (на те же числа новых дат), место и размер на листе.\n"
    "Остальное содержимое проекта, его лист и название остаются как были.\n"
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
    "  --holidays      праздники — нерабочие праздничные дни России — выходными, как воскресенья\n"
    "  --week-numbers  номера недель ISO 8601 у каждого месяца (календари на год и на месяц)\n"
    "  --days ФАЙЛ     дни из файла: производственный календарь (XML), iCalendar (.ics) или\n"
    "                  текст «ДД.ММ.ГГГГ слово» (выходной, рабочий или подпись); с --restyle-from\n"
    "                  праздники, номера недель и дни добавляются к тем, что в календаре\n"
    "  --restyle-from ПРОЕКТ  построить заново календарь этого проекта (вид можно не указывать;\n"
    "                  --sheet, --scale и --at с ним не указываются)\n"
    "  --key ШИФР      шифр, которым записан проект --restyle-from (по умолчанию встроенный);\n"
    "                  файл --out записывается тем же шифром\n"
    "  --out ФАЙЛ      записать календарь файлом проекта (.morvcl) или сразу готовым листом:\n"
    "                  PDF, рисунком или страницей HTML, по расширению, как export\n"
    "  --json          вывести календарь как JSON\n"
    "  -h, --help      показать эту справку\n"
    "\n"
    "Параметры готового листа, как у export (только с --out ФАЙЛ.pdf, .png, .jpg, …;\n"
    "размер рисунка задаёт --dpi, а --scale остаётся масштабом детализации листа):\n";

// What the subcommand writes: a project tree, its title and its sheet.
struct Result {
    // Owns all the nodes. Moving a Result moves only this pointer, so node addresses stay valid.
    std::unique_ptr<TObjectTree> tree = std::make_unique<TObjectTree>();
    QString title = TProjectTitle;
    TSheet sheet;
};

// A mistake in what was asked, said with the exit code for wrong arguments.
struct Refusal {
    // Printed after "calendar: ". Refusal is no std::exception, so a handler for ProgramError does
    // not take it.
    QString message;
};

// A new project with the calendar node under the project node, as the build
// command adds it; the labels go below it.
Result newCalendar(const CalendarRequest& r) {
    // Checked before any node is made. The calendar gets what the sheet has right of and below its
    // origin: 945 pixels of width with the origin at 1 leave 944. buildCalendar must be given the
    // same area as is checked here.
    if (const QString why = calendarAreaProblem(r.kind, r.dates, r.sheetWidthPx() - r.origin.x(),
                                                r.sheetHeightPx() - r.origin.y(), builtInCalendarNames());
        !why.isEmpty())
        throw Refusal{why};
    Result out;
    TObjectTree& tree = *out.tree;
    // calendarWithNewDates accepts only a root of this kind, so the file written from this tree
    // can be restyled later.
    TObjectNode* project = tree.setRoot(QStringLiteral("Проект"), Kind::Project);
    project->stateNumber = CreationStamp();
    TObjectNode* calendar = tree.appendChild(project, QString(), r.kind);
    NameNewElement(tree, calendar, calendarKindCaption(r.kind));
    tree.select(calendar);

    CalendarLayout layout;
    layout.originX = r.origin.x();
    layout.originY = r.origin.y();
    CalendarBuild build{tree, layout, builtInCalendarNames(), calendar, nullptr};
    // Points into the request without copying, so r.marks must live until buildCalendar returns.
    build.marks = &r.marks;
    buildCalendar(build, r.kind, r.dates, r.sheetWidthPx() - r.origin.x(), r.sheetHeightPx() - r.origin.y());

    // Edges are canvas coordinates, hence the added origin: 945 pixels give a right edge of 970,
    // and width() gives 945 back.
    out.sheet.rightEdge = TSheet::Origin + r.sheetWidthPx();
    out.sheet.bottomEdge = TSheet::Origin + r.sheetHeightPx();
    out.sheet.detailScale = r.detailScale;
    return out;
}

// The visit is not cut short, so the test of found is what keeps a later calendar from replacing
// the first. Null when the tree has none.
TObjectNode* firstCalendar(const TObjectTree& tree) {
    TObjectNode* found = nullptr;
    tree.forEach([&](TObjectNode* n) {
        if (!found && isCalendarTypeKind(n->kind))
            found = n;
    });
    return found;
}

// The project's first calendar built again for the request's dates in its own
// look; everything else in the project stays as it was. Throws ProgramError
// when the project cannot be read, and Refusal when it cannot serve.
Result calendarWithNewDates(CalendarRequest& r) {
    // A ProgramError from here leaves the function as it is and ends in exit code 1, unlike the
    // refusals below.
    ProjectContent content = readProjectForCommand(r.restyleFrom, r.key);
    Result out;
    out.tree = std::move(content.nodes.tree);
    out.title = content.title;
    out.sheet = sheetOf(content.sheet);
    if (!out.tree->root() || out.tree->root()->kind != Kind::Project)
        throw Refusal{QStringLiteral("«%1» — файл элемента, а не проекта").arg(r.restyleFrom)};
    TObjectNode* calendar = firstCalendar(*out.tree);
    if (!calendar)
        throw Refusal{QStringLiteral("В проекте «%1» нет календаря").arg(r.restyleFrom)};
    // Kind 0 means that none was asked for; the project's own kind is then used.
    if (r.kind != 0 && r.kind != calendar->kind)
        throw Refusal{QStringLiteral("Календарь «%1» в проекте вида %2, а не %3")
                          .arg(calendar->text)
                          .arg(calendar->kind)
                          .arg(r.kind)};
    // The dates can be judged only once the kind is known, and the kind comes from the project.
    // That is why the request is taken by non-const reference.
    r.kind = calendar->kind;
    if (const QString problem = calendarDatesProblem(r.kind, r); !problem.isEmpty())
        throw Refusal{problem};
    try {
        CalendarLook look = readCalendarLook(*calendar, builtInCalendarNames());
        // What is asked is added to what the calendar shows.
        look.marks.holidays = look.marks.holidays || r.marks.holidays;
        // The request can switch a mark on but not off: a calendar that shows week numbers keeps
        // them when --week-numbers is absent.
        look.marks.weekNumbers = look.marks.weekNumbers || r.marks.weekNumbers;
        look.marks.days.insert(look.marks.days.end(), r.marks.days.begin(), r.marks.days.end());
        const RebuildReport report =
            rebuildCalendar(*out.tree, calendar, look, r.dates, builtInCalendarNames());
        // Days edited on their own that the new dates lack are said, and the calendar is written.
        if (const QString note = report.message(); !note.isEmpty())
            QTextStream(stderr) << "calendar: " << note << '\n';
    } catch (const ProgramError& e) {
        // A calendar whose look cannot be read or rebuilt counts as a request that cannot be
        // served, so the exit code becomes 2.
        throw Refusal{e.message()};
    }
    return out;
}

} // namespace

int runCalendarCommand(const QStringList& arguments) {
    QTextStream err(stderr);
    SubcommandParser parser(calendarOptions());
    QString error;
    std::optional<CalendarRequest> request;
    switch (parser.parse(arguments)) {
    case SubcommandParser::Result::Help:
        // The kinds are named by their numbers, as the kinds' table has them.
        return printSubcommandHelp(QString::fromUtf8(Help).arg(calendarKindNumbers(isCalendarTypeKind),
                                                               calendarKindNumbers(isOneMonthCalendar),
                                                               calendarKindNumbers(isMultiYearCalendar)) +
                                   exportOptionsHelp(18));
    case SubcommandParser::Result::Refused:
        error = parser.error();
        break;
    case SubcommandParser::Result::Run:
        request = calendarRequest(parser, error);
        break;
    }
    // Both a refused parse and a request that could not be formed arrive here, with the reason in
    // error.
    if (!request) {
        err << "calendar: " << error << '\n';
        return 2;
    }
    CalendarRequest& r = *request;
    // Has to come before the calendar is built, since both ways of building read r.marks. A days
    // file that fails as a whole ends the command, while single bad lines are only reported.
    if (!r.daysFile.isEmpty()) {
        // The lines that cannot be read are told; the rest is used.
        try {
            const DaysFile days = readDaysFile(r.daysFile);
            r.marks.days = days.days;
            for (const QString& problem : days.problems)
                err << "calendar: " << r.daysFile << ", " << problem << '\n';
        } catch (const ProgramError& e) {
            err << "calendar: " << e.message() << '\n';
            return 2;
        }
    }

    Result result;
    try {
        // Nothing has been written up to this point, so a refusal or failure here leaves no output
        // file behind.
        result = r.restyleFrom.isEmpty() ? newCalendar(r) : calendarWithNewDates(r);
    } catch (const Refusal& refusal) {
        err << "calendar: " << refusal.message << '\n';
        return 2;
    } catch (const ProgramError& e) {
        err << "calendar: " << e.message() << '\n';
        return 1;
    }

    if (!r.outFile.isEmpty()) {
        // A project read with a cipher is written with it; a name with the
        // extension of an export format gets the finished sheet in that format.
        try {
            // sheetOut is set when the finished sheet is wanted; without it the tree is written as
            // a project.
            if (r.sheetOut)
                writeExport(*r.sheetOut, ExportSheet{*result.tree, result.sheet,
                                                     pixelsPerCmForScale(result.sheet.detailScale),
                                                     result.title, r.exportOptions});
            else
                WriteProjectFile(r.outFile, result.title, *result.tree, result.sheet, commandKey(r.key));
        } catch (const ProgramError& e) {
            err << "calendar: " << e.message() << '\n';
            return 1;
        }
    }
    // The file comes first: when both outputs are asked for and the file fails, no JSON is
    // printed.
    if (!r.json)
        return 0;
    const TSheet& s = result.sheet;
    // Sizes are in pixels, with the pixels per centimetre beside them: 945 at 45 is a sheet 21 cm
    // wide.
    const SheetInfo sheet{s.width(), s.height(), pixelsPerCmForScale(s.detailScale), s.detailScale};
    QFile out;
    // Opened on the existing stdout handle, which QFile does not close when it is destroyed.
    if (!out.open(stdout, QIODevice::WriteOnly) || out.write(treeToJson(*result.tree, sheet)) < 0) {
        err << "calendar: не удалось записать результат\n";
        return 1;
    }
    return 0;
}
