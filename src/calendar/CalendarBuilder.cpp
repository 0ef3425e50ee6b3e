/*
 * Lays calendars out as groups of labels in an object tree. buildCalendar fits the cell size to
 * the area, BuildCalendarOfKind chooses a builder by the kind's row, and that builder moves the
 * layout's origin from month to month. BuildMonthBlock and BuildMonthLine write at the origin and
 * leave the block's size for the next step. CalendarBuild carries the shared state: the group
 * being filled, the label that measurements go by, and the month whose marks apply. Groups are
 * opened and closed in pairs, or later labels would land in the wrong one.
 */
#include "CalendarBuilder.h"

#include "base/FontFace.h"
#include "page/ObjectNames.h"
#include "page/ObjectPainter.h"
#include "page/ObjectTree.h"

namespace {

// Holds back the views while a block, a line or the month columns are laid out.
class HiddenCanvas {
public:
    // The guards nest: buildCalendar holds one while each month opens its own. The destructor ends
    // the batch on every way out, early returns included.
    explicit HiddenCanvas(TObjectTree& tree) : m_tree(tree) { m_tree.beginBatch(); }
    ~HiddenCanvas() { m_tree.endBatch(); }
    HiddenCanvas(const HiddenCanvas&) = delete;
    HiddenCanvas& operator=(const HiddenCanvas&) = delete;

private:
    TObjectTree& m_tree;
};

// A missing object counts as ending at 0.
int rightOf(const TPageObject* o) {
    return o ? o->left + o->width : 0;
}
int bottomOf(const TPageObject* o) {
    return o ? o->top + o->height : 0;
}

// Weekdays run from 1 for Monday to 7 for Sunday throughout, so 6 and 7 are the weekend.
TCalendarRole weekdayNameRole(int weekday) {
    return weekday <= 5 ? crWorkdayName : crWeekendName;
}
TCalendarRole dateRole(int weekday) {
    return weekday <= 5 ? crDate : crWeekendDate;
}
TColor weekdayColour(int weekday) {
    return weekday <= 5 ? WorkdayColor : WeekendColor;
}

void addWeekdayName(CalendarBuild& b, int weekday, int top, int left) {
    AddCalendarLabel(b, b.names.weekdayNames[static_cast<size_t>(weekday)], top, left,
                     weekdayNameRole(weekday), weekdayColour(weekday));
}

// A date takes the role of its weekday unless the calendar's marks say
// otherwise: a day off is shown as a Sunday, a working day as a weekday.
TCalendarRole markedDateRole(const CalendarBuild& b, int day, int weekday) {
    // Month 0 stands for a month template without a year, which has no dates to look marks up by.
    if (!b.marks || b.month == 0)
        return dateRole(weekday);
    const std::optional<DayMark> mark = b.marks->markOf(b.year, b.month, day);
    if (!mark)
        return dateRole(weekday);
    // No default case, so a compiler that checks enum switches can point out a new DayMark.
    switch (*mark) {
    case DayMark::DayOff:
        return crWeekendDate;
    case DayMark::WorkingDay:
        return crDate;
    case DayMark::Shortened:
    case DayMark::Marked:
        return crMarkedDate;
    }
    return dateRole(weekday); // not reached: every mark has its case
}

// Goes by the role, not the weekday, so a Saturday marked as a working day gets both the role and
// the colour of a weekday.
TColor dateColour(TCalendarRole role) {
    switch (role) {
    case crWeekendDate:
        return WeekendColor;
    case crMarkedDate:
        return MarkedDayColor;
    default:
        return WorkdayColor;
    }
}

void addDate(CalendarBuild& b, int day, int weekday, int top, int left) {
    const TCalendarRole role = markedDateRole(b, day, weekday);
    AddCalendarLabel(b, QString::number(day), top, left, role, dateColour(role));
}

bool showsWeekNumbers(const CalendarBuild& b) {
    // Templates, with month 0, have no date to take a week number from.
    return b.marks && b.marks->weekNumbers && b.month != 0;
}

// The ISO week of a week of the month being laid out, by the date of its first day shown.
void addWeekNumber(CalendarBuild& b, int firstDay, int top, int left) {
    // The number goes by a real date of the week, so a January that starts late in the week can
    // open with the last week of the year before.
    AddCalendarLabel(b, QString::number(isoWeekNumber(b.year, b.month, firstDay)), top, left, crWeekNumber,
                     WeekNumberColor);
}

// Sets the month whose dates the next block or line lays out.
void layOutMonth(CalendarBuild& b, int year, int month) {
    // Must be called before the month is laid out: the marks and week numbers read b.year and
    // b.month, not the entry string.
    b.year = year;
    b.month = month;
}

// A title label at the origin in a font `grow` points larger than the calendar's.
TPageObject* addTitle(CalendarBuild& b, const QString& text, int grow) {
    AddCalendarLabel(b, text, b.layout.originY, b.layout.originX, crTitle, WeekendColor);
    TPageObject* title = b.currentObject;
    title->label.font.setSize(b.layout.fontSize + grow);
    // AddCalendarLabel measured the text in the calendar's own font size, so it is measured again
    // after the change; callers step by this height.
    autoSizeLabel(*title);
    return title;
}

// The year above a year or month calendar; the origin moves below it.
void addYearTitle(CalendarBuild& b, int year, bool moveRight) {
    TPageObject* title = addTitle(b, QString::number(year), 6);
    if (moveRight)
        title->left += title->width;
    b.layout.originY += title->height;
}

QString abbreviation(const QString& monthName) {
    return monthName.left(3);
}

// A build needs a node to write under.
bool unplaced(const CalendarBuild& b) {
    return b.insertionParent == nullptr;
}

QString monthName(const CalendarBuild& b, int index) {
    // Indexes 1 to 12 are the months, and BuildMultiYearCalendar also reads 13 to 19 for its
    // templates, so the list needs at least 20 entries.
    return b.names.monthNames[static_cast<size_t>(index)];
}

// The digit entry of a month as the calendars draw it: from the Gregorian
// calendar, which the 28-year cycle matches only from 1901 to 2099.
QString digitEntry(int month, int year) {
    return GregorianMonthEntry(EntryForm::Digit, month, year);
}

} // namespace

void AddCalendarGroup(CalendarBuild& b, const QString& text) {
    auto node = std::make_unique<TObjectNode>();
    node->text = text;
    node->kind = Kind::Group;
    node->stateNumber = CreationStamp();
    TObjectNode* parent = b.insertionParent;
    // Goes in as the parent's last child, so the tree keeps the order of building.
    TObjectNode* added = b.tree.insert(parent, parent ? parent->childCount() : 0, std::move(node));
    if (!added)
        return;
    // The selection and insertionParent go down together here, and CloseCalendarGroup takes both
    // up one level.
    b.tree.select(added);
    b.insertionParent = added;
}

void CloseCalendarGroup(CalendarBuild& b) {
    // A node without a parent stays where it is, so closing at the root does not leave
    // insertionParent null.
    if (b.insertionParent && b.insertionParent->parent())
        b.insertionParent = b.insertionParent->parent();
    if (TObjectNode* selected = b.tree.selected(); selected && selected->parent())
        b.tree.select(selected->parent());
}

void AddCalendarLabel(CalendarBuild& b, const QString& text, int top, int left, TCalendarRole role,
                      TColor colour) {
    auto label = std::make_unique<TPageObject>(ObjectClass::Label);
    label->name = NewObjectName();
    label->left = left;
    label->top = top;
    TLabelProps& l = label->label;
    l.autoSize = true;
    l.alignment = TAlignment::taCenter;
    l.caption = text;
    l.parentFont = false;
    l.font.name = defaultFaceName();
    l.font.style = 0;
    l.font.setSize(b.layout.fontSize);
    l.font.color = colour;
    // Measured once the caption and font are set, since the size depends on both.
    autoSizeLabel(*label);
    // A single character is narrower than its neighbours, so it is moved into the cell: with cells
    // 20 wide "7" shifts by 4 while "17" stays. One-letter weekday names shift too.
    if (text.size() == 1)
        label->left += b.layout.cellWidth / 5;

    auto node = std::make_unique<TObjectNode>();
    node->text = text;
    node->kind = Kind::Text;
    // In a text node stateNumber holds the label's role, whereas in a group it holds the creation
    // stamp.
    node->stateNumber = role;
    // Taken before the move: afterwards the node owns the label, and currentObject merely points
    // at it.
    TPageObject* raw = label.get();
    node->object = std::move(label);
    TObjectNode* parent = b.insertionParent;
    // If the tree refuses the node, currentObject keeps pointing at the previous label and not at
    // one that is gone.
    if (!b.tree.insert(parent, parent ? parent->childCount() : 0, std::move(node)))
        return;
    b.currentObject = raw;
}

// Opens a month's group at the layout's origin, under one repaint, and lets
// `layOut` place its labels from there: it is given the pen (x, y), the
// weekday of the first day (1 Monday ... 7 Sunday), which it advances as it
// places the days, and the month's number of days. The block then ends at the
// last label's right edge.
template <typename LayOut>
void layOutMonthGroup(CalendarBuild& b, const QString& name, const QString& entry, LayOut layOut) {
    CalendarLayout& L = b.layout;
    {
        HiddenCanvas hidden(b.tree);
        int x = L.originX, y = L.originY;
        // The entry holds the first weekday and the number of days: "331" is a month of 31 days
        // that starts on a Wednesday.
        int w = entryWeekday(entry);
        // The group is left open on return, so that BuildMonthBlock can still add week numbers;
        // the callers close it.
        AddCalendarGroup(b, name);
        layOut(x, y, w, entryDays(entry));
    }
    // Goes by currentObject, which `layOut` may have pointed at the last Sunday instead of the
    // last date.
    L.blockWidth = rightOf(b.currentObject) - L.originX;
}

void BuildMonthBlock(CalendarBuild& b, const QString& name, const QString& entry, bool showWeekdays,
                     bool vertical) {
    if (unplaced(b))
        return;
    CalendarLayout& L = b.layout;
    const int CW = L.cellWidth, CH = L.cellHeight;
    TPageObject* nameLabel = nullptr;
    const bool weekNumbers = showsWeekNumbers(b);
    struct WeekLabel {
        int firstDay, top, left;
    };
    // Collected during the layout and written later: adding these labels at once would change
    // currentObject, by which the block is measured.
    std::vector<WeekLabel> weekLabels;
    layOutMonthGroup(b, name, entry, [&](int& x, int& y, int& w, const int n) {
        AddCalendarLabel(b, name, L.originY, L.originX, crMonthName, HeaderColor);
        nameLabel = b.currentObject;
        TPageObject* lastSunday = nullptr;
        if (vertical) {
            if (showWeekdays) {
                for (int k = 1; k <= 7; ++k) {
                    y += CH;
                    addWeekdayName(b, k, y, x);
                }
                x += CW;
                y = L.originY;
            }
            // Row 0 holds the name and rows 1 to 7 the weekdays, so a month starting on a
            // Wednesday (w = 3) begins three cells down.
            y += CH * w;
            int off = CW / 4; // the first week stands a quarter cell to the right
            for (int d = 1; d <= n; ++d) {
                addDate(b, d, w, y, x + off);
                // The Sundays are in row 7, so the numbers go in row 8. Day 1 gets one even in
                // midweek, as its week begins in the month before.
                if (weekNumbers && (d == 1 || w == 1)) // below the Sundays, a row of week numbers
                    weekLabels.push_back({d, L.originY + 8 * CH, x + off});
                if (w == 7) {
                    w = 1;
                    x += CW;
                    // The next week starts in the Monday row, one cell below the name.
                    y = L.originY + CH;
                    off = 0;
                    lastSunday = b.currentObject;
                } else {
                    ++w;
                    y += CH;
                }
            }
            // The last Sunday is the lowest date wherever the month ends, and a month has at least
            // 28 days, so there is one.
            L.blockHeight = bottomOf(lastSunday) - L.originY;
        } else {
            if (showWeekdays) {
                y += CH;
                for (int k = 1; k <= 7; ++k) {
                    addWeekdayName(b, k, y, x);
                    x += CW;
                }
            }
            y += CH;
            // The weekday names have moved x seven cells on, so it is set anew: a Wednesday start
            // stands two cells from the left.
            x = L.originX + (w - 1) * CW;
            int off = CH / 4; // the first week stands a quarter cell lower
            for (int d = 1; d <= n; ++d) {
                addDate(b, d, w, y + off, x);
                // The days fill columns 0 to 6, so the numbers go in column 7.
                if (weekNumbers && (d == 1 || w == 1)) // right of the Sundays, a column of week numbers
                    weekLabels.push_back({d, y + off, L.originX + 7 * CW});
                if (w == 7) {
                    w = 1;
                    y += CH;
                    x = L.originX;
                    off = 0;
                    lastSunday = b.currentObject;
                } else {
                    ++w;
                    x += CW;
                }
            }
            // The height is taken from the last date, in the lowest row, before currentObject
            // changes. Pointing it at the last Sunday then lets layOutMonthGroup take the width
            // from the rightmost column; a month ending on a Tuesday would otherwise measure two
            // columns wide.
            L.blockHeight = bottomOf(b.currentObject) - L.originY;
            if (lastSunday)
                b.currentObject = lastSunday;
        }
    });
    // The name is moved once the block is laid out, a second cell when a column of weekday names
    // stands before the dates.
    nameLabel->left += CW;
    if (vertical && showWeekdays)
        nameLabel->left += CW;
    if (!weekLabels.empty()) {
        // The week numbers come last in the month's group, and the block grows by their row or column.
        TPageObject* last = b.currentObject;
        HiddenCanvas hidden(b.tree);
        for (const WeekLabel& l : weekLabels) {
            addWeekNumber(b, l.firstDay, l.top, l.left);
            // The width and height can only grow, so numbers that end inside the block do not
            // shrink it.
            L.blockWidth = std::max(L.blockWidth, rightOf(b.currentObject) - L.originX);
            L.blockHeight = std::max(L.blockHeight, bottomOf(b.currentObject) - L.originY);
        }
        // Put back so that currentObject is a date again and not a week number.
        b.currentObject = last;
    }
    CloseCalendarGroup(b);
}

void BuildMonthLine(CalendarBuild& b, const QString& name, const QString& entry, bool showWeekdays,
                    bool vertical) {
    if (unplaced(b))
        return;
    CalendarLayout& L = b.layout;
    const int CW = L.cellWidth, CH = L.cellHeight;
    layOutMonthGroup(b, name, entry, [&](int& x, int& y, int& w, const int n) {
        // The weekday strip runs MaxSpan cells, Monday to Sunday over and over.
        auto weekdayStrip = [&](bool down) {
            int k = 0;
            // A line needs (w - 1) + n cells: 31 days from a Sunday take 6 + 31 = 37. maxSpan must
            // be set by the caller beforehand.
            for (int i = 0; i < L.maxSpan; ++i) {
                ++k;
                if (down)
                    y += CH;
                addWeekdayName(b, k, y, x);
                if (!down)
                    x += CW;
                if (k == 7)
                    k = 0;
            }
        };
        if (vertical) {
            if (showWeekdays) {
                // The full name starts over the weekday names, the abbreviation over the column of
                // dates.
                if (L.fullMonthName)
                    AddCalendarLabel(b, name, L.originY, L.originX, crMonthName, HeaderColor);
                else
                    AddCalendarLabel(b, abbreviation(name), L.originY, L.originX + CW, crMonthName,
                                     HeaderColor);
                weekdayStrip(true);
                x += CW;
                y = L.originY;
            } else {
                AddCalendarLabel(b, abbreviation(name), L.originY, L.originX, crMonthName, HeaderColor);
            }
            y += CH * w;
            // Unlike in a month block, the shift holds for the whole column, as the dates stay in
            // one column.
            const int off = CW / 4;
            for (int d = 1; d <= n; ++d) {
                addDate(b, d, w, y, x + off);
                w = w == 7 ? 1 : w + 1;
                y += CH;
            }
        } else {
            if (L.fullMonthName)
                AddCalendarLabel(b, name, L.originY, L.originX, crMonthName, HeaderColor);
            if (showWeekdays) {
                y += CH;
                weekdayStrip(false);
            }
            y += CH;
            // The abbreviation lies left of the origin: with cells 24 wide by 32, within the 36
            // that BuildLinearYearCalendar sets aside.
            if (!L.fullMonthName)
                AddCalendarLabel(b, abbreviation(name), y, L.originX - CW - CW / 3, crMonthName, HeaderColor);
            // The weekday strip has moved x to its far end, so it starts again from the origin.
            x = L.originX + (w - 1) * CW;
            TPageObject* lastSunday = nullptr;
            for (int d = 1; d <= n; ++d) {
                addDate(b, d, w, y, x);
                if (w == 7) {
                    w = 1;
                    lastSunday = b.currentObject;
                } else {
                    ++w;
                }
                x += CW;
            }
            // Set in the horizontal form alone; BuildLinearYearCalendar steps vertical lines by
            // blockWidth.
            L.blockHeight = showWeekdays ? 2 * CH : CH;
            if (lastSunday)
                b.currentObject = lastSunday;
        }
    });
    CloseCalendarGroup(b);
}

void BuildYearCalendar(CalendarBuild& b, int year, bool vertical, bool extended) {
    if (unplaced(b))
        return;
    CalendarLayout& L = b.layout;
    const int CW = L.cellWidth, CH = L.cellHeight;
    addYearTitle(b, year, true);
    // Taken after the title has moved the origin, so each new column starts below the year.
    const int startX = L.originX, startY = L.originY;
    int count = 0, stepW = 0, stepH = 0;
    // All spacing comes from January's block, whatever the size of later months.
    for (int m = 1; m <= 12; ++m) {
        ++count;
        layOutMonth(b, year, m);
        // Unless extended, just the first month of each three carries weekday names, which the
        // other two share.
        BuildMonthBlock(b, monthName(b, m), digitEntry(m, year), count == 1 || extended, vertical);
        if (m == 1) {
            // Half the gap is added here and half at each step. With vertical months, cells 20
            // wide and a January of 130, the step is 140 + 10 = 150, or 170 when extended.
            stepW = L.blockWidth + (vertical ? CW / 2 : 0);
            stepH = L.blockHeight + (vertical ? 0 : CH / 2);
        }
        if (vertical)
            L.originX += stepW + CW / 2 + (extended ? CW : 0);
        else
            L.originY += stepH + CH / 2 + (extended ? CH : 0);
        // Vertical months stand three to a row in four rows, horizontal ones three to a column in
        // four columns. buildCalendar's allowance for week numbers counts on these fours.
        if (count == 3) {
            count = 0;
            if (vertical) {
                L.originX = startX;
                L.originY += stepH + CH;
            } else {
                L.originY = startY;
                L.originX += stepW + CW;
            }
        }
    }
}

void BuildLinearYearCalendar(CalendarBuild& b, int year, bool vertical, bool extended) {
    if (unplaced(b))
        return;
    CalendarLayout& L = b.layout;
    const int CW = L.cellWidth, CH = L.cellHeight;
    if (!vertical)
        L.originX += CW + CW / 2; // room for the abbreviations left of the lines
    addYearTitle(b, year, true);
    // Must precede the months, whose weekday strips are this long.
    L.maxSpan = LongestYearSpan(year);
    for (int m = 1; m <= 12; ++m) {
        layOutMonth(b, year, m);
        BuildMonthLine(b, monthName(b, m), digitEntry(m, year), m == 1 || extended, vertical);
        // Steps by the size of the month just built, unlike BuildYearCalendar. Horizontally
        // January takes two rows with its weekday names, and the later months one row each unless
        // extended.
        if (vertical)
            L.originX += L.blockWidth + CW / 2 + (extended ? CW / 3 : 0);
        else
            L.originY += L.blockHeight + (extended ? CH / 3 : 0);
    }
}

void BuildMonthCalendar(CalendarBuild& b, TObjectKind kind, int year, int month) {
    const CalendarKindRow* row = calendarKindRow(kind);
    // The month also indexes the names, so anything outside 1 to 12 is turned away before a label
    // is added.
    if (month < 1 || month > 12 || unplaced(b) || !row)
        return;
    CalendarLayout& L = b.layout;
    const bool vertical = row->orientation == CalendarOrientation::Vertical;
    layOutMonth(b, year, month);
    if (row->form == CalendarForm::MonthTable) {
        addYearTitle(b, year, false);
        BuildMonthBlock(b, monthName(b, month), digitEntry(month, year), true, vertical);
    } else if (row->form == CalendarForm::MonthLine) {
        L.fullMonthName = true;
        addYearTitle(b, year, false);
        // The weekday strip is as long as the longest month of the year needs.
        L.maxSpan = LongestYearSpan(year);
        BuildMonthLine(b, monthName(b, month), digitEntry(month, year), true, vertical);
        // The layout is shared, so the flag is lowered again for whatever is built next with it.
        L.fullMonthName = false;
    }
}

void BuildMultiYearCalendar(CalendarBuild& b, TObjectKind kind, int fromYear, int toYear) {
    if (unplaced(b))
        return;
    CalendarLayout& L = b.layout;
    const int CW = L.cellWidth, CH = L.cellHeight;
    const bool vertical = calendarOrientation(kind) == CalendarOrientation::Vertical;
    const int startX = L.originX;
    int startY = L.originY;
    const MultiYearTable table = multiYearTable(fromYear, toYear);
    layOutMonth(b, 0, 0); // the month templates stand for no year

    AddCalendarGroup(b, QStringLiteral("Годы"));
    AddCalendarGroup(b, QStringLiteral("Год"));
    TPageObject* title = addTitle(b, QStringLiteral("Год"), 3);
    // The extra cell matches the row of month abbreviations in the table beside it, so a row's
    // years and its letters stand level.
    L.originY += title->height + CH;
    const int top = L.originY;
    {
        HiddenCanvas hidden(b.tree);
        // Column by column, each row's years in order; a row with fewer years leaves its cell empty.
        size_t columns = 0;
        for (const MultiYearRow& row : table.rows)
            columns = std::max(columns, row.years.size());
        for (size_t c = 0; c < columns; ++c) {
            // `c > 0` means a column has been written, so currentObject is one of its years and
            // gives the width to step by.
            if (c > 0)
                L.originX += b.currentObject->width + CW / 4;
            L.originY = top;
            for (const MultiYearRow& row : table.rows) {
                if (c < row.years.size())
                    AddCalendarLabel(b, QString::number(row.years[c]), L.originY, L.originX, crMonthName,
                                     HeaderColor);
                // Moves down even where a row has no year left, to keep the rows level.
                L.originY += CH;
            }
        }
    }
    CloseCalendarGroup(b);
    L.originX += b.currentObject->width + CW / 4;
    // Back to the top, so the month table starts beside the years and not below them.
    L.originY = startY;

    AddCalendarGroup(b, QStringLiteral("Месяц"));
    TPageObject* subtitle = addTitle(b, QStringLiteral("Месяц, количество дней в месяце"), 3);
    L.originY += subtitle->height;
    int colX = L.originX, colY = L.originY;
    {
        HiddenCanvas hidden(b.tree);
        for (int m = 1; m <= 12; ++m) {
            AddCalendarGroup(b, monthName(b, m));
            AddCalendarLabel(b, abbreviation(monthName(b, m)), colY, colX, crMonthName, HeaderColor);
            colY += CH;
            // Row r's entries are right for every year the row lists.
            for (const MultiYearRow& row : table.rows) {
                AddCalendarLabel(b, row.letterEntry(m), colY, colX, crDate, WorkdayColor);
                colY += CH;
                // From here on startY is the row below the table, where the vertical form puts its
                // month blocks; the horizontal form sets it anew.
                startY = colY;
            }
            colY = L.originY;
            colX += CW + CW / 2;
            CloseCalendarGroup(b);
        }
    }
    // Both start at the same left edge, so half the difference of the right edges centres the
    // heading: 500 against 300 moves it by 100.
    subtitle->left += (rightOf(b.currentObject) - rightOf(subtitle)) / 2;
    CloseCalendarGroup(b);
    // The second close leaves the outer group, so the month templates become its sibling.
    CloseCalendarGroup(b);

    AddCalendarGroup(b, QStringLiteral("Месяцы"));
    if (vertical) {
        L.originX = startX;
        L.originY = startY; // below the letter table
    } else {
        startY = L.originY; // top of the month columns
        L.originX = colX + CW / 2;
    }
    // One template for each weekday a month can start on, with 31 days to cover the longest: k = 3
    // gives "331".
    for (int k = 1; k <= 7; ++k) {
        const QString entry = QString::number(k) + QStringLiteral("31");
        // A month from Saturday has just the 31st in its last column, in the Monday row, and one
        // from Sunday just the 1st in its first, in the Sunday row. The two columns can therefore
        // overlap without the dates meeting.
        if (vertical && k == 7)
            L.originX -= CW;
        // Blocks 1 and 5 open the two rows, or columns, of templates, and carry the weekday names
        // for the others there.
        BuildMonthBlock(b, monthName(b, 12 + k), entry, k == 1 || k == 5, vertical);
        if (vertical) {
            L.originX += L.blockWidth + CW / 2;
            if (k == 4) {
                L.originX = startX;
                L.originY = startY + L.blockHeight;
            }
        } else {
            L.originY += L.blockHeight + CH / 2;
            if (k == 2)
                L.originY += CH;
            if (k == 4) {
                L.originY = startY;
                L.originX += L.blockWidth + CW;
            }
        }
    }
    CloseCalendarGroup(b);
}

void BuildCalendarOfKind(CalendarBuild& b, TObjectKind kind, const CalendarDates& d) {
    const CalendarKindRow* row = calendarKindRow(kind);
    // An unknown kind builds nothing and leaves the tree as it was.
    if (!row)
        return;
    const bool vertical = row->orientation == CalendarOrientation::Vertical;
    switch (row->form) {
    case CalendarForm::Year:
        BuildYearCalendar(b, d.year, vertical, row->extended);
        break;
    case CalendarForm::LinearYear:
        BuildLinearYearCalendar(b, d.year, vertical, row->extended);
        break;
    case CalendarForm::MonthTable:
    case CalendarForm::MonthLine:
        BuildMonthCalendar(b, kind, d.year, d.month);
        break;
    case CalendarForm::MultiYear:
        BuildMultiYearCalendar(b, kind, d.fromYear, d.toYear);
        break;
    }
}

void buildCalendar(CalendarBuild& b, TObjectKind kind, const CalendarDates& d, int availWidth,
                   int availHeight) {
    HiddenCanvas hidden(b.tree);
    // Week numbers take one row (weekdays down) or column (weekdays across)
    // more per row or column of month tables: the cells are fitted to an area
    // that much smaller.
    const CalendarKindRow* row = calendarKindRow(kind);
    if (b.marks && b.marks->weekNumbers && row &&
        (row->form == CalendarForm::Year || row->form == CalendarForm::MonthTable)) {
        const CalendarFit fit = CalendarFitDivisors(kind, d.toYear - d.fromYear);
        // A year has four rows or columns of months, each with its own line of week numbers; a
        // single month has one.
        const int extra = row->form == CalendarForm::Year ? 4 : 1;
        if (row->orientation == CalendarOrientation::Vertical)
            availHeight = static_cast<int>(qint64(availHeight) * fit.rows / (fit.rows + extra));
        else
            availWidth = static_cast<int>(qint64(availWidth) * fit.columns / (fit.columns + extra));
    }
    // Comes after the area is reduced and before the builders, which read the cell size as they
    // start.
    FitCalendarCells(b.layout, kind, d.toYear - d.fromYear, availWidth, availHeight);
    BuildCalendarOfKind(b, kind, d);
}

QString calendarAreaProblem(TObjectKind kind, const CalendarDates& d, int availWidth, int availHeight,
                            const CalendarNames& names) {
    // Other kinds are not checked, and years in the wrong order are not a question of area, so
    // neither is reported here.
    if (!isMultiYearCalendar(kind) || d.toYear < d.fromYear)
        return {};
    // The calendar is built on trial in a tree of its own and measured, so the answer follows the
    // real layout and the user's tree is not touched.
    TObjectTree aside;
    TObjectNode* root = aside.setRoot(QString(), kind);
    CalendarLayout layout;
    CalendarBuild b{aside, layout, names, root, nullptr};
    buildCalendar(b, kind, d, availWidth, availHeight);
    qint64 right = 0, bottom = 0;
    // Groups have no object; just the labels count towards the size.
    aside.forEach([&](TObjectNode* n) {
        if (n->object) {
            // Added in 64 bits, as a long range of years could take left + width beyond an int.
            right = std::max<qint64>(right, qint64(n->object->left) + n->object->width);
            bottom = std::max<qint64>(bottom, qint64(n->object->top) + n->object->height);
        }
    });
    // A table that ends exactly at the edge still fits.
    if (right <= availWidth && bottom <= availHeight)
        return {};
    return QStringLiteral("Годы %1–%2 не помещаются на лист даже самым мелким шрифтом: таблице нужно "
                          "%3×%4 пикселей, а места %5×%6. Выберите годы короче или лист больше.")
        .arg(d.fromYear)
        .arg(d.toYear)
        .arg(right)
        .arg(bottom)
        .arg(availWidth)
        .arg(availHeight);
}
