// Calendar days as Julian Day Numbers (Meeus), for stepping over month and
// year ends. Exact for 1 March 1900 to 28 February 2100 (day numbers 2415080
// to 2488128); outside that range the results are of no use, but harmless.
#pragma once

#include <cstdint>

namespace kaltmere {

struct TKalenderDatum {
    std::int32_t Tag;
    std::int32_t Monat;
    std::int32_t Jahr;
};

// Julian Date of the day at 0h: the day number minus 0.5 (1.1.2000 gives
// 2451544.5). Add 0.5 for the day number; never round the result.
double DatumZuJulian(std::int32_t Tag, std::int32_t Monat, std::int32_t Jahr);

// The calendar date of the day number `Julian` (2451545 gives 1.1.2000).
void JulianZuDatum(double Julian, TKalenderDatum& Datum);

}  // namespace kaltmere
