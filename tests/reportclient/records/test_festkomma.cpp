/*
 * Tests Festkomma, which formats a double with a given number of decimals and pads it on the left
 * with spaces to a minimum width. Halves round away from zero as if the written decimal were
 * exact, so 2.25 gives 2.3 and 1.005 gives 1.01. A negative value that rounds to zero keeps its
 * minus sign, while -0.0 itself prints as 0.0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "../../platform/DeutschesGebietsschema.h"
#include "Festkomma.h"

using kaltmere::Festkomma;

namespace {
struct Fall {
    double wert;
    int nachkomma;
    int breite;
    const char* text;
};
}  // namespace

TEST(Festkomma, RoundsHalvesAwayFromZeroAndPadsToWidth) {
    // The width is only a minimum: 12345 in width 3 is never cut.
    const Fall faelle[] = {
        {2.25, 1, 2, "2.3"},      {-2.25, 1, 2, "-2.3"},     {9.96, 1, 2, "10.0"},
        {0.5, 1, 2, "0.5"},       {0.0, 1, 2, "0.0"},        {0.0, 1, 4, " 0.0"},
        {7.5, 1, 4, " 7.5"},      {765.0, 1, 4, "765.0"},    {1020.0, 1, 4, "1020.0"},
        {-0.04, 1, 2, "-0.0"},    {-0.5, 1, 2, "-0.5"},      {-12.0, 1, 2, "-12.0"},
        {0.15, 1, 2, "0.2"},      {1.005, 2, 0, "1.01"},     {0.05, 1, 0, "0.1"},
        {0.049, 1, 0, "0.0"},     {0.99, 1, 0, "1.0"},       {999.95, 1, 0, "1000.0"},
        {995.0, 0, 4, " 995"},    {2.0, 0, 3, "  2"},        {-3.0, 0, 3, " -3"},
        {-12.0, 0, 3, "-12"},     {2.5, 0, 0, "3"},          {-2.5, 0, 0, "-3"},
        {-0.4, 0, 0, "-0"},       {12345.0, 0, 3, "12345"},  {5.5, 1, 4, " 5.5"},
        {-0.0, 1, 0, "0.0"},      {1e-300, 1, 0, "0.0"},     {1e20, 0, 0, "100000000000000000000"},
        {123.456, 3, 0, "123.456"}, {1013.4, 1, 4, "1013.4"}, {0.1, 1, 2, "0.1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(Festkomma(f.wert, f.nachkomma, f.breite), f.text);
    }
}

TEST(Festkomma, IgnoresAGermanLocale) {
    // A German locale must not turn the point into a comma.
    TDeutschesGebietsschema deutsch;
    // Skipped when TDeutschesGebietsschema could not set a German locale. Grund holds the reason.
    if (!deutsch.gesetzt) GTEST_SKIP() << TDeutschesGebietsschema::Grund;
    EXPECT_EQ(Festkomma(1013.25, 1, 4), "1013.3");
}

TEST(Festkomma, NeverFails) {
    // NaN and infinity print in uppercase and are padded like numbers. The largest double prints
    // all 309 integer digits plus ".0", which makes 311 characters.
    EXPECT_EQ(Festkomma(std::numeric_limits<double>::quiet_NaN(), 1, 4), " NAN");
    EXPECT_EQ(Festkomma(-std::numeric_limits<double>::infinity(), 1, 2), "-INF");
    EXPECT_EQ(Festkomma(std::numeric_limits<double>::max(), 1, 2).size(), 311u);
}
