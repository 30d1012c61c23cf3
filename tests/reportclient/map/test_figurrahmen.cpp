/*
 * Tests the saturating offset Versetzt and the box FigurUm draws around a station pixel. Offsets
 * that would overflow a 32-bit int are tried first. Then come pixels that GeoZuPixel yields for
 * extreme degree values on the rescaled Germany map.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "Figurrahmen.h"
#include "Kartenumrechnung.h"
#include "Gradangaben.h"
#include "Landesumrisse.h"

using namespace kaltmere;

namespace {
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
}  // namespace

// Each sum of wert and versatz is clamped to the int32 range instead of wrapping. For example, Max
// - 3 plus 8 would pass Max by 5 and so gives Max, while Max plus Min stays in range and gives -1.
TEST(Figurrahmen, EdgesSaturateAtTheEndsOfTheRange) {
    const struct {
        std::int32_t wert, versatz, ergebnis;
    } faelle[] = {{10, 8, 18},       {10, -8, 2},        {Max, 8, Max},     {Max - 3, 8, Max},
                  {Max, -8, Max - 8}, {Min, -8, Min},     {Min + 3, -8, Min}, {Min, 8, Min + 8},
                  {Max, Min, -1},    {0, Min, Min},      {-1, Max, Max - 1}};
    for (const auto& f : faelle) EXPECT_EQ(Versetzt(f.wert, f.versatz), f.ergebnis) << f.wert << " " << f.versatz;
}

TEST(Figurrahmen, StationsAtTheExtremePositionsGiveBoxesWithinRange) {
    // The Germany calibration as the map page scales it.
    TKartenKalibrierung k{};
    LandKalibrierung(0, k);
    k.X1 = 138;
    k.Y1 = 180;
    const TGradMinSek grad[] = {{Max, 0, 0}, {Max, Max, 0}, {0, Max, 0}, {0, 0, 0}, {Min, 0, 0}, {Min, Min, 0}};
    for (const TGradMinSek& b : grad)
        for (const TGradMinSek& l : grad) {
            const TPoint p = GeoZuPixel(k, {GradZuDezimal(b), GradZuDezimal(l)});
            for (std::int32_t halb : {2, 8}) {
                const TFigurrahmen r = FigurUm(p, halb);
                EXPECT_LE(r.l, r.r);
                EXPECT_LE(r.t, r.b);
                // The widths are taken in 64 bits so that the check itself cannot overflow. A
                // clamped box may be narrower than 2 * halb, but never wider.
                EXPECT_LE(static_cast<std::int64_t>(r.r) - r.l, 2 * halb);
                EXPECT_LE(static_cast<std::int64_t>(r.b) - r.t, 2 * halb);
            }
        }
    // An ordinary station keeps its box: Berlin at (113, 55).
    const TFigurrahmen berlin = FigurUm(GeoZuPixel(k, {52.5, 13.4}), 8);
    // With halb 8 the box reaches 8 pixels each way from (113, 55): 113 - 8 = 105, 55 - 8 = 47,
    // 113 + 8 = 121 and 55 + 8 = 63.
    EXPECT_EQ(berlin.l, 105);
    EXPECT_EQ(berlin.t, 47);
    EXPECT_EQ(berlin.r, 121);
    EXPECT_EQ(berlin.b, 63);
}
