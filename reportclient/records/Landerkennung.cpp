#include "Landerkennung.h"

#include <algorithm>
#include <cstddef>

namespace kaltmere {

char KleinCp1252(char c) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 0x20);
    // À..Þ without the multiplication sign ×
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 0x20);
    switch (b) {
        case 0x8A: return static_cast<char>(0x9A);  // Š
        case 0x8C: return static_cast<char>(0x9C);  // Œ
        case 0x8E: return static_cast<char>(0x9E);  // Ž
        case 0x9F: return static_cast<char>(0xFF);  // Ÿ
        default: return c;
    }
}

namespace {

// Number of common letters, struck out pairwise: after a match the search
// goes on at the same positions of both texts, so a letter that moves up
// into position i of a is compared only with b from position j on.
int GemeinsameBuchstaben(char* a, std::size_t la, char* b, std::size_t lb) {
    int gemeinsam = 0;
    std::size_t i = 0;
    while (i < la) {
        std::size_t j = 0;
        while (j < lb && i < la) {
            if (a[i] == b[j]) {
                std::copy(a + i + 1, a + la, a + i);
                --la;
                std::copy(b + j + 1, b + lb, b + j);
                --lb;
                ++gemeinsam;
            } else {
                ++j;
            }
        }
        ++i;
    }
    return gemeinsam;
}

}  // namespace

std::uint8_t LandErkennen(const TMeldung& Meldung) {
    char land[255];
    const std::string_view text = Meldung.Land.Text();
    std::transform(text.begin(), text.end(), land, KleinCp1252);

    int besterWert = 0;
    std::uint8_t klasse = Landklasse::Keine;
    for (const TLandSchreibweise& zeile : LandSchreibweisen) {
        char a[255];
        char b[16];
        std::copy(land, land + text.size(), a);
        std::copy(zeile.Variante.begin(), zeile.Variante.end(), b);
        const std::size_t l = std::max(text.size(), zeile.Variante.size());
        const int gemeinsam = GemeinsameBuchstaben(a, text.size(), b, zeile.Variante.size());
        const int wert = static_cast<int>(100 * gemeinsam / static_cast<int>(l));
        if (wert > besterWert) {
            besterWert = wert;
            klasse = zeile.Klasse;
        }
    }
    return klasse;
}

}  // namespace kaltmere
