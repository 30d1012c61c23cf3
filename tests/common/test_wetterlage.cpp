#include <gtest/gtest.h>

#include <cstring>

#include "Wetterlage.h"

TEST(ShortString, CutsToSlotAndLeavesTheRestAlone) {
    TShortString<5> s;
    std::memset(&s, 'x', sizeof s);
    s.Setzen("abcdefgh");
    EXPECT_EQ(s.Laenge, 5);
    EXPECT_EQ(s.Text(), "abcde");
    s.Setzen("ab");
    EXPECT_EQ(s.Text(), "ab");
    EXPECT_EQ(s.Zeichen[2], 'c');  // bytes behind the text are untouched
    s.Laenge = 200;                // an oversized length byte reads as the full slot
    EXPECT_EQ(s.Text().size(), 5u);
}

TEST(Wetterlage, NegativeTemperatureIsOneSignedByte) {
    TWetterlage w{};
    w.TemperaturMax = -3;
    unsigned char b;
    std::memcpy(&b, reinterpret_cast<const char*>(&w) + 416, 1);
    EXPECT_EQ(b, 0xFD);
}
