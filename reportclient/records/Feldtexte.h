// The German texts of the report fields as the summary and the last-report
// page show them (Windows-1252 bytes, at most 255 characters).
#pragma once

#include <cstdint>
#include <string>

#include "Meldung.h"

namespace kaltmere {

// Field codes of WetterfeldText.
namespace Wetterfeld {
constexpr std::int32_t Bedeckung = 101;
constexpr std::int32_t Sichtweite = 102;
constexpr std::int32_t Wolkengattungen = 103;
constexpr std::int32_t Wolkentypen = 104;
constexpr std::int32_t Windrichtung = 109;
constexpr std::int32_t Windstaerke = 110;
constexpr std::int32_t Luftdruck = 111;
constexpr std::int32_t Tendenz = 112;
constexpr std::int32_t Niederschlagsmenge = 114;
constexpr std::int32_t Niederschlagsart = 115;
constexpr std::int32_t Niederschlagsintensitaet = 116;
constexpr std::int32_t Feuchtigkeit = 117;
constexpr std::int32_t Temperatur = 120;
constexpr std::int32_t Datum = 121;
constexpr std::int32_t Position = 125;
constexpr std::int32_t Zeit = 126;
constexpr std::int32_t Hoehe = 127;
constexpr std::int32_t Niederschlag = 128;
}  // namespace Wetterfeld

// The text of field `WetterfeldNr` of the report `Anzeige`; the empty text for
// a code without a field. Reads nothing but its arguments.
std::string WetterfeldText(std::int32_t WetterfeldNr, const TMeldungAnzeige& Anzeige);

}  // namespace kaltmere
