/*
 * Checks WetterlageZuMeldung, which builds a report (TMeldung) from a weather situation
 * (TWetterlage) and a base report. The fields the situation governs are computed from its codes,
 * and every other byte comes from the base. Vorgabe gives a zeroed situation holding the default
 * values. Basis fills a report with 0x5A bytes plus a few set fields, so any field the merge
 * writes differs from it. Merge passes one object as both base and target, so most cases check the
 * merge in place.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Fehler.h"
#include "WetterlageZuMeldung.h"

using namespace kaltmere;

namespace {

// The launcher's default weather situation.
TWetterlage Vorgabe() {
    TWetterlage w;
    // Zeroing first defines every byte, padding included, so the result depends only on the values
    // set below.
    std::memset(&w, 0, sizeof w);
    w.Kennung.Setzen("NE");
    w.ReserveA = 1;
    w.Internetadresse.Setzen("www.example.org");
    w.Stadt.Setzen("Berlin");
    w.LandKuerzel.Setzen("D");
    w.Datum.Setzen("01.01.1999");
    w.ReserveC = 1;
    w.BedeckungCode = 1;
    w.TemperaturMax = 5;
    w.TemperaturMin = 2;
    w.WindrichtungCode = 1;
    w.Beaufort = 0;
    w.Luftdruck = 765;
    w.TendenzCode = 1;
    w.Feuchtigkeit = 80;
    return w;
}

// A base report that differs everywhere from what the merge writes.
TMeldung Basis() {
    TMeldung m;
    // 0x5A in every byte, padding included, makes the later byte-for-byte comparison meaningful: a
    // byte the merge leaves alone keeps 0x5A or the value set here.
    std::memset(&m, 0x5A, sizeof m);
    m.Loginname.Setzen("login");
    m.Ort.Setzen("Dresden");
    m.Zeitzone.Setzen("UTC");
    m.Bemerkung.Setzen("-");
    m.Windrichtung = 90;
    m.Stunde = 9;
    m.Zeitperiode = 1;
    m.Merker = 1;
    return m;
}

TMeldung Merge(const TWetterlage& w) {
    TMeldung m = Basis();
    WetterlageZuMeldung(w, m, m);
    return m;
}

}  // namespace

TEST(WetterlageZuMeldung, DefaultSituation) {
    const TMeldung basis = Basis();
    TMeldung m;
    // The target starts zeroed and the base is a separate object, so every byte of m must come
    // from the merge or from the base.
    std::memset(&m, 0, sizeof m);
    WetterlageZuMeldung(Vorgabe(), basis, m);
    EXPECT_EQ(m.Tag, 1);
    EXPECT_EQ(m.Monat, 1);
    EXPECT_EQ(m.Jahr, 1999);
    EXPECT_EQ(m.Stunde, 0);
    EXPECT_EQ(m.Minute, 0);
    EXPECT_EQ(m.Zeitzone.Str(), "MEZ");
    EXPECT_EQ(m.Zeitperiode, 0);
    EXPECT_EQ(m.Merker, 0);
    EXPECT_EQ(m.Bedeckung, 0);
    EXPECT_EQ(m.Sichtweite, -10);
    EXPECT_EQ(m.WolkenCh, 10);
    EXPECT_EQ(m.WolkenCm, 10);
    EXPECT_EQ(m.WolkenCn, 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(m.Wolkengattungen[i], 0);
    // Temperatur takes TemperaturMax, 5 here.
    EXPECT_EQ(m.Temperatur, 5.0);
    EXPECT_EQ(m.TemperaturMax, 5.0);
    EXPECT_EQ(m.TemperaturMin, 2.0);
    // WindrichtungCode 1 gives 361, not a compass degree; CodeTables lists the other codes.
    EXPECT_EQ(m.Windrichtung, 361);
    EXPECT_EQ(m.Windstaerke, 0.0);
    EXPECT_EQ(m.Luftdruck, 765.0);
    // TendenzCode 1 gives -100, i.e. -99 minus the code.
    EXPECT_EQ(m.Luftdrucktendenz, -100.0);
    EXPECT_EQ(m.Niederschlagsart, 0);
    EXPECT_EQ(m.Niederschlagsintensitaet, 0);
    // With no precipitation flag set, the amount is -1 and the art and intensity are 0.
    EXPECT_EQ(m.Niederschlagsmenge, -1.0);
    EXPECT_EQ(m.Feuchtigkeit, 80);

    // everything else is the base's, byte for byte
    TMeldung erwartet = basis;
    // Starting from the base and setting exactly the fields checked above, the byte comparison
    // below proves that the merge writes no other field.
    erwartet.Tag = 1; erwartet.Monat = 1; erwartet.Jahr = 1999;
    erwartet.Stunde = 0; erwartet.Minute = 0; erwartet.Zeitzone.Setzen("MEZ");
    erwartet.Zeitperiode = 0; erwartet.Merker = 0; erwartet.Bedeckung = 0; erwartet.Sichtweite = -10;
    erwartet.WolkenCh = erwartet.WolkenCm = erwartet.WolkenCn = 10;
    std::memset(erwartet.Wolkengattungen, 0, 10);
    erwartet.Temperatur = 5.0; erwartet.TemperaturMax = 5.0; erwartet.TemperaturMin = 2.0;
    erwartet.Windrichtung = 361; erwartet.Windstaerke = 0.0; erwartet.Luftdruck = 765.0;
    erwartet.Luftdrucktendenz = -100.0; erwartet.Niederschlagsart = 0; erwartet.Niederschlagsintensitaet = 0;
    erwartet.Niederschlagsmenge = -1.0; erwartet.Feuchtigkeit = 80;
    const auto* a = reinterpret_cast<const unsigned char*>(&m);
    const auto* b = reinterpret_cast<const unsigned char*>(&erwartet);
    for (std::size_t i = 0; i < sizeof m; ++i) ASSERT_EQ(a[i], b[i]) << "byte " << i;
}

TEST(WetterlageZuMeldung, CodeTables) {
    // Codes 2 to 5 give 2, 4, 6 and 8 eighths; codes 0, 1 and 6 to 8 give 0.
    const int achtel[] = {0, 0, 2, 4, 6, 8, 0, 0, 0};
    for (int code = 0; code <= 8; ++code) {
        TWetterlage w = Vorgabe();
        w.BedeckungCode = static_cast<std::uint8_t>(code);
        EXPECT_EQ(Merge(w).Bedeckung, achtel[code]) << code;
    }
    // Codes 1 to 9 give 361, then 180 up to 135 in 45-degree steps; codes 0 and 10 leave the
    // base's 90 in place.
    const int grad[] = {90 /* base */, 361, 180, 225, 270, 315, 0, 45, 90, 135, 90 /* base */};
    for (int code = 0; code <= 10; ++code) {
        TWetterlage w = Vorgabe();
        w.WindrichtungCode = static_cast<std::uint8_t>(code);
        EXPECT_EQ(Merge(w).Windrichtung, grad[code]) << code;
    }
    for (int code = 0; code <= 6; ++code) {
        TWetterlage w = Vorgabe();
        w.TendenzCode = static_cast<std::uint8_t>(code);
        // E.g. code 3 gives -102.
        EXPECT_EQ(Merge(w).Luftdrucktendenz, -99.0 - code);
    }
    // Beaufort is stored negated as a double, so 7 gives -7.0; 13, past 12, is not clamped.
    const struct { int bft; double staerke; } winde[] = {{0, 0.0}, {7, -7.0}, {12, -12.0}, {13, -13.0}};
    for (const auto& f : winde) {
        TWetterlage w = Vorgabe();
        w.Beaufort = static_cast<std::uint8_t>(f.bft);
        EXPECT_EQ(Merge(w).Windstaerke, f.staerke);
    }
    // 959 alone gives 0, while its neighbours 958 and 960 pass through unchanged.
    const struct { int hpa; double druck; } drucke[] = {{958, 958.0}, {959, 0.0}, {960, 960.0}, {1013, 1013.0}};
    for (const auto& f : drucke) {
        TWetterlage w = Vorgabe();
        w.Luftdruck = static_cast<std::uint16_t>(f.hpa);
        EXPECT_EQ(Merge(w).Luftdruck, f.druck);
    }
    TWetterlage w = Vorgabe();
    // 0xF6 read as int8_t is -10, which gives -10.0 for both Temperatur and TemperaturMax; -128,
    // the int8 minimum, carries through.
    w.TemperaturMax = static_cast<std::int8_t>(0xF6);
    w.TemperaturMin = -128;
    // Nebel 1 sets Sichtweite to -5, while Nebel 2, like the default 0, gives -10.
    w.Nebel = 1;
    w.Wolkengattungen[3] = 1;
    w.Wolkengattungen[9] = 7;
    TMeldung m = Merge(w);
    EXPECT_EQ(m.Temperatur, -10.0);
    EXPECT_EQ(m.TemperaturMax, -10.0);
    EXPECT_EQ(m.TemperaturMin, -128.0);
    EXPECT_EQ(m.Sichtweite, -5);
    EXPECT_EQ(m.Wolkengattungen[3], 1);
    EXPECT_EQ(m.Wolkengattungen[9], 7);  // carried unchanged
    w.Nebel = 2;
    EXPECT_EQ(Merge(w).Sichtweite, -10);
}

// A single flag picks the art (f1 gives 1, f2 gives 2, f4 gives 3, f6 gives 4). f1 with f2 gives
// 8, and f2 with f4 gives 7. f3 or f5 alone, and other mixes, give 9, but f1 with f3 stays 1. Any
// set flag makes the intensity 6 and the amount -6, except that f7 alone gives intensity 4 and f8,
// alone or with f7, gives 5. A byte of 2 counts as not set.
TEST(WetterlageZuMeldung, PrecipitationFlags) {
    const struct {
        const char* flaggen;  // f1..f8, '1' set, '2' a byte of 2, '0' not set
        int art, intensitaet;
        double menge;
    } faelle[] = {
        {"00000000", 0, 0, -1.0}, {"10000000", 1, 6, -6.0}, {"01000000", 2, 6, -6.0},
        {"00010000", 3, 6, -6.0}, {"00000100", 4, 6, -6.0}, {"11000000", 8, 6, -6.0},
        {"01010000", 7, 6, -6.0}, {"10010000", 9, 6, -6.0}, {"11010000", 9, 6, -6.0},
        {"11010100", 9, 6, -6.0}, {"00100000", 9, 6, -6.0}, {"00001000", 9, 6, -6.0},
        {"10100000", 1, 6, -6.0}, {"00000011", 9, 5, -6.0}, {"00000010", 9, 4, -6.0},
        {"00000001", 9, 5, -6.0}, {"01000011", 2, 5, -6.0}, {"20000000", 0, 0, -1.0},
        {"21000000", 2, 6, -6.0}, {"00000020", 0, 0, -1.0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.flaggen);
        TWetterlage w = Vorgabe();
        // Each digit becomes the byte 0, 1 or 2.
        for (int i = 0; i < 8; ++i) w.Niederschlagsmerkmale[i] = static_cast<std::uint8_t>(f.flaggen[i] - '0');
        const TMeldung m = Merge(w);
        EXPECT_EQ(m.Niederschlagsart, f.art);
        EXPECT_EQ(m.Niederschlagsintensitaet, f.intensitaet);
        EXPECT_EQ(m.Niederschlagsmenge, f.menge);
    }
}

TEST(WetterlageZuMeldung, BadDateWritesNothing) {
    TWetterlage w = Vorgabe();
    // Slashes in place of the default's dots make the date unreadable. BedeckungCode 5 would
    // change Bedeckung if anything were written.
    w.Datum.Setzen("01/01/1999");
    w.BedeckungCode = 5;
    TMeldung m = Basis();
    const TMeldung vorher = m;
    try {
        WetterlageZuMeldung(w, m, m);
        // Reached only if the merge returned without throwing.
        FAIL() << "no error";
    } catch (const plattform::EKonvertFehler& e) {
        EXPECT_EQ(std::string(e.what()), "'01/01/1999' ist kein g\xFCltiges Datum");
    }
    // The memcmp against the copy taken before shows that the throw came before any byte of the
    // target was written.
    EXPECT_EQ(std::memcmp(&m, &vorher, sizeof m), 0);
}
