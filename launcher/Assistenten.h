// The entry points of the wizard libraries, as the launcher calls them:
// C functions taking the record pointers in the platform's own convention.
// A wizard returns when its window has been closed.
#pragma once

#include "Wetterlage.h"

extern "C" {
// ornel.dll: current record first, the work copy (marked "NE") second; a
// finished situation comes back in the work copy marked "FE".
using TErstellAssistent = void (*)(TWetterlage* aktuell, TWetterlage* arbeitskopie);
// tarrow.dll "WetterPrognose", semvik.dll "BioWetter", kaltmere.dll "Kaltmere".
using TWetterAssistent = void (*)(TWetterlage* aktuell);
}
