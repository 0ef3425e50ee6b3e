/*
 * Gives object classes their stored names and converts font heights to and from points.
 */
#include "PageObject.h"

#include <cmath>

const char* className(ObjectClass c) {
    switch (c) {
    case ObjectClass::Label:
        return "TLabel";
    case ObjectClass::Image:
        return "TImage";
    case ObjectClass::Shape:
        return "TShape";
    case ObjectClass::Bevel:
        return "TBevel";
    }
    return "";
}

int TFont::size() const {
    return static_cast<int>(std::lround(-height * 72.0 / 96.0));
}

// 12 points become height -16, which size() turns back into 12.
void TFont::setSize(int points) {
    height = -static_cast<int>(std::lround(points * 96.0 / 72.0));
}
