/*
 * Checks the reading side of the report formats. TextZuMeldung parses a '|'-separated download
 * line into a TMeldung; ZeileGanzzahl and ZeileReal are the number readers whose results the field
 * cases match. MeldungZuAnzeige copies a record into the display form TMeldungAnzeige, and
 * Stationsschluessel builds the station key. ZeileZuKartenfeldern, ZeileZuPosition and
 * ZeileZuStationsfeldern each read only a few fields of a line and must agree with what
 * ZeileZuAnzeige yields. Lies, MitFeld and Flaggen let each case start from the example line and
 * change one field.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "../../platform/DeutschesGebietsschema.h"
#include "Meldungsformat.h"

using namespace kaltmere;

namespace {

// The line has 33 fields: 16 to 18 hold x, 26 is the postal code, 27 to 29 are place, state and
// country, 32 is the position and 33 the remark.
const char* const Beispiel =
    "104|6|-10|0001000100|12.0|12.0|-0.5|270|-3|1013.0|-103|2|6|2.3|75|x|x|x|MEZ|7|3|2001|9|5|1|"
    "1067|Dresden|Sachsen|Deutschland|113|0|51-3-13-44|-";

TMeldung Lies(const std::string& zeile) {
    TMeldung m;
    std::memset(&m, 0xEE, sizeof m);  // leftovers must not survive
    TextZuMeldung(zeile, m);
    return m;
}

// The example line with field k (1-based) replaced.
std::string MitFeld(int k, const std::string& wert) {
    // Copies the line character by character. It drops the characters of field k and puts wert in
    // their place at that field's closing separator or at the end; a k past the last field leaves
    // the line unchanged.
    std::string z = Beispiel, neu;
    int feld = 1;
    for (std::size_t i = 0; i <= z.size(); ++i) {
        if (i == z.size() || z[i] == '|') {
            if (feld == k) neu += wert;
            if (i < z.size()) neu += '|';
            ++feld;
        } else if (feld != k) {
            neu += z[i];
        }
    }
    return neu;
}

void Flaggen(const TMeldung& m, const char* erwartet) {
    // Compares the ten cloud flags with a string of '0' and '1' characters.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(m.Wolkengattungen[i], erwartet[i] - '0') << "flag " << i;
}

}  // namespace

TEST(TextZuMeldung, ExampleLine) {
    const TMeldung m = Lies(Beispiel);
    TMeldung e;
    std::memset(&e, 0, sizeof e);
    e.Kennzahl = 104;
    e.Bedeckung = 6;
    e.Sichtweite = -10;
    e.Wolkengattungen[3] = e.Wolkengattungen[7] = 1;
    // With no suffix in the cloud field, Ch, Cm and Cn read as 98.
    e.WolkenCh = e.WolkenCm = e.WolkenCn = 98;
    e.Temperatur = 12.0;
    e.TemperaturMax = 12.0;
    e.TemperaturMin = -0.5;
    e.Windrichtung = 270;
    e.Windstaerke = -3.0;
    e.Luftdruck = 1013.0;
    e.Luftdrucktendenz = -103.0;
    e.Niederschlagsart = 2;
    e.Niederschlagsintensitaet = 6;
    e.Niederschlagsmenge = 2.3;
    e.Feuchtigkeit = 75;
    e.Zeitzone.Setzen("MEZ");
    e.Tag = 7;
    e.Monat = 3;
    e.Jahr = 2001;
    e.Stunde = 9;
    e.Minute = 5;
    e.Zeitperiode = 1;
    e.PLZ = 1067;
    e.Ort.Setzen("Dresden");
    e.Bundesland.Setzen("Sachsen");
    e.Land.Setzen("Deutschland");
    e.Hoehe = 113;
    e.Breitegrad = 51;
    e.BreiteMinuten = 3;
    e.Laengegrad = 13;
    e.LaengeMinuten = 44;
    e.Bemerkung.Setzen("-");
    // Equality with a zeroed record over all bytes shows that the parser overwrites the whole 0xEE
    // fill.
    EXPECT_EQ(std::memcmp(&m, &e, sizeof m), 0);
}

TEST(TextZuMeldung, ExampleLineReadsTheSameUnderAGermanLocale) {
    const TMeldung c = Lies(Beispiel);
    TDeutschesGebietsschema deutsch;  // a decimal comma must not matter
    if (!deutsch.gesetzt) GTEST_SKIP() << TDeutschesGebietsschema::Grund;
    const TMeldung de = Lies(Beispiel);
    EXPECT_EQ(std::memcmp(&de, &c, sizeof de), 0);
}

TEST(TextZuMeldung, EmptyShortAndLongLines) {
    // An empty line gives "0" in the text fields, flags 0111111111, 98 for Ch and zero numbers;
    // Wetterwart and Loginname are not on the line and stay empty.
    const TMeldung leer = Lies("");
    EXPECT_EQ(leer.Zeitzone.Str(), "0");
    EXPECT_EQ(leer.Ort.Str(), "0");
    EXPECT_EQ(leer.Bundesland.Str(), "0");
    EXPECT_EQ(leer.Land.Str(), "0");
    EXPECT_EQ(leer.Bemerkung.Str(), "0");
    EXPECT_EQ(leer.WolkenCh, 98);
    Flaggen(leer, "0111111111");
    EXPECT_EQ(leer.Kennzahl, 0);
    EXPECT_EQ(leer.Temperatur, 0.0);
    EXPECT_EQ(leer.Breitegrad, 0);
    EXPECT_TRUE(leer.Wetterwart.Leer());
    EXPECT_TRUE(leer.Loginname.Leer());

    // Missing fields read like empty ones, and fields after the 33rd are ignored.
    const TMeldung kurz = Lies("104|6");
    EXPECT_EQ(kurz.Kennzahl, 104);
    EXPECT_EQ(kurz.Bedeckung, 6);
    EXPECT_EQ(kurz.Ort.Str(), "0");

    const TMeldung lang = Lies(std::string(Beispiel) + "|extra|more");
    EXPECT_EQ(lang.Bemerkung.Str(), "-");

    const TMeldung leereFelder = Lies(MitFeld(27, ""));
    EXPECT_EQ(leereFelder.Ort.Str(), "0");

    const std::string langerOrt(300, 'o');
    // Texts are cut to their slot: Ort to 255 characters and Zeitzone to 5, so MESZ+1 becomes
    // MESZ+.
    EXPECT_EQ(Lies(MitFeld(27, langerOrt)).Ort.Str(), std::string(255, 'o'));
    EXPECT_EQ(Lies(MitFeld(19, "MESZ+1")).Zeitzone.Str(), "MESZ+");
}

TEST(TextZuMeldung, CloudField) {
    const struct {
        const char* feld;
        const char* flaggen;
        int ch, cm, cn;
    } faelle[] = {
        {"0000", "0000111111", 98, 98, 98},
        {"00010001001", "0001000100", 98, 98, 98},   // 11 characters: still short
        {"0a0 000100", "0101000100", 98, 98, 98},
        {"0001000100-257-0", "0000000000", 2, 5, 7},
        {"0001000100-2510-0", "0000000000", 2, 5, 1},
        {"1111111111-/7/-0", "0000000000", 99, 7, 99},
        {"111111111111", "0000000000", 0, 0, 0},     // long without "-"
        {"0001000100-2-0", "0000000000", 2, 0, 0},
        {"0001000100-a/5", "0000000000", 0, 99, 5},
    };
    // A field of up to 11 characters holds flags only: any character other than '0' is flag 1, and
    // missing flags count as 1, so 0000 gives 0000111111. A longer field sets all flags to 0.
    // After its '-', it reads one character each for Ch, Cm and Cn: a digit as its value, '/' as
    // 99, and anything else or nothing as 0, so -2510-0 gives 2, 5, 1.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.feld);
        const TMeldung m = Lies(MitFeld(4, f.feld));
        Flaggen(m, f.flaggen);
        EXPECT_EQ(m.WolkenCh, f.ch);
        EXPECT_EQ(m.WolkenCm, f.cm);
        EXPECT_EQ(m.WolkenCn, f.cn);
    }
}

TEST(TextZuMeldung, PositionSubFields) {
    const struct {
        const char* feld;
        int b, bm, l, lm;
    } faelle[] = {
        {"51-3--1-30", 51, 3, 0, 1}, {"52", 52, 0, 0, 0}, {"47-30-8-15-99", 47, 30, 8, 15}, {"-", 0, 0, 0, 0},
    };
    // The position splits at each '-' and takes the first four pieces: 51-3--1-30 reads 51, 3, an
    // empty piece as 0, then 1, and a fifth piece is ignored.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.feld);
        const TMeldung m = Lies(MitFeld(32, f.feld));
        EXPECT_EQ(m.Breitegrad, f.b);
        EXPECT_EQ(m.BreiteMinuten, f.bm);
        EXPECT_EQ(m.Laengegrad, f.l);
        EXPECT_EQ(m.LaengeMinuten, f.lm);
    }
}

TEST(TextZuMeldung, NumberFieldsKeepTheirLeadingNumber) {
    const struct {
        const char* text;
        int wert;
    } ganz[] = {
        {"12", 12},   {"-7", -7},     {"+7", 7},     {"  42", 42},  {"-7.5", -7},   {"12.5", 12},
        {"7 ", 7},    {"abc", 0},     {" ", 0},      {"", 0},       {"-", 0},       {"$1F", 31},
        {"x10", 16},  {"0X1f", 31},   {"0xg", 0},    {"-$10", 0},   {"2147483647", 2147483647},
        {"4294967295", -1}, {"-2147483648", -2147483647 - 1}, {"0", 0}, {"007", 7},
    };
    // Integers skip leading blanks and read a sign, stop at the first non-digit, take '$', 'x' and
    // '0X' as hex marks, and wrap to 32 bits, so 4294967295 gives -1; a sign before '$' gives 0.
    for (const auto& f : ganz) EXPECT_EQ(ZeileGanzzahl(f.text), f.wert) << f.text;

    const struct {
        const char* text;
        double wert;
    } real[] = {
        {"12.5", 12.5},  {"-3", -3.0},    {"1e2", 100.0},  {"12.", 12.0},    {".5", 0.5},
        {"2.25", 2.25},  {"12,5", 12.0},  {"12.5 ", 12.5}, {"-0.5x", -0.5},  {"abc", 0.0},
        {"-7,5", -7.0},  {"  +1.5E-1", 0.15}, {"1e", 1.0}, {"1e+", 1.0},     {"1.5e3x", 1500.0},
        {".", 0.0},      {"-", 0.0},      {"", 0.0},       {"1e-999", 0.0},  {"0.1", 0.1},
    };
    // Only '.' is a decimal point, so 12,5 reads 12. An exponent without digits is left out (1e
    // gives 1), 1e-999 underflows to 0, and 1e999 overflows to infinity.
    for (const auto& f : real) EXPECT_EQ(ZeileReal(f.text), f.wert) << f.text;
    EXPECT_EQ(ZeileReal("1e999"), INFINITY);
    EXPECT_EQ(ZeileReal("-1e999"), -INFINITY);

    // stored into the field's width
    EXPECT_EQ(Lies(MitFeld(2, "300")).Bedeckung, 44);
    EXPECT_EQ(Lies(MitFeld(20, "65537")).Tag, 1);
    // The report number stops at the point and the temperature at the comma.
    EXPECT_EQ(Lies(MitFeld(1, "-7.5")).Kennzahl, -7);
    EXPECT_EQ(Lies(MitFeld(5, "-7,5")).Temperatur, -7.0);
}

TEST(MeldungZuAnzeige, CopiesTheDisplayFields) {
    TMeldung m;
    TextZuMeldung(Beispiel, m);
    m.Wetterwart.Setzen("Vorname Name");
    m.Adresse.Setzen("Lindenweg 4");
    m.Loginname.Setzen("geheim");
    // Only the low byte of day and month reaches the display: 0x0107 gives 7 and 0x0203 gives 3.
    m.Tag = 0x0107;
    m.Monat = 0x0203;
    TMeldungAnzeige a;
    // The 0xEE fill shows that every byte of the display form gets written.
    std::memset(&a, 0xEE, sizeof a);
    MeldungZuAnzeige(m, a);
    EXPECT_EQ(a.Tag, 7);
    EXPECT_EQ(a.Monat, 3);
    EXPECT_EQ(a.Jahr, 2001);
    EXPECT_EQ(a.Stunde, 9);
    EXPECT_EQ(a.Minute, 5);
    EXPECT_EQ(a.Zeitzone.Str(), "MEZ");
    EXPECT_EQ(a.Zeitperiode, 1);
    EXPECT_EQ(a.Wetterwart.Str(), "Vorname Name");
    EXPECT_EQ(a.Adresse.Str(), "Lindenweg 4");
    EXPECT_EQ(a.Ort.Str(), "Dresden");
    EXPECT_EQ(a.Bundesland.Str(), "Sachsen");
    EXPECT_EQ(a.Land.Str(), "Deutschland");
    EXPECT_EQ(a.PLZ, 1067);
    EXPECT_EQ(a.Breitegrad, 51);
    EXPECT_EQ(a.BreiteMinuten, 3);
    EXPECT_EQ(a.Laengegrad, 13);
    EXPECT_EQ(a.LaengeMinuten, 44);
    EXPECT_EQ(a.Hoehe, 113);
    EXPECT_EQ(a.Bedeckung, 6);
    EXPECT_EQ(a.Sichtweite, -10);
    EXPECT_EQ(a.Wolkengattungen[3], 1);
    EXPECT_EQ(a.Wolkengattungen[7], 1);
    EXPECT_EQ(a.Wolkengattungen[0], 0);
    EXPECT_EQ(a.WolkenCh, 98);
    EXPECT_EQ(a.Temperatur, 12.0);
    EXPECT_EQ(a.TemperaturMin, -0.5);
    EXPECT_EQ(a.Windrichtung, 270);
    EXPECT_EQ(a.Windstaerke, -3.0);
    EXPECT_EQ(a.Luftdruck, 1013.0);
    // A tendency of -103 is split into the value -100 and the class 103.
    EXPECT_EQ(a.Luftdrucktendenz, -100.0);
    EXPECT_EQ(a.TendenzKlasse, 103);
    EXPECT_EQ(a.Niederschlagsmenge, 2.3);
    EXPECT_EQ(a.Niederschlagsart, 2);
    EXPECT_EQ(a.Niederschlagsintensitaet, 6);
    EXPECT_EQ(a.Feuchtigkeit, 75);
    EXPECT_EQ(a.Bemerkung.Str(), "-");

    // a second, empty report leaves nothing of the first behind
    TMeldung leer;
    std::memset(&leer, 0, sizeof leer);
    MeldungZuAnzeige(leer, a);
    TMeldungAnzeige null;
    std::memset(&null, 0, sizeof null);
    // An all-zero report maps to an all-zero display except TendenzKlasse, which is 100 when no
    // class applies.
    null.TendenzKlasse = 100;
    EXPECT_EQ(std::memcmp(&a, &null, sizeof a), 0);
}

TEST(MeldungZuAnzeige, PressureTendencyValueOrClass) {
    const struct {
        double quelle, wert;
        int klasse;
    } faelle[] = {
        {-100.0, -100.0, 100}, {-103.0, -100.0, 103}, {1.5, 1.5, 100},     {-99.0, -99.0, 100},
        {-101.0, -100.0, 101}, {-105.0, -100.0, 105}, {-106.0, -100.0, 106}, {-100.5, -100.0, 100},
        {-356.9, -100.0, 100}, {-1e300, -100.0, 0},   {-INFINITY, -100.0, 0}, {NAN, -100.0, 0},
    };
    // -101 to -106 give the value -100 with classes 101 to 106. -100, -100.5 and -356.9 give -100
    // with class 100. Values from -99 upward stay as they are with class 100. -1e300, -infinity
    // and NaN give -100 with class 0.
    for (const auto& f : faelle) {
        TMeldung m;
        std::memset(&m, 0, sizeof m);
        m.Luftdrucktendenz = f.quelle;
        TMeldungAnzeige a;
        MeldungZuAnzeige(m, a);
        EXPECT_EQ(a.Luftdrucktendenz, f.wert) << f.quelle;
        EXPECT_EQ(a.TendenzKlasse, f.klasse) << f.quelle;
    }
}

TEST(Stationsschluessel, PostalCodeTwoBlanksPlaceCutTo255) {
    TMeldungAnzeige a{};
    a.PLZ = 10115;
    a.Ort.Setzen("Berlin");
    EXPECT_EQ(Stationsschluessel(a), "10115  Berlin");
    a.PLZ = -5;
    a.Ort.Setzen(std::string(255, 'x'));
    // With PLZ -5 the key is "-5", two blanks and 251 of the 255 x, which is 255 characters in
    // all.
    const std::string s = Stationsschluessel(a);
    EXPECT_EQ(s.size(), 255u);
    EXPECT_EQ(s.substr(0, 4), "-5  ");
}

TEST(ZeileZuKartenfeldern, WieDieAnzeige) {
    // The map's reading of a line gives what the display form holds.
    std::vector<std::string> zeilen = {
        Beispiel, "", "|", "nur Text", std::string(40, '|'), std::string(600, 'x'),
        MitFeld(26, ""), MitFeld(26, " -42abc"), MitFeld(26, "$1F"), MitFeld(26, "99999999999"),
        MitFeld(26, std::string(300, '7')), MitFeld(27, ""), MitFeld(27, std::string(300, 'o')),
        MitFeld(27, "K\xF6ln-Ost"), MitFeld(29, ""), MitFeld(29, std::string(300, 'D')),
        MitFeld(29, " \xD6sterreich|"), MitFeld(32, ""), MitFeld(32, "52"), MitFeld(32, "52-30"),
        MitFeld(32, "-1--2-3-4-5"), MitFeld(32, " 50- 7- 8- 41"), MitFeld(32, "0x10-$A-x1F-zz"),
        MitFeld(32, "2147483647-59-2147483648-0"), MitFeld(32, std::string(254, '1') + "-5"),
        MitFeld(32, std::string(256, '1') + "-5-6-7"), MitFeld(31, std::string(300, '|')),
        std::string(Beispiel).substr(0, 150),
        "104|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|12345|Kurz|x|Deutschland|0|0|51-30-10-0",
    };
    // Fields of every width, so that the separators fall on every place of
    // the blocks the reader takes at a time.
    for (int breite = 0; breite < 20; ++breite) {
        std::string z;
        for (int k = 1; k <= 34; ++k) {
            // Field width is (breite + k) % 7, plus one for fields 26 and 32. Field 26 starts with
            // 1000 + breite so that it reads as a postal code, and field 32 with degrees 47 to 54,
            // the minutes breite and a 9 before the filler.
            std::string feld(static_cast<std::size_t>((breite + k) % 7 + (k == 26 || k == 32 ? 1 : 0)), 'a');
            if (k == 26) feld = std::to_string(1000 + breite) + feld;
            if (k == 32) feld = std::to_string(47 + breite % 8) + "-" + std::to_string(breite) + "-9-" + feld;
            z += (k > 1 ? "|" : "") + feld;
        }
        zeilen.push_back(z);
        // A copy cut off mid-line, at a place that moves with breite.
        zeilen.push_back(z.substr(0, z.size() / 2 + static_cast<std::size_t>(breite)));
    }
    for (const std::string& z : zeilen) {
        SCOPED_TRACE(z.substr(0, 80));
        TMeldung m;
        TMeldungAnzeige a;
        // ZeileZuAnzeige gives the record and display form that each narrower reader is compared
        // with.
        ZeileZuAnzeige(z, m, a);
        TKartenfelder k;
        ZeileZuKartenfeldern(z, k);
        EXPECT_EQ(k.PLZ, a.PLZ);
        EXPECT_EQ(k.Ort, a.Ort.Text());
        EXPECT_EQ(k.Breitegrad, a.Breitegrad);
        EXPECT_EQ(k.BreiteMinuten, a.BreiteMinuten);
        EXPECT_EQ(k.Laengegrad, a.Laengegrad);
        EXPECT_EQ(k.LaengeMinuten, a.LaengeMinuten);
        // The position alone: the same numbers, postal code and place untouched.
        TKartenfelder p{};
        p.PLZ = 4711;
        ZeileZuPosition(z, p);
        EXPECT_EQ(p.PLZ, 4711);
        EXPECT_TRUE(p.Ort.empty());
        EXPECT_EQ(p.Breitegrad, a.Breitegrad);
        EXPECT_EQ(p.BreiteMinuten, a.BreiteMinuten);
        EXPECT_EQ(p.Laengegrad, a.Laengegrad);
        EXPECT_EQ(p.LaengeMinuten, a.LaengeMinuten);
        // The station box's reading: postal code, place and country text.
        TStationsfelder st;
        ZeileZuStationsfeldern(z, st);
        EXPECT_EQ(st.PLZ, a.PLZ);
        EXPECT_EQ(st.Ort, a.Ort.Text());
        EXPECT_EQ(st.Land, m.Land.Text());
        // The two-argument Stationsschluessel on the station reading must equal the key built from
        // the display form.
        EXPECT_EQ(Stationsschluessel(st.PLZ, st.Ort), Stationsschluessel(a));
    }
}
