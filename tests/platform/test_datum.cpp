/*
 * Tests parsing day.month.year text into TDatum. VersucheTextZuDatum takes a reference year, here
 * 2025, and on failure returns false; TextZuDatum throws EKonvertFehler quoting the text. Spaces
 * around parts, one trailing dot and single-digit parts are accepted, and a missing year takes the
 * reference year.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "Datum.h"
#include "Fehler.h"

using plattform::TDatum;
using plattform::VersucheTextZuDatum;

namespace {
struct Fall {
    const char* text;
    int tag, monat, jahr;
};
}  // namespace

TEST(Datum, ReadsGermanShortDates) {
    // Two-digit years split at 75: '75' gives 1975 but '74' gives 2074; the one digit '0' gives
    // 2000, and three digits such as '999' stay as written.
    const Fall faelle[] = {
        {"01.01.1999", 1, 1, 1999},  {"1.1.1999", 1, 1, 1999},    {"29.02.2000", 29, 2, 2000},
        {" 7 . 3 . 2001 ", 7, 3, 2001}, {"31.12.2024.", 31, 12, 2024}, {"5.6", 5, 6, 2025},
        {"01.01.99", 1, 1, 1999},    {"01.01.75", 1, 1, 1975},    {"01.01.74", 1, 1, 2074},
        {"01.01.0", 1, 1, 2000},     {"01.01.999", 1, 1, 999},    {"31.12.9999", 31, 12, 9999},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        TDatum d{};
        ASSERT_TRUE(VersucheTextZuDatum(f.text, 2025, d));
        EXPECT_EQ(d.Tag, f.tag);
        EXPECT_EQ(d.Monat, f.monat);
        EXPECT_EQ(d.Jahr, f.jahr);
    }
}

TEST(Datum, RefusesWhatIsNoDateAndLeavesTheResultAlone) {
    const char* faelle[] = {"",           "01/01/1999", "1999-01-01", "01.01.1999x", "01.13.1999",
                            "00.01.1999", "29.02.1900", "31.04.2001", "01.01.10000", "01.01.",
                            "01",         "01..1999",   "a.b.c",      "01.01.1999..", "-1.01.1999"};
    for (const char* text : faelle) {
        SCOPED_TRACE(text);
        // Starting at 9.9.9 exposes any write by a refused parse; '29.02.1900' fails because 1900
        // is no leap year, while 29.02.2000 passes.
        TDatum d{9, 9, 9};
        EXPECT_FALSE(VersucheTextZuDatum(text, 2025, d));
        EXPECT_EQ(d.Tag, 9);
        EXPECT_EQ(d.Monat, 9);
        EXPECT_EQ(d.Jahr, 9);
    }
}

TEST(Datum, ConversionErrorNamesTheTextWhateverTheLocale) {
    std::setlocale(LC_ALL, "");  // the date format must not follow this machine
    EXPECT_EQ(plattform::TextZuDatum("01.01.1999").Jahr, 1999);
    try {
        plattform::TextZuDatum("01/01/1999");
        FAIL() << "no error";
    } catch (const plattform::EKonvertFehler& e) {
        EXPECT_EQ(std::string(e.what()), "'01/01/1999' ist kein g\xFCltiges Datum");
    }
}
