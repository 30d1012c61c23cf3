/*
 * Checks the archive service addresses, built from a base read from the environment. It covers the
 * input and output endpoints, day queries appended to a prefix, and the login address with its
 * credentials percent-encoded.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "Archivdienst.h"

using namespace kaltmere;

namespace {
class Archivdienst : public ::testing::Test {
  protected:
    // Every test sets the base variable before it runs and removes it afterwards. The final 1
    // makes setenv overwrite any existing value.
    void SetUp() override { setenv("HALVORA_ARCHIV_BASIS", "http://archiv.test:8080", 1); }
    void TearDown() override { unsetenv("HALVORA_ARCHIV_BASIS"); }
};

// Zeroes every byte of the message so the login name and password start empty.
TMeldung Leer() {
    TMeldung m;
    std::memset(&m, 0, sizeof m);
    return m;
}
}  // namespace

TEST_F(Archivdienst, AddressesAreTheBaseAndAFixedPath) {
    EXPECT_EQ(archiv::EingabeAdresse(), "http://archiv.test:8080/cgi-bin/softwareinput.cgi");
    EXPECT_EQ(archiv::AusgabePraefix(), "http://archiv.test:8080/cgi-bin/softwareoutput.cgi?");
    EXPECT_EQ(archiv::ProgrammKennung, "HALVORA1PUNKT5");
}

TEST_F(Archivdienst, DayQuery) {
    EXPECT_EQ(DatumsAbfrage("p?", 5, 3, 2024), "p?tag=5&monat=3&jahr=2024");
    EXPECT_EQ(DatumsAbfrage("", 31, 12, 1999), "tag=31&monat=12&jahr=1999");
    // Day, month and year are written as given, with no range check.
    EXPECT_EQ(DatumsAbfrage("", -1, 0, 10000), "tag=-1&monat=0&jahr=10000");
    // a long prefix does not cut the query: the year is never lost
    const std::string praefix(250, 'x');
    EXPECT_EQ(DatumsAbfrage(praefix, 26, 2, 2001), praefix + "tag=26&monat=2&jahr=2001");
    EXPECT_EQ(DatumsAbfrage(archiv::AusgabePraefix(), 1, 3, 2001),
              "http://archiv.test:8080/cgi-bin/softwareoutput.cgi?tag=1&monat=3&jahr=2001");
}

TEST_F(Archivdienst, LoginAddressEncodesTheLoginData) {
    TMeldung m = Leer();
    EXPECT_EQ(LoginAdresse(m), "http://archiv.test:8080/cgi-bin/login.cgi?benutzername=&passwort=");

    m.Loginname.Setzen("Max-M._~9");
    m.Passwort.Setzen("a&passwort=b c/\xE4%");
    // Letters, digits, '-', '.', '_' and '~' pass unchanged. Every other byte becomes % and two
    // uppercase hex digits, so the '&' and '=' in the password cannot start a new parameter.
    EXPECT_EQ(LoginAdresse(m),
              "http://archiv.test:8080/cgi-bin/login.cgi?benutzername=Max-M._~9"
              "&passwort=a%26passwort%3Db%20c%2F%E4%25");

    // a long login name keeps the whole password
    m.Loginname.Setzen(std::string(255, 'n'));
    m.Passwort.Setzen("geheim");
    const std::string a = LoginAdresse(m);
    EXPECT_GT(a.size(), 255u);
    EXPECT_EQ(a.substr(a.size() - 16), "&passwort=geheim");
}
