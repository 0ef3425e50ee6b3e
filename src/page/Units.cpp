#include "Units.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

int roundHalfEven(double v) {
    // nearbyint rounds in the current mode; make sure it is to-nearest (ties to even).
    const int saved = std::fegetround();
    if (saved != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    if (saved != FE_TONEAREST)
        std::fesetround(saved);
    return static_cast<int>(r);
}

int CmToPx(double cm, int pixelsPerCm) {
    // Far beyond any sheet, but never a value an int cannot hold.
    const double px = std::clamp(pixelsPerCm * cm, -1e9, 1e9);
    return roundHalfEven(std::isnan(px) ? 0.0 : px);
}

double PxToCm(int px, int pixelsPerCm) {
    return pixelsPerCm == 0 ? 0.0 : static_cast<double>(px) / pixelsPerCm;
}

QString PxToCmText(int px, int pixelsPerCm) {
    QString s = QString::number(PxToCm(px, pixelsPerCm), 'f', 2);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

QString SizeText(int widthPx, int heightPx, int pixelsPerCm) {
    return PxToCmText(widthPx, pixelsPerCm) + QLatin1Char('x') + PxToCmText(heightPx, pixelsPerCm) +
           QStringLiteral("см.");
}
