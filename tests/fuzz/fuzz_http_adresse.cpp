// The archive's base address is outside input (a setting): every address
// gives its parts or an error, and the parts are what a request may carry.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "HttpAdresse.h"

namespace {
void Pruefe(bool bedingung) {
    if (!bedingung) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view adresse(reinterpret_cast<const char*>(daten), groesse);
    plattform::THttpAdresse a;
    if (plattform::ZerlegeAdresse(adresse, a) != plattform::TAdressFehler::Keiner) return 0;
    // The request line and the "Host" line end nowhere but at their CR LF.
    Pruefe(!a.Pfad.empty() && a.Pfad[0] == '/' && a.Pfad.size() <= 3 * 256);
    for (char c : a.Pfad) Pruefe(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    Pruefe(!a.Host.empty() && !a.HostKopf.empty());
    for (char c : a.HostKopf) Pruefe(static_cast<unsigned char>(c) > 0x20 && c != 0x7F);
    Pruefe(a.HostKopf.find('/') == std::string::npos);
    Pruefe(a.Port > 0);
    // The name looked up is the one the "Host" line names, an IPv6 literal
    // without its brackets.
    if (a.HostKopf[0] == '[') {
        Pruefe(a.HostKopf == "[" + a.Host + "]");
        Pruefe(a.Host.find_first_not_of("0123456789abcdefABCDEF:.") == std::string::npos);
    } else {
        Pruefe(a.HostKopf == a.Host);
    }
    // Written out again, the address gives the same parts.
    if (a.Pfad.size() <= 256) {
        plattform::THttpAdresse b;
        const std::string wieder =
            (a.Tls ? "https://" : "http://") + a.HostKopf + ":" + std::to_string(a.Port) + a.Pfad;
        Pruefe(plattform::ZerlegeAdresse(wieder, b) == plattform::TAdressFehler::Keiner);
        Pruefe(b.Tls == a.Tls && b.Host == a.Host && b.HostKopf == a.HostKopf && b.Port == a.Port && b.Pfad == a.Pfad);
    }
    return 0;
}
