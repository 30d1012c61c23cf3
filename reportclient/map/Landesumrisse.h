// Built-in country outlines and map calibrations of the station map.
#pragma once

#include <cstdint>

#include "Kartenumrechnung.h"

namespace kaltmere {

// Map ids.
inline constexpr std::uint8_t KarteDeutschland = 0;
inline constexpr std::uint8_t KarteSchweiz = 2;
inline constexpr std::uint8_t KarteOesterreich = 3;

// Highest point index of the map's outline (number of points less one);
// -1 for an unknown map id, which has no outline.
std::int32_t LandPunktAnzahl(std::uint8_t KartenId);

// Fills the whole record with the map's calibration; an unknown map id gives
// an all-zero record.
void LandKalibrierung(std::uint8_t KartenId, TKartenKalibrierung& Kalibrierung);

// Outline point Index of the map; 0, 0 for an unknown map id or an index
// outside 0 to LandPunktAnzahl.
TGeoPunkt LandPunkt(std::int32_t Index, std::uint8_t KartenId);

}  // namespace kaltmere
