// The archive's answers are outside input: taken up to the size limit as
// they arrive, then split into status line, header and body, with the rules
// that make a day's answer whole.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "HttpAntwort.h"

namespace {
void Pruefe(bool bedingung) {
    if (!bedingung) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 2) return 0;
    // The first two bytes choose the size limit and the size of the pieces
    // in which the answer arrives.
    const long long grenze = daten[0] * 4;
    const std::size_t stueck = 1 + daten[1] % 64;
    const std::string_view roh(reinterpret_cast<const char*>(daten + 2), groesse - 2);
    plattform::TAntwortPuffer puffer(grenze);
    bool angenommen = true;
    for (std::size_t i = 0; i < roh.size() && angenommen; i += stueck)
        angenommen = puffer.Anhaengen(roh.data() + i, roh.substr(i, stueck).size());
    Pruefe(static_cast<long long>(puffer.Text().size()) <= grenze);
    Pruefe(puffer.UeberGrenze() == (static_cast<long long>(roh.size()) > grenze));
    Pruefe(roh.substr(0, puffer.Text().size()) == puffer.Text());
    if (puffer.UeberGrenze()) return 0;

    const plattform::THttpAntwort a = plattform::ZerlegeAntwort(roh);
    // Header and body are the answer's own bytes, the empty line between them.
    Pruefe(roh.substr(0, a.Header.size()) == a.Header);
    if (a.KopfEnde) {
        const std::size_t trenner = roh.size() - a.Header.size() - a.Body.size();
        Pruefe(trenner == 2 || trenner == 4);
        Pruefe(roh.substr(roh.size() - a.Body.size()) == a.Body);
        Pruefe(a.Header.find("\r\n\r\n") == std::string_view::npos);
    } else {
        Pruefe(a.Header.size() == roh.size() && a.Body.empty());
    }
    Pruefe(a.Status == 0 || (a.Status >= 100 && a.Status <= 999));
    Pruefe(a.Status == 0 || roh.substr(0, 5) == "HTTP/");
    Pruefe(a.InhaltLaenge >= -1);
    Pruefe(!a.LaengeUngueltig || a.InhaltLaenge == -1);
    // Whole only with a status line, the end of the header and the announced body.
    const bool whole = a.Status != 0 && a.KopfEnde && !a.LaengeUngueltig &&
                       (a.InhaltLaenge < 0 || static_cast<long long>(a.Body.size()) >= a.InhaltLaenge);
    Pruefe(a.Vollstaendig() == whole);
    // The answer taken as it was received gives the same parts.
    const plattform::THttpAntwort b = plattform::ZerlegeAntwort(puffer.Nimm());
    Pruefe(b.Header == a.Header && b.Body == a.Body && b.Status == a.Status && b.KopfEnde == a.KopfEnde &&
           b.InhaltLaenge == a.InhaltLaenge && b.LaengeUngueltig == a.LaengeUngueltig && b.KopfUnklar == a.KopfUnklar);
    // A header line that cannot be read lies in the header, after the status line.
    if (a.KopfUnklar) Pruefe(a.Header.find('\n') != std::string::npos);
    // Cutting a whole answer short of its Content-Length makes it a failed one.
    if (a.Vollstaendig() && a.InhaltLaenge > 0 && !a.Body.empty()) {
        const std::size_t kuerzer = roh.size() - a.Body.size() + static_cast<std::size_t>(a.InhaltLaenge) - 1;
        if (kuerzer < roh.size()) Pruefe(!plattform::ZerlegeAntwort(roh.substr(0, kuerzer)).Vollstaendig());
    }
    return 0;
}
