// The report client's own copy of the weather situation. The export fills it
// from the caller's record at the start of every wizard run; the merge into
// the report reads it. It never points at the launcher's record.
#pragma once

#include "Wetterlage.h"

namespace kaltmere {

extern TWetterlage Wetterlage;

}  // namespace kaltmere
