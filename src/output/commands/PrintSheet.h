#pragma once

#include "output/PrintLayout.h"
#include "output/PrinterCalibration.h"

class QPrinter;
class QString;
class TObjectTree;
struct TSheet;

// The printer's page: its printable area in dots at its resolution.
PageGeometry printerPage(const QPrinter& printer);

// Prints the sheet on one page of `printer`, each copy where sheetPlacements
// puts it, painted by RenderSheet and shifted and scaled by `calibration`.
// The job is named `jobName` in the printer's queue. Throws ProgramError, and
// starts no job, when the page would come out blank (blankPrintReason); throws
// too when the printer cannot start or end the job.
void printSheet(QPrinter& printer, const TObjectTree& tree, const TSheet& sheet, int pixelsPerCm,
                const PrintMargins& margins, PageFill fill, const PrinterCalibration& calibration,
                const QString& jobName = QString());

// Prints the calibration page on one page of `printer`, through `calibration`
// as every print is, so a calibrated printer prints its marks true.
void printCalibrationPage(QPrinter& printer, const PrinterCalibration& calibration);
