#pragma once

#include "output/PrintLayout.h"
#include "output/PrinterCalibration.h"

class QPrinter;
class TObjectTree;
struct TSheet;

// The printer's page: its printable area in dots at its resolution.
PageGeometry printerPage(const QPrinter& printer);

// Prints the sheet on one page of `printer`, each copy where sheetPlacements
// puts it, painted by RenderSheet and shifted and scaled by `calibration`.
// Throws ProgramError when the printer cannot start the job.
void printSheet(QPrinter& printer, const TObjectTree& tree, const TSheet& sheet, int pixelsPerCm,
                const PrintMargins& margins, PageFill fill, const PrinterCalibration& calibration);

// Prints the calibration page on one page of `printer`, through `calibration`
// as every print is, so a calibrated printer prints its marks true.
void printCalibrationPage(QPrinter& printer, const PrinterCalibration& calibration);
