// reportclient/gazetteer: the built-in place table and the search by the
// beginning of a name (Ortssuche), plain C++ without Qt. The dialog that uses
// them, the coordinate finder, is a window and lives in reportclient/wizard
// (Koordinatenfinder).
//
// The built-in gazetteer: German places with their position in whole degrees
// and minutes and their postal code or postal-code range, numbered in the
// order in which the coordinate finder offers them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Kurztext.h"

namespace kaltmere {

// One place. A plain record in memory; it never reaches a file.
struct TCityRec {
    TShortString<255> Name;       // Windows-1252, umlauts and sharp s as written
    std::int32_t Breitegrad;      // degrees north
    std::int32_t BreiteMinuten;
    std::int32_t Laengegrad;      // degrees east
    std::int32_t LaengeMinuten;
    std::uint32_t PLZ;            // postal code (01067 as 1067), or the first of the range
    std::uint32_t PLZBis;         // last postal code of the range, 0 for a single code
};
static_assert(sizeof(TCityRec) == 280);
static_assert(offsetof(TCityRec, Breitegrad) == 256);
static_assert(offsetof(TCityRec, PLZBis) == 276);

// Number of places in the table; they are numbered 0 to CityAnzahl - 1.
extern const std::uint16_t CityAnzahl;

// The place of that number; at or beyond CityAnzahl a record named "iii"
// with all numbers 0. Constant time, no allocation. The bytes of the name's
// slot behind its characters are left as they come (they are not read).
TCityRec CityGet(std::uint16_t Nummer);

}  // namespace kaltmere
