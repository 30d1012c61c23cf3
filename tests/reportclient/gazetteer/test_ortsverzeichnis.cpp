// The built gazetteer table: the rows the finder relies on, the limits of
// every row, and the order of the places.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Ortsverzeichnis.h"

using kaltmere::CityAnzahl;
using kaltmere::CityGet;
using kaltmere::TCityRec;

namespace {

// Reads every row by its index, so the vector's order is the table's order.
std::vector<std::string> AlleNamen() {
    std::vector<std::string> v;
    for (std::uint16_t i = 0; i < CityAnzahl; ++i) v.push_back(CityGet(i).Name.Str());
    return v;
}

// Linear search by exact name; -1 means absent, which the callers assert against.
int Nummer(const std::vector<std::string>& namen, const std::string& name) {
    for (std::size_t i = 0; i < namen.size(); ++i)
        if (namen[i] == name) return static_cast<int>(i);
    return -1;
}

// Lower case, umlauts spelt out, sharp s as ss (Windows-1252 input).
std::string Falte(const std::string& s) {
    // Only ASCII A to Z is lowered; every byte other than the seven spelt out passes unchanged, so
    // "Neu-Ulm" becomes "neu-ulm".
    std::string r;
    for (unsigned char c : s) {
        switch (c) {
            case 0xC4: case 0xE4: r += "ae"; break;
            case 0xD6: case 0xF6: r += "oe"; break;
            case 0xDC: case 0xFC: r += "ue"; break;
            case 0xDF: r += "ss"; break;
            default:
                if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + 32);
                r += static_cast<char>(c);
        }
    }
    return r;
}

// Space, comma and hyphen end a word, both for the main name and for the words of the addition.
bool Trenner(char c) { return c == ' ' || c == ',' || c == '-'; }

// (main name, addition) by which the table is ordered.
std::pair<std::string, std::string> Schluessel(const std::string& name) {
    // The main name is the folded text up to the first separator. Example: "Bad
    // Bentheim-Gildehaus" gives "bad", which is then joined with "bentheim", leaving "gildehaus"
    // as the addition: key ("badbentheim", "gildehaus").
    std::string t = Falte(name);
    std::size_t i = 0;
    while (i < t.size() && !Trenner(t[i])) ++i;
    std::string haupt = t.substr(0, i);
    // Only these four prefixes merge, and only across a space or hyphen. Thus "Bad Emstal" keys as
    // "bademstal", before "Baden-Baden" ("baden", "baden") and "Bad Endbach" ("badendbach"), which
    // is the order the groups below expect.
    if ((haupt == "bad" || haupt == "gross" || haupt == "klein" || haupt == "hohen") &&
        i < t.size() && (t[i] == ' ' || t[i] == '-')) {
        std::size_t j = i + 1;
        while (j < t.size() && !Trenner(t[j])) ++j;
        haupt += t.substr(i + 1, j - i - 1);
        i = j;
    }
    std::vector<std::string> woerter;
    std::string w;
    // k runs up to t.size() inclusive so the last word is flushed; the empty word between a comma
    // and a space is dropped.
    for (std::size_t k = i; k <= t.size(); ++k) {
        if (k == t.size() || Trenner(t[k])) {
            if (!w.empty()) woerter.push_back(w);
            w.clear();
        } else {
            w += t[k];
        }
    }
    // Only leading filler words are skipped: "Berg bei Neumarkt, Oberpfalz" gets the addition
    // "neumarktoberpfalz" and "Berg, Kreis Ahrweiler" gets "ahrweiler", so Ahrweiler sorts before
    // Neumarkt.
    static const std::set<std::string> fuell = {"bei", "am", "an", "auf", "im", "in", "ob",
                                                "unter", "vor", "vorm", "der", "den", "kreis"};
    std::size_t a = 0;
    while (a < woerter.size() && fuell.count(woerter[a])) ++a;
    std::string zusatz;
    // The remaining words are joined without separators, so "Starnberger See" compares as
    // "starnbergersee".
    for (; a < woerter.size(); ++a) zusatz += woerter[a];
    return {haupt, zusatz};
}

// The first place whose name begins with the text, ignoring case.
std::string ErsterTreffer(const std::vector<std::string>& namen, const std::string& anfang) {
    // Upper-cases ASCII letters only; any other byte must match exactly.
    auto gross = [](std::string s) {
        for (char& c : s)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        return s;
    };
    for (const std::string& n : namen)
        if (gross(n.substr(0, anfang.size())) == gross(anfang)) return n;
    return {};
}

}  // namespace

// Each listed row is checked field by field; PLZBis is 0 where the row has a single postal code,
// as for Aach and Zwota.
TEST(CityGet, QuotedRows) {
    struct Fall {
        int nummer;
        const char* name;
        int bg, bm, lg, lm;
        std::uint32_t plz, plzbis;
    };
    const Fall faelle[] = {
        {0, "Aach, Hegau", 47, 51, 8, 51, 78267, 0},
        {1, "Aach bei Trier", 49, 47, 6, 35, 54298, 0},
        {2, "Aachen", 50, 47, 6, 5, 52062, 52080},
        {CityAnzahl - 1, "Zwota", 50, 21, 12, 26, 8267, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TCityRec r = CityGet(static_cast<std::uint16_t>(f.nummer));
        EXPECT_EQ(r.Name.Str(), f.name);
        EXPECT_EQ(r.Breitegrad, f.bg);
        EXPECT_EQ(r.BreiteMinuten, f.bm);
        EXPECT_EQ(r.Laengegrad, f.lg);
        EXPECT_EQ(r.LaengeMinuten, f.lm);
        EXPECT_EQ(r.PLZ, f.plz);
        EXPECT_EQ(r.PLZBis, f.plzbis);
    }
}

TEST(CityGet, BeyondTheTableGivesIiiAndZeros) {
    // Indices from CityAnzahl up to 65535, the largest a uint16 holds, must all give the name
    // "iii" and zero in every field.
    for (std::uint32_t n : {std::uint32_t(CityAnzahl), std::uint32_t(CityAnzahl) + 1, 65535u}) {
        TCityRec r = CityGet(static_cast<std::uint16_t>(n));
        EXPECT_EQ(r.Name.Str(), "iii") << n;
        // OR-ing the four fields equals 0 only if each of them is 0.
        EXPECT_EQ(r.Breitegrad | r.BreiteMinuten | r.Laengegrad | r.LaengeMinuten, 0) << n;
        EXPECT_EQ(r.PLZ | r.PLZBis, 0u) << n;
    }
}

TEST(CityTable, EveryRowKeepsTheLimits) {
    // insert reports false for a name already seen, which catches a name that occurs twice.
    std::set<std::string> gesehen;
    for (std::uint16_t i = 0; i < CityAnzahl; ++i) {
        TCityRec r = CityGet(i);
        std::string n = r.Name.Str();
        SCOPED_TRACE(std::to_string(i) + " " + n);
        EXPECT_TRUE(gesehen.insert(n).second) << "name twice";
        ASSERT_GE(n.size(), 3u);
        ASSERT_LE(n.size(), 44u);
        for (unsigned char c : n) {
            // Besides ASCII letters only the seven non-ASCII bytes that Falte spells out are
            // allowed.
            bool buchstabe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                             c == 0xC4 || c == 0xD6 || c == 0xDC || c == 0xDF ||
                             c == 0xE4 || c == 0xF6 || c == 0xFC;
            ASSERT_TRUE(buchstabe || c == ' ' || c == ',' || c == '-') << "character " << int(c);
        }
        EXPECT_NE(n.front(), ' ');
        EXPECT_NE(n.back(), ' ');
        EXPECT_EQ(n.find("  "), std::string::npos);
        EXPECT_TRUE(r.PLZBis == 0 || r.PLZBis > r.PLZ);
        // Postal codes are stored as numbers, so a code with a leading zero keeps only four
        // digits, hence the low bound of 1067.
        EXPECT_GE(r.PLZ, 1067u);
        EXPECT_LE(r.PLZ, 99998u);
        // Positions are compared in whole minutes: 47 degrees 20 minutes is 47*60+20 = 2840, so
        // latitude must lie within 2840..3305 and longitude within 350..905.
        EXPECT_GE(r.Breitegrad * 60 + r.BreiteMinuten, 47 * 60 + 20);
        EXPECT_LE(r.Breitegrad * 60 + r.BreiteMinuten, 55 * 60 + 5);
        EXPECT_GE(r.Laengegrad * 60 + r.LaengeMinuten, 5 * 60 + 50);
        EXPECT_LE(r.Laengegrad * 60 + r.LaengeMinuten, 15 * 60 + 5);
        EXPECT_GE(r.BreiteMinuten, 0);
        EXPECT_LE(r.BreiteMinuten, 59);
        EXPECT_GE(r.LaengeMinuten, 0);
        EXPECT_LE(r.LaengeMinuten, 59);
    }
}

// Each neighbouring pair must be in non-decreasing key order; the pair compares the main name
// first and the addition only when main names are equal.
TEST(CityTable, PlacesStandInSortKeyOrder) {
    const std::vector<std::string> namen = AlleNamen();
    for (std::size_t i = 1; i < namen.size(); ++i)
        ASSERT_LE(Schluessel(namen[i - 1]), Schluessel(namen[i]))
            << i << ": " << namen[i - 1] << " / " << namen[i];

    // Example groups, each in table order.
    const std::vector<std::vector<std::string>> gruppen = {
        {"Aach, Hegau", "Aach bei Trier", "Aachen"},
        {"Altenstadt, Hessen", "Altenstadt, Iller", "Altenstadt bei Schongau",
         "Altenstadt an der Waldnaab"},
        {"Berg, Kreis Ahrweiler", "Berg bei Neumarkt, Oberpfalz", "Berg, Oberfranken",
         "Berg, Pfalz", "Berg, Kreis Ravensburg", "Berg, Starnberger See"},
        {"Dettingen an der Ems", "Dettingen an der Iller", "Dettingen unter Teck"},
        {"Wald, Hohenzollern", "Wald-Michelbach", "Wald, Oberpfalz", "Waldachtal"},
        {"Neu Darchau", "Neu-Eichenberg", "Neu-Isenburg", "Neu-Ulm", "Neu Wulmstorf",
         "Neu Zittau", "Neuberg, Hessen"},
        {"Markt Wald", "Marktbergel"},
        {"Bad Bentheim-Gildehaus", "Badbergen", "Bad Bergzabern"},
        {"Bad Emstal", "Baden-Baden", "Bad Endbach"},
        {"Kleinostheim", "Kleinrinderfeld", "Klein Schierstedt", "Kleinwallstadt", "Klein Wanzleben",
         "Kleinwelka", "Klein-Winternheim"},
    };
    // Each name must exist and stand after the one before it in its group; other rows may lie in
    // between.
    for (const auto& g : gruppen) {
        int vorher = -1;
        for (const std::string& n : g) {
            int nr = Nummer(namen, n);
            ASSERT_GE(nr, 0) << n << " missing";
            EXPECT_GT(nr, vorher) << n;
            vorher = nr;
        }
    }
    // Neighbours where nothing else of the source lies between them.
    for (auto [a, b] : std::vector<std::pair<const char*, const char*>>{
             {"Aach bei Trier", "Aachen"},
             {"Berg bei Neumarkt, Oberpfalz", "Berg, Oberfranken"},
             {"Berg, Kreis Ravensburg", "Berg, Starnberger See"},
             {"Wald, Hohenzollern", "Wald-Michelbach"},
             {"Altenstadt bei Schongau", "Altenstadt an der Waldnaab"},
             {"Bad Emstal", "Baden-Baden"},
             {"Baden-Baden", "Bad Endbach"},
             {"Badbergen", "Bad Bergzabern"},
             {"Bad Bentheim-Gildehaus", "Badbergen"}})
        EXPECT_EQ(Nummer(namen, b), Nummer(namen, a) + 1) << a << " / " << b;
}

// Uses the plain scan over all names: "Berg " skips "Berg, Kreis Ahrweiler", whose fifth character
// is a comma, and finds "Berg bei Neumarkt, Oberpfalz".
TEST(CityTable, FirstMatchOfATypedBeginning) {
    const std::vector<std::string> namen = AlleNamen();
    const std::pair<const char*, const char*> faelle[] = {
        {"", "Aach, Hegau"},
        {"a", "Aach, Hegau"},
        {"Aach", "Aach, Hegau"},
        {"Aach ", "Aach bei Trier"},
        {"AACHEN", "Aachen"},
        {"Berg", "Berg, Kreis Ahrweiler"},
        {"Berg ", "Berg bei Neumarkt, Oberpfalz"},
        {"Bergen", "Bergen, Kreis Celle"},
        {"Baden", "Baden-Baden"},
        {"Wald-", "Wald-Michelbach"},
        {"Zwota", "Zwota"},
    };
    for (auto [anfang, erwartet] : faelle) EXPECT_EQ(ErsterTreffer(namen, anfang), erwartet) << anfang;
    // The last row is Zwota, the row the CityGet cases address as CityAnzahl - 1.
    EXPECT_EQ(namen.back(), "Zwota");
}
