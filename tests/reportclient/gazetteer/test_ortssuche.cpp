// Finding the first place by a typed name beginning, and the texts shown for it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Ortsverzeichnis.h"
#include "Ortssuche.h"

using namespace kaltmere;

namespace {

std::string Gefunden(const std::string& anfang) {
    auto nr = ErsterOrt(anfang);
    return nr ? CityGet(*nr).Name.Str() : std::string("(keiner)");
}

}  // namespace

TEST(AnsiGross, Windows1252Capitals) {
    // Letters, umlauts and other accented small letters become capitals;
    // sharp s, the division sign, micro sign, digits and marks stay.
    EXPECT_EQ(AnsiGross(std::string("az\xE4\xF6\xFC\xE9\xFE\x9A\x9C\x9E\xFF")),
              "AZ\xC4\xD6\xDC\xC9\xDE\x8A\x8C\x8E\x9F");
    EXPECT_EQ(AnsiGross(std::string("\xDF\xF7\xB5" "09 ,-\"AZ\xC4\xD6\xDC")),
              "\xDF\xF7\xB5" "09 ,-\"AZ\xC4\xD6\xDC");
}

TEST(ErsterOrt, TypedBeginnings) {
    const std::pair<std::string, std::string> faelle[] = {
        {"", "Aach, Hegau"},  // every name begins with the empty text
        {"a", "Aach, Hegau"},
        {"Aach", "Aach, Hegau"},
        {"Aach ", "Aach bei Trier"},
        {"Aachen", "Aachen"},
        {"AACHEN", "Aachen"},
        {"aachen", "Aachen"},
        {"aAcHeN", "Aachen"},
        {"Berg", "Berg, Kreis Ahrweiler"},
        {"Berg ", "Berg bei Neumarkt, Oberpfalz"},
        {"Bergen", "Bergen, Kreis Celle"},
        {"Baden", "Baden-Baden"},
        {"Wald-", "Wald-Michelbach"},
        {"Zwota", "Zwota"},
        {"\xF6" "hn", "\xD6" "hningen"},         // small umlaut typed, capital in the name
        {"gro\xDF" " a", "Gro\xDF" " Ammensleben"},  // sharp s compared as it stands
        {"Aachenx", "(keiner)"},
        {"Gross Ammensleben", "(keiner)"},
        {"Aach?", "(keiner)"},
        {std::string(300, 'A'), "(keiner)"},   // longer than every name
    };
    for (const auto& [anfang, erwartet] : faelle) EXPECT_EQ(Gefunden(anfang), erwartet) << anfang;
    ASSERT_TRUE(ErsterOrt("Zwota"));
    EXPECT_EQ(*ErsterOrt("Zwota"), CityAnzahl - 1);
}

TEST(ErsterOrt, EveryQuotedNameIsFoundAsQuoted) {
    // Typing the whole name finds that very place: it is in the table, and
    // no place before it begins with it.
    for (const char* n :
         {"Aach, Hegau", "Aach bei Trier", "Aachen", "Altenstadt, Hessen", "Altenstadt, Iller",
          "Altenstadt bei Schongau", "Altenstadt an der Waldnaab", "Berg, Kreis Ahrweiler",
          "Berg bei Neumarkt, Oberpfalz", "Berg, Oberfranken", "Berg, Pfalz", "Berg, Kreis Ravensburg",
          "Berg, Starnberger See", "Dettingen an der Ems", "Dettingen an der Iller", "Dettingen unter Teck",
          "Wald, Hohenzollern", "Wald-Michelbach", "Wald, Oberpfalz", "Waldachtal", "Neu Darchau",
          "Neu-Eichenberg", "Neu-Isenburg", "Neu-Ulm", "Neu Wulmstorf", "Neu Zittau", "Neuberg, Hessen",
          "Markt Wald", "Marktbergel", "Bad Bentheim-Gildehaus", "Badbergen", "Bad Bergzabern", "Bad Emstal",
          "Baden-Baden", "Bad Endbach", "Kleinostheim", "Kleinrinderfeld", "Klein Schierstedt",
          "Kleinwallstadt", "Klein Wanzleben", "Kleinwelka", "Klein-Winternheim", "Zwota",
          "Bergen, Kreis Celle"})
        EXPECT_EQ(Gefunden(n), n);
    // Of the two-letter name, its addition tells it apart.
    EXPECT_EQ(Gefunden("Au"), "Au, Kreis Breisgau-Hochschwarzwald");
}

TEST(Ortstexte, PostalCodeAndPosition) {
    const TCityRec aachen = CityGet(*ErsterOrt("Aachen"));
    EXPECT_EQ(PostleitzahlText(aachen), "52062 - 52080");
    EXPECT_EQ(KoordinatenText(aachen), "50\xB0" "47\" N   6\xB0" "5\" E   ");
    const TCityRec zwota = CityGet(CityAnzahl - 1);
    EXPECT_EQ(PostleitzahlText(zwota), "8267");  // 08267 without its leading zero
    const TCityRec hegau = CityGet(0);
    EXPECT_EQ(PostleitzahlText(hegau), "78267");
    EXPECT_EQ(KoordinatenText(hegau), "47\xB0" "51\" N   8\xB0" "51\" E   ");
}
