// The country class of a report's free-text country name, found by letter
// overlap with a fixed list of name variants.
#pragma once

#include <cstdint>
#include <string_view>

#include "Meldung.h"

namespace kaltmere {

// Landklasse: 0 none, 1 Germany, 2 Switzerland, 3 Austria.
namespace Landklasse {
constexpr std::uint8_t Keine = 0;
constexpr std::uint8_t Deutschland = 1;
constexpr std::uint8_t Schweiz = 2;
constexpr std::uint8_t Oesterreich = 3;
}  // namespace Landklasse

struct TLandSchreibweise {
    std::string_view Variante;  // lower case
    std::uint8_t Klasse;
};

// The variants in their order of test.
inline constexpr TLandSchreibweise LandSchreibweisen[] = {
    {"deutschland", Landklasse::Deutschland}, {"deutsch", Landklasse::Deutschland},
    {"dtsch", Landklasse::Deutschland},       {"germany", Landklasse::Deutschland},
    {"de", Landklasse::Deutschland},          {"osterreich", Landklasse::Oesterreich},
    {"austria", Landklasse::Oesterreich},     {"at", Landklasse::Oesterreich},
    {"os", Landklasse::Oesterreich},          {"schweiz", Landklasse::Schweiz},
    {"elvetia", Landklasse::Schweiz},         {"ch", Landklasse::Schweiz},
    {"schwitzeland", Landklasse::Schweiz},    {"dt", Landklasse::Deutschland},
};

// Windows-1252 lower case as a German system makes it ("Ö" gives "ö").
char KleinCp1252(char c);

// Score 0..100 of a lower-cased country text against one variant: the
// common letters struck out pairwise, times 100, over the longer length.
int LandPunkte(std::string_view land, std::string_view variante);

// The class of the variant that shares most letters with the report's Land
// (an earlier variant wins a tie); 0 when no variant shares a letter.
std::uint8_t LandErkennen(const TMeldung& Meldung);
// The same for a country text as the report's Land holds it (cut to 255).
std::uint8_t LandErkennen(std::string_view Land);

}  // namespace kaltmere
