#pragma once

#include "CalendarMarks.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// A file of days a calendar marks, in one of three forms:
//  - a production calendar of one year as public data sets publish it: XML
//    whose root <calendar year="2027"> holds <days> with <day d="MM.DD" t="…"/>,
//    t being 1 for a day off, 2 for a shortened pre-holiday working day and
//    3 for a working day (a Saturday worked after a transfer);
//  - an iCalendar file (.ics): each event a marked day, every day it lasts,
//    repeating as its RRULE says, unless its SUMMARY or CATEGORIES says
//    "выходной" (a day off) or "рабочий" (a working day);
//  - plain text: one date a line, "ДД.ММ.ГГГГ" or "ДД.ММ" for every year, then
//    a word: "выходной", "рабочий", "сокращённый" or a caption of a marked day.
//    Empty lines and lines beginning with "#" are skipped.
// A line that cannot be read is told by its number and skipped; the rest is used.
struct DaysFile {
    std::vector<MarkedDay> days;
    QStringList problems; // "строка 3: …", one a line that was skipped
};

enum class DaysFileForm { ProductionCalendar, ICalendar, Text };

// The form of a file's content: XML for a production calendar, "BEGIN:VCALENDAR" for iCalendar.
DaysFileForm daysFileForm(const QByteArray& content);

DaysFile parseDaysFile(const QByteArray& content);

// Reads and parses the file. Throws ProgramError when it cannot be read, or
// when nothing in it is a day (its problems are named in the message).
DaysFile readDaysFile(const QString& fileName);

// The problems of a file as one message for the user.
QString daysFileProblems(const QString& fileName, const DaysFile& file);
