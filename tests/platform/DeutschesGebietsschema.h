// A German locale (decimal comma) for the cases that check that numbers keep
// their point whatever locale the process has.
#pragma once

#include <clocale>
#include <cstring>

// Switches the process to de_DE.UTF-8 while it lives, then back to "C".
// `gesetzt` says whether the switch worked and the locale writes a comma; a
// case that needs it is skipped (with `Grund`) otherwise, never passed.
struct TDeutschesGebietsschema {
    static constexpr const char* Grund = "the locale de_DE.UTF-8 cannot be set (not installed)";
    bool gesetzt;
    TDeutschesGebietsschema()
        : gesetzt(std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr &&
                  std::strcmp(std::localeconv()->decimal_point, ",") == 0) {}
    ~TDeutschesGebietsschema() { std::setlocale(LC_ALL, "C"); }
    TDeutschesGebietsschema(const TDeutschesGebietsschema&) = delete;
    TDeutschesGebietsschema& operator=(const TDeutschesGebietsschema&) = delete;
};
