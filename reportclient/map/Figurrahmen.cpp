/*
 * Forms the edges of a figure's box around a centre pixel, clamping each sum to the int32 range so
 * that a station far off the map still gives a valid box.
 */
#include "Figurrahmen.h"

#include <limits>

namespace kaltmere {

std::int32_t Versetzt(std::int32_t wert, std::int32_t versatz) {
    // Summed in 64 bits, where two int32 values cannot overflow.
    const std::int64_t summe = static_cast<std::int64_t>(wert) + versatz;
    if (summe > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (summe < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(summe);
}

TFigurrahmen FigurUm(TPoint mitte, std::int32_t halb) {
    return {Versetzt(mitte.X, -halb), Versetzt(mitte.Y, -halb), Versetzt(mitte.X, halb), Versetzt(mitte.Y, halb)};
}

}  // namespace kaltmere
