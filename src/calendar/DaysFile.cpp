/*
 * Turns the bytes of a days file into a list of marked days and a list of messages about what was
 * skipped. readDaysFile() checks the size and hands the bytes to parseDaysFile(), which picks one
 * of three parsers by how the content starts, not by the file's extension. Each parser goes on
 * after a bad entry where it can, so days and problems may come back together. The parsers share
 * validDate() for the range of dates; a result without days becomes an error only in
 * readDaysFile().
 */
#include "DaysFile.h"

#include "CalendarTables.h"
#include "base/ProgramError.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <libical/ical.h>
#include <memory>

namespace {

constexpr int LastYear = 9999;
// An event that repeats more often than this is cut short: the calendars show 0 … 9999.
constexpr int MostOccurrences = 20000;

// The order of the tests matters: GregorianDaysInMonth() is asked only about a month from 1 to 12.
// Year 0 passes, and 29.02 passes for 2028 but not for 2027.
bool validDate(int year, int month, int day) {
    return year >= 0 && year <= LastYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= GregorianDaysInMonth(year, month);
}

QString lineProblem(qint64 line, const QString& what) {
    return QStringLiteral("строка %1: %2").arg(line).arg(what);
}

// What a word of a text line or an event's summary says of the day.
std::optional<DayMark> markWord(const QString& text) {
    const QString t = text.toLower();
    // Without the Unicode option \b would know only ASCII letters and find no word edge beside
    // Cyrillic ones. With it the word must stand alone: «Нерабочий день» does not count as
    // «рабочий».
    static const QRegularExpression off(QStringLiteral("\\bвыходной\\b"),
                                        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression working(QStringLiteral("\\bрабочий\\b"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    if (off.match(t).hasMatch())
        return DayMark::DayOff;
    if (working.match(t).hasMatch())
        return DayMark::WorkingDay;
    return std::nullopt;
}

// ---- production calendar (XML) ----

DaysFile parseProductionCalendar(const QByteArray& content) {
    DaysFile out;
    QXmlStreamReader xml(content);
    int year = -1;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("calendar")) {
            bool ok = false;
            year = xml.attributes().value(QLatin1String("year")).toInt(&ok);
            if (!ok || year < 0 || year > LastYear) {
                out.problems << lineProblem(xml.lineNumber(), QStringLiteral("у календаря нет года"));
                return out;
            }
        } else if (name == QLatin1String("day")) {
            const auto attributes = xml.attributes();
            const QString d = attributes.value(QLatin1String("d")).toString();
            const QString t = attributes.value(QLatin1String("t")).toString();
            static const QRegularExpression monthDay(QStringLiteral("^(\\d\\d)\\.(\\d\\d)$"));
            const QRegularExpressionMatch m = monthDay.match(d);
            // A text not of the form MM.DD leaves 0 and 0, which validDate() refuses, so malformed
            // and impossible dates share one message. «02.30» gives month 2 and day 30 and is
            // refused there too.
            const int month = m.hasMatch() ? m.captured(1).toInt() : 0;
            const int day = m.hasMatch() ? m.captured(2).toInt() : 0;
            if (year < 0) {
                out.problems << lineProblem(xml.lineNumber(), QStringLiteral("день вне календаря года"));
            } else if (!validDate(year, month, day)) {
                out.problems << lineProblem(xml.lineNumber(), QStringLiteral("нет такой даты «%1»").arg(d));
            } else if (t != QLatin1String("1") && t != QLatin1String("2") && t != QLatin1String("3")) {
                out.problems << lineProblem(xml.lineNumber(),
                                            QStringLiteral("неизвестный тип дня «%1»").arg(t));
            } else {
                const DayMark mark = t == QLatin1String("1")   ? DayMark::DayOff
                                     : t == QLatin1String("2") ? DayMark::Shortened
                                                               : DayMark::WorkingDay;
                out.days.push_back(MarkedDay{year, month, day, false, mark, {}});
            }
            // Moves to the end of this day, accepted or not, so that nothing nested in it is taken
            // for a day or calendar of its own.
            xml.skipCurrentElement();
        }
    }
    // A syntax error also ends the loop, as atEnd() is then true; the days read before it are kept
    // and the error is added as one more problem.
    if (xml.hasError())
        out.problems << lineProblem(xml.lineNumber(),
                                    QStringLiteral("файл XML повреждён: %1").arg(xml.errorString()));
    return out;
}

// ---- iCalendar, read by libical ----

struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
struct IteratorFree {
    void operator()(icalrecur_iterator* i) const { icalrecur_iterator_free(i); }
};

// libical ends each BY… list with this value, so finding it first means that the rule has no such
// part.
bool unset(const short* list) {
    return list[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

// A yearly rule on the event's own day with no end: the same day every year from the event's on.
bool everyYearOnItsDay(const icalrecurrencetype& r, const icaltimetype& start) {
    // The second entry must be the end mark: for an event on 12 June BYMONTH=6 passes, while
    // BYMONTH=6,7 fails and is left to the iterator.
    const bool month =
        unset(r.by_month) || (r.by_month[0] == start.month && r.by_month[1] == ICAL_RECURRENCE_ARRAY_MAX);
    const bool monthDay = unset(r.by_month_day) ||
                          (r.by_month_day[0] == start.day && r.by_month_day[1] == ICAL_RECURRENCE_ARRAY_MAX);
    // COUNT and UNTIL would end the series, and the weekday, week and position lists could move it
    // off the event's date, so with any of them set the dates have to be computed.
    return r.freq == ICAL_YEARLY_RECURRENCE && r.interval <= 1 && r.count == 0 &&
           icaltime_is_null_time(r.until) && unset(r.by_day) && unset(r.by_year_day) && unset(r.by_week_no) &&
           unset(r.by_set_pos) && month && monthDay;
}

// The line of each "BEGIN:VEVENT", so that an event is told by where it begins.
std::vector<qint64> eventLines(const QByteArray& content) {
    std::vector<qint64> lines;
    qint64 line = 1;
    for (const QByteArray& text : content.split('\n')) {
        if (text.trimmed().compare("BEGIN:VEVENT", Qt::CaseInsensitive) == 0)
            lines.push_back(line);
        ++line;
    }
    return lines;
}

QString categoriesOf(icalcomponent* event) {
    QStringList all;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_CATEGORIES_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_CATEGORIES_PROPERTY))
        if (const char* c = icalproperty_get_categories(p))
            all << QString::fromUtf8(c);
    return all.join(QLatin1Char(','));
}

void readEvent(icalcomponent* event, qint64 line, DaysFile& out) {
    const icaltimetype start = icalcomponent_get_dtstart(event);
    if (icaltime_is_null_time(start) || !validDate(start.year, start.month, start.day)) {
        out.problems << lineProblem(line, QStringLiteral("у события нет даты начала"));
        return;
    }
    const QString summary = QString::fromUtf8(icalcomponent_get_summary(event));
    std::optional<DayMark> mark = markWord(summary);
    if (!mark)
        mark = markWord(categoriesOf(event));
    const DayMark kind = mark.value_or(DayMark::Marked);
    const QString caption = kind == DayMark::Marked ? summary : QString();

    // An all-day event lasts until the day before its end.
    int lasting = 1;
    const icaltimetype end = icalcomponent_get_dtend(event);
    if (start.is_date && !icaltime_is_null_time(end) && end.is_date) {
        icaltimetype day = start;
        int days = 0;
        // Counts the days from the start up to, but not including, the end: 1 to 4 January gives
        // 3. An end on or before the start gives 0, raised to 1 below, and the count stops at 366
        // so that a far end cannot run on.
        while (days < 366 && icaltime_compare_date_only(day, end) < 0) {
            ++days;
            icaltime_adjust(&day, 1, 0, 0, 0);
        }
        lasting = std::max(days, 1);
    }
    // The day comes by value, so stepping it leaves the caller's date alone. icaltime_adjust()
    // carries over month and year ends, and each day is checked anew, so those past year 9999 are
    // dropped.
    auto addFrom = [&](icaltimetype day, bool everyYear) {
        for (int i = 0; i < lasting; ++i) {
            if (validDate(day.year, day.month, day.day))
                out.days.push_back(MarkedDay{day.year, day.month, day.day, everyYear, kind, caption});
            icaltime_adjust(&day, 1, 0, 0, 0);
        }
    };

    icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
    if (!rule) {
        addFrom(start, false);
        return;
    }
    const icalrecurrencetype recurrence = icalproperty_get_rrule(rule);
    // One flagged entry for each lasting day replaces the thousands the iterator would give: a
    // rule from 2000 on would otherwise yield 8000 occurrences by 9999.
    if (everyYearOnItsDay(recurrence, start)) {
        addFrom(start, true);
        return;
    }
    std::unique_ptr<icalrecur_iterator, IteratorFree> it(icalrecur_iterator_new(recurrence, start));
    if (!it) {
        out.problems << lineProblem(line, QStringLiteral("правило повторения не прочитано"));
        return;
    }
    // The limit counts occurrences, not days: a daily rule reaches about 54 years, and a rule of
    // three-day events can add up to 60000 entries.
    for (int n = 0; n < MostOccurrences; ++n) {
        const icaltimetype next = icalrecur_iterator_next(it.get());
        if (icaltime_is_null_time(next) || next.year > LastYear)
            break;
        addFrom(next, false);
    }
}

DaysFile parseICalendar(const QByteArray& content) {
    DaysFile out;
    std::unique_ptr<icalcomponent, ComponentFree> root(icalparser_parse_string(content.constData()));
    if (!root) {
        out.problems << lineProblem(1, QStringLiteral("файл iCalendar не прочитан"));
        return out;
    }
    const std::vector<qint64> lines = eventLines(content);
    // Runs on across all calendars of the file, because eventLines() lists the events of the whole
    // file in one sequence.
    size_t index = 0;
    auto eachEvent = [&](icalcomponent* calendar) {
        for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
             e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
            // Pairs the n-th event with the n-th BEGIN:VEVENT line; 0 stands for a line not found
            // and avoids reading past the list.
            readEvent(e, index < lines.size() ? lines[index] : 0, out);
            ++index;
        }
    };
    // Several calendars in one file come under one root of their own.
    if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
        eachEvent(root.get());
    } else {
        for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            eachEvent(c);
    }
    return out;
}

// ---- plain text ----

DaysFile parseText(const QByteArray& content) {
    DaysFile out;
    // The groups are day, month, optional year and the rest, which needs a blank before it:
    // «1.5выходной» is a problem line. A year is taken as written, so «1.5.27» means the year 27.
    static const QRegularExpression line(
        QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})(?:\\.(\\d{1,4}))?(?:\\s+(.*))?$"));
    qint64 number = 0;
    for (QByteArray raw : content.split('\n')) {
        ++number;
        if (number == 1 && raw.startsWith("\xEF\xBB\xBF"))
            raw.remove(0, 3);
        const QString text = QString::fromUtf8(raw).trimmed();
        if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch()) {
            out.problems << lineProblem(number,
                                        QStringLiteral("нет даты ДД.ММ.ГГГГ или ДД.ММ: «%1»").arg(text));
            continue;
        }
        const int day = m.captured(1).toInt(), month = m.captured(2).toInt();
        // A missing year is stored as 0, so only the flag tells it from a written year 0.
        const bool everyYear = m.captured(3).isEmpty();
        const int year = everyYear ? 0 : m.captured(3).toInt();
        // A day of every year needs only to be a day of some year: 29.02 is one.
        if (!validDate(everyYear ? 2000 : year, month, day)) {
            out.problems << lineProblem(
                number,
                QStringLiteral("нет такой даты «%1»").arg(m.captured(0).section(QLatin1Char(' '), 0, 0)));
            continue;
        }
        const QString word = m.captured(4).trimmed();
        const QString lower = word.toLower();
        MarkedDay d{year, month, day, everyYear, DayMark::Marked, {}};
        // The whole rest of the line must equal the word, unlike in markWord(): «выходной день»
        // becomes a caption. A bare date is a marked day with an empty caption.
        if (lower == QStringLiteral("выходной"))
            d.mark = DayMark::DayOff;
        else if (lower == QStringLiteral("рабочий"))
            d.mark = DayMark::WorkingDay;
        else if (lower == QStringLiteral("сокращённый") || lower == QStringLiteral("сокращенный"))
            d.mark = DayMark::Shortened;
        else
            d.caption = word;
        out.days.push_back(d);
    }
    return out;
}

} // namespace

DaysFileForm daysFileForm(const QByteArray& content) {
    // Blanks are cut twice, as they may stand before or after the byte order mark, which trimmed()
    // does not remove itself.
    QByteArray start = content.left(512).trimmed();
    if (start.startsWith("\xEF\xBB\xBF"))
        start = start.mid(3).trimmed();
    if (start.startsWith('<'))
        return DaysFileForm::ProductionCalendar;
    if (start.left(15).compare("BEGIN:VCALENDAR", Qt::CaseInsensitive) == 0)
        return DaysFileForm::ICalendar;
    return DaysFileForm::Text;
}

DaysFile parseDaysFile(const QByteArray& content) {
    switch (daysFileForm(content)) {
    case DaysFileForm::ProductionCalendar:
        return parseProductionCalendar(content);
    case DaysFileForm::ICalendar:
        return parseICalendar(content);
    case DaysFileForm::Text:
        return parseText(content);
    }
    return {}; // not reached: every form has its case
}

DaysFile readDaysFile(const QString& fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw ProgramError(
            QStringLiteral("Файл дней «%1» не открывается: %2").arg(fileName, f.errorString()));
    // A file of days is small; one far larger is no file of days.
    constexpr qint64 Largest = 64 << 20;
    // Checked before readAll(), so that a file over 64 MiB (67108864 bytes) is not loaded into
    // memory.
    if (f.size() > Largest)
        throw ProgramError(QStringLiteral("Файл дней «%1» слишком велик").arg(fileName));
    const DaysFile file = parseDaysFile(f.readAll());
    // One readable day is enough to return the file, its problems left for the caller to show;
    // with none, the problems go into the error.
    if (file.days.empty())
        throw ProgramError(
            QStringLiteral("В файле «%1» нет ни одного дня%2")
                .arg(fileName, file.problems.isEmpty()
                                   ? QString()
                                   : QStringLiteral(": ") + file.problems.join(QStringLiteral("; "))));
    return file;
}

QString daysFileProblems(const QString& fileName, const DaysFile& file) {
    if (file.problems.isEmpty())
        return {};
    return QStringLiteral("В файле «%1» пропущено: %2")
        .arg(QFileInfo(fileName).fileName(), file.problems.join(QStringLiteral("; ")));
}
