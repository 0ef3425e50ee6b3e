/*
 * Keeps one constant table of calendar kinds, a row per kind with its texts, layout form,
 * orientation and fit, and answers questions about a kind from it. The lookups by kind go through
 * calendarKindRow(), which scans the table, and turn a missing row into an empty or default
 * answer. The dates a kind asks for are not stored in its row but derived from its form.
 * Compile-time checks hold the table's order, on which the listing of kinds as number runs relies.
 * Nothing here changes at run time, so calls may come in any order.
 */
#include "CalendarKinds.h"

#include <QStringList>
#include <iterator>

namespace {

using Form = CalendarForm;
constexpr CalendarOrientation Vertical = CalendarOrientation::Vertical;
constexpr CalendarOrientation Horizontal = CalendarOrientation::Horizontal;

// The rows of one submenu share these constants, so a changed text reaches all its items at once.
constexpr char YearMenu[] = "MenuYearStandard";
constexpr char YearTitle[] = "Календарь на год стандартный";
constexpr char LinearMenu[] = "MenuYearLinear";
constexpr char LinearTitle[] = "Календарь на год линейный "; // ends with a blank
constexpr char MonthMenu[] = "MenuOneMonth";
constexpr char MonthTitle[] = "Календарь на один месяц";
constexpr char MultiYearMenu[] = "MenuMultiYear";
constexpr char MultiYearTitle[] = "Многолетний календарь";

// clang-format off
constexpr CalendarKindRow Calendars[] = {
    {CalendarKind::YearVertical, "Вертикальный календарь стандартный",
     YearMenu, YearTitle, Form::Year, Vertical, false, {19, 42}},
    {CalendarKind::YearHorizontal, "Горизонтальный календарь стандартный",
     YearMenu, YearTitle, Form::Year, Horizontal, false, {31, 27}},
    {CalendarKind::YearVerticalExtended, "Вертикальный календарь расширенный",
     YearMenu, YearTitle, Form::Year, Vertical, true, {22, 42}},
    {CalendarKind::YearHorizontalExtended, "Горизонтальный календарь расширенный",
     YearMenu, YearTitle, Form::Year, Horizontal, true, {31, 29}},
    {CalendarKind::LinearYearVertical, "Вертикальный линейный календарь",
     LinearMenu, LinearTitle, Form::LinearYear, Vertical, false, {13, 40}},
    {CalendarKind::LinearYearHorizontal, "Горизонтальный линейный календарь",
     LinearMenu, LinearTitle, Form::LinearYear, Horizontal, false, {39, 18}},
    {CalendarKind::LinearYearVerticalExtended, "Вертикальный линейный расширенный календарь",
     LinearMenu, LinearTitle, Form::LinearYear, Vertical, true, {38, 40}},
    {CalendarKind::LinearYearHorizontalExtended, "Горизонтальный линейный расширенный календарь",
     LinearMenu, LinearTitle, Form::LinearYear, Horizontal, true, {39, 27}},
    {CalendarKind::MonthTableVertical, "Обычный (табличный) вертикальный",
     MonthMenu, MonthTitle, Form::MonthTable, Vertical, false, {15, 15}},
    {CalendarKind::MonthTableHorizontal, "Обычный (табличный) горизонтальный",
     MonthMenu, MonthTitle, Form::MonthTable, Horizontal, false, {15, 15}},
    {CalendarKind::MonthLineVertical, "Линейный вертикальный",
     MonthMenu, MonthTitle, Form::MonthLine, Vertical, false, {3, 40}},
    {CalendarKind::MonthLineHorizontal, "Линейный горизонтальный",
     MonthMenu, MonthTitle, Form::MonthLine, Horizontal, false, {40, 4}},
    {CalendarKind::MultiYearVertical, "Многолетний вертикальный календарь",
     MultiYearMenu, MultiYearTitle, Form::MultiYear, Vertical, false, {20, 22}},
    {CalendarKind::MultiYearHorizontal, "Многолетний горизонтальный календарь",
     MultiYearMenu, MultiYearTitle, Form::MultiYear, Horizontal, false, {42, 20}},
};
// clang-format on

// The kinds rise row by row (the help lists them as runs) and stay in the
// range the tree treats as calendars.
constexpr bool wellOrdered() {
    // Equal numbers fail as well, so a kind has at most one row; gaps between numbers pass. The i
    // > 0 test comes first, as row 0 has no predecessor to read.
    for (size_t i = 0; i < std::size(Calendars); ++i)
        if (!isCalendarKind(Calendars[i].kind) || (i > 0 && Calendars[i].kind <= Calendars[i - 1].kind))
            return false;
    return true;
}
static_assert(wellOrdered());
static_assert(Calendars[0].kind == Kind::FirstCalendar);

CalendarDatesAsked datesAskedBy(CalendarForm form) {
    // With no default label, a compiler that warns about unhandled enumerators points here when a
    // form is added.
    switch (form) {
    case CalendarForm::Year:
    case CalendarForm::LinearYear:
        return CalendarDatesAsked::Year;
    case CalendarForm::MonthTable:
    case CalendarForm::MonthLine:
        return CalendarDatesAsked::YearAndMonth;
    case CalendarForm::MultiYear:
        return CalendarDatesAsked::YearSpan;
    }
    return CalendarDatesAsked::Year; // not reached: every form has its case
}

} // namespace

// The span views the static table without copying it, so it stays valid for the whole run.
std::span<const CalendarKindRow> calendarKinds() {
    return Calendars;
}

// The pointer leads into the static table: it stays valid and the caller must not delete it.
const CalendarKindRow* calendarKindRow(TObjectKind kind) {
    for (const CalendarKindRow& row : Calendars)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

QString calendarKindCaption(TObjectKind kind) {
    const CalendarKindRow* row = calendarKindRow(kind);
    // The captions hold Cyrillic text, so their bytes are decoded explicitly as UTF-8.
    return row ? QString::fromUtf8(row->caption) : QString();
}

std::optional<CalendarDatesAsked> calendarDatesAsked(TObjectKind kind) {
    const CalendarKindRow* row = calendarKindRow(kind);
    // An empty optional equals no value, which makes isOneMonthCalendar() and
    // isMultiYearCalendar() false for such a kind.
    if (!row)
        return std::nullopt;
    return datesAskedBy(row->form);
}

CalendarOrientation calendarOrientation(TObjectKind kind) {
    const CalendarKindRow* row = calendarKindRow(kind);
    // The fallback looks the same as a real vertical kind; calendarKindRow() tells the two apart.
    return row ? row->orientation : CalendarOrientation::Vertical;
}

QString calendarKindNumbers(bool (*which)(TObjectKind)) {
    QStringList runs;
    const auto rows = calendarKinds();
    for (auto first = rows.begin(); first != rows.end();) {
        if (!which(first->kind)) {
            ++first;
            continue;
        }
        auto last = first;
        // The end test must precede the reads of the next row. The numbers are compared too, since
        // neighbouring rows may leave a gap, which ends the run.
        while (std::next(last) != rows.end() && which(std::next(last)->kind) &&
               std::next(last)->kind == last->kind + 1)
            ++last;
        // The difference is one less than the run's length: 188 to 191 gives 3 and becomes
        // "188–191", while 192 and 193 give 1 and are listed singly.
        if (last - first >= 2)
            runs << QStringLiteral("%1–%2").arg(first->kind).arg(last->kind);
        else
            for (auto k = first; k <= last; ++k)
                runs << QString::number(k->kind);
        // Here last is still inside the run, so the scan resumes one row after it.
        first = std::next(last);
    }
    return runs.join(QStringLiteral(", "));
}
