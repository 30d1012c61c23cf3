/*
 * Tests 32-bit integer parsing: leading spaces and a sign are allowed, '$', 'x' or '0x' start hex
 * digits, and trailing spaces, fractions or any value outside int32_t are refused.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "Fehler.h"
#include "Ganzzahl.h"

TEST(Ganzzahl, FolgtDerIntegerSyntaxDesRahmens) {
    const struct {
        const char* text;
        std::int32_t wert;
    } gut[] = {{"42", 42},          {" 42", 42},          {"+42", 42},         {"-7", -7},
               {"$10", 16},         {"x1f", 31},          {"0X10", 16},        {"-$10", -16},
               {"007", 7},          {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}, {"$7FFFFFFF", INT_MAX}};
    for (const auto& f : gut) EXPECT_EQ(plattform::TextZuInt(f.text), f.wert) << f.text;
    for (const char* schlecht : {"", " ", "12a", "42 ", "1.5", "-", "+", "$", "0x", "2147483648",
                                 "-2147483649", "$80000000", "99999999999999999999", "- 1", "$G"}) {
        // '$80000000' is refused rather than wrapping to INT_MIN; the 5 shows that a refusal
        // leaves wert alone.
        std::int32_t wert = 5;
        EXPECT_FALSE(plattform::VersucheTextZuInt(schlecht, wert)) << schlecht;
        EXPECT_EQ(wert, 5) << schlecht;
    }
    // TextZuInt reports a refused text as EKonvertFehler quoting it.
    try {
        plattform::TextZuInt("12a");
        ADD_FAILURE();
    } catch (const plattform::EKonvertFehler& e) {
        EXPECT_STREQ(e.what(), "'12a' ist kein g\xFCltiger Integerwert");
    }
}
