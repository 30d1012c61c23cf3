/*
 * Checks which symbol number WetterSymbol picks from cloud cover, precipitation kind, visibility
 * and intensity. The cases are grouped by which rule decides them.
 */
#include <gtest/gtest.h>

#include "Wettersymbol.h"

using namespace kaltmere;

namespace {

// Only the four fields the rule reads are set. Sicht defaults to 10000 so that fog stays out, and
// Intensitaet defaults to 0.
TMeldungAnzeige Anzeige(int Bedeckung, int Art, int Sicht = 10000, int Intensitaet = 0) {
    TMeldungAnzeige M{};
    M.Bedeckung = static_cast<std::uint8_t>(Bedeckung);
    M.Niederschlagsart = static_cast<std::uint8_t>(Art);
    M.Sichtweite = Sicht;
    M.Niederschlagsintensitaet = static_cast<std::uint8_t>(Intensitaet);
    return M;
}

}  // namespace

TEST(WetterSymbol, RegelnInIhrerReihenfolge) {
    // Cover 0 to 9 maps to symbols 1 to 4, and anything above 9 to 0. A kind changes the symbol
    // only from cover 5 on, so {4, 7} still gives 2. Visibility -5 or -6 gives 10 even with rain,
    // -4 does not, and intensity 5 gives 11 over both fog and missing cover.
    struct { int Bedeckung, Art, Sicht, Intensitaet, Symbol; } faelle[] = {
        // cloud cover alone
        {0, 0, 10000, 0, 1}, {1, 0, 10000, 0, 1}, {2, 0, 10000, 0, 2}, {4, 0, 10000, 0, 2},
        {5, 0, 10000, 0, 3}, {6, 0, 10000, 0, 3}, {7, 0, 10000, 0, 4}, {9, 0, 10000, 0, 4},
        {10, 0, 10000, 0, 0}, {11, 0, 10000, 0, 0}, {255, 2, 10000, 0, 0},
        // precipitation only from 5 eighths on
        {1, 2, 10000, 0, 1}, {3, 2, 10000, 0, 2},
        {5, 1, 10000, 0, 5}, {8, 4, 10000, 0, 6}, {9, 8, 10000, 0, 6},
        {6, 3, 10000, 0, 7}, {5, 5, 10000, 0, 7}, {9, 6, 10000, 0, 8}, {7, 5, 10000, 0, 8},
        {5, 7, 10000, 0, 9}, {8, 7, 10000, 0, 9}, {4, 7, 10000, 0, 2},
        {8, 9, 10000, 0, 4},   // kind not given
        {10, 2, 10000, 0, 0},  // cover not given: no symbol
        // fog over precipitation, thunderstorm over fog
        {10, 0, -5, 0, 10}, {8, 2, -6, 0, 10}, {8, 0, -4, 0, 4},
        {0, 0, -6, 5, 11}, {10, 0, 10000, 5, 11}, {8, 7, 10000, 4, 9},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(WetterSymbol(Anzeige(f.Bedeckung, f.Art, f.Sicht, f.Intensitaet)), f.Symbol)
            << "Bedeckung " << f.Bedeckung << ", Art " << f.Art << ", Sicht " << f.Sicht
            << ", Intensitaet " << f.Intensitaet;
    }
}
