/*
 * Checks the conversion between Windows-1252 and UTF-8, the path marks inside messages and the
 * printf-like Format helper. A path wrapped by PfadImText keeps its own bytes when NachrichtZuUtf8
 * converts the text around it. Cp1252ZuUtf8 ignores the marks and converts every byte as a
 * character. Format fills placeholders in order and writes decimal points whatever the locale.
 */
#include <gtest/gtest.h>

#include "DeutschesGebietsschema.h"
#include "Format.h"
#include "Zeichensatz.h"

using namespace plattform;

TEST(Zeichensatz, RoundTripOfGermanAndSpecialCharacters) {
    const std::string cp = "Gr\xFC\xDF" "e \x80 \x84" "ab\x93";
    const std::string utf = Cp1252ZuUtf8(cp);
    EXPECT_EQ(utf, "Grüße € „ab“");
    EXPECT_EQ(Utf8ZuCp1252(utf), cp);
    // A character with no Windows-1252 form becomes one question mark, so the round trip holds
    // only for text inside that set.
    EXPECT_EQ(Utf8ZuCp1252("日"), "?");
}

// Inside a closed pair of marks every byte is copied as it stands, even bytes that are not UTF-8
// or that look like marks; a mark that never closes, or a stray closing mark, is converted as
// ordinary text.
TEST(Zeichensatz, MarkedPathKeepsItsOwnBytesWhileTheTextAroundIsConverted) {
    struct { std::string text, angezeigt; } faelle[] = {
        {"Datei " + PfadImText("/home/M\xC3\xBCller/\xD0\xAE\xD0\xB3/x.wtr") + " kann nicht ge\xF6" "ffnet werden",
         "Datei /home/Müller/Юг/x.wtr kann nicht geöffnet werden"},
        // bytes that are no UTF-8, an ESC and the marks themselves inside the path
        {PfadImText("/a\xFC\x1B{b\x1B}\x1B") + "\xFC", "/a\xFC\x1B{b\x1B}\x1B" "ü"},
        {"\xFC" + PfadImText("") + PfadImText("\xE2\x82\xAC"), "ü€"},
        // marks that do not close are text
        {"a\x1B{b\xFC", "a\x1B{bü"},
        {"a\x1B{b\x1Bx\xFC" + PfadImText("\xD0\xAE"), "a\x1B{b\x1Bxü\xD0\xAE"},
        {"\x1B}\x1B\xFC", "\x1B}\x1Bü"},
    };
    // The expected text also serves as the failure message, so a broken case shows which one it
    // was.
    for (const auto& f : faelle) EXPECT_EQ(NachrichtZuUtf8(f.text), f.angezeigt) << f.angezeigt;
}

TEST(Zeichensatz, TheTextOfAReportIsNeverReadForPathMarks) {
    // A place name holding the marks is shown with every byte as its character.
    const std::string ort = "A\x1B{Berlin\x1B}\xFC";
    EXPECT_EQ(Cp1252ZuUtf8(ort), "A\x1B{Berlin\x1B}\xC3\xBC");
    EXPECT_EQ(Cp1252ZuUtf8(PfadImText("/x")), "\x1B{/x\x1B}");
    EXPECT_EQ(Utf8ZuCp1252(Cp1252ZuUtf8(ort)), ort);
}

TEST(Format, PlaceholdersInOrder) {
    EXPECT_EQ(Format("Datei %s hat %d Bytes (%%)", {std::string("a.dat"), 12LL}), "Datei a.dat hat 12 Bytes (%)");
    EXPECT_EQ(Format("[%5d][%-4s]", {42LL, std::string("ab")}), "[   42][ab  ]");
    // A placeholder with no argument left is replaced by nothing, not by a marker.
    EXPECT_EQ(Format("%s und %s", {std::string("eins")}), "eins und ");
}

TEST(Format, FixedPointIgnoresAGermanLocale) {
    TDeutschesGebietsschema deutsch;
    if (!deutsch.gesetzt) GTEST_SKIP() << TDeutschesGebietsschema::Grund;
    // Under a German locale printf would write commas; the expected points show that Format does
    // not take the decimal mark from the locale.
    EXPECT_EQ(Format("%.1f|%f|%6.2f", {2.25, -0.5, 3.14159}), "2.2|-0.50|  3.14");
}
