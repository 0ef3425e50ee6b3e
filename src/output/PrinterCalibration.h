#pragma once

#include <QString>
#include <QTransform>

// How much a printer shifts and scales what it prints, corrected on every
// print to it: the offsets move the print right and down, in millimetres; the
// scales stretch it from the printable area's top-left corner, in percent.
// The defaults change nothing.
struct PrinterCalibration {
    double offsetXMm = 0;
    double offsetYMm = 0;
    double scaleXPercent = 100;
    double scaleYPercent = 100;

    bool isNeutral() const;
    // The device transform at the printer's resolution, dots per inch.
    QTransform transform(double dpiX, double dpiY) const;

    // The numbers kept for `printerName` in "printers.ini" of the settings
    // folder; the defaults when there are none or a number is out of range.
    static PrinterCalibration load(const QString& settingsFolder, const QString& printerName);
    // Keeps the numbers for `printerName`; throws ProgramError when the file cannot be written.
    void save(const QString& settingsFolder, const QString& printerName) const;

    // The ranges the print panel offers and a stored number must lie in.
    static constexpr double MaxOffsetMm = 50;
    static constexpr double MinScalePercent = 50;
    static constexpr double MaxScalePercent = 150;

    friend bool operator==(const PrinterCalibration&, const PrinterCalibration&) = default;
};
