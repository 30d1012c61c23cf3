// The box of a figure drawn around a pixel of the map: a downloaded report
// may put its station anywhere in the int32 range, so the edges are formed
// with saturating arithmetic and never overflow.
#pragma once

#include <cstdint>

#include "Kartenumrechnung.h"

namespace kaltmere {

// `wert` + `versatz`, held to the int32 range.
std::int32_t Versetzt(std::int32_t wert, std::int32_t versatz);

// Left, top, right and bottom edge of a figure (from l to r - 1, t to b - 1).
struct TFigurrahmen {
    std::int32_t l, t, r, b;
};

// The box from (X - halb, Y - halb) to (X + halb, Y + halb), saturated.
TFigurrahmen FigurUm(TPoint mitte, std::int32_t halb);

}  // namespace kaltmere
