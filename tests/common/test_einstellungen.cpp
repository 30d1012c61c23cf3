/*
 * Checks that the settings functions read their environment variables on each call. A set value
 * overrides the built-in default, and the archive base address loses its trailing slash. Each
 * rejected value falls back to the default. Each test unsets every variable it set, so later tests
 * start from the defaults.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Einstellungen.h"

TEST(Einstellungen, EnvironmentOverridesDefaults) {
    ::unsetenv("HALVORA_ARCHIV_BASIS");
    std::string vorgabe = einstellungen::ArchivBasisAdresse();
    EXPECT_FALSE(vorgabe.empty());
    EXPECT_NE(vorgabe.back(), '/');
    ::setenv("HALVORA_ARCHIV_BASIS", "http://127.0.0.1:8080/", 1);
    // The override keeps its own text except for the trailing slash, which matches the default
    // that never ends in one.
    EXPECT_EQ(einstellungen::ArchivBasisAdresse(), "http://127.0.0.1:8080");
    ::unsetenv("HALVORA_ARCHIV_BASIS");
    ::setenv("HALVORA_NETZ_ZEITLIMIT_MS", "nonsense", 1);
    EXPECT_EQ(einstellungen::NetzZeitlimitMs(), 30000);
    ::setenv("HALVORA_NETZ_ZEITLIMIT_MS", "1500", 1);
    EXPECT_EQ(einstellungen::NetzZeitlimitMs(), 1500);
    ::unsetenv("HALVORA_NETZ_ZEITLIMIT_MS");
}

TEST(Einstellungen, BoundsOfARequest) {
    ::unsetenv("HALVORA_ANTWORT_GRENZE_BYTES");
    ::unsetenv("HALVORA_ANFRAGE_GESAMTLIMIT_MS");
    EXPECT_EQ(einstellungen::AntwortGrenzeBytes(), 64LL * 1024 * 1024);
    EXPECT_EQ(einstellungen::AnfrageGesamtlimitMs(3000), 30000);
    ::setenv("HALVORA_NETZ_ZEITLIMIT_MS", "1500", 1);
    EXPECT_EQ(einstellungen::AnfrageGesamtlimitMs(0), 15000);
    ::unsetenv("HALVORA_NETZ_ZEITLIMIT_MS");
    ::setenv("HALVORA_ANTWORT_GRENZE_BYTES", "4096", 1);
    ::setenv("HALVORA_ANFRAGE_GESAMTLIMIT_MS", "2500", 1);
    EXPECT_EQ(einstellungen::AntwortGrenzeBytes(), 4096);
    EXPECT_EQ(einstellungen::AnfrageGesamtlimitMs(3000), 2500);
    // Negative, zero and partly numeric values are rejected just like plain text.
    for (const char* falsch : {"nonsense", "-5", "0", "12abc"}) {
        ::setenv("HALVORA_ANTWORT_GRENZE_BYTES", falsch, 1);
        ::setenv("HALVORA_ANFRAGE_GESAMTLIMIT_MS", falsch, 1);
        EXPECT_EQ(einstellungen::AntwortGrenzeBytes(), 64LL * 1024 * 1024) << falsch;
        EXPECT_EQ(einstellungen::AnfrageGesamtlimitMs(3000), 30000) << falsch;
    }
    ::unsetenv("HALVORA_ANTWORT_GRENZE_BYTES");
    ::unsetenv("HALVORA_ANFRAGE_GESAMTLIMIT_MS");
}
