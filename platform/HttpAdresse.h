// An http or https address as the HTTP client reads it: scheme, host (a
// name, an IPv4 address or an IPv6 literal in brackets), port and path. The
// address is outside input (the archive's base address is a setting), so
// every form of it gives parts or an error, never more.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plattform {

struct THttpAdresse {
    bool Tls = false;       // https
    std::string Host;       // as the name is looked up: an IPv6 literal without its brackets
    std::string HostKopf;   // as the "Host" line names it: an IPv6 literal in brackets
    std::uint16_t Port = 80;  // the address's port, else 80 (443 for https)
    std::string Pfad;       // from the first "/" after the host, at most 256 characters; "/" when none
};

// Why an address gives no parts: the error of the HTTP client's lookup
// ("Null Externe Adresse": no host, a broken IPv6 literal, a control
// character or blank in the host) or of its connection ("Verbindung
// fehlgeschlagen": a scheme other than http and https, a port that is no
// number from 1 to 65535).
enum class TAdressFehler { Keiner, Name, Verbindung };

// Splits `adresse` into `teile` ("http://" may be left out). The path keeps
// its first 256 characters; a control character in it (which would end the
// request line early) becomes "%" and two upper-case hexadecimal digits.
TAdressFehler ZerlegeAdresse(std::string_view adresse, THttpAdresse& teile);

}  // namespace plattform
