// The joined day answers are outside input: split into report lines,
// cleaned, written to the report file and read back, what is read equals
// what was kept (the lines of fewer than 10 characters left out).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Meldungsspeicher.h"

namespace {
void Pruefe(bool bedingung) {
    if (!bedingung) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view antwort(reinterpret_cast<const char*>(daten), groesse);
    const std::vector<std::string> gehalten = kaltmere::TeileMeldungen(antwort);
    std::size_t tilden = 0, laenge = 0;
    for (char c : antwort) tilden += c == '~';
    Pruefe(gehalten.size() == tilden);
    for (const std::string& z : gehalten) {
        laenge += z.size() + 1;
        for (char c : z) Pruefe(static_cast<unsigned char>(c) >= 32 && c != '~');
    }
    Pruefe(laenge <= antwort.size());

    const std::string datei = kaltmere::MeldungszeilenText(gehalten);
    std::vector<std::string> erwartet;
    for (const std::string& z : gehalten)
        if (z.size() >= 10) erwartet.push_back(z);
    Pruefe(kaltmere::LiesMeldungszeilen(datei) == erwartet);
    // The file read as it stands: no line reaches into another, and none
    // keeps a control character that a downloaded line would not.
    for (const std::string& z : kaltmere::LiesMeldungszeilen(antwort)) {
        Pruefe(z.size() >= 10);
        for (char c : z) Pruefe(static_cast<unsigned char>(c) >= 32);
    }
    // Read in pieces (of one to a few bytes, cut anywhere, a CR LF split
    // too), the same lines.
    const std::vector<std::string> ganz = kaltmere::LiesMeldungszeilen(antwort);
    for (std::size_t stueck : {std::size_t{1}, std::size_t{2}, std::size_t{7}, 1 + groesse / 3}) {
        kaltmere::TZeilenteiler teiler(kaltmere::TZeilenart::Datei);
        for (std::size_t i = 0; i < antwort.size(); i += stueck) teiler.NimmKopie(antwort.substr(i, stueck));
        Pruefe(teiler.Ende() == ganz);
    }
    return 0;
}
