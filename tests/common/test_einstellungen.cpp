#include <gtest/gtest.h>

#include <cstdlib>

#include "Einstellungen.h"

TEST(Einstellungen, EnvironmentOverridesDefaults) {
    ::unsetenv("HALVORA_ARCHIV_BASIS");
    std::string vorgabe = einstellungen::ArchivBasisAdresse();
    EXPECT_FALSE(vorgabe.empty());
    EXPECT_NE(vorgabe.back(), '/');
    ::setenv("HALVORA_ARCHIV_BASIS", "http://127.0.0.1:8080/", 1);
    EXPECT_EQ(einstellungen::ArchivBasisAdresse(), "http://127.0.0.1:8080");
    ::unsetenv("HALVORA_ARCHIV_BASIS");
    ::setenv("HALVORA_NETZ_ZEITLIMIT_MS", "nonsense", 1);
    EXPECT_EQ(einstellungen::NetzZeitlimitMs(), 30000);
    ::setenv("HALVORA_NETZ_ZEITLIMIT_MS", "1500", 1);
    EXPECT_EQ(einstellungen::NetzZeitlimitMs(), 1500);
    ::unsetenv("HALVORA_NETZ_ZEITLIMIT_MS");
}
