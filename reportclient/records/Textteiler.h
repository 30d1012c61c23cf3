// Cutting a text into parts at a one-character separator: the report line at
// "|", its cloud and position fields at "-", the archive's joined answer at "~".
#pragma once

#include <cstdint>
#include <string_view>

#include "Kurztext.h"

namespace kaltmere {

// The parts of a split text: part i (1 <= i <= Anzahl) in slot i; slot 0
// holds no part; every slot after Anzahl is empty. A list holds at most 255
// parts of up to 255 characters each. Memory only (about 128 KB: keep it off
// hot paths).
struct TTeilListe {
    static constexpr int Slots = 501;
    static constexpr int MaxTeile = 255;
    static constexpr std::size_t MaxLaenge = 255;

    std::uint8_t Anzahl;
    TShortString<255> Teile[Slots];
};

// Splits `text` at `trenner` into `liste` (replaced as a whole). The separator
// matches a character only when it is exactly one character long (byte for
// byte); any other separator gives the whole text, cut to 255 characters, as
// part 1. Each part keeps its first 255 characters. A text with more than
// 254 separators fills the 255 parts and drops everything from the 255th
// separator on, so no part ever takes in text of another.
void TeileText(std::string_view text, std::string_view trenner, TTeilListe& liste);

// Calls `teil(i, part)` for the parts i = 1, 2, ... of `text` split at the
// one character `trenner`, each part cut to 255 characters, and stops after
// `maxTeile` parts or when `teil` returns false. The same rules as TeileText
// without the list: for readers that need only a few parts of a line.
template <typename F>
void FuerTeile(std::string_view text, char trenner, int maxTeile, F&& teil) {
    // The parts are short (fields of a report line): a plain loop finds the
    // separator sooner than a library search would start.
    std::size_t anfang = 0;
    for (int i = 1; i <= maxTeile; ++i) {
        std::size_t ende = anfang;
        while (ende < text.size() && text[ende] != trenner) ++ende;
        std::string_view stueck = text.substr(anfang, ende - anfang);
        if (stueck.size() > TTeilListe::MaxLaenge) stueck = stueck.substr(0, TTeilListe::MaxLaenge);
        if (!teil(i, stueck)) return;
        if (ende == text.size()) return;
        anfang = ende + 1;
    }
}

}  // namespace kaltmere
