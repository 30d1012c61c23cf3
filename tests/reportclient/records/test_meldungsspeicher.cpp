#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../platform/Testverzeichnis.h"
#include "Dateien.h"
#include "Meldungsspeicher.h"

using kaltmere::LiesMeldungszeilen;
using kaltmere::MeldungszeilenText;
using kaltmere::TeileMeldungen;
using Zeilen = std::vector<std::string>;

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

// The day answers split as they come give the lines of the answer joined,
// wherever one ends: inside a line, right at or after a "~", empty.
TEST(Meldungsspeicher, AnswersSplitApartGiveTheLinesOfTheJoinedAnswer) {
    const std::string ganz = "104|A\t1~~104|B2~104|C3~Rest";
    const Zeilen erwartet = TeileMeldungen(ganz);
    ASSERT_EQ(erwartet, (Zeilen{"104|A 1", "", "104|B2", "104|C3"}));
    for (std::size_t a = 0; a <= ganz.size(); ++a)
        for (std::size_t b = a; b <= ganz.size(); ++b) {
            const std::string_view g(ganz);
            EXPECT_EQ(TeileMeldungen(std::vector<std::string_view>{g.substr(0, a), g.substr(a, b - a), g.substr(b), {}}),
                      erwartet)
                << a << " " << b;
        }
    EXPECT_EQ(TeileMeldungen(std::vector<std::string_view>{}), Zeilen{});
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

// Every byte below 32 becomes a blank, wherever it stands in a line (the
// blanking looks at eight bytes together), and no other byte changes: each
// byte value at each place of lines of 10 to 19 bytes, downloaded and read
// from the file.
TEST(Meldungsspeicher, EveryControlByteAnywhereInALineBecomesABlank) {
    for (std::size_t laenge = 10; laenge < 20; ++laenge)
        for (std::size_t stelle = 0; stelle < laenge; ++stelle)
            for (int b = 1; b < 256; ++b) {
                const char c = static_cast<char>(b);
                if (c == '~' || c == '\r' || c == '\n') continue;
                std::string zeile(laenge, '\xE4');
                zeile[stelle] = c;
                std::string erwartet = zeile;
                if (b < 32) erwartet[stelle] = ' ';
                const Zeilen geladen = TeileMeldungen(zeile + "~"), gelesen = LiesMeldungszeilen(zeile + "\r\n");
                ASSERT_EQ(geladen, Zeilen{erwartet}) << laenge << " " << stelle << " " << b;
                ASSERT_EQ(gelesen, Zeilen{erwartet}) << laenge << " " << stelle << " " << b;
            }
}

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
        // control characters inside a line become blanks, as in a downloaded one
        {"104|A\x1B{Ort\x1B}|\tB\x01\r\n", {"104|A {Ort }| B "}},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(LiesMeldungszeilen(f.inhalt), f.zeilen) << f.inhalt;
        // In pieces of every size, CR LF and lines cut anywhere: the same lines.
        for (std::size_t stueck = 1; stueck <= f.inhalt.size(); ++stueck) {
            kaltmere::TZeilenteiler teiler(kaltmere::TZeilenart::Datei);
            for (std::size_t i = 0; i < f.inhalt.size(); i += stueck) teiler.NimmKopie(f.inhalt.substr(i, stueck));
            EXPECT_EQ(teiler.Ende(), f.zeilen) << f.inhalt << " in pieces of " << stueck;
        }
    }
    // The file read in pieces of 1 MiB: lines across the pieces' edges.
    TTestverzeichnis dir;
    std::string inhalt;
    Zeilen zeilen;
    for (int i = 0; inhalt.size() < 3u << 20; ++i) {
        zeilen.push_back(std::to_string(i) + std::string(static_cast<std::size_t>(10 + i % 331), 'x'));
        inhalt += zeilen.back() + (i % 3 ? "\r\n" : i % 2 ? "\r" : "\n");
    }
    plattform::SchreibDatei(dir.datei("WetterMeldungen.wmd"), inhalt);
    EXPECT_EQ(kaltmere::LiesMeldungsdatei(dir.datei("WetterMeldungen.wmd")), zeilen);
    // a line read back is the line that the download kept
    const Zeilen geladen = TeileMeldungen("104|A\x1B{Ort\x1B}|\tB\x01~");
    EXPECT_EQ(LiesMeldungszeilen(MeldungszeilenText(geladen)), geladen);
}

TEST(Meldungsspeicher, WritingEndsEveryLineWithCrLf) {
    EXPECT_EQ(MeldungszeilenText({}), "");
    EXPECT_EQ(MeldungszeilenText({"L1", "", "L3"}), "L1\r\n\r\nL3\r\n");
    const Zeilen zeilen = {"104|erste Zeile", "104|zweite Zeile"};
    EXPECT_EQ(LiesMeldungszeilen(MeldungszeilenText(zeilen)), zeilen);
}

TEST(Meldungsspeicher, WhatIsKeptIsWrittenAndReadBackTheSame) {
    // Control characters inside a field become blanks before the line is kept.
    const std::string vorne = "104|6|-10|0001000100|", hinten = "|14.0|3.5|270|MEZ|1|1|2002";
    const struct {
        const char* fall;
        std::string feld;
        std::string gespeichert;
    } faelle[] = {
        {"CR LF", "Berlin\r\nMitte", "Berlin  Mitte"},
        {"LF", "Berlin\nMitte", "Berlin Mitte"},
        {"CR", "Berlin\rMitte", "Berlin Mitte"},
        {"NUL", std::string("Berlin\0Mitte", 12), "Berlin Mitte"},
        {"Tab", "Berlin\tMitte", "Berlin Mitte"},
        {"alle unter 32", std::string("a\x01\x1F\x7F\x80\xFC" "b", 7), "a  \x7F\x80\xFC" "b"},
        {"ohne", "Berlin Mitte", "Berlin Mitte"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const std::string zeile = vorne + f.feld + hinten;
        const Zeilen gehalten = TeileMeldungen(zeile + "~" + zeile + "~");
        EXPECT_EQ(gehalten, (Zeilen{vorne + f.gespeichert + hinten, vorne + f.gespeichert + hinten}));
        EXPECT_EQ(LiesMeldungszeilen(MeldungszeilenText(gehalten)), gehalten);
    }
}

// The lines are views into the bytes they came in: a file's lines lie one
// after the other in the block it was read into, an answer's in the answer's
// own text; only a line across two answers gets bytes of its own.
TEST(Meldungsspeicher, LinesStayInTheBytesTheyCameIn) {
    TTestverzeichnis dir;
    std::string inhalt;
    Zeilen zeilen;
    for (int i = 0; i < 1000; ++i) {
        zeilen.push_back("104|Meldung " + std::to_string(i));
        inhalt += zeilen.back() + "\r\n";
    }
    plattform::SchreibDatei(dir.datei("WetterMeldungen.wmd"), inhalt);
    const kaltmere::TMeldungsListe gelesen = kaltmere::LiesMeldungsdatei(dir.datei("WetterMeldungen.wmd"));
    ASSERT_EQ(gelesen, zeilen);
    for (std::size_t i = 1; i < gelesen.size(); ++i)
        ASSERT_EQ(gelesen[i].data(), gelesen[i - 1].data() + gelesen[i - 1].size() + 2) << i;

    std::string tag1 = "104|A1~104|A\t2~104|A", tag2 = "3~104|B1~104|B2~Rest";
    const char* const a = tag1.data();
    const char* const b = tag2.data();
    kaltmere::TZeilenteiler teiler(kaltmere::TZeilenart::Antwort);
    teiler.Nimm(std::move(tag1));
    teiler.Nimm(std::move(tag2));
    const kaltmere::TMeldungsListe geladen = teiler.Ende();
    ASSERT_EQ(geladen, (Zeilen{"104|A1", "104|A 2", "104|A3", "104|B1", "104|B2"}));
    EXPECT_EQ(geladen[0].data(), a);
    EXPECT_EQ(geladen[1].data(), a + 7);
    EXPECT_EQ(geladen[3].data(), b + 2);
    EXPECT_EQ(geladen[4].data(), b + 9);
}

// The store is written from the lines where they lie, with the progress of
// the bytes written, and reads back as the lines that were kept.
TEST(Meldungsspeicher, TheStoreIsWrittenFromTheLinesWithItsProgress) {
    TTestverzeichnis dir;
    const std::string pfad = dir.datei("WetterMeldungen.wmd");
    std::string antwort;
    Zeilen zeilen;
    for (int i = 0; i < 3000; ++i) {
        zeilen.push_back(i % 500 == 7 ? std::string() : "104|Meldung " + std::to_string(i) + std::string(i % 97, 'x'));
        antwort += zeilen.back() + "~";
    }
    kaltmere::TZeilenteiler teiler(kaltmere::TZeilenart::Antwort);
    teiler.NimmKopie(antwort);
    const kaltmere::TMeldungsListe liste = teiler.Ende();
    std::vector<std::size_t> stand;
    kaltmere::SchreibMeldungsdatei(pfad, liste, [&](std::size_t geschrieben, std::size_t ganz) {
        EXPECT_EQ(ganz, liste.Dateigroesse());
        stand.push_back(geschrieben);
    });
    const std::string datei = plattform::LiesDatei(pfad);
    EXPECT_EQ(datei, MeldungszeilenText(zeilen));
    ASSERT_GT(stand.size(), 1u);
    EXPECT_TRUE(std::is_sorted(stand.begin(), stand.end()));
    EXPECT_EQ(stand.back(), datei.size());
    Zeilen lang;
    for (const std::string& z : zeilen)
        if (z.size() >= 10) lang.push_back(z);
    EXPECT_EQ(kaltmere::LiesMeldungsdatei(pfad), lang);

    kaltmere::SchreibMeldungsdatei(pfad, kaltmere::TMeldungsListe());
    EXPECT_EQ(plattform::LiesDatei(pfad), "");
}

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
