/*
 * Keeps a small print correction, an offset and a scale for each axis, for every printer in one
 * settings file and turns it into a painter transform. Loading and saving build the file path and
 * section name with the same helpers, so a printer finds its own values again.
 */
#include "PrinterCalibration.h"

#include "base/FileMessages.h"
#include "base/ProgramError.h"

#include <QSettings>
#include <QUrl>

namespace {
constexpr double MmPerInch = 25.4;

QString fileIn(const QString& folder) {
    return folder + QStringLiteral("/printers.ini");
}

// A section per printer; the name is percent-encoded, since a printer's name
// may hold characters the file's syntax gives a meaning to. Output to a file
// has no printer name.
QString sectionOf(const QString& printerName) {
    const QString name = printerName.isEmpty() ? QStringLiteral("-") : printerName;
    return QString::fromLatin1(QUrl::toPercentEncoding(name));
}
} // namespace

// The defaults are also what load returns for a printer with nothing stored.
bool PrinterCalibration::isNeutral() const {
    return *this == PrinterCalibration{};
}

QTransform PrinterCalibration::transform(double dpiX, double dpiY) const {
    QTransform t;
    // Qt applies the later call to a point first, so the offset is not scaled. With 2 mm at 600
    // dots per inch and 101 percent, x = 1000 becomes 1010 + 47.24 = 1057.24.
    t.translate(offsetXMm / MmPerInch * dpiX, offsetYMm / MmPerInch * dpiY);
    t.scale(scaleXPercent / 100.0, scaleYPercent / 100.0);
    return t;
}

PrinterCalibration PrinterCalibration::load(const QString& settingsFolder, const QString& printerName) {
    QSettings file(fileIn(settingsFolder), QSettings::IniFormat);
    file.beginGroup(sectionOf(printerName));
    PrinterCalibration c;
    // Each value is judged alone: one that is missing, not a number or outside its inclusive
    // limits leaves the default in place, and the others still load.
    auto read = [&file](const char* key, double& target, double low, double high) {
        bool ok = false;
        const double v = file.value(QString::fromLatin1(key)).toDouble(&ok);
        if (ok && v >= low && v <= high)
            target = v;
    };
    read("OffsetX", c.offsetXMm, -MaxOffsetMm, MaxOffsetMm);
    read("OffsetY", c.offsetYMm, -MaxOffsetMm, MaxOffsetMm);
    read("ScaleX", c.scaleXPercent, MinScalePercent, MaxScalePercent);
    read("ScaleY", c.scaleYPercent, MinScalePercent, MaxScalePercent);
    return c;
}

void PrinterCalibration::save(const QString& settingsFolder, const QString& printerName) const {
    QSettings file(fileIn(settingsFolder), QSettings::IniFormat);
    file.beginGroup(sectionOf(printerName));
    file.setValue(QStringLiteral("OffsetX"), offsetXMm);
    file.setValue(QStringLiteral("OffsetY"), offsetYMm);
    file.setValue(QStringLiteral("ScaleX"), scaleXPercent);
    file.setValue(QStringLiteral("ScaleY"), scaleYPercent);
    file.endGroup();
    // Writes now, so that status() reports a failure here; left to the destructor, it could not be
    // turned into an exception.
    file.sync();
    if (file.status() != QSettings::NoError)
        throw ProgramError(fileFailureMessage(QStringLiteral("записать файл"), fileIn(settingsFolder)));
}
