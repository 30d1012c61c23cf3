/*
 * Checks the conversion between calendar dates and day numbers in both directions. DatumZuJulian
 * returns a value ending in .5 for a date, and JulianZuDatum takes the whole number half a day
 * later and fills a TKalenderDatum. The cases pin known days, walk every day from 1 March 1900 to
 * 28 February 2100 in both directions, look back over five-day windows across month and year ends,
 * and feed extreme values that only have to return.
 */
#include <gtest/gtest.h>

#include "Kalendertage.h"

using kaltmere::DatumZuJulian;
using kaltmere::JulianZuDatum;
using kaltmere::TKalenderDatum;

namespace {
// Every field starts at -1, so a call that leaves the record unwritten cannot match a real date.
TKalenderDatum Datum(double tagesnummer) {
    TKalenderDatum d{-1, -1, -1};
    JulianZuDatum(tagesnummer, d);
    return d;
}
bool Gleich(const TKalenderDatum& d, int tag, int monat, int jahr) {
    return d.Tag == tag && d.Monat == monat && d.Jahr == jahr;
}
}  // namespace

TEST(Kalendertage, KnownDays) {
    EXPECT_EQ(DatumZuJulian(1, 1, 2000), 2451544.5);
    EXPECT_EQ(DatumZuJulian(29, 2, 2000), 2451603.5);
    EXPECT_EQ(DatumZuJulian(1, 3, 2000), 2451604.5);
    EXPECT_EQ(DatumZuJulian(1, 3, 1900), 2415079.5);
    EXPECT_EQ(DatumZuJulian(28, 2, 2100), 2488127.5);
    // The whole number is the date's value plus 0.5: 2451544.5 for 1.1.2000 above becomes 2451545
    // here.
    EXPECT_TRUE(Gleich(Datum(2451545), 1, 1, 2000));
    EXPECT_TRUE(Gleich(Datum(2460370), 29, 2, 2024));
    EXPECT_TRUE(Gleich(Datum(2460371), 1, 3, 2024));
    EXPECT_TRUE(Gleich(Datum(2460677), 1, 1, 2025));
    for (int i = 0; i <= 4; ++i) EXPECT_TRUE(Gleich(Datum(2460676 - i), 31 - i, 12, 2024)) << i;
}

TEST(Kalendertage, EveryDayFrom1900To2100RoundTrips) {
    // Walk the calendar itself and compare with the day numbers, one per day.
    const int tageImMonat[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The walk starts where the value for 1.3.1900 is 2415079.5, so the first expected whole
    // number is 2415080.
    int tag = 1, monat = 3, jahr = 1900;
    double erwartet = 2415080;
    int tage = 0;
    while (true) {
        const double n = DatumZuJulian(tag, monat, jahr) + 0.5;
        ASSERT_EQ(n, erwartet) << tag << "." << monat << "." << jahr;
        ASSERT_TRUE(Gleich(Datum(n), tag, monat, jahr)) << tag << "." << monat << "." << jahr;
        ++tage;
        if (tag == 28 && monat == 2 && jahr == 2100) break;
        // 1900 and 2100 fail this rule and get a 28-day February; 2000 passes and gets 29 days.
        const bool schalt = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
        const int letzter = monat == 2 && schalt ? 29 : tageImMonat[monat - 1];
        if (++tag > letzter) {
            tag = 1;
            if (++monat > 12) { monat = 1; ++jahr; }
        }
        erwartet += 1;
    }
    // 28.2.2100 gives 2488127.5 + 0.5, so the last expected number is 2488128, and the count
    // covers 73049 days with both ends included.
    EXPECT_EQ(erwartet, 2488128);
    EXPECT_EQ(tage, 2488128 - 2415080 + 1);
}

TEST(Kalendertage, FiveDayWindowsAcrossMonthAndYearEnds) {
    const struct {
        int tag, monat, jahr;
        int fenster[5][3];  // oldest first
    } faelle[] = {
        {3, 1, 2025, {{30, 12, 2024}, {31, 12, 2024}, {1, 1, 2025}, {2, 1, 2025}, {3, 1, 2025}}},
        {2, 3, 2001, {{26, 2, 2001}, {27, 2, 2001}, {28, 2, 2001}, {1, 3, 2001}, {2, 3, 2001}}},
        {2, 1, 2002, {{29, 12, 2001}, {30, 12, 2001}, {31, 12, 2001}, {1, 1, 2002}, {2, 1, 2002}}},
        {2, 3, 2024, {{27, 2, 2024}, {28, 2, 2024}, {29, 2, 2024}, {1, 3, 2024}, {2, 3, 2024}}},
        {1, 5, 2023, {{27, 4, 2023}, {28, 4, 2023}, {29, 4, 2023}, {30, 4, 2023}, {1, 5, 2023}}},
    };
    for (const auto& f : faelle) {
        const double heute = DatumZuJulian(f.tag, f.monat, f.jahr) + 0.5;
        for (int k = 0; k < 5; ++k) {
            const auto& e = f.fenster[k];
            // Step k lies 4 - k days before the given day; for 3.1.2025, step 0 is 30.12.2024,
            // across the year end.
            EXPECT_TRUE(Gleich(Datum(heute - (4 - k)), e[0], e[1], e[2]))
                << f.tag << "." << f.monat << "." << f.jahr << " step " << k;
        }
    }
}

TEST(Kalendertage, ValuesFarOutsideTheRangeAreHarmless) {
    // No result is checked; each call only has to return for infinities, NaN and the int limits.
    TKalenderDatum d{};
    JulianZuDatum(1e300, d);
    JulianZuDatum(-1e300, d);
    JulianZuDatum(0.0 / 0.0, d);
    (void)DatumZuJulian(2147483647, 2147483647, 2147483647);
    (void)DatumZuJulian(-2147483647 - 1, -2147483647 - 1, -2147483647 - 1);
}
