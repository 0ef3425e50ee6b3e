#pragma once

#include <QString>

// Centimetres and pixels of the sheet. Conversions to whole pixels or dots
// round to the nearest integer with halves to even, everywhere in the program.
int roundHalfEven(double v);

int CmToPx(double cm, int pixelsPerCm);
double PxToCm(int px, int pixelsPerCm);
// Two decimals with a comma, as shown to the user: 945 px at 45 px/cm is "21,00".
QString PxToCmText(int px, int pixelsPerCm);
// "21,00x29,70см." — the size form of the status bar.
QString SizeText(int widthPx, int heightPx, int pixelsPerCm);
