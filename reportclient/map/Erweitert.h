// Extended-precision arithmetic of the map units.
//
// The conversions compute with a 64-bit mantissa and store their
// intermediate values as doubles at fixed points. We rely on long double
// being the x87 80-bit extended type (64-bit mantissa), as it is with GCC
// and clang on x86-64 Linux; without FMA contraction in x87 code, each
// long double operation is rounded once to 64 bits, and each cast to double
// rounds that once more to 53 bits, exactly where the formula forms a double.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace kaltmere::erweitert {

using Ext = long double;

static_assert(LDBL_MANT_DIG == 64, "long double must be the x87 extended type (64-bit mantissa)");

// A double rounded toward zero to a whole number in the int32 range; values
// beyond it stay at its ends and NaN gives 0 (only possible with a
// degenerate calibration, which no caller passes).
inline std::int32_t TruncInt32(double Wert) {
    if (std::isnan(Wert)) return 0;
    if (Wert >= 2147483647.0) return INT32_MAX;
    if (Wert <= -2147483648.0) return INT32_MIN;
    return static_cast<std::int32_t>(Wert);
}

}  // namespace kaltmere::erweitert
