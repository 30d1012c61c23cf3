// The numbered texts of the report client: every message, status line, label
// and month name that the wizard puts on screen from its code. The texts are
// Windows-1252 bytes; "%s" and "%d" are filled in by the caller with
// plattform::Format.
#pragma once

#include <cstdint>
#include <string>

namespace kaltmere {

// The text of number `TextNr`; the empty text for a number without a text.
std::string GetTextNr(std::int32_t TextNr);

}  // namespace kaltmere
