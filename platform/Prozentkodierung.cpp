/*
 * Encodes in one pass and reserves three output bytes per input byte, the most any byte can
 * become.
 */
#include "Prozentkodierung.h"

namespace plattform {

std::string ProzentKodiert(std::string_view daten, std::string_view auchErlaubt, bool blankAlsPlus) {
    static const char Hex[] = "0123456789ABCDEF";
    std::string aus;
    aus.reserve(daten.size() * 3);
    for (char c : daten) {
        // The byte is taken unsigned so that high bytes index Hex correctly: 0xE9 gives "%E9".
        const auto b = static_cast<unsigned char>(c);
        const bool bleibt = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                            auchErlaubt.find(c) != std::string_view::npos;
        if (bleibt) {
            aus += c;
        } else if (b == ' ' && blankAlsPlus) {
            aus += '+';
        } else {
            aus += '%';
            aus += Hex[b >> 4];
            aus += Hex[b & 15];
        }
    }
    return aus;
}

}  // namespace plattform
