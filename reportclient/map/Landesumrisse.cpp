/*
 * Serves the outline points and the calibration of the three built-in maps from constant tables.
 * Land turns a map id into its TLand record, or null for any other id, and each public function
 * falls back to a neutral answer on null. The point counts come from the array sizes of the
 * outline tables, so an outline and its count cannot drift apart.
 */
#include "Landesumrisse.h"

#include <cstddef>

namespace kaltmere {

namespace {

// The outline tables UmrissDeutschland, UmrissSchweiz and UmrissOesterreich.
#include "LandesumrisseDaten.inc"

struct TLand {
    TKartenKalibrierung Kalibrierung;
    const TGeoPunkt* Punkte;
    std::int32_t Anzahl;
};

template <std::size_t N>
constexpr std::int32_t Anzahl(const TGeoPunkt (&)[N]) {
    return static_cast<std::int32_t>(N);
}

// Values follow the order of TKartenKalibrierung: X0, Y0, X1, Y1, then the latitudes LO, RO, RU,
// LU, then the longitudes in the same order; this map spans 330 by 430 pixels.
constexpr TLand Deutschland{{0, 0, 330, 430, 54.799, 54.863, 47.262, 47.19, 5.514, 15.345, 14.745, 6.289},
                            UmrissDeutschland, Anzahl(UmrissDeutschland)};
constexpr TLand Schweiz{{0, 0, 579, 370, 47.78, 47.79, 45.8, 45.85, 5.88, 10.49, 10.47, 5.94},
                        UmrissSchweiz, Anzahl(UmrissSchweiz)};
constexpr TLand Oesterreich{{0, 0, 675, 350, 49.01, 49.02, 46.28, 46.26, 9.24, 17.28, 17.16, 9.44},
                            UmrissOesterreich, Anzahl(UmrissOesterreich)};

static_assert(Anzahl(UmrissDeutschland) == 355 && Anzahl(UmrissSchweiz) == 305 && Anzahl(UmrissOesterreich) == 260);

// Id 1 and every id above 3 have no map.
constexpr const TLand* Land(std::uint8_t KartenId) {
    switch (KartenId) {
        case KarteDeutschland: return &Deutschland;
        case KarteSchweiz: return &Schweiz;
        case KarteOesterreich: return &Oesterreich;
        default: return nullptr;
    }
}

}  // namespace

std::int32_t LandPunktAnzahl(std::uint8_t KartenId) {
    const TLand* L = Land(KartenId);
    // Highest index, not count: the German outline's 355 points give 354.
    return L ? L->Anzahl - 1 : -1;
}

void LandKalibrierung(std::uint8_t KartenId, TKartenKalibrierung& Kalibrierung) {
    const TLand* L = Land(KartenId);
    Kalibrierung = L ? L->Kalibrierung : TKartenKalibrierung{};
}

TGeoPunkt LandPunkt(std::int32_t Index, std::uint8_t KartenId) {
    const TLand* L = Land(KartenId);
    if (!L || Index < 0 || Index >= L->Anzahl) return TGeoPunkt{0.0, 0.0};
    return L->Punkte[Index];
}

}  // namespace kaltmere
