#pragma once

#include "SubcommandParser.h"
#include "base/Sheet.h"
#include "calendar/CalendarBuilder.h"
#include "output/ExportFormats.h"

#include <QPoint>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

// A calendar to build without a window, as given on the command line:
//   calendar --kind K (--year Y | --year Y --month M | --from Y1 --to Y2)
//            [--holidays] [--week-numbers] [--days FILE]
//            [--sheet WxH] [--scale 1-4] [--at X,Y] (--json | --out FILE [export options])
// or, to build a project's calendar again for other dates in its own look,
//   calendar --restyle-from FILE [--key KEY] [--kind K] DATES (--json | --out FILE)
struct CalendarRequest {
    TObjectKind kind = 0;
    CalendarDates dates;
    double sheetWidthCm = 21.0; // A4 portrait unless --sheet is given
    double sheetHeightCm = 29.7;
    int detailScale = 1; // --scale, or chosen from the width
    QPoint origin{1, 1}; // sheet pixels, as the wizard places a calendar
    bool json = false;
    QString outFile; // --out: the calendar is also written as a project file, or as the finished sheet
    // --out with an export format's extension: the finished sheet, written with the export options.
    std::optional<ExportTarget> sheetOut;
    ExportOptions exportOptions;
    QString restyleFrom;        // --restyle-from: the project whose first calendar is built again
    std::optional<QString> key; // --key: the cipher of that project
    QStringList dateOptions;    // the date options given, for the kind known only from the project
    CalendarMarks marks;        // --holidays, --week-numbers; the days of --days are read when it runs
    QString daysFile;           // --days

    int pixelsPerCm() const;
    int sheetWidthPx() const;
    int sheetHeightPx() const;
};

// What is wrong with the dates given for `kind`; empty when they suit it.
QString calendarDatesProblem(TObjectKind kind, const CalendarRequest& request);

// The options `calendar` reads, its own and the export options for --out.
QList<QCommandLineOption> calendarOptions();

// The request that arguments parsed with calendarOptions() describe. On a
// mistake the result is empty and `error` holds a message for the user.
std::optional<CalendarRequest> calendarRequest(const SubcommandParser& parser, QString& error);
