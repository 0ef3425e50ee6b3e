#pragma once

#include "base/Sheet.h"

#include "CalendarBuilder.h"

#include <QPoint>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

// A calendar to build without a window, as given on the command line:
//   calendar --kind K (--year Y | --year Y --month M | --from Y1 --to Y2)
//            [--sheet WxH] [--scale 1-4] [--at X,Y] --json
struct CalendarRequest {
    TObjectKind kind = 0;
    CalendarDates dates;
    double sheetWidthCm = 21.0; // A4 portrait unless --sheet is given
    double sheetHeightCm = 29.7;
    int detailScale = 1; // --scale, or chosen from the width
    QPoint origin{1, 1}; // sheet pixels, as the wizard places a calendar
    bool json = false;
    QString outFile; // --out: the calendar is also written as a project file

    int pixelsPerCm() const;
    int sheetWidthPx() const;
    int sheetHeightPx() const;
};

// Reads "21x29,7" (or "21x29.7"): width and height in centimetres, each above 0 and at most 1000.
std::optional<QSizeF> parseSheetSize(const QString& text);

// Reads the arguments after the subcommand's name. On a mistake the result is
// empty and `error` holds a message for the user.
std::optional<CalendarRequest> parseCalendarArguments(const QStringList& arguments, QString& error);
