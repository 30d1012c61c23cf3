/*
 * Tests ZerlegeAdresse, which splits an address into Tls, Host, HostKopf, Port and Pfad and
 * returns a TAdressFehler. Without a scheme it takes http, the scheme ignores case, an absent or
 * empty port takes 80 or 443, and an absent path becomes '/'. Bracketed IPv6 hosts lose their
 * brackets in Host but keep them in HostKopf.
 */
#include <gtest/gtest.h>

#include <string>

#include "HttpAdresse.h"

using plattform::TAdressFehler;
using plattform::THttpAdresse;

TEST(HttpAdresse, SchemeHostPortAndPath) {
    const struct {
        const char* adresse;
        bool tls;
        const char *host, *hostKopf;
        int port;
        const char* pfad;
    } faelle[] = {
        {"http://archiv.example/cgi-bin/softwareoutput.cgi?tag=1", false, "archiv.example", "archiv.example", 80,
         "/cgi-bin/softwareoutput.cgi?tag=1"},
        {"archiv.example", false, "archiv.example", "archiv.example", 80, "/"},
        {"HTTPS://archiv.example", true, "archiv.example", "archiv.example", 443, "/"},
        {"https://archiv.example:8443/x", true, "archiv.example", "archiv.example", 8443, "/x"},
        {"http://127.0.0.1:8080/", false, "127.0.0.1", "127.0.0.1", 8080, "/"},
        {"http://archiv.example:/x", false, "archiv.example", "archiv.example", 80, "/x"},
        {"http://[::1]:8080/x", false, "::1", "[::1]", 8080, "/x"},
        {"http://[2001:db8::1]", false, "2001:db8::1", "[2001:db8::1]", 80, "/"},
        {"http://h/a\r\nX: y", false, "h", "h", 80, "/a%0D%0AX: y"},
        {"http://h/\x7F", false, "h", "h", 80, "/%7F"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.adresse);
        THttpAdresse a;
        // CR, LF and DEL in the path come back as %0D, %0A and %7F while spaces stay, so the path
        // stays on one line.
        const TAdressFehler fehler = plattform::ZerlegeAdresse(f.adresse, a);
        ASSERT_EQ(fehler, TAdressFehler::Keiner);
        EXPECT_EQ(a.Tls, f.tls);
        EXPECT_EQ(a.Host, f.host);
        EXPECT_EQ(a.HostKopf, f.hostKopf);
        EXPECT_EQ(a.Port, f.port);
        EXPECT_EQ(a.Pfad, f.pfad);
    }
    // the path keeps its first 256 characters
    THttpAdresse a;
    // 300 'p' after the slash give a Pfad of 256 characters: the slash and 255 'p'.
    ASSERT_EQ(plattform::ZerlegeAdresse("http://h/" + std::string(300, 'p'), a), TAdressFehler::Keiner);
    EXPECT_EQ(a.Pfad, "/" + std::string(255, 'p'));
}

TEST(HttpAdresse, BrokenFormsGiveTheErrorOfTheLookupOrTheConnection) {
    // Scheme and port faults give Verbindung, host faults give Name: 'ftp', ports 0, 65536, -1 or
    // '80x', then empty or spaced hosts, broken brackets, a non-hex digit and a zone id with '%'.
    const struct {
        const char* adresse;
        TAdressFehler fehler;
    } faelle[] = {
        {"ftp://archiv.example/", TAdressFehler::Verbindung},
        {"http://archiv.example:0/", TAdressFehler::Verbindung},
        {"http://archiv.example:65536/", TAdressFehler::Verbindung},
        {"http://archiv.example:80x/", TAdressFehler::Verbindung},
        {"http://archiv.example:-1/", TAdressFehler::Verbindung},
        {"http://[::1]:0/x", TAdressFehler::Verbindung},
        {"http://[::1/x", TAdressFehler::Name},
        {"http://[::1]x:80/x", TAdressFehler::Name},
        {"http://[]:80/x", TAdressFehler::Name},
        {"http://[::g]/x", TAdressFehler::Name},
        {"http://[fe80::1%25eth0]/x", TAdressFehler::Name},
        {"http:///x", TAdressFehler::Name},
        {"http://:80/x", TAdressFehler::Name},
        {"http://arch iv/x", TAdressFehler::Name},
        {"http://archiv\t/x", TAdressFehler::Name},
        {"", TAdressFehler::Name},
    };
    for (const auto& f : faelle) {
        THttpAdresse a;
        // An empty address counts as a bad host, giving Name rather than Verbindung.
        EXPECT_EQ(plattform::ZerlegeAdresse(f.adresse, a), f.fehler) << f.adresse;
    }
}
