/*
 * Parses a signed 32-bit integer by hand, so the range is checked digit by digit and no locale
 * applies. TextZuInt wraps the test in an exception.
 */
#include "Ganzzahl.h"

#include <string>

#include "Fehler.h"

namespace plattform {

bool VersucheTextZuInt(std::string_view text, std::int32_t& wert) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negativ = false;
    // Blanks are skipped only before the sign, so "- 5" fails.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
    int basis = 10;
    if (i < text.size() && text[i] == '$') {
        basis = 16;
        ++i;
    } else if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
        basis = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        basis = 16;
        i += 2;
    }
    // A sign or a prefix with nothing after it, such as "-" or "$", is rejected.
    if (i == text.size()) return false;
    // The magnitude may reach 2^31 only for a negative number.
    const std::uint64_t grenze = negativ ? 2147483648ull : 2147483647ull;
    std::uint64_t betrag = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int ziffer;
        if (c >= '0' && c <= '9') ziffer = c - '0';
        else if (basis == 16 && c >= 'a' && c <= 'f') ziffer = c - 'a' + 10;
        else if (basis == 16 && c >= 'A' && c <= 'F') ziffer = c - 'A' + 10;
        else return false;
        betrag = betrag * basis + ziffer;
        // Checking after every digit keeps betrag below 2^31 times 16, far from uint64 overflow.
        // So "$FFFFFFFF" fails, while "-$80000000" passes as the minimum.
        if (betrag > grenze) return false;
    }
    // Negating in 64 bits avoids int32 overflow for a magnitude of 2147483648.
    wert = negativ ? static_cast<std::int32_t>(-static_cast<std::int64_t>(betrag))
                   : static_cast<std::int32_t>(betrag);
    return true;
}

std::int32_t TextZuInt(std::string_view text) {
    std::int32_t wert = 0;
    if (!VersucheTextZuInt(text, wert))
        throw EKonvertFehler("'" + std::string(text) + "' ist kein g\xFCltiger Integerwert");
    return wert;
}

}  // namespace plattform
