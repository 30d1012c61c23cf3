#include "Festkomma.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace kaltmere {

namespace {

std::string Ausrichten(std::string s, int breite) {
    if (breite > 0 && s.size() < static_cast<std::size_t>(breite))
        s.insert(0, static_cast<std::size_t>(breite) - s.size(), ' ');
    return s;
}

}  // namespace

std::string Festkomma(double wert, int nachkomma, int breite) {
    if (nachkomma < 0) nachkomma = 0;
    if (std::isnan(wert)) return Ausrichten("NAN", breite);
    if (std::isinf(wert)) return Ausrichten(wert < 0 ? "-INF" : "INF", breite);

    const bool negativ = wert < 0;
    // Shortest round-trip form in scientific notation: d[.ddd]e[+-]XX.
    char puffer[64];
    auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert),
                                        std::chars_format::scientific);
    (void)fehler;  // 64 bytes always suffice for a double
    std::string_view sci(puffer, static_cast<std::size_t>(ende - puffer));
    const std::size_t e = sci.find('e');
    std::string ziffern;  // significant digits without the point
    for (char c : sci.substr(0, e))
        if (c != '.') ziffern += c;
    const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());

    // The value is 0.ziffern * 10^(exponent + 1). Lay the digits out as an
    // integer part and exactly `nachkomma` + 1 decimals (one for rounding).
    const int vorStellen = exponent + 1;  // digits before the point (may be <= 0)
    std::string ganz, bruch;
    if (vorStellen > 0) {
        if (static_cast<int>(ziffern.size()) <= vorStellen) {
            ganz = ziffern + std::string(static_cast<std::size_t>(vorStellen) - ziffern.size(), '0');
        } else {
            ganz = ziffern.substr(0, static_cast<std::size_t>(vorStellen));
            bruch = ziffern.substr(static_cast<std::size_t>(vorStellen));
        }
    } else {
        ganz = "0";
        bruch = std::string(static_cast<std::size_t>(-vorStellen), '0') + ziffern;
    }
    const std::size_t stellen = static_cast<std::size_t>(nachkomma);
    if (bruch.size() < stellen + 1) bruch.append(stellen + 1 - bruch.size(), '0');
    const bool aufrunden = bruch[stellen] >= '5';  // half and above: away from zero
    std::string zahl = ganz + bruch.substr(0, stellen);
    if (aufrunden) {
        std::size_t i = zahl.size();
        while (i > 0) {
            --i;
            if (zahl[i] == '9') {
                zahl[i] = '0';
            } else {
                ++zahl[i];
                break;
            }
            if (i == 0) zahl.insert(0, 1, '1');
        }
    }
    // zahl holds the integer digits followed by the decimals.
    std::string text;
    if (negativ) text += '-';
    text.append(zahl, 0, zahl.size() - stellen);
    if (stellen > 0) {
        text += '.';
        text.append(zahl, zahl.size() - stellen, stellen);
    }
    return Ausrichten(std::move(text), breite);
}

}  // namespace kaltmere
