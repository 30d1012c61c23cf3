#include <gtest/gtest.h>

#include "Format.h"
#include "Zeichensatz.h"

using namespace plattform;

TEST(Zeichensatz, RoundTripOfGermanAndSpecialCharacters) {
    const std::string cp = "Gr\xFC\xDF" "e \x80 \x84" "ab\x93";
    const std::string utf = Cp1252ZuUtf8(cp);
    EXPECT_EQ(utf, "Grüße € „ab“");
    EXPECT_EQ(Utf8ZuCp1252(utf), cp);
    EXPECT_EQ(Utf8ZuCp1252("日"), "?");
}

TEST(Format, PlaceholdersInOrder) {
    EXPECT_EQ(Format("Datei %s hat %d Bytes (%%)", {std::string("a.dat"), 12LL}), "Datei a.dat hat 12 Bytes (%)");
    EXPECT_EQ(Format("[%5d][%-4s]", {42LL, std::string("ab")}), "[   42][ab  ]");
    EXPECT_EQ(Format("%s und %s", {std::string("eins")}), "eins und ");
}
