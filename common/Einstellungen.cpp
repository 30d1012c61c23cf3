/*
 * Settings come from environment variables: Wert returns a variable's value, or the given default
 * when it is unset or empty, and every accessor here builds on it. The numeric limits parse and
 * range-check the value and fall back to a fixed or derived default when it does not pass.
 */
#include "Einstellungen.h"

#include <cstdlib>

namespace einstellungen {

std::string Wert(const char* variable, const std::string& vorgabe) {
    const char* v = std::getenv(variable);
    if (v && *v) return v;
    return vorgabe;
}

std::string ArchivBasisAdresse() {
    std::string s = Wert("HALVORA_ARCHIV_BASIS", "http://www.kaltmere.de");
    while (!s.empty() && s.back() == '/') s.pop_back();
    return s;
}
std::string ArchivHostName() { return Wert("HALVORA_ARCHIV_HOST", "www.kaltmere.de"); }
std::string ArchivLoginHostName() { return Wert("HALVORA_ARCHIV_LOGIN_HOST", ArchivHostName()); }
std::string ArchivHomepage() { return Wert("HALVORA_ARCHIV_HOMEPAGE", ArchivBasisAdresse()); }
std::string ProduktHomepage() { return Wert("HALVORA_PRODUKT_HOMEPAGE", "http://www.halvora.de"); }
std::string ProduktHostName() { return Wert("HALVORA_PRODUKT_HOST", "www.halvora.de"); }
std::string HerstellerHomepage() { return Wert("HALVORA_HERSTELLER_HOMEPAGE", "http://www.kolvane.de"); }
std::string HerstellerHostName() { return Wert("HALVORA_HERSTELLER_HOST", "www.kolvane.de"); }
std::string HerstellerEmail() { return Wert("HALVORA_HERSTELLER_EMAIL", "info@kolvane.de"); }

int NetzZeitlimitMs() {
    std::string s = Wert("HALVORA_NETZ_ZEITLIMIT_MS", "30000");
    char* ende = nullptr;
    long v = std::strtol(s.c_str(), &ende, 10);
    // Digits followed by other text still count ("500ms" gives 500); no digits, zero, negative or
    // over one hour gives 30000.
    if (ende == s.c_str() || v <= 0 || v > 3600000) return 30000;
    return static_cast<int>(v);
}

namespace {
// A positive whole number of the variable, at most `hoechstens`; 0 when the
// variable is unset or holds no such number.
long long Positiv(const char* variable, long long hoechstens) {
    const std::string s = Wert(variable, "");
    char* ende = nullptr;
    const long long v = std::strtoll(s.c_str(), &ende, 10);
    // Unlike NetzZeitlimitMs, trailing text is refused: "500ms" gives 0.
    if (s.empty() || *ende != '\0' || v <= 0 || v > hoechstens) return 0;
    return v;
}
}  // namespace

long long AntwortGrenzeBytes() {
    const long long v = Positiv("HALVORA_ANTWORT_GRENZE_BYTES", 1LL << 40);
    return v > 0 ? v : 64LL * 1024 * 1024;
}

long long AnfrageGesamtlimitMs(int zeitlimitMs) {
    const long long v = Positiv("HALVORA_ANFRAGE_GESAMTLIMIT_MS", 24LL * 3600000);
    // The default is ten times the wait limit, so 30000 gives 300000; a zero or negative argument
    // uses NetzZeitlimitMs instead.
    return v > 0 ? v : 10LL * (zeitlimitMs > 0 ? zeitlimitMs : NetzZeitlimitMs());
}

}  // namespace einstellungen
