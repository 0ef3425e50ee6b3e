#pragma once

#include "base/Color.h"
#include "base/Picture.h"

// The sheet: its edges in the canvas area (the origin is fixed at 25, 25),
// its colour, its background picture and the detail scale.
struct TSheet {
    static constexpr int Origin = 25;
    // The size fields take 0 to 1000 cm; at the finest detail scale, 180
    // pixels per centimetre, that is the farthest edge the program can give.
    static constexpr int MaxSizeCm = 1000;
    static constexpr int MaxEdge = Origin + MaxSizeCm * 180;
    // A side typed or dragged shorter than this is taken at this length: a sheet
    // of no width or height would show nothing, its objects included.
    static constexpr int MinSizeCm = 1;
    int rightEdge = 682;
    int bottomEdge = 434;
    TColor color = clWhite;
    TPicture background;
    bool backgroundVisible = false;
    int detailScale = 1;

    int width() const { return rightEdge - Origin; }
    int height() const { return bottomEdge - Origin; }
};

// Pixels per centimetre of the four detail scales 1x1, 2x1, 4x1 and 1x4.
int pixelsPerCmForScale(int scale);

// The detail scale a sheet gets from its width: below 12 cm the enlarged 2x1,
// up to below 42 cm the standard 1x1, from 42 cm the reduced 1x4.
int detailScaleForWidth(double widthCm);
