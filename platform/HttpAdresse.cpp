/*
 * Splits an http or https address into host, port, TLS flag and request path for a request line
 * and a Host header. The scheme is optional and compared without regard to case. The path is cut
 * to 256 bytes and its control bytes are escaped. The host is either a bracketed IPv6 literal or
 * the text up to the last colon. Errors come back as TAdressFehler, and `a` may already hold some
 * fields when one is returned.
 */
#include "HttpAdresse.h"

#include <cctype>
#include <cstdlib>

namespace plattform {

TAdressFehler ZerlegeAdresse(std::string_view adresse, THttpAdresse& a) {
    a = THttpAdresse{};
    std::string rest(adresse);
    const std::size_t schema = rest.find("://");
    if (schema != std::string::npos) {
        std::string s = rest.substr(0, schema);
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Without a scheme, Tls and Port keep the values of a fresh THttpAdresse.
        if (s == "https") {
            a.Tls = true;
            a.Port = 443;
        } else if (s != "http") {
            return TAdressFehler::Verbindung;
        }
        rest = rest.substr(schema + 3);
    }
    const std::size_t schraeg = rest.find('/');
    std::string herkunft = rest.substr(0, schraeg);
    std::string roh = schraeg == std::string::npos ? "/" : rest.substr(schraeg);
    // Truncation comes before escaping, so the escaped path can grow to three times 256 bytes.
    if (roh.size() > 256) roh.resize(256);
    // A control character in the path would end the request line early.
    for (char c : roh) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            static const char Hex[] = "0123456789ABCDEF";
            a.Pfad += '%';
            a.Pfad += Hex[b >> 4];
            a.Pfad += Hex[b & 15];
        } else {
            a.Pfad += c;
        }
    }
    // "[" IPv6 literal "]", or a name or IPv4 address; then ":" and a port.
    std::string portText;
    bool mitPort = false;
    if (!herkunft.empty() && herkunft[0] == '[') {
        const std::size_t zu = herkunft.find(']');
        if (zu == std::string::npos) return TAdressFehler::Name;
        const std::string hinten = herkunft.substr(zu + 1);
        if (!hinten.empty() && hinten[0] != ':') return TAdressFehler::Name;
        if (!hinten.empty()) {
            mitPort = true;
            portText = hinten.substr(1);
        }
        a.Host = herkunft.substr(1, zu - 1);
        // HostKopf keeps the brackets for the Host header, while Host drops them: "[::1]:8443"
        // gives Host "::1", HostKopf "[::1]" and port 8443.
        a.HostKopf = herkunft.substr(0, zu + 1);
        if (a.Host.empty() || a.Host.find_first_not_of("0123456789abcdefABCDEF:.") != std::string::npos)
            return TAdressFehler::Name;
    } else {
        // The last colon separates the port, so "example:8080" gives the host "example".
        const std::size_t dp = herkunft.rfind(':');
        if (dp != std::string::npos) {
            mitPort = true;
            portText = herkunft.substr(dp + 1);
            herkunft.resize(dp);
        }
        a.Host = a.HostKopf = herkunft;
    }
    // An empty port after ":" keeps the default port, so "x:" still parses.
    if (mitPort && !portText.empty()) {
        char* e = nullptr;
        const long p = std::strtol(portText.c_str(), &e, 10);
        // Port text with anything after the digits, or a value outside 1 to 65535, fails as
        // Verbindung.
        if (*e != '\0' || p <= 0 || p > 65535) return TAdressFehler::Verbindung;
        a.Port = static_cast<std::uint16_t>(p);
    }
    // Spaces and control bytes in the host would break the header line, so they fail as Name. This
    // check comes only after the port has been parsed.
    for (char c : a.HostKopf)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return TAdressFehler::Name;
    if (a.Host.empty()) return TAdressFehler::Name;
    return TAdressFehler::Keiner;
}

}  // namespace plattform
