// Fixed-point number texts of report values: "." as the decimal point
// whatever the locale, no grouping, halves rounded away from zero, "-" before
// every negative value (also when it rounds to zero: -0.04 with one decimal is
// "-0.0"), right-aligned with leading blanks to a minimum width and never cut.
#pragma once

#include <string>

namespace kaltmere {

// `wert` rounded to `nachkomma` decimals (0: no decimal point), padded on the
// left with blanks to at least `breite` characters. The value is rounded as
// its shortest decimal form that reads back to the same double, so a typed
// 0.15 gives "0.2" and 2.25 gives "2.3". NaN and infinities give "NAN",
// "INF" and "-INF".
std::string Festkomma(double wert, int nachkomma, int breite);

}  // namespace kaltmere
