/*
 * Checks WetterfeldText, which turns a field code and a display record into the text shown for
 * that field. Each case starts from an all-zero record, sets a few fields through a setter lambda,
 * and compares the result. Pruefe also requires the call to leave the record unchanged byte for
 * byte. Codes with no field and values outside a field's range give the empty text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "Feldtexte.h"

using kaltmere::TMeldungAnzeige;
using kaltmere::WetterfeldText;

namespace {

// One case: the field code, a setter that prepares the record, and the expected text.
struct Fall {
    std::int32_t code;
    std::function<void(TMeldungAnzeige&)> setze;
    std::string text;
};

// All bytes, padding included, start at zero. The byte comparison in Pruefe then sees only what
// the setter and the call wrote.
TMeldungAnzeige Leer() {
    TMeldungAnzeige a;
    std::memset(&a, 0, sizeof a);
    return a;
}

void Pruefe(const std::vector<Fall>& faelle) {
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        TMeldungAnzeige a = Leer();
        faelle[i].setze(a);
        // The copy is taken after the setter and before the call, so the memcmp shows whether
        // WetterfeldText wrote into the record.
        const TMeldungAnzeige vorher = a;
        // Adds the case index and code to every failure inside this iteration.
        SCOPED_TRACE(testing::Message() << "case " << i << ", code " << faelle[i].code);
        EXPECT_EQ(WetterfeldText(faelle[i].code, a), faelle[i].text);
        EXPECT_EQ(std::memcmp(&vorher, &a, sizeof a), 0) << "the display form was changed";
    }
}

// Each helper returns a lambda that sets one field, so a case reads as code, setter and text.
auto Bedeckung(std::uint8_t v) { return [v](TMeldungAnzeige& a) { a.Bedeckung = v; }; }
auto Sicht(std::int32_t v) { return [v](TMeldungAnzeige& a) { a.Sichtweite = v; }; }
auto Richtung(std::int32_t v) { return [v](TMeldungAnzeige& a) { a.Windrichtung = v; }; }
auto Wind(double v) { return [v](TMeldungAnzeige& a) { a.Windstaerke = v; }; }
auto Druck(double v) { return [v](TMeldungAnzeige& a) { a.Luftdruck = v; }; }
auto Klasse(std::uint8_t v) { return [v](TMeldungAnzeige& a) { a.TendenzKlasse = v; }; }
auto Menge(double v) { return [v](TMeldungAnzeige& a) { a.Niederschlagsmenge = v; }; }
auto Art(std::uint8_t v) { return [v](TMeldungAnzeige& a) { a.Niederschlagsart = v; }; }
auto Intens(std::uint8_t v) { return [v](TMeldungAnzeige& a) { a.Niederschlagsintensitaet = v; }; }
auto Feuchte(std::uint8_t v) { return [v](TMeldungAnzeige& a) { a.Feuchtigkeit = v; }; }
auto Hoehe(std::int32_t v) { return [v](TMeldungAnzeige& a) { a.Hoehe = v; }; }
// Flags are written from index 0 in list order. Entries past the list keep the zero from Leer.
auto Gattungen(std::initializer_list<int> flags) {
    return [flags](TMeldungAnzeige& a) {
        int i = 0;
        for (int f : flags) a.Wolkengattungen[i++] = static_cast<std::uint8_t>(f);
    };
}
// Sets the three cloud type codes, then the genus flags through Gattungen, so code 104 cases can
// combine both.
auto Typen(std::uint8_t ch, std::uint8_t cm, std::uint8_t cn, std::initializer_list<int> flags = {}) {
    return [=](TMeldungAnzeige& a) {
        a.WolkenCh = ch;
        a.WolkenCm = cm;
        a.WolkenCn = cn;
        Gattungen(flags)(a);
    };
}
auto Niederschlag(double menge, std::uint8_t art, std::uint8_t intens) {
    return [=](TMeldungAnzeige& a) {
        a.Niederschlagsmenge = menge;
        a.Niederschlagsart = art;
        a.Niederschlagsintensitaet = intens;
    };
}
auto Temperatur(std::uint8_t periode, double t, double max, double min) {
    return [=](TMeldungAnzeige& a) {
        a.Zeitperiode = periode;
        a.Temperatur = t;
        a.TemperaturMax = max;
        a.TemperaturMin = min;
    };
}
auto Datum(std::uint8_t tag, std::uint8_t monat, std::uint16_t jahr) {
    return [=](TMeldungAnzeige& a) {
        a.Tag = tag;
        a.Monat = monat;
        a.Jahr = jahr;
    };
}
auto Zeit(std::uint8_t periode, std::uint8_t stunde, std::uint8_t minute) {
    return [=](TMeldungAnzeige& a) {
        a.Zeitperiode = periode;
        a.Stunde = stunde;
        a.Minute = minute;
    };
}
auto Position(std::int32_t bg, std::int32_t bm, std::int32_t lg, std::int32_t lm) {
    return [=](TMeldungAnzeige& a) {
        a.Breitegrad = bg;
        a.BreiteMinuten = bm;
        a.Laengegrad = lg;
        a.LaengeMinuten = lm;
    };
}
// Setter that leaves the record all zero.
const auto nichts = [](TMeldungAnzeige&) {};

}  // namespace

// A code with no field gives the empty text even when a field is set, as 100 with cover 3 shows.
// The same holds for 0, negative codes and the int32 maximum.
TEST(WetterfeldText, CodesWithoutAFieldGiveTheEmptyText) {
    Pruefe({{100, Bedeckung(3), ""}, {105, nichts, ""}, {130, nichts, ""}, {0, nichts, ""},
            {-101, nichts, ""}, {std::numeric_limits<std::int32_t>::max(), nichts, ""}});
}

// Cover 0 to 8 prints as eighths, 9 as a text, and 10 upward as nothing. A visibility of 0 or more
// prints in metres, -1 to -6 pick a text, and lower codes give nothing. Code 103 lists each genus
// whose flag is exactly 1, in flag order, each followed by a space, so flags of 2 or 255 count as
// unset.
TEST(WetterfeldText, CoverVisibilityAndClouds) {
    // For code 104 a type from 0 to 9 prints as its digit and 99 as "/", while 10, 42 and 98 leave
    // the label empty. Only when all three types are 98 does the text fall back to the genus list.
    Pruefe({
        {101, Bedeckung(0), "0/8"},
        {101, Bedeckung(8), "8/8"},
        {101, Bedeckung(9), "Himmel ist nicht sichtbar"},
        {101, Bedeckung(10), ""},
        {101, Bedeckung(11), ""},
        {102, Sicht(0), "0 Meter"},
        {102, Sicht(12000), "12000 Meter"},
        {102, Sicht(-1), "besonderes gute Sicht"},
        {102, Sicht(-2), "gute Sicht"},
        {102, Sicht(-3), "Dunst"},
        {102, Sicht(-4), "Nebelig"},
        {102, Sicht(-5), "starker Nebel"},
        {102, Sicht(-6), "Sicht gleich Null"},
        {102, Sicht(-7), ""},
        {102, Sicht(-8), ""},
        {102, Sicht(-10), ""},
        {103, nichts, ""},
        {103, Gattungen({1, 0, 0, 0, 0, 0, 0, 1}), "Ci Cu "},
        {103, Gattungen({2, 1, 255}), "Cc "},
        {103, Gattungen({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), "Ci Cc Cs Ac As Sc St Cu Ns Cb "},
        {104, Typen(1, 99, 7), "Ch:1 Cm:/ Cn:7 "},
        {104, Typen(10, 10, 10), "Ch: Cm: Cn: "},
        {104, Typen(98, 98, 5), "Ch: Cm: Cn:5 "},
        {104, Typen(5, 10, 10), "Ch:5 Cm: Cn: "},
        {104, Typen(0, 9, 42, {1}), "Ch:0 Cm:9 Cn: "},
        {104, Typen(98, 98, 98), ""},
        {104, Typen(98, 98, 98, {0, 0, 0, 1, 0, 0, 0, 1}), "Ac Cu "},
    });
}

TEST(WetterfeldText, WindAndPressure) {
    // Whole pressures print without decimals padded to width 4, as " 995", and others with one
    // decimal. For example, 999.95 rounds to 1000.0. A pressure of 0.0 gives nothing, and only
    // tendency classes 101 to 105 have a text.
    Pruefe({
        {109, Richtung(0), "Nord"},
        {109, Richtung(45), "Nordost"},
        {109, Richtung(90), "Ost"},
        {109, Richtung(135), "S\xFC" "dost"},
        {109, Richtung(180), "S\xFC" "d"},
        {109, Richtung(225), "S\xFC" "dwest"},
        {109, Richtung(270), "West"},
        {109, Richtung(315), "Nordwest"},
        {109, Richtung(361), ""},
        {109, Richtung(100), "100 Grad"},
        {109, Richtung(200), "200 Grad"},
        {109, Richtung(-45), "-45 Grad"},
        {110, Wind(3.5), "3.5 m/s"},
        {110, Wind(12.0), "12.0 m/s"},
        {110, Wind(0.4), "0.4 m/s"},
        {110, Wind(2.25), "2.3 m/s"},
        {110, Wind(0.0), "still"},
        {110, Wind(-0.5), "still"},
        {110, Wind(-1.0), "leichter Zug"},
        {110, Wind(-1.7), "leichter Zug"},
        {110, Wind(-2.0), "leichter Wind"},
        {110, Wind(-3.0), "schwacher Wind"},
        {110, Wind(-4.0), "m\xE4\xDFiger Wind"},
        {110, Wind(-5.0), "frischer Wind"},
        {110, Wind(-6.0), "starker Wind"},
        {110, Wind(-7.0), "steifer Wind"},
        {110, Wind(-8.0), "st\xFCrmischer Wind"},
        {110, Wind(-9.0), "Sturm"},
        {110, Wind(-10.0), "schwerer Sturm"},
        {110, Wind(-11.0), "orkanartiger Sturm"},
        {110, Wind(-12.9), "Orkan"},
        {110, Wind(-13.0), ""},
        {110, Wind(-20.0), ""},
        {110, Wind(-1e300), ""},
        {110, Wind(std::numeric_limits<double>::quiet_NaN()), ""},
        {111, Druck(1020.0), "1020 hPa"},
        {111, Druck(995.0), " 995 hPa"},
        {111, Druck(1013.4), "1013.4 hPa"},
        {111, Druck(999.95), "1000.0 hPa"},
        {111, Druck(0.0), ""},
        {112, Klasse(101), "stark steigend"},
        {112, Klasse(102), "steigend"},
        {112, Klasse(103), "gleichbleibend"},
        {112, Klasse(104), "fallend"},
        {112, Klasse(105), "stark fallend"},
        {112, Klasse(100), ""},
        {112, Klasse(106), ""},
    });
}

// Amounts of 0.1 and above print in millimetres. 0.05, 0.0 and -0.5 give nothing. Codes -1 to -6
// select a text and -7 gives nothing. Kinds 0 to 9 and intensities 0 to 6 each have a text.
TEST(WetterfeldText, Precipitation) {
    // Code 128 writes the amount, then " als " and the kind, then the intensity in brackets. An
    // amount of -1 gives only its own text. The kind is left out for 0 and 9, and the bracket for
    // intensities 0 and 6. Amounts of -6 or too small to print leave the first part empty.
    Pruefe({
        {114, Menge(0.1), "0.1 mm"},
        {114, Menge(12.0), "12.0 mm"},
        {114, Menge(2.25), "2.3 mm"},
        {114, Menge(0.0), ""},
        {114, Menge(0.05), ""},
        {114, Menge(-0.5), ""},
        {114, Menge(-1.0), "niederschlagsfrei"},
        {114, Menge(-2.0), "unbedeutender Niederschlag"},
        {114, Menge(-3.5), "leichter Niederschlag"},
        {114, Menge(-4.0), "m\xE4\xDFiger Niederschlag"},
        {114, Menge(-5.0), "starker Niederschlag"},
        {114, Menge(-6.0), "keine Angabe"},
        {114, Menge(-7.0), ""},
        {115, Art(0), "niederschlagsfrei"},
        {115, Art(1), "Spr\xFChregen"},
        {115, Art(2), "Regen"},
        {115, Art(3), "Schneefall"},
        {115, Art(4), "Hagel"},
        {115, Art(5), "Eisnadeln"},
        {115, Art(6), "Graupeln"},
        {115, Art(7), "Schneeregen"},
        {115, Art(8), "Nieselregen"},
        {115, Art(9), "keine Angabe"},
        {115, Art(10), ""},
        {116, Intens(0), "niederschlagsfrei"},
        {116, Intens(1), "Dauerniederschlag"},
        {116, Intens(2), "gelegentlich Niederschlagsfall"},
        {116, Intens(3), "zeitweise Niederschlagsfall"},
        {116, Intens(4), "wiederholt Niederschl\xE4ge"},
        {116, Intens(5), "Gewitter"},
        {116, Intens(6), "keine Angabe"},
        {116, Intens(7), ""},
        {128, Niederschlag(2.5, 2, 1), "2.5 mm als Regen [Dauerniederschlag]"},
        {128, Niederschlag(-3.0, 7, 0), "leichter Niederschlag als Schneeregen"},
        {128, Niederschlag(-1.0, 2, 5), "niederschlagsfrei"},
        {128, Niederschlag(-6.0, 2, 3), " als Regen [zeitweise Niederschlagsfall]"},
        {128, Niederschlag(-6.0, 9, 6), ""},
        {128, Niederschlag(0.0, 0, 0), ""},
        {128, Niederschlag(0.05, 2, 5), " als Regen [Gewitter]"},
        {128, Niederschlag(1.0, 9, 6), "1.0 mm"},
        // A kind outside the table still gets its " als ".
        {128, Niederschlag(-8.0, 20, 4), " als  [wiederholt Niederschl\xE4ge]"},
    });
}

// Humidity 0 to 100 prints with " %", and 101 gives nothing. A temperature with no fraction prints
// in width 3 without decimals, and any other in width 4 with one decimal, so -0.04 still shows
// "-0.0". A height of -1 prints "?", and every other height its number.
TEST(WetterfeldText, HumidityTemperatureAndHeight) {
    // Period 0 shows minimum and maximum and ignores the current value of 30. Periods 1 and 4 show
    // the current value.
    Pruefe({
        {117, Feuchte(80), "80 %"},
        {117, Feuchte(0), "0 %"},
        {117, Feuchte(100), "100 %"},
        {117, Feuchte(101), ""},
        {120, Temperatur(0, 30.0, 5.5, 2.0), "  2\xB0 C (min) /  5.5\xB0 C (max)"},
        {120, Temperatur(0, 30.0, 5.0, 2.0), "  2\xB0 C (min) /   5\xB0 C (max)"},
        {120, Temperatur(1, 21.5, 0, 0), "21.5\xB0 C"},
        {120, Temperatur(1, 15.0, 0, 0), " 15\xB0 C"},
        {120, Temperatur(4, -3.0, 0, 0), " -3\xB0 C"},
        {120, Temperatur(1, -12.0, 0, 0), "-12\xB0 C"},
        {120, Temperatur(1, 5.5, 0, 0), " 5.5\xB0 C"},
        {120, Temperatur(1, -0.04, 0, 0), "-0.0\xB0 C"},
        {120, Temperatur(1, -2.25, 0, 0), "-2.3\xB0 C"},
        {127, Hoehe(-1), "?"},
        {127, Hoehe(0), "0"},
        {127, Hoehe(113), "113"},
        {127, Hoehe(-2), "-2"},
    });
}

// A month outside 1 to 12 leaves its name empty but keeps both spaces. The position prints degrees
// and minutes with their signs as stored.
TEST(WetterfeldText, DatePositionAndTime) {
    // Period 0 gives the summary text, and period 1 the current time as two-digit hour and minute.
    // Periods 2 and 4 give the last 1 and 3 hours. Hour 123 shows as 23.
    Pruefe({
        {121, Datum(17, 3, 2001), "17 M\xE4rz 2001"},
        {121, Datum(1, 1, 2002), "1 Januar 2002"},
        {121, Datum(31, 12, 1999), "31 Dezember 1999"},
        {121, Datum(1, 13, 2001), "1  2001"},
        {121, Datum(5, 0, 2001), "5  2001"},
        {125, Position(51, 3, 13, 44), "51\xB0 3\" N   13\xB0 44\" O "},
        {125, Position(-1, 0, 8, -30), "-1\xB0 0\" N   8\xB0 -30\" O "},
        {126, Zeit(0, 7, 5), "Tageszusammenfassung"},
        {126, Zeit(1, 7, 5), "aktuell [ 07 : 05 ]"},
        {126, Zeit(1, 0, 0), "aktuell [ 00 : 00 ]"},
        {126, Zeit(2, 0, 0), "letzte 1 Std., 00 : 00"},
        {126, Zeit(4, 18, 30), "letzte 3 Std., 18 : 30"},
        {126, Zeit(1, 123, 59), "aktuell [ 23 : 59 ]"},
    });
}

TEST(WetterfeldText, NeverLongerThan255Characters) {
    TMeldungAnzeige a = Leer();
    a.Zeitperiode = 1;
    a.Temperatur = 1e300;
    const std::string text = WetterfeldText(120, a);
    // 1e300 written out in full is much longer than 255 characters. The text is cut to its first
    // 255, which still begin with its leading digits.
    EXPECT_EQ(text.size(), 255u);
    EXPECT_EQ(text.substr(0, 4), "1000");
}
