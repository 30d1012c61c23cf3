/*
 * Checks how a country text is put into a class, 1, 2 or 3 for three countries in several
 * spellings and codes and 0 for none, both from a report's Land field and from the bare text.
 * France and Schweden also land in classes 1 and 2, so the class follows letter overlap rather
 * than exact names. LandPunkte gives the score of one text against one spelling, and KleinCp1252
 * lower-cases single Windows-1252 characters.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Landerkennung.h"

using kaltmere::LandErkennen;
using kaltmere::TMeldung;

TEST(LandErkennen, ClassesByLetterOverlap) {
    const struct {
        const char* land;
        int klasse;
    } faelle[] = {
        {"Deutschland", 1}, {"Germany", 1},  {"DE", 1},       {"deutsch", 1},  {"Schweiz", 2},
        {"CH", 2},          {"Austria", 3},  {"AT", 3},       {"\xD6sterreich", 3},  // Österreich
        {"", 0},            {"France", 1},   {"Schweden", 2}, {"D", 1},        {"ta", 3},
        {"qqq", 0},         {"\xD6", 0},     {"Elvetia", 2},  {"OS", 3},       {"XYZ-de", 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.land);
        TMeldung m;
        // The whole report is zeroed, so only Land differs between cases.
        std::memset(&m, 0, sizeof m);
        m.Land.Setzen(f.land);
        EXPECT_EQ(LandErkennen(m), f.klasse);
        EXPECT_EQ(LandErkennen(std::string_view(f.land)), f.klasse);  // the text alone
    }
}

TEST(LandErkennen, ScoresByStrikingOutInOrder) {
    const struct {
        const char* land;
        const char* variante;
        int punkte;
    } faelle[] = {
        {"deutschland", "deutschland", 100}, {"\xF6sterreich", "osterreich", 90}, {"france", "germany", 57},
        {"schweden", "schweiz", 62},         {"d", "de", 50},                     {"ta", "at", 50},
        {"at", "at", 100},                   {"", "de", 0},                       {"xyz", "de", 0},
        {"aab", "ba", 66},
    };
    // Scores are whole percentages: equal texts score 100, an empty text or one with no shared
    // letter scores 0, and letter order matters, since ta against at scores 50 although both hold
    // the same two letters.
    for (const auto& f : faelle)
        EXPECT_EQ(kaltmere::LandPunkte(f.land, f.variante), f.punkte) << f.land << " / " << f.variante;
}

TEST(LandErkennen, LowerCasesWindows1252) {
    const struct {
        char gross, klein;
    } faelle[] = {{'A', 'a'}, {'Z', 'z'}, {'\xC4', '\xE4'}, {'\xD6', '\xF6'}, {'\xDC', '\xFC'},
                  {'\xDE', '\xFE'}, {'\x8A', '\x9A'}, {'\x9F', '\xFF'}, {'\xD7', '\xD7'},
                  {'\xDF', '\xDF'}, {'a', 'a'}, {'1', '1'}};
    // Upper-case letters, the accented ones in the upper half included, map to lower case; 0xD7
    // and 0xDF stay as they are, as do lower-case letters and digits.
    for (const auto& f : faelle) EXPECT_EQ(kaltmere::KleinCp1252(f.gross), f.klein) << int(f.gross);
}
