#include "CalendarLook.h"

#include "CalendarKinds.h"
#include "base/ProgramError.h"
#include "page/ObjectPainter.h"
#include "page/ObjectTree.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <climits>
#include <functional>

namespace {

bool isLabelNode(const TObjectNode* n) {
    return isVisualKind(n->kind) && n->object && n->object->objectClass == ObjectClass::Label;
}

// Every label below the calendar, in tree order.
void forEachLabel(const TObjectNode& calendar, const std::function<void(TObjectNode*)>& f) {
    for (int i = 0; i < calendar.childCount(); ++i)
        TObjectTree::forEachIn(calendar.child(i), [&](TObjectNode* n) {
            if (isLabelNode(n))
                f(n);
        });
}

// The most frequent value; of equally frequent ones, the one that got there first.
template <class T> std::optional<T> modeOf(const std::vector<T>& values) {
    std::optional<T> best;
    int bestCount = 0;
    std::map<T, int> counts;
    for (const T& v : values) {
        const int c = ++counts[v];
        if (c > bestCount) {
            bestCount = c;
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

// The names of the groups between the calendar and a label, its role, its
// caption and how many labels with all three came before it: the same label
// in two builds of the same dates has the same key.
class LabelKeys {
public:
    explicit LabelKeys(const TObjectNode& calendar) : m_calendar(calendar) {}
    QString keyOf(const TObjectNode* label) {
        QStringList parts{QString::number(label->stateNumber), label->object->label.caption};
        for (const TObjectNode* p = label->parent(); p && p != &m_calendar; p = p->parent())
            parts.append(p->text);
        QString key = parts.join(QChar(0x1F));
        return key + QChar(0x1F) + QString::number(m_seen[key]++);
    }

private:
    const TObjectNode& m_calendar;
    QHash<QString, int> m_seen;
};

bool allDigits(const QString& s) {
    return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.isDigit(); });
}

// The cell grid, measured between two-digit dates of one role in one month:
// those stand exactly on the grid (a one-digit date stands a fifth of a cell
// right, and the first week a quarter cell off). 0 where nothing measures it.
QSize measuredCells(const TObjectNode& calendar) {
    std::map<std::pair<const TObjectNode*, int>, std::vector<QPoint>> classes;
    forEachLabel(calendar, [&](TObjectNode* n) {
        const QString& caption = n->object->label.caption;
        if ((n->stateNumber == crDate || n->stateNumber == crWeekendDate) && caption.size() >= 2 &&
            allDigits(caption))
            classes[{n->parent(), n->stateNumber}].push_back(QPoint(n->object->left, n->object->top));
    });
    std::vector<int> across, down;
    auto steps = [](std::map<int, std::vector<int>>& lines, std::vector<int>& out) {
        for (auto& [line, at] : lines) {
            std::sort(at.begin(), at.end());
            for (size_t i = 1; i < at.size(); ++i)
                if (at[i] > at[i - 1])
                    out.push_back(at[i] - at[i - 1]);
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
    CalendarLayout fitted;
    FitCalendarCells(fitted, kind, yearSpan, cells.width() > 0 ? cells.width() * fit.columns : Unbounded,
                     cells.height() > 0 ? cells.height() * fit.rows : Unbounded);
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

// Whether the fit lets the cell width follow the area (and the height the font).
bool widthFollowsArea(TObjectKind kind, int yearSpan) {
    const CalendarFit fit = CalendarFitDivisors(kind, yearSpan);
    return !(fit.columns < fit.rows);
}

void build(TObjectTree& tree, TObjectNode* calendar, const CalendarLook& look, const CalendarDates& dates,
           const CalendarNames& names) {
    CalendarLayout layout;
    layout.cellWidth = look.cellWidth;
    layout.cellHeight = look.cellHeight;
    layout.fontSize = look.fontSize;
    CalendarBuild b{tree, layout, names, calendar, nullptr};
    BuildCalendarOfKind(b, look.kind, dates);
}

void applyLook(TPageObject& label, const RoleLook& look) {
    const int size = label.label.font.size() + look.sizeDelta;
    label.label.font = look.font;
    label.label.font.setSize(std::max(size, MinCalendarFontSize));
    label.label.parentFont = false;
    autoSizeLabel(label);
    label.left += look.offset.x();
    label.top += look.offset.y();
}

// How a calendar's labels stand against a fresh build of its dates on one grid.
struct Comparison {
    CalendarLayout grid;
    std::map<int, std::vector<std::pair<int, int>>> offsets; // by role, of each label both builds have
    std::map<int, std::vector<int>> deltas;                  // font size changes, the same way
    std::map<int, int> freshSize;                            // the builder's size of each role
    // How far, in pixels summed over the labels, each stands from its role's
    // most common offset: 0 when every role moved as one.
    qint64 scatter = 0;
};

Comparison compareWithFresh(const CalendarLook& look, const QHash<QString, const TPageObject*>& current,
                            const CalendarNames& names) {
    Comparison c;
    c.grid.cellWidth = look.cellWidth;
    c.grid.cellHeight = look.cellHeight;
    c.grid.fontSize = look.fontSize;
    TObjectTree fresh;
    TObjectNode* calendar = fresh.setRoot(QString(), look.kind);
    build(fresh, calendar, look, look.dates, names);
    LabelKeys keys(*calendar);
    forEachLabel(*calendar, [&](TObjectNode* n) {
        const TPageObject& built = *n->object;
        c.freshSize.try_emplace(n->stateNumber, built.label.font.size());
        if (const TPageObject* now = current.value(keys.keyOf(n))) {
            c.offsets[n->stateNumber].push_back({now->left - built.left, now->top - built.top});
            c.deltas[n->stateNumber].push_back(now->label.font.size() - built.label.font.size());
        }
    });
    for (const auto& [role, offsets] : c.offsets) {
        const auto mode = *modeOf(offsets);
        for (const auto& [dx, dy] : offsets)
            c.scatter += std::abs(dx - mode.first) + std::abs(dy - mode.second);
    }
    return c;
}

} // namespace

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

CalendarLook readCalendarLook(const TObjectNode& calendar, const CalendarNames& names) {
    CalendarLook look;
    look.kind = calendar.kind;
    look.dates = calendarDatesShown(calendar, names);
    const int span = look.dates.toYear - look.dates.fromYear;
    const QSize cells = measuredCells(calendar);
    if ((widthFollowsArea(look.kind, span) ? cells.width() : cells.height()) <= 0)
        unreadable(calendar, QStringLiteral("по его числам не видна сетка клеток"));

    QHash<QString, const TPageObject*> current;
    std::map<int, const TPageObject*> firstOfRole;
    LabelKeys keys(calendar);
    forEachLabel(calendar, [&](TObjectNode* n) {
        current.insert(keys.keyOf(n), n->object.get());
        firstOfRole.try_emplace(n->stateNumber, n->object.get());
    });

    // The grid on which the labels stand, role by role, at one offset from a
    // fresh build; when none fits all of them (the frame was stretched), the
    // one they stand nearest to.
    const std::vector<CalendarLayout> grids = gridCandidates(look.kind, span, cells);
    std::optional<Comparison> best;
    for (const CalendarLayout& grid : grids) {
        look.cellWidth = grid.cellWidth;
        look.cellHeight = grid.cellHeight;
        look.fontSize = grid.fontSize;
        Comparison c = compareWithFresh(look, current, names);
        if (!best || c.scatter < best->scatter)
            best = std::move(c);
        if (best->scatter == 0)
            break;
    }
    look.cellWidth = best->grid.cellWidth;
    look.cellHeight = best->grid.cellHeight;
    look.fontSize = best->grid.fontSize;

    for (const auto& [role, builtSize] : best->freshSize) {
        RoleLook& r = look.roles[role];
        const auto now = firstOfRole.find(role);
        if (now == firstOfRole.end()) {
            r.shown = false;
            continue;
        }
        r.font = now->second->label.font;
        const auto offset = modeOf(best->offsets[role]).value_or(std::pair{0, 0});
        r.offset = QPoint(offset.first, offset.second);
        r.sizeDelta = modeOf(best->deltas[role]).value_or(now->second->label.font.size() - builtSize);
    }
    return look;
}

void rebuildCalendar(TObjectTree& tree, TObjectNode* calendar, const CalendarLook& look,
                     const CalendarDates& dates, const CalendarNames& names) {
    if (!calendar)
        return;
    tree.beginBatch();
    tree.removeChildren(calendar);
    build(tree, calendar, look, dates, names);
    std::vector<TObjectNode*> deleted;
    forEachLabel(*calendar, [&](TObjectNode* n) {
        const auto role = look.roles.find(n->stateNumber);
        if (role == look.roles.end())
            return;
        if (role->second.shown)
            applyLook(*n->object, role->second);
        else
            deleted.push_back(n);
    });
    // Labels of a deleted role go, and so do the groups they leave empty.
    for (TObjectNode* n : deleted) {
        TObjectNode* parent = n->parent();
        tree.remove(n);
        while (parent && parent != calendar && !parent->hasChildren()) {
            TObjectNode* up = parent->parent();
            tree.remove(parent);
            parent = up;
        }
    }
    tree.endBatch();
}
