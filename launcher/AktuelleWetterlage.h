// The launcher's current weather situation and its defaults.
#pragma once

#include "Wetterlage.h"

namespace halvora {

// The current weather situation of the run: zero-filled at program start,
// replaced whole by the cache load, by opening a file and by the finished copy
// of the weather-situation wizard.
extern TWetterlage Wetterlage;

// Writes the defaults into `Wetterlage`: only the listed fields (and of each
// string its length byte and characters); every other byte stays as it is.
void WetterlageVorgaben();

}  // namespace halvora
