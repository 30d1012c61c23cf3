#include "Ortsverzeichnis.h"

#include <string_view>

namespace kaltmere {

namespace {

// One row of the constant table, as compact as the values allow.
struct TOrtZeile {
    const char* Name;
    std::uint8_t NameLaenge;
    std::uint8_t Breitegrad;
    std::uint8_t BreiteMinuten;
    std::uint8_t Laengegrad;
    std::uint8_t LaengeMinuten;
    std::uint32_t PLZ;
    std::uint32_t PLZBis;
};

constexpr TOrtZeile Orte[] = {
#include "OrtsverzeichnisDaten.inc"
};

constexpr std::size_t OrtAnzahl = sizeof(Orte) / sizeof(Orte[0]);
// Numbers are 16 bits wide, and 65535 must stay outside the table.
static_assert(OrtAnzahl > 0 && OrtAnzahl < 65535);

}  // namespace

const std::uint16_t CityAnzahl = static_cast<std::uint16_t>(OrtAnzahl);

TCityRec CityGet(std::uint16_t Nummer) {
    // Every field is set; the bytes of the name's slot behind the name are
    // not (they are never read). Filling all 280 bytes would cost the finder,
    // which calls this for every place on every keystroke, more than its
    // whole comparison.
    TCityRec r;
    if (Nummer >= OrtAnzahl) {
        r.Name.Setzen("iii");
        r.Breitegrad = r.BreiteMinuten = r.Laengegrad = r.LaengeMinuten = 0;
        r.PLZ = r.PLZBis = 0;
        return r;
    }
    const TOrtZeile& o = Orte[Nummer];
    r.Name.Setzen(std::string_view(o.Name, o.NameLaenge));
    r.Breitegrad = o.Breitegrad;
    r.BreiteMinuten = o.BreiteMinuten;
    r.Laengegrad = o.Laengegrad;
    r.LaengeMinuten = o.LaengeMinuten;
    r.PLZ = o.PLZ;
    r.PLZBis = o.PLZBis;
    return r;
}

}  // namespace kaltmere
