#include "Textteiler.h"

namespace kaltmere {

void TeileText(std::string_view text, std::string_view trenner, TTeilListe& liste) {
    // Empty slots need only their length byte: the bytes behind a counted
    // string's characters are never read.
    for (auto& t : liste.Teile) t.Laenge = 0;
    liste.Anzahl = 1;
    if (trenner.size() != 1) {
        liste.Teile[1].Setzen(text);
        return;
    }
    int anzahl = 0;
    FuerTeile(text, trenner[0], TTeilListe::MaxTeile, [&](int i, std::string_view teil) {
        liste.Teile[i].Setzen(teil);
        anzahl = i;
        return true;
    });
    liste.Anzahl = static_cast<std::uint8_t>(anzahl);
}

}  // namespace kaltmere
