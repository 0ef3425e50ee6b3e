/*
 * Maps a sheet's width to a detail scale, and a scale to its pixels.
 */
#include "Sheet.h"

int pixelsPerCmForScale(int scale) {
    switch (scale) {
    case 2:
        return 90;
    case 3:
        return 180;
    case 4:
        return 11;
    // Scale 1 lands here, as does any unknown number.
    default:
        return 45;
    }
}

int detailScaleForWidth(double widthCm) {
    if (widthCm < 12.0)
        return 2;
    if (widthCm < 42.0)
        return 1;
    return 4;
}
