// common/: what both deliverables share and nothing else: the
// weather-situation record TWetterlage (the one type that crosses the
// export), counted strings (Kurztext) and the settings (Einstellungen,
// defaults that environment variables override). Plain C++, no Qt, no
// platform calls.
//
// TWetterlage: the weather situation, a raw block of exactly 1238 bytes.
// It is at once the launcher's current record, the content of weather-situation
// files and of the launcher's cache file, and the argument of every wizard
// library call. Its memory image is the binding layout: no padding, little-endian.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Kurztext.h"

struct __attribute__((packed)) TWetterlage {
    TShortString<200> Kennung;            // "NE" / "FE" exchange marker with the situation wizard
    std::uint8_t ReserveA;                // reserved
    std::uint8_t ReserveB[202];           // reserved
    std::uint8_t BedeckungCode;           // cloud-cover step 1..5
    std::uint8_t Wolkengattungen[10];     // Ci, Cc, Cs, Ac, As, Sc, St, Cu, Ns, Cb
    std::uint8_t Nebel;                   // 1 = dense fog
    std::int8_t TemperaturMax;            // whole degrees C
    std::int8_t TemperaturMin;            // whole degrees C
    std::uint8_t WindrichtungCode;        // 1..9, 1 = no direction
    std::uint8_t Beaufort;                // 0..12, 13 = no value
    std::uint16_t Luftdruck;              // 959 = no value
    std::uint8_t TendenzCode;             // 1..6, 1 = no value
    std::uint8_t Feuchtigkeit;            // percent
    std::uint8_t Niederschlagsmerkmale[8];
    std::uint8_t ReserveC;                // reserved
    TShortString<200> Datum;              // "dd.mm.yyyy"
    TShortString<200> Internetadresse;    // not read by the system
    TShortString<200> LandKuerzel;        // not read by the system
    TShortString<200> Stadt;              // not read by the system
    std::uint8_t ReserveD;                // reserved last byte
};

static_assert(sizeof(TWetterlage) == 1238);
static_assert(offsetof(TWetterlage, Kennung) == 0);
static_assert(offsetof(TWetterlage, ReserveA) == 201);
static_assert(offsetof(TWetterlage, ReserveB) == 202);
static_assert(offsetof(TWetterlage, BedeckungCode) == 404);
static_assert(offsetof(TWetterlage, Wolkengattungen) == 405);
static_assert(offsetof(TWetterlage, Nebel) == 415);
static_assert(offsetof(TWetterlage, TemperaturMax) == 416);
static_assert(offsetof(TWetterlage, TemperaturMin) == 417);
static_assert(offsetof(TWetterlage, WindrichtungCode) == 418);
static_assert(offsetof(TWetterlage, Beaufort) == 419);
static_assert(offsetof(TWetterlage, Luftdruck) == 420);
static_assert(offsetof(TWetterlage, TendenzCode) == 422);
static_assert(offsetof(TWetterlage, Feuchtigkeit) == 423);
static_assert(offsetof(TWetterlage, Niederschlagsmerkmale) == 424);
static_assert(offsetof(TWetterlage, ReserveC) == 432);
static_assert(offsetof(TWetterlage, Datum) == 433);
static_assert(offsetof(TWetterlage, Internetadresse) == 634);
static_assert(offsetof(TWetterlage, LandKuerzel) == 835);
static_assert(offsetof(TWetterlage, Stadt) == 1036);
static_assert(offsetof(TWetterlage, ReserveD) == 1237);

constexpr std::size_t WetterlageGroesse = sizeof(TWetterlage);
