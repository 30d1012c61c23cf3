// The upload line: a report as the archive's input endpoint takes it,
// 39 positional fields, each of the first 38 followed by "&".
#pragma once

#include <string>

#include "Meldung.h"  // the working report Meldung

namespace kaltmere {

// The upload line of `Bericht`. Also copies `Bericht` over the working
// report `Meldung` (its one caller passes `Meldung` itself). Text fields are
// written as they stand; numbers have "." as the decimal point always.
std::string MeldungZuText(const TMeldung& Bericht);

}  // namespace kaltmere
