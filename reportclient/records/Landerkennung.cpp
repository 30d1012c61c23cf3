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

int LandPunkte(std::string_view land, std::string_view variante) {
    char a[255];
    char b[255];
    const std::size_t la = std::min(land.size(), sizeof a);
    const std::size_t lb = std::min(variante.size(), sizeof b);
    const std::size_t l = std::max(la, lb);
    if (l == 0) return 0;
    std::copy(land.begin(), land.begin() + static_cast<std::ptrdiff_t>(la), a);
    std::copy(variante.begin(), variante.begin() + static_cast<std::ptrdiff_t>(lb), b);
    return 100 * GemeinsameBuchstaben(a, la, b, lb) / static_cast<int>(l);
}

std::uint8_t LandErkennen(const TMeldung& Meldung) { return LandErkennen(Meldung.Land.Text()); }

std::uint8_t LandErkennen(std::string_view Land) {
    char land[255];
    const std::string_view text = Land.substr(0, sizeof land);
    std::transform(text.begin(), text.end(), land, KleinCp1252);
    const std::string_view klein(land, text.size());

    int besterWert = 0;
    std::uint8_t klasse = Landklasse::Keine;
    for (const TLandSchreibweise& zeile : LandSchreibweisen) {
        const int wert = LandPunkte(klein, zeile.Variante);
        if (wert > besterWert) {  // a tie keeps the earlier row
            besterWert = wert;
            klasse = zeile.Klasse;
        }
    }
    return klasse;
}

}  // namespace kaltmere
