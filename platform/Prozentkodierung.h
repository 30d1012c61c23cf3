// Percent-encoding of bytes for addresses and form data.
#pragma once

#include <string>
#include <string_view>

namespace plattform {

// Letters A-Z, a-z and digits stay; so do the bytes in `auchErlaubt`; a blank
// becomes "+" when `blankAlsPlus`; every other byte becomes "%" and two
// upper-case hexadecimal digits.
std::string ProzentKodiert(std::string_view daten, std::string_view auchErlaubt, bool blankAlsPlus);

}  // namespace plattform
