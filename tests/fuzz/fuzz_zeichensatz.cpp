// Texts shown in widgets carry outside bytes (report lines, file names): the
// conversion for display must take any bytes, and a marked path must come
// through with its own bytes whatever text surrounds it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Zeichensatz.h"

namespace {

void Pruefe(bool bedingung) {
    if (!bedingung) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view eingabe(reinterpret_cast<const char*>(daten), groesse);
    const std::string alles = plattform::NachrichtZuUtf8(eingabe);
    Pruefe(alles.size() <= 4 * groesse);
    Pruefe(plattform::Cp1252ZuUtf8(eingabe).size() <= 3 * groesse);
    plattform::Utf8ZuCp1252(eingabe);

    // first byte: where the input splits into text before, path and text behind
    if (groesse < 2) return 0;
    const std::string_view rest = eingabe.substr(1);
    const std::size_t a = daten[0] % rest.size();
    const std::size_t b = a + (rest.size() - a) / 2;
    std::string vorn(rest.substr(0, a)), pfad(rest.substr(a, b - a)), hinten(rest.substr(b));
    for (std::string* t : {&vorn, &hinten})
        for (char& c : *t)
            if (c == '\x1B') c = ' ';  // the texts around hold no marks of their own
    Pruefe(plattform::NachrichtZuUtf8(vorn + plattform::PfadImText(pfad) + hinten) ==
           plattform::Cp1252ZuUtf8(vorn) + pfad + plattform::Cp1252ZuUtf8(hinten));
    return 0;
}
