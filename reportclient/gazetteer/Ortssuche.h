// Finding a place of the gazetteer by the beginning of its name, as the
// coordinate finder does on every change of the typed text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Ortsverzeichnis.h"

namespace kaltmere {

// Upper-casing of Windows-1252 text as the system's ANSI upper-casing does it:
// a to z, the accented small letters (among them the umlauts), and
// š, œ, ž, ÿ become capitals; sharp s and everything else stay as they are.
char AnsiGross(char Zeichen);
std::string AnsiGross(std::string_view Text);

// Number of the first place (lowest number) whose name, upper-cased, begins
// with the upper-cased text (cut to 255 characters); none when no name does.
// The empty text matches place 0.
std::optional<std::uint16_t> ErsterOrt(std::string_view Anfang);

// The texts the finder shows for a place: the postal code or range
// ("52062 - 52080") and the position ("50°47\" N   6°5\" E   ").
std::string PostleitzahlText(const TCityRec& Ort);
std::string KoordinatenText(const TCityRec& Ort);

}  // namespace kaltmere
