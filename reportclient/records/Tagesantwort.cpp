/*
 * Decides whether an HTTP answer to a day query may join the download: IstTagesantwort rejects on
 * framing, status and length first, and only then does HaeltNurMeldungszeilen scan the body at
 * each archiv::MeldungsEnde.
 */
#include "Tagesantwort.h"

#include <algorithm>
#include <cstring>

#include "Archivdienst.h"

namespace kaltmere {

bool HaeltNurMeldungszeilen(std::string_view rumpf) {
    // With 29 fields a line needs 28 "|"; a non-empty line with only 27 fails the whole body,
    // while an empty piece between two terminators passes.
    constexpr std::ptrdiff_t MindestTrenner = TagesantwortMindestFelder - 1;
    std::size_t anfang = 0;
    for (;;) {
        const void* t = std::memchr(rumpf.data() + anfang, archiv::MeldungsEnde, rumpf.size() - anfang);
        if (!t) break;
        const std::size_t ende = static_cast<std::size_t>(static_cast<const char*>(t) - rumpf.data());
        const std::string_view zeile = rumpf.substr(anfang, ende - anfang);
        if (!zeile.empty() && std::count(zeile.begin(), zeile.end(), '|') < MindestTrenner) return false;
        anfang = ende + 1;
    }
    return rumpf.find_first_not_of(" \r\n", anfang) == std::string_view::npos;
}

bool IstTagesantwort(const plattform::THttpRahmen& rahmen, std::string_view rumpf) {
    if (!rahmen.Vollstaendig || rahmen.Kodiert || rahmen.KopfUnklar) return false;
    if (rahmen.Status < 200 || rahmen.Status > 299 || rahmen.Status == 206) return false;
    // A negative InhaltLaenge skips the length check.
    if (rahmen.InhaltLaenge >= 0 && static_cast<long long>(rumpf.size()) != rahmen.InhaltLaenge) return false;
    return HaeltNurMeldungszeilen(rumpf);
}

bool IstTagesantwort(const plattform::THttpAntwort& antwort) {
    return IstTagesantwort(antwort.Rahmen(), antwort.Body);
}

}  // namespace kaltmere
