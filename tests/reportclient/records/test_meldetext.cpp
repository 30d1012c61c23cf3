/*
 * Checks MeldungZuText, which turns a report record into the upload line of '&'-separated fields.
 * It is compared with a full example line, under a German locale, field by field for number forms,
 * the cloud field and free texts, and last with TextZuMeldung, which must read the '|'-separated
 * download line built from the same fields. Beispiel gives a zeroed record with every field it
 * uses set, BeispielZeile is the line expected for it, and Feld cuts one field out of a line so
 * that each case looks only at its own field.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../../platform/DeutschesGebietsschema.h"
#include "Meldetext.h"
#include "Meldungsformat.h"

using namespace kaltmere;

namespace {

TMeldung Beispiel() {
    TMeldung m;
    // Zeroing first makes padding and unset fields equal in every copy, which the byte comparison
    // in the first case needs.
    std::memset(&m, 0, sizeof m);
    m.Kennzahl = 104;
    m.Bedeckung = 6;
    m.Sichtweite = -10;
    m.Wolkengattungen[3] = m.Wolkengattungen[7] = 1;
    m.WolkenCh = m.WolkenCm = m.WolkenCn = 10;
    m.Temperatur = 12.0;
    m.TemperaturMax = 12.0;
    m.TemperaturMin = -0.5;
    m.Windrichtung = 270;
    m.Windstaerke = -3.0;
    m.Luftdruck = 1013.0;
    m.Luftdrucktendenz = -103.0;
    m.Niederschlagsart = 2;
    m.Niederschlagsintensitaet = 6;
    m.Niederschlagsmenge = 2.25;
    m.Feuchtigkeit = 75;
    m.Adresse.Setzen("Lindenweg 4");
    m.Installationskennung.Setzen("815204173350");
    m.Merker = 0;
    m.Zeitzone.Setzen("MEZ");
    m.Tag = 7;
    m.Monat = 3;
    m.Jahr = 2001;
    m.Stunde = 9;
    m.Minute = 5;
    m.Zeitperiode = 1;
    m.Wetterwart.Setzen("Vorname Name");
    m.PLZ = 1067;
    m.Ort.Setzen("Dresden");
    m.Bundesland.Setzen("Sachsen");
    m.Land.Setzen("Deutschland");
    m.Hoehe = 113;
    m.Breitegrad = 51;
    m.BreiteMinuten = 3;
    m.Laengegrad = 13;
    m.LaengeMinuten = 44;
    m.Bemerkung.Setzen("-");
    return m;
}

// The line has 39 fields: 16 is the address, 18 and 35 to 38 are empty, and the amount 2.25 shows
// as 2.3.
const char* const BeispielZeile =
    "104&6&-10&0001000100&12.0&12.0&-0.5&270&-3&1013.0&-103&2&6&2.3&75&Lindenweg 4&815204173350&&0&MEZ&"
    "7&3&2001&09&05&1&Vorname Name&1067&Dresden&Sachsen&Deutschland&113&0&51-3-13-44&&&&&-";

// Field k (1-based) of an upload line without "&" in its texts.
std::string Feld(const std::string& zeile, int k) {
    std::size_t anfang = 0;
    // Skips k - 1 separators, so with k = 1 the field starts at 0.
    for (int i = 1; i < k; ++i) anfang = zeile.find('&', anfang) + 1;
    const std::size_t ende = zeile.find('&', anfang);
    return zeile.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
}

}  // namespace

TEST(MeldungZuText, ExampleLineAndTheWorkingReport) {
    // Zeroing the global first lets the comparison below show that the call leaves a copy of its
    // argument in Meldung.
    std::memset(&Meldung, 0, sizeof Meldung);
    const TMeldung m = Beispiel();
    EXPECT_EQ(MeldungZuText(m), BeispielZeile);
    EXPECT_EQ(std::memcmp(&Meldung, &m, sizeof m), 0);
    EXPECT_EQ(MeldungZuText(Meldung), BeispielZeile);  // the one caller passes Meldung itself
}

TEST(MeldungZuText, ExampleLineUnderAGermanLocale) {
    TDeutschesGebietsschema deutsch;  // a decimal comma must not matter
    // Where the German locale cannot be set, the case is skipped and the reason comes with the
    // skip.
    if (!deutsch.gesetzt) GTEST_SKIP() << TDeutschesGebietsschema::Grund;
    EXPECT_EQ(MeldungZuText(Beispiel()), BeispielZeile);
}

TEST(MeldungZuText, NumberForms) {
    // Each case names a 1-based upload field, a setter for the one value it changes and the text
    // that field must then hold.
    const struct {
        int feld;
        void (*setze)(TMeldung&, double);
        double wert;
        const char* text;
    } faelle[] = {
        {10, [](TMeldung& m, double v) { m.Luftdruck = v; }, 0.0, " 0.0"},
        {10, [](TMeldung& m, double v) { m.Luftdruck = v; }, 765.0, "765.0"},
        {10, [](TMeldung& m, double v) { m.Luftdruck = v; }, 1020.0, "1020.0"},
        {10, [](TMeldung& m, double v) { m.Luftdruck = v; }, 7.5, " 7.5"},
        {9, [](TMeldung& m, double v) { m.Windstaerke = v; }, 0.0, "0"},
        {9, [](TMeldung& m, double v) { m.Windstaerke = v; }, -13.0, "-13"},
        {9, [](TMeldung& m, double v) { m.Windstaerke = v; }, 4.5, "4.5"},
        {9, [](TMeldung& m, double v) { m.Windstaerke = v; }, -0.5, "0"},
        {11, [](TMeldung& m, double v) { m.Luftdrucktendenz = v; }, -100.0, "-100"},
        {11, [](TMeldung& m, double v) { m.Luftdrucktendenz = v; }, -105.0, "-105"},
        {11, [](TMeldung& m, double v) { m.Luftdrucktendenz = v; }, -100.5, "-100"},
        {11, [](TMeldung& m, double v) { m.Luftdrucktendenz = v; }, -99.5, "-99.5"},
        {11, [](TMeldung& m, double v) { m.Luftdrucktendenz = v; }, 0.0, "0.0"},
        {14, [](TMeldung& m, double v) { m.Niederschlagsmenge = v; }, -1.0, "-1"},
        {14, [](TMeldung& m, double v) { m.Niederschlagsmenge = v; }, -6.0, "-6"},
        {14, [](TMeldung& m, double v) { m.Niederschlagsmenge = v; }, -0.5, "-0.5"},
        {14, [](TMeldung& m, double v) { m.Niederschlagsmenge = v; }, 0.0, "0.0"},
        {14, [](TMeldung& m, double v) { m.Niederschlagsmenge = v; }, -1.7, "-1"},
        {5, [](TMeldung& m, double v) { m.Temperatur = v; }, 5.0, "5.0"},
        {5, [](TMeldung& m, double v) { m.Temperatur = v; }, -12.0, "-12.0"},
        {5, [](TMeldung& m, double v) { m.Temperatur = v; }, -0.04, "-0.0"},
        {5, [](TMeldung& m, double v) { m.Temperatur = v; }, -2.25, "-2.3"},
        {6, [](TMeldung& m, double v) { m.TemperaturMax = v; }, 9.96, "10.0"},
        {7, [](TMeldung& m, double v) { m.TemperaturMin = v; }, 0.5, "0.5"},
    };
    // Each case starts from the example record. Pressure is padded to four characters (7.5 as "
    // 7.5"). Wind speed drops the decimal for whole values and shows -0.5 as 0. The tendency stays
    // whole from -100 down (-100.5 as -100) but keeps it above (-99.5). An amount below -1 loses
    // its fraction (-1.7 as -1). Temperatures round half away from zero (-2.25 as -2.3, 9.96 as
    // 10.0) and keep the sign of -0.04 as -0.0.
    for (const auto& f : faelle) {
        TMeldung m = Beispiel();
        f.setze(m, f.wert);
        EXPECT_EQ(Feld(MeldungZuText(m), f.feld), f.text) << "field " << f.feld << " value " << f.wert;
    }

    // Hour 0 gives the two digits 00, minute 123 keeps only its last two digits 23, the postal
    // code gets no leading zero, and 255, 65535 and the int minimum print in full.
    TMeldung m = Beispiel();
    m.Stunde = 0;
    m.Minute = 123;
    m.PLZ = 1067;
    m.Bedeckung = 255;
    m.Jahr = 65535;
    m.Kennzahl = -2147483647 - 1;
    // A negative longitude degree is joined with the same '-' as the sub-field separators, which
    // gives 51-3--1-30.
    m.Breitegrad = 51; m.BreiteMinuten = 3; m.Laengegrad = -1; m.LaengeMinuten = 30;
    // With Merker 7, field 18 stays empty, field 19 becomes 1 and field 33 stays 0; the example's
    // Merker 0 gives 0 in field 19.
    m.Merker = 7;
    const std::string z = MeldungZuText(m);
    EXPECT_EQ(Feld(z, 24), "00");
    EXPECT_EQ(Feld(z, 25), "23");
    EXPECT_EQ(Feld(z, 28), "1067");
    EXPECT_EQ(Feld(z, 2), "255");
    EXPECT_EQ(Feld(z, 23), "65535");
    EXPECT_EQ(Feld(z, 1), "-2147483648");
    EXPECT_EQ(Feld(z, 34), "51-3--1-30");
    EXPECT_EQ(Feld(z, 18), "");
    EXPECT_EQ(Feld(z, 19), "1");
    EXPECT_EQ(Feld(z, 33), "0");
}

TEST(MeldungZuText, CloudField) {
    const struct {
        int ch, cm, cn;
        std::uint8_t flagge;
        const char* text;
    } faelle[] = {
        {10, 10, 10, 1, "0001000100"},      {2, 5, 7, 1, "0001000100-257-0"},
        {2, 5, 10, 1, "0001000100-2510-0"}, {10, 10, 9, 1, "0001000100-10109-0"},
        {10, 10, 10, 2, "0000000100"},      {99, 98, 0, 255, "0000000100-99980-0"},
    };
    // A flag prints as 1 only for the value 1, so 2 and 255 give 0. The suffix '-' Ch Cm Cn '-0'
    // follows only when one of the three values is not 10, each in plain decimal, so 10, 10, 9
    // gives -10109-0.
    for (const auto& f : faelle) {
        TMeldung m = Beispiel();
        m.Wolkengattungen[3] = f.flagge;
        m.WolkenCh = static_cast<std::uint8_t>(f.ch);
        m.WolkenCm = static_cast<std::uint8_t>(f.cm);
        m.WolkenCn = static_cast<std::uint8_t>(f.cn);
        EXPECT_EQ(Feld(MeldungZuText(m), 4), f.text);
    }
}

TEST(MeldungZuText, TextsAsTheyStand) {
    TMeldung m = Beispiel();
    m.Ort.Setzen("A&B|C~D");
    m.Bemerkung.Setzen("Schnee & Regen");
    m.Loginname.Setzen("max");
    m.Passwort.Setzen("p w");
    m.Email.Setzen("a@b.de");
    m.Homepage.Setzen("http://h/");
    // Separators and other special characters in texts are written unescaped, an '&' in the remark
    // included, so Feld cannot cut such a line.
    const std::string z = MeldungZuText(m);
    EXPECT_NE(z.find("&A&B|C~D&Sachsen&"), std::string::npos);
    EXPECT_TRUE(z.ends_with("&a@b.de&http://h/&max&p w&Schnee & Regen")) << z;
    // Field 18 stays empty right after the installation identifier.
    EXPECT_NE(z.find("815204173350&&0&"), std::string::npos);
}

TEST(MeldungZuText, LineParserReadsWhatTheUploadLineWrites) {
    // The download line carries the upload fields 1-15, 20-26, 28-34 and 39.
    const std::string hoch = MeldungZuText(Beispiel());
    std::string runter;
    // A 0 in this list marks the download fields 16 to 18, which have no upload counterpart and
    // get the placeholder x.
    const int felder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 0, 0,
                          20, 21, 22, 23, 24, 25, 26, 28, 29, 30, 31, 32, 33, 34, 39};
    for (int k : felder) {
        if (!runter.empty()) runter += '|';
        runter += k ? Feld(hoch, k) : "x";
    }
    TMeldung m;
    TextZuMeldung(runter, m);
    const TMeldung b = Beispiel();
    EXPECT_EQ(m.Kennzahl, b.Kennzahl);
    // 2.25 travels as the text 2.3, and the hour 09 reads back as 9.
    EXPECT_EQ(m.Niederschlagsmenge, 2.3);
    EXPECT_EQ(m.Luftdrucktendenz, -103.0);
    EXPECT_EQ(m.Stunde, 9);
    EXPECT_EQ(m.Minute, 5);
    EXPECT_EQ(m.LaengeMinuten, 44);
    EXPECT_EQ(m.Ort.Str(), "Dresden");
    EXPECT_EQ(m.Bemerkung.Str(), "-");
}
