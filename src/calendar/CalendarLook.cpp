#include "CalendarLook.h"

#include "CalendarKinds.h"
#include "base/ProgramError.h"
#include "page/ObjectPainter.h"
#include "page/ObjectTree.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <set>

namespace {

bool isCalendarRole(int role) {
    switch (role) {
    case crTitle:
    case crMonthName:
    case crWorkdayName:
    case crWeekendName:
    case crDate:
    case crWeekendDate:
    case crMarkedDate:
    case crWeekNumber:
    case 19:
    case 20:
        return true;
    default:
        return false;
    }
}

// A label the builder made: a text label carrying a calendar role. A text the
// user put inside the calendar carries its creation stamp instead.
bool isCalendarLabel(const TObjectNode* n) {
    return isVisualKind(n->kind) && n->object && n->object->objectClass == ObjectClass::Label &&
           isCalendarRole(n->stateNumber);
}

// Every calendar label below the calendar, in tree order.
void forEachLabel(const TObjectNode& calendar, const std::function<void(TObjectNode*)>& f) {
    for (int i = 0; i < calendar.childCount(); ++i)
        TObjectTree::forEachIn(calendar.child(i), [&](TObjectNode* n) {
            if (isCalendarLabel(n))
                f(n);
        });
}

// The most frequent value; of equally frequent ones, the one that got there first.
template <class T> std::optional<T> modeOf(const std::vector<T>& values) {
    std::vector<std::pair<T, int>> counts;
    std::optional<T> best;
    int bestCount = 0;
    for (const T& v : values) {
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == v; });
        if (it == counts.end()) {
            counts.emplace_back(v, 0);
            it = counts.end() - 1;
        }
        if (++it->second > bestCount) {
            bestCount = it->second;
            best = v;
        }
    }
    return best;
}

std::optional<int> firstNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("[0-9]{1,4}"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured().toInt();
}

std::optional<int> monthNumber(const QString& text, const CalendarNames& names) {
    const QString t = text.trimmed();
    for (int m = 1; m <= 12; ++m)
        if (t.compare(names.monthNames[static_cast<size_t>(m)], Qt::CaseInsensitive) == 0)
            return m;
    return std::nullopt;
}

[[noreturn]] void unreadable(const TObjectNode& calendar, const QString& what) {
    throw ProgramError(
        QStringLiteral("Календарь «%1» нельзя построить заново: %2.").arg(calendar.text, what));
}

bool allDigits(const QString& s) {
    return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.isDigit(); });
}

int clampedInt(double v) {
    return static_cast<int>(std::clamp(std::round(v), double(INT_MIN / 2), double(INT_MAX / 2)));
}

// What a label stands for, the same in every build that shows it: its kind of
// role, the groups above it, its day (the year and month of a multi-year
// letter entry, the caption of anything else; a title is counted, as its year
// changes) and its count among labels with all of these.
class LabelKeys {
public:
    LabelKeys(const TObjectNode& calendar, const CalendarDates& dates)
        : m_calendar(calendar), m_fromYear(dates.fromYear), m_multiYear(isMultiYearCalendar(calendar.kind)) {}

    QString keyOf(const TObjectNode* label) { return describe(label).first; }

    // The key and, for the user, the day the label stands for.
    std::pair<QString, QString> describe(const TObjectNode* label) {
        const QString& caption = label->object->label.caption;
        QStringList path;
        for (const TObjectNode* p = label->parent(); p && p != &m_calendar; p = p->parent())
            path.prepend(p->text);
        QString cls, day = caption;
        switch (label->stateNumber) {
        case crTitle:
            cls = QStringLiteral("t");
            day.clear();
            break;
        case crMonthName:
            cls = QStringLiteral("m");
            break;
        case crWorkdayName:
        case crWeekendName:
            cls = QStringLiteral("w");
            break;
        case crDate:
        case crWeekendDate:
        case crMarkedDate:
            cls = QStringLiteral("d");
            if (m_multiYear && !allDigits(caption)) {
                // Row r of a month's letter column serves the year from + r.
                day = QString::number(m_fromYear + m_letters[label->parent()]++);
            }
            break;
        default:
            cls = QString::number(label->stateNumber);
            break;
        }
        const QString group = path.join(QLatin1Char('/'));
        QString key = QStringList{cls, group, day}.join(QChar(0x1F));
        key += QChar(0x1F) + QString::number(m_seen[key]++);
        const QString shown = path.isEmpty() ? caption : QStringLiteral("%1 (%2)").arg(caption, path.last());
        return {key, cls == QLatin1String("t") ? caption : shown};
    }

private:
    const TObjectNode& m_calendar;
    int m_fromYear;
    bool m_multiYear;
    QHash<QString, int> m_seen;
    QHash<const TObjectNode*, int> m_letters;
};

// The cell grid, measured between two-digit dates of one role in one month:
// those stand exactly on the grid (a one-digit date stands a fifth of a cell
// right, and the first week a quarter cell off). 0 where nothing measures it.
// Positions come from files: the steps are taken in 64 bits, and one that no
// sheet could hold measures nothing.
QSize measuredCells(const TObjectNode& calendar) {
    std::map<std::pair<const TObjectNode*, int>, std::vector<QPoint>> classes;
    forEachLabel(calendar, [&](TObjectNode* n) {
        const QString& caption = n->object->label.caption;
        if ((n->stateNumber == crDate || n->stateNumber == crWeekendDate) && caption.size() >= 2 &&
            allDigits(caption))
            classes[{n->parent(), n->stateNumber}].push_back(QPoint(n->object->left, n->object->top));
    });
    constexpr qint64 LargestStep = 1 << 20;
    std::vector<int> across, down;
    auto steps = [](std::map<int, std::vector<int>>& lines, std::vector<int>& out) {
        for (auto& [line, at] : lines) {
            std::sort(at.begin(), at.end());
            for (size_t i = 1; i < at.size(); ++i) {
                const qint64 step = qint64(at[i]) - qint64(at[i - 1]);
                if (step > 0 && step < LargestStep)
                    out.push_back(static_cast<int>(step));
            }
        }
    };
    for (const auto& [cls, points] : classes) {
        std::map<int, std::vector<int>> rows, columns;
        for (const QPoint& p : points) {
            rows[p.y()].push_back(p.x());
            columns[p.x()].push_back(p.y());
        }
        steps(rows, across);
        steps(columns, down);
    }
    return QSize(modeOf(across).value_or(0), modeOf(down).value_or(0));
}

// The grids a calendar may have been built on, likeliest first: the font size
// the fit would choose for the measured cells, then smaller sizes (the other
// side of the area held the font back), then a few larger ones. A side that
// nothing measured follows the font, as in the fit.
std::vector<CalendarLayout> gridCandidates(TObjectKind kind, int yearSpan, QSize cells) {
    CalendarFit fit = CalendarFitDivisors(kind, yearSpan);
    if (fit.columns <= 0 || fit.rows <= 0)
        fit = {1, 1};
    // Far more than any sheet: the side nobody measured does not hold the font back.
    constexpr int Unbounded = INT_MAX / 2;
    auto area = [](int cell, int count) {
        return cell > 0 ? static_cast<int>(std::min<qint64>(qint64(cell) * count, Unbounded)) : Unbounded;
    };
    CalendarLayout fitted;
    FitCalendarCells(fitted, kind, yearSpan, area(cells.width(), fit.columns),
                     area(cells.height(), fit.rows));
    // With both sides measured the font only sets the labels' own sizes, and
    // the fit is off by a step at most; with one side following the font, the
    // font may have been held back far below the fit.
    const bool bothMeasured = cells.width() > 0 && cells.height() > 0;
    const int SmallerSizes = bothMeasured ? 3 : 200, LargerSizes = 3;
    std::vector<int> sizes{fitted.fontSize};
    for (int s = fitted.fontSize - 1; s >= std::max(MinCalendarFontSize, fitted.fontSize - SmallerSizes); --s)
        sizes.push_back(s);
    for (int s = fitted.fontSize + 1; s <= std::min(MaxCalendarFontSize, fitted.fontSize + LargerSizes); ++s)
        sizes.push_back(s);

    std::vector<CalendarLayout> out;
    for (int s : sizes) {
        const QSize probe = CalendarProbeSize(s);
        CalendarLayout layout;
        layout.fontSize = s;
        layout.cellWidth = cells.width() > 0 ? cells.width() : std::max(probe.width(), 1);
        layout.cellHeight = cells.height() > 0 ? cells.height() : std::max(probe.height(), 1);
        out.push_back(layout);
    }
    return out;
}

// The grids a calendar whose frame was resized may have been built on before:
// the fit makes one side of a cell the probe's at the font size and the other
// a little less than the probe's, so near the dates' own size each font gives
// two candidates; the stretch is then measured from the labels.
std::vector<CalendarLayout> stretchedGridCandidates(TObjectKind kind, int yearSpan, int dateSize) {
    CalendarFit fit = CalendarFitDivisors(kind, yearSpan);
    if (fit.columns <= 0 || fit.rows <= 0)
        fit = {1, 1};
    const bool widthFromArea = !(fit.columns < fit.rows);
    std::vector<CalendarLayout> out;
    constexpr int Around = 4;
    for (int s = std::max(MinCalendarFontSize + 1, dateSize - Around);
         s <= std::min(MaxCalendarFontSize, dateSize + Around); ++s) {
        const QSize probe = CalendarProbeSize(s), smaller = CalendarProbeSize(s - 1);
        const int fromArea[] = {widthFromArea ? probe.width() : probe.height(),
                                (widthFromArea ? smaller.width() : smaller.height()) + 1};
        for (int cell : fromArea) {
            CalendarLayout layout;
            layout.fontSize = s;
            layout.cellWidth = std::max(widthFromArea ? cell : probe.width(), 1);
            layout.cellHeight = std::max(widthFromArea ? probe.height() : cell, 1);
            if (std::none_of(out.begin(), out.end(), [&](const CalendarLayout& l) {
                    return l.cellWidth == layout.cellWidth && l.cellHeight == layout.cellHeight;
                }))
                out.push_back(layout);
        }
    }
    return out;
}

// Whether the fit lets the cell width follow the area (and the height the font).
bool widthFollowsArea(TObjectKind kind, int yearSpan) {
    const CalendarFit fit = CalendarFitDivisors(kind, yearSpan);
    return !(fit.columns < fit.rows);
}

void build(TObjectTree& tree, TObjectNode* calendar, TObjectKind kind, const CalendarLayout& grid,
           const CalendarDates& dates, const CalendarMarks& marks, const CalendarNames& names) {
    CalendarLayout layout;
    layout.cellWidth = grid.cellWidth;
    layout.cellHeight = grid.cellHeight;
    layout.fontSize = grid.fontSize;
    CalendarBuild b{tree, layout, names, calendar, nullptr};
    b.marks = &marks;
    BuildCalendarOfKind(b, kind, dates);
}

// A font as the look compares it: without its size, which the look keeps apart.
TFont withoutSize(TFont f) {
    f.height = 0;
    return f;
}

// One label of the calendar against the label of a fresh build that stands for the same day.
struct Pair {
    const TObjectNode* now;
    QString key;
    QString day;
    int role;
    QPoint fresh;
    int freshSize;
};

// Where a fresh build's place goes under a stretch of `a`: the labels' own
// rows and columns stretch, their sizes do not.
double stretched(double a, int freshPlace) {
    return a * freshPlace;
}

// The stretch of one axis: the labels stand at a * fresh + b, one b per role,
// fitted by least squares; labels far off the fit (a single label moved by
// hand) are left out of a second fit. A stretch that moves no label by half a
// pixel is none.
struct AxisFit {
    double a = 1.0;
    double score = 0; // how far the labels stand from the fit, in pixels summed
};

AxisFit fitAxis(const std::vector<Pair>& pairs, bool vertical) {
    auto freshOf = [&](const Pair& p) { return double(vertical ? p.fresh.y() : p.fresh.x()); };
    auto nowOf = [&](const Pair& p) { return double(vertical ? p.now->object->top : p.now->object->left); };
    std::vector<bool> used(pairs.size(), true);
    auto solve = [&](double& a, std::map<int, double>& b) {
        std::map<int, std::pair<double, double>> sums; // by role: fresh, now
        std::map<int, int> counts;
        for (size_t i = 0; i < pairs.size(); ++i)
            if (used[i]) {
                sums[pairs[i].role].first += freshOf(pairs[i]);
                sums[pairs[i].role].second += nowOf(pairs[i]);
                ++counts[pairs[i].role];
            }
        double sxy = 0, sxx = 0;
        for (size_t i = 0; i < pairs.size(); ++i)
            if (used[i]) {
                const int r = pairs[i].role;
                const double fx = freshOf(pairs[i]) - sums[r].first / counts[r];
                const double oy = nowOf(pairs[i]) - sums[r].second / counts[r];
                sxy += fx * oy;
                sxx += fx * fx;
            }
        a = sxx > 0 ? sxy / sxx : 1.0;
        b.clear();
        for (const auto& [r, s] : sums)
            b[r] = (s.second - a * s.first) / counts[r];
    };
    double a = 1.0;
    std::map<int, double> b;
    solve(a, b);
    bool dropped = false;
    for (size_t i = 0; i < pairs.size(); ++i)
        if (std::abs(nowOf(pairs[i]) - (a * freshOf(pairs[i]) + b[pairs[i].role])) > 3) {
            used[i] = false;
            dropped = true;
        }
    if (dropped && std::count(used.begin(), used.end(), true) >= 2)
        solve(a, b);
    double low = 0, high = 0;
    for (const Pair& p : pairs) {
        low = std::min(low, freshOf(p));
        high = std::max(high, freshOf(p));
    }
    if (std::abs(a - 1.0) * (high - low) < 0.5) {
        a = 1.0;
        std::fill(used.begin(), used.end(), true);
        std::map<int, std::vector<double>> offsets;
        for (const Pair& p : pairs)
            offsets[p.role].push_back(nowOf(p) - freshOf(p));
        for (auto& [r, o] : offsets)
            b[r] = *modeOf(o);
    }
    AxisFit out;
    out.a = a;
    constexpr double Cap = 20; // one label moved far by hand weighs like a few
    for (const Pair& p : pairs)
        out.score += std::min(Cap, std::abs(nowOf(p) - (a * freshOf(p) + b[p.role])));
    return out;
}

// How a calendar's labels stand against a fresh build of its dates on one grid.
struct Comparison {
    CalendarLayout grid;
    double scaleX = 1.0, scaleY = 1.0;
    std::vector<Pair> pairs;
    std::map<int, int> freshSize; // the builder's size of each role
    double score = 0;
};

Comparison compareWithFresh(const TObjectNode& calendar, const CalendarDates& dates,
                            const CalendarMarks& marks, const CalendarLayout& grid,
                            const QHash<QString, const TObjectNode*>& current, const CalendarNames& names) {
    Comparison c;
    c.grid = grid;
    TObjectTree fresh;
    TObjectNode* root = fresh.setRoot(calendar.text, calendar.kind);
    build(fresh, root, calendar.kind, grid, dates, marks, names);
    LabelKeys keys(*root, dates);
    forEachLabel(*root, [&](TObjectNode* n) {
        const TPageObject& built = *n->object;
        c.freshSize.try_emplace(n->stateNumber, built.label.font.size());
        const auto [key, day] = keys.describe(n);
        if (const TObjectNode* now = current.value(key))
            c.pairs.push_back(
                Pair{now, key, day, n->stateNumber, QPoint(built.left, built.top), built.label.font.size()});
    });
    if (c.pairs.empty()) {
        c.score = 1e18;
        return c;
    }
    const AxisFit x = fitAxis(c.pairs, false), y = fitAxis(c.pairs, true);
    c.scaleX = x.a;
    c.scaleY = y.a;
    c.score = x.score + y.score;
    return c;
}

// The outer rectangle of the calendar's labels; empty for none.
QRect labelBox(const TObjectNode& calendar) {
    qint64 left = LLONG_MAX, top = LLONG_MAX, right = LLONG_MIN, bottom = LLONG_MIN;
    forEachLabel(calendar, [&](TObjectNode* n) {
        const TPageObject& o = *n->object;
        left = std::min<qint64>(left, o.left);
        top = std::min<qint64>(top, o.top);
        right = std::max<qint64>(right, qint64(o.left) + o.width);
        bottom = std::max<qint64>(bottom, qint64(o.top) + o.height);
    });
    if (left > right)
        return {};
    auto c = [](qint64 v) { return static_cast<int>(std::clamp<qint64>(v, INT_MIN / 2, INT_MAX / 2)); };
    return QRect(QPoint(c(left), c(top)), QPoint(c(right) - 1, c(bottom) - 1));
}

// The look of one label against the fresh one.
RoleLook lookOf(const Pair& p, double ax, double ay) {
    const TPageObject& o = *p.now->object;
    RoleLook l;
    l.font = withoutSize(o.label.font);
    // A file may hold any position or size: the differences are taken in 64 bits.
    l.sizeDelta = clampedInt(double(qint64(o.label.font.size()) - p.freshSize));
    l.offset = QPoint(clampedInt(double(qint64(o.left) - clampedInt(stretched(ax, p.fresh.x())))),
                      clampedInt(double(qint64(o.top) - clampedInt(stretched(ay, p.fresh.y())))));
    l.visible = o.visible;
    return l;
}

// A label differs from its role when the user gave it a look of its own; a
// stretched calendar's places are a pixel off here and there by rounding.
bool differs(const RoleLook& label, const RoleLook& role, int tolerance) {
    return !(label.font == role.font) || label.sizeDelta != role.sizeDelta || label.visible != role.visible ||
           std::abs(label.offset.x() - role.offset.x()) > tolerance ||
           std::abs(label.offset.y() - role.offset.y()) > tolerance;
}

// Elements the user put inside the calendar: any node that is neither a
// calendar label nor a group holding some.
struct Foreign {
    TObjectNode* node;
    QStringList path; // the groups between the calendar and the node
    int row;
};

bool holdsCalendarLabels(const TObjectNode* n) {
    if (isCalendarLabel(n))
        return true;
    for (int i = 0; i < n->childCount(); ++i)
        if (holdsCalendarLabels(n->child(i)))
            return true;
    return false;
}

void collectForeign(TObjectNode* parent, QStringList path, std::vector<Foreign>& out) {
    for (int i = 0; i < parent->childCount(); ++i) {
        TObjectNode* c = parent->child(i);
        if (isCalendarLabel(c))
            continue;
        if (c->kind == Kind::Group && holdsCalendarLabels(c)) {
            collectForeign(c, path + QStringList{c->text}, out);
            continue;
        }
        out.push_back(Foreign{c, path, i});
    }
}

TObjectNode* groupAt(TObjectNode* calendar, const QStringList& path) {
    TObjectNode* at = calendar;
    for (const QString& name : path) {
        TObjectNode* next = nullptr;
        for (int i = 0; !next && i < at->childCount(); ++i)
            if (at->child(i)->kind == Kind::Group && at->child(i)->text == name)
                next = at->child(i);
        if (!next)
            return nullptr;
        at = next;
    }
    return at;
}

// The grid the look's calendar stands on.
CalendarLayout gridOf(const CalendarLook& look) {
    CalendarLayout g;
    g.cellWidth = look.cellWidth;
    g.cellHeight = look.cellHeight;
    g.fontSize = look.fontSize;
    return g;
}

// The grid at font `size`, its cells growing or shrinking with the probe.
std::optional<CalendarLayout> gridAtSize(const CalendarLook& look, int size) {
    if (size < MinCalendarFontSize)
        return std::nullopt;
    CalendarLayout g;
    g.fontSize = size;
    const QSize from = CalendarProbeSize(std::max(look.fontSize, 1)), to = CalendarProbeSize(size);
    g.cellWidth = std::max(1, clampedInt(double(look.cellWidth) * to.width() / std::max(from.width(), 1)));
    g.cellHeight =
        std::max(1, clampedInt(double(look.cellHeight) * to.height() / std::max(from.height(), 1)));
    return g;
}

bool fitsBox(const QRect& inner, const QRect& box) {
    // A stretched calendar's places round to either side of the old ones.
    return box.isEmpty() || box.adjusted(-1, -1, 1, 1).contains(inner);
}

} // namespace

QString RebuildReport::message() const {
    if (droppedDays.isEmpty())
        return {};
    return QStringLiteral("Оформление не перенесено — таких дней нет в новых датах: %1.")
        .arg(droppedDays.join(QStringLiteral(", ")));
}

CalendarDates calendarDatesShown(const TObjectNode& calendar, const CalendarNames& names) {
    const TObjectKind kind = calendar.kind;
    if (!isCalendarTypeKind(kind))
        unreadable(calendar, QStringLiteral("это не календарь"));
    CalendarDates d;
    std::vector<int> years;
    std::optional<int> title, month;
    forEachLabel(calendar, [&](TObjectNode* n) {
        const QString& caption = n->object->label.caption;
        if (n->stateNumber == crTitle && !title)
            title = firstNumber(caption);
        if (n->stateNumber == crMonthName) {
            if (!month)
                month = monthNumber(caption, names);
            if (allDigits(caption.trimmed()) && !caption.trimmed().isEmpty())
                years.push_back(caption.trimmed().toInt());
        }
    });
    if (isMultiYearCalendar(kind)) {
        if (years.empty())
            unreadable(calendar, QStringLiteral("в нём не осталось ни одного года"));
        d.fromYear = *std::min_element(years.begin(), years.end());
        d.toYear = *std::max_element(years.begin(), years.end());
        return d;
    }
    if (!title)
        unreadable(calendar, QStringLiteral("в его заголовке нет года"));
    d.year = *title;
    if (isOneMonthCalendar(kind)) {
        // The month group keeps the month's name even when its label was deleted.
        for (int i = 0; !month && i < calendar.childCount(); ++i)
            if (calendar.child(i)->kind == Kind::Group)
                month = monthNumber(calendar.child(i)->text, names);
        if (!month)
            unreadable(calendar, QStringLiteral("в нём нет названия месяца"));
        d.month = *month;
    }
    return d;
}

CalendarMarks calendarMarksShown(const TObjectNode& calendar, const CalendarDates& dates,
                                 const CalendarNames& names) {
    CalendarMarks marks;
    if (isMultiYearCalendar(calendar.kind))
        return marks; // its dates are month templates
    struct Date {
        int month, day, role;
    };
    std::vector<Date> shown;
    forEachLabel(calendar, [&](TObjectNode* n) {
        if (n->stateNumber == crWeekNumber)
            marks.weekNumbers = true;
        if (n->stateNumber != crDate && n->stateNumber != crWeekendDate && n->stateNumber != crMarkedDate)
            return;
        const QString caption = n->object->label.caption.trimmed();
        const int month = n->parent() ? monthNumber(n->parent()->text, names).value_or(0) : 0;
        const int day = caption.toInt();
        if (month < 1 || !allDigits(caption) || day < 1 || day > GregorianDaysInMonth(dates.year, month))
            return;
        shown.push_back({month, day, n->stateNumber});
    });
    auto weekend = [&](const Date& d) {
        return (GregorianFirstWeekday(dates.year, d.month) - 1 + d.day - 1) % 7 >= 5;
    };
    // The holidays are on when every holiday shown on a weekday is a day off.
    int weekdayHolidays = 0, offHolidays = 0;
    for (const Date& d : shown)
        if (isPublicHoliday(d.month, d.day) && !weekend(d)) {
            ++weekdayHolidays;
            offHolidays += d.role == crWeekendDate ? 1 : 0;
        }
    marks.holidays = weekdayHolidays > 0 && offHolidays == weekdayHolidays;
    // The other dates whose role is not their weekday's came from a days file.
    // Which of them come back every year only the file says: they are days of
    // this year, and a build for other dates takes its days from the file again.
    for (const Date& d : shown) {
        const bool holiday = marks.holidays && isPublicHoliday(d.month, d.day);
        MarkedDay m{dates.year, d.month, d.day, false, DayMark::Marked, {}};
        if (d.role == crMarkedDate) {
            marks.days.push_back(m);
        } else if (d.role == crWeekendDate && !weekend(d) && !holiday) {
            m.mark = DayMark::DayOff;
            marks.days.push_back(m);
        } else if (d.role == crDate && (weekend(d) || holiday)) {
            m.mark = DayMark::WorkingDay;
            marks.days.push_back(m);
        }
    }
    return marks;
}

CalendarLook readCalendarLook(const TObjectNode& calendar, const CalendarNames& names) {
    CalendarLook look;
    look.kind = calendar.kind;
    look.dates = calendarDatesShown(calendar, names);
    look.marks = calendarMarksShown(calendar, look.dates, names);
    look.box = labelBox(calendar);
    const int span = look.dates.toYear - look.dates.fromYear;
    const QSize cells = measuredCells(calendar);
    if ((widthFollowsArea(look.kind, span) ? cells.width() : cells.height()) <= 0)
        unreadable(calendar, QStringLiteral("по его числам не видна сетка клеток"));

    QHash<QString, const TObjectNode*> current;
    std::vector<int> dateSizes;
    LabelKeys keys(calendar, look.dates);
    forEachLabel(calendar, [&](TObjectNode* n) {
        current.insert(keys.keyOf(n), n);
        if (n->stateNumber == crDate || n->stateNumber == crWeekendDate)
            dateSizes.push_back(n->object->label.font.size());
    });

    // The grid on which the labels stand, role by role, at one offset from a
    // fresh build — stretched alike when the frame was resized; when none fits
    // all of them, the one they stand nearest to.
    // Cells that several fonts explain alike were laid out for the dates' own
    // size (as a size change of the dates lays them out).
    std::optional<Comparison> best;
    const std::vector<CalendarLayout> grids = gridCandidates(look.kind, span, cells);
    const int ownSize = modeOf(dateSizes).value_or(0);
    for (const CalendarLayout& grid : grids)
        if (grid.fontSize == ownSize)
            if (Comparison c = compareWithFresh(calendar, look.dates, look.marks, grid, current, names);
                c.score == 0)
                best = std::move(c);
    for (size_t i = 0; i < grids.size() && !(best && best->score == 0); ++i) {
        Comparison c = compareWithFresh(calendar, look.dates, look.marks, grids[i], current, names);
        if (!best || c.score < best->score)
            best = std::move(c);
    }
    // Labels that no grid explains as they stand were stretched by a frame. A
    // calendar stretched along one line of labels is explained by many grids
    // and stretches; the likeliest keeps the labels' own font sizes. A stretch
    // must place the labels clearly better than none: a label or two moved by
    // hand are no stretch.
    if (best->score > 0) {
        auto sizeChanges = [](const Comparison& c) {
            double sum = 0;
            for (const Pair& p : c.pairs)
                sum += std::abs(p.now->object->label.font.size() - p.freshSize);
            return sum;
        };
        constexpr double PerPoint = 0.25; // pixels of misplacement a point of size change weighs
        std::optional<Comparison> stretched;
        double stretchedTotal = 0;
        for (const CalendarLayout& grid :
             stretchedGridCandidates(look.kind, span, modeOf(dateSizes).value_or(look.fontSize))) {
            Comparison c = compareWithFresh(calendar, look.dates, look.marks, grid, current, names);
            const double total = c.score + PerPoint * sizeChanges(c);
            if (!stretched || total < stretchedTotal) {
                stretchedTotal = total;
                stretched = std::move(c);
            }
        }
        if (stretched && stretched->score < best->score / 2)
            best = std::move(stretched);
    }
    look.cellWidth = best->grid.cellWidth;
    look.cellHeight = best->grid.cellHeight;
    look.fontSize = best->grid.fontSize;
    look.scaleX = best->scaleX;
    look.scaleY = best->scaleY;

    // Each role looks as most of its labels do; a label that looks otherwise is an edit of its own.
    std::map<int, std::vector<RoleLook>> labelLooks;
    for (const Pair& p : best->pairs)
        labelLooks[p.role].push_back(lookOf(p, look.scaleX, look.scaleY));
    for (const auto& [role, builtSize] : best->freshSize) {
        RoleLook& r = look.roles[role];
        const auto found = labelLooks.find(role);
        if (found == labelLooks.end()) {
            r.shown = false;
            continue;
        }
        std::vector<TFont> fonts;
        std::vector<int> deltas;
        std::vector<QPoint> offsets;
        std::vector<bool> visible;
        for (const RoleLook& l : found->second) {
            fonts.push_back(l.font);
            deltas.push_back(l.sizeDelta);
            offsets.push_back(l.offset);
            visible.push_back(l.visible);
        }
        r.font = *modeOf(fonts);
        r.sizeDelta = *modeOf(deltas);
        r.offset = *modeOf(offsets);
        r.visible = *modeOf(visible);
    }
    const int tolerance = look.scaleX == 1.0 && look.scaleY == 1.0 ? 0 : 1;
    for (const Pair& p : best->pairs) {
        const RoleLook own = lookOf(p, look.scaleX, look.scaleY);
        if (differs(own, look.roles[p.role], tolerance))
            look.edits[p.key] = LabelEdit{own, p.day};
    }
    return look;
}

RebuildReport rebuildCalendar(TObjectTree& tree, TObjectNode* calendar, const CalendarLook& look,
                              const CalendarDates& dates, const CalendarNames& names) {
    RebuildReport report;
    if (!calendar)
        return report;
    CalendarLayout grid = gridOf(look);

    // Built aside first, so that a calendar that cannot fit changes nothing.
    TObjectTree built;
    TObjectNode* root = nullptr;
    for (;;) {
        root = built.setRoot(calendar->text, calendar->kind);
        build(built, root, look.kind, grid, dates, look.marks, names);
        report = {};
        std::vector<TObjectNode*> deleted;
        std::set<QString> kept;
        LabelKeys keys(*root, dates);
        forEachLabel(*root, [&](TObjectNode* n) {
            const auto role = look.roles.find(n->stateNumber);
            const QString key = keys.keyOf(n);
            if (role == look.roles.end())
                return;
            if (!role->second.shown) {
                deleted.push_back(n);
                return;
            }
            const auto edit = look.edits.find(key);
            const RoleLook& l = edit != look.edits.end() ? edit->second.look : role->second;
            if (edit != look.edits.end())
                kept.insert(key);
            TPageObject& label = *n->object;
            const QPoint at(clampedInt(stretched(look.scaleX, label.left)) + l.offset.x(),
                            clampedInt(stretched(look.scaleY, label.top)) + l.offset.y());
            const int size = label.label.font.size() + l.sizeDelta;
            label.label.font = l.font;
            label.label.font.setSize(std::max(size, MinCalendarFontSize));
            label.label.parentFont = false;
            autoSizeLabel(label);
            label.left = at.x();
            label.top = at.y();
            label.visible = l.visible;
        });
        // Labels of a deleted role go, and so do the groups they leave empty.
        for (TObjectNode* n : deleted) {
            TObjectNode* parent = n->parent();
            built.remove(n);
            while (parent && parent != root && !parent->hasChildren()) {
                TObjectNode* up = parent->parent();
                built.remove(parent);
                parent = up;
            }
        }
        for (const auto& [key, edit] : look.edits)
            if (!kept.count(key))
                report.droppedDays.append(edit.day);
        const QRect now = labelBox(*root);
        if (fitsBox(now, look.box))
            break;
        // Too big for the old place: a smaller font, as far as the overshoot suggests.
        const double need = std::min(double(look.box.width()) / std::max(now.width(), 1),
                                     double(look.box.height()) / std::max(now.height(), 1));
        const int next = std::max(MinCalendarFontSize,
                                  std::min(grid.fontSize - 1, static_cast<int>(grid.fontSize * need) + 1));
        const std::optional<CalendarLayout> smaller =
            grid.fontSize > MinCalendarFontSize ? gridAtSize(look, next) : std::nullopt;
        if (!smaller)
            throw ProgramError(QStringLiteral("Календарь «%1» на эти даты не помещается на своё место даже "
                                              "самым мелким шрифтом; выберите даты короче")
                                   .arg(calendar->text));
        grid = *smaller;
    }

    tree.beginBatch();
    std::vector<Foreign> foreign;
    collectForeign(calendar, {}, foreign);
    std::vector<std::pair<std::unique_ptr<TObjectNode>, Foreign>> taken;
    for (const Foreign& f : foreign)
        taken.emplace_back(tree.take(f.node), f);
    tree.removeChildren(calendar);
    while (root->hasChildren())
        tree.insert(calendar, calendar->childCount(), built.take(root->firstChild()));
    int after = 0;
    for (auto& [node, f] : taken) {
        if (TObjectNode* group = groupAt(calendar, f.path))
            tree.insert(group, std::min(f.row, group->childCount()), std::move(node));
        else if (calendar->parent())
            tree.insert(calendar->parent(), calendar->row() + 1 + after++, std::move(node));
        else
            tree.insert(calendar, calendar->childCount(), std::move(node));
    }
    tree.endBatch();
    return report;
}

std::map<const TObjectNode*, QPoint> placesOnGrid(const TObjectNode& calendar, const CalendarLook& look,
                                                  int size, const CalendarNames& names) {
    std::map<const TObjectNode*, QPoint> out;
    const std::optional<CalendarLayout> to = gridAtSize(look, size);
    if (!to)
        return out;
    const CalendarLayout from = gridOf(look);
    QHash<QString, const TObjectNode*> current;
    LabelKeys keys(calendar, look.dates);
    forEachLabel(calendar, [&](TObjectNode* n) { current.insert(keys.keyOf(n), n); });
    const Comparison was = compareWithFresh(calendar, look.dates, look.marks, from, current, names);
    const Comparison will = compareWithFresh(calendar, look.dates, look.marks, *to, current, names);
    std::map<const TObjectNode*, QPoint> freshThen;
    for (const Pair& p : was.pairs)
        freshThen.emplace(p.now, p.fresh);
    for (const Pair& p : will.pairs) {
        const auto then = freshThen.find(p.now);
        if (then == freshThen.end())
            continue;
        const TPageObject& o = *p.now->object;
        const auto moved = [](int at, double scale, int freshThen, int freshNow) {
            return clampedInt(double(qint64(at) - clampedInt(stretched(scale, freshThen)) +
                                     clampedInt(stretched(scale, freshNow))));
        };
        out.emplace(p.now, QPoint(moved(o.left, look.scaleX, then->second.x(), p.fresh.x()),
                                  moved(o.top, look.scaleY, then->second.y(), p.fresh.y())));
    }
    return out;
}
