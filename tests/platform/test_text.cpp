#include <gtest/gtest.h>

#include <clocale>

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

TEST(Format, FixedPointIgnoresTheProcessLocale) {
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // a decimal-comma locale, where installed
    EXPECT_EQ(Format("%.1f|%f|%6.2f", {2.25, -0.5, 3.14159}), "2.2|-0.50|  3.14");
    std::setlocale(LC_ALL, "C");
}
