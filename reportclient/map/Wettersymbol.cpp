#include "Wettersymbol.h"

namespace kaltmere {

std::uint8_t WetterSymbol(const TMeldungAnzeige& M) {
    // 1. Cloud cover: sun, sun with a small cloud, sun behind clouds, clouds;
    //    10 (none given) and anything else: no symbol.
    std::uint8_t b = 0;
    const std::uint8_t bedeckung = M.Bedeckung;
    if (bedeckung <= 1) b = 1;
    else if (bedeckung <= 4) b = 2;
    else if (bedeckung <= 6) b = 3;
    else if (bedeckung <= 9) b = 4;

    // 2. Precipitation shows only from 5 eighths on or with the sky not visible.
    const std::uint8_t p = M.Niederschlagsart;
    std::uint8_t r = b;
    if (p != 0 && p != 9) {
        if (b == 3) r = 5;
        if (b == 4) r = 6;
    }
    if (p == 3 || p == 5 || p == 6) {   // snowfall, ice needles, graupel
        if (b == 3) r = 7;
        if (b == 4) r = 8;
    }
    if (p == 7 && b > 2) r = 9;   // sleet

    // 3. to 5.: thunderstorm over fog over precipitation over cloud cover.
    std::uint8_t Symbol = (p != 0) ? r : b;
    const std::int32_t sicht = M.Sichtweite;
    if (sicht == -5 || sicht == -6) Symbol = 10;
    if (M.Niederschlagsintensitaet == 5) Symbol = 11;
    return Symbol;
}

}  // namespace kaltmere
