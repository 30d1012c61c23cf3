// Reading a whole number typed into a field, with the framework's integer
// syntax: leading blanks, an optional sign, then decimal digits or a
// hexadecimal number introduced by "$", "x" or "0x". Nothing may follow.
#pragma once

#include <cstdint>
#include <string_view>

namespace plattform {

// True and `wert` set when `text` is a 32-bit signed whole number; otherwise
// `wert` is left alone.
bool VersucheTextZuInt(std::string_view text, std::int32_t& wert);

// The same; a text that is no 32-bit whole number (the empty text included)
// raises EKonvertFehler "'<text>' ist kein gültiger Integerwert".
std::int32_t TextZuInt(std::string_view text);

}  // namespace plattform
