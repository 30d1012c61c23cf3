#include "Kalendertage.h"

#include <cmath>

namespace kaltmere {

namespace {

// The Gregorian correction of -13 days that holds from 1900 to 2100 is
// part of this constant.
constexpr double Basis = 1720981.5;
constexpr double Jahreslaenge = 365.25;
constexpr double Monatslaenge = 30.6001;

// Whole-number part of x (fraction cut off).
double Int(double x) { return std::trunc(x); }

// A whole double as an int32; values that do not fit (only far outside
// the calendar range) give 0 instead of an undefined conversion.
std::int32_t Ganz(double x) {
    if (!(x > -2147483648.0 && x < 2147483648.0)) return 0;
    return static_cast<std::int32_t>(x);
}

}  // namespace

double DatumZuJulian(std::int32_t Tag, std::int32_t Monat, std::int32_t Jahr) {
    double y = Jahr;
    double m = static_cast<double>(Monat) + 1;
    if (m <= 3) {
        y = static_cast<double>(Jahr) - 1;
        m += 12;
    }
    return Int(Jahreslaenge * y) + Int(Monatslaenge * m) + Tag + Basis;
}

void JulianZuDatum(double Julian, TKalenderDatum& Datum) {
    const double a = Julian - Basis;
    const double b = Int(a);
    const double F = a - b;
    const double c = Int((b - 122.1) / Jahreslaenge);
    const double d = Int((b - Int(Jahreslaenge * c)) / Monatslaenge);
    const double tag = b - Int(Jahreslaenge * c) - Monatslaenge * d + F;
    Datum.Tag = Ganz(std::round(tag));
    if (d <= 13) {
        Datum.Monat = Ganz(d - 1);
        Datum.Jahr = Ganz(c);
    } else {
        Datum.Monat = Ganz(d - 13);
        Datum.Jahr = Ganz(c + 1);
    }
}

}  // namespace kaltmere
