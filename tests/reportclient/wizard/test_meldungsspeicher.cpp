/*
 * Tests the report store's text helpers: TeileMeldungen splits a joined server answer at each "~",
 * LiesMeldungszeilen reads stored file text into lines, and MeldungszeilenText writes lines back
 * with CRLF endings, so writing and then reading gives the same lines. SetzeHeuteDatum fixes the
 * day that HeuteDatum returns, and nullptr hands it back to the clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Meldungsspeicher.h"

using kaltmere::LiesMeldungszeilen;
using kaltmere::MeldungszeilenText;
using kaltmere::TeileMeldungen;
using Zeilen = std::vector<std::string>;

// Each line must be closed by a "~": text after the last tilde is dropped, two tildes in a row
// give an empty line, and an answer with no tilde gives no lines at all.
TEST(Meldungsspeicher, JoinedAnswerGivesTheLinesFollowedByATilde) {
    const struct {
        const char* antwort;
        Zeilen zeilen;
    } faelle[] = {
        {"L1~L2~L3~", {"L1", "L2", "L3"}},
        {"L1~L2~L3~Rest ohne Ende", {"L1", "L2", "L3"}},
        {"L1~~L3~", {"L1", "", "L3"}},
        {"keine Tilde", {}},
        {"", {}},
        // a day answer without a final "~" glues its end to the next day's first line
        {"A1~A2~B" "1~", {"A1", "A2", "B1"}},
    };
    for (const auto& f : faelle) EXPECT_EQ(TeileMeldungen(f.antwort), f.zeilen) << f.antwort;
}

TEST(Meldungsspeicher, NothingOfALongOrLargeAnswerIsLost) {
    std::string antwort;
    Zeilen erwartet;
    for (int i = 0; i < 300; ++i) {
        erwartet.push_back("104|Meldung " + std::to_string(i) + std::string(i == 7 ? 300 : 0, 'x'));
        antwort += erwartet.back() + "~";
    }
    const Zeilen zeilen = TeileMeldungen(antwort);
    EXPECT_EQ(zeilen, erwartet);
    EXPECT_EQ(zeilen[7].size(), erwartet[7].size());  // not cut to 255
}

// In the first case the nine-character line and the empty line vanish while the ten-character one
// stays, so any line under ten characters is dropped. In the zero-byte case the remaining "ab" is
// too short to stay.
TEST(Meldungsspeicher, ReadingEndsLinesAtCrLfCrOrLfAndDropsShortOnes) {
    const std::string zehn = "0123456789", neun = "012345678", lang = "104|lange Zeile";
    const struct {
        std::string inhalt;
        Zeilen zeilen;
    } faelle[] = {
        {neun + "\r\n" + zehn + "\r\n\r\n", {zehn}},
        {lang + "\n" + zehn + "\n", {lang, zehn}},
        {lang + "\r" + zehn + "\r", {lang, zehn}},
        {lang + "\r\n" + zehn, {lang, zehn}},               // last line without an end
        {lang + "\r\n" + std::string("ab\0cdefghijkl\r\n", 16), {lang}},  // a zero byte ends the text
        {"", {}},
    };
    for (const auto& f : faelle) EXPECT_EQ(LiesMeldungszeilen(f.inhalt), f.zeilen) << f.inhalt;
}

TEST(Meldungsspeicher, WritingEndsEveryLineWithCrLf) {
    EXPECT_EQ(MeldungszeilenText({}), "");
    EXPECT_EQ(MeldungszeilenText({"L1", "", "L3"}), "L1\r\n\r\nL3\r\n");
    const Zeilen zeilen = {"104|erste Zeile", "104|zweite Zeile"};
    EXPECT_EQ(LiesMeldungszeilen(MeldungszeilenText(zeilen)), zeilen);
}

// The fixed day comes back field by field. After the reset with nullptr, HeuteDatum reads the real
// clock again.
TEST(Meldungsspeicher, TodayCanBeFixedForTests) {
    const kaltmere::TKalenderDatum fest{2, 1, 2002};
    kaltmere::SetzeHeuteDatum(&fest);
    kaltmere::TKalenderDatum d{};
    kaltmere::HeuteDatum(d);
    EXPECT_EQ(d.Tag, 2);
    EXPECT_EQ(d.Monat, 1);
    EXPECT_EQ(d.Jahr, 2002);
    kaltmere::SetzeHeuteDatum(nullptr);
    kaltmere::HeuteDatum(d);
    EXPECT_GE(d.Jahr, 2024);
}
