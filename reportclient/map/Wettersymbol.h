// Choice of the weather symbol of a report.
#pragma once

#include <cstdint>

#include "Meldung.h"

namespace kaltmere {

// Symbol number 0 (none) to 11; tile k of the 528 x 48 symbol strip lies at
// x = 48 * (k - 1).
std::uint8_t WetterSymbol(const TMeldungAnzeige& Meldung);

}  // namespace kaltmere
