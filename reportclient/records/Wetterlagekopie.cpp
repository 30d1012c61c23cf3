#include "Wetterlagekopie.h"

namespace kaltmere {

TWetterlage Wetterlage{};

}  // namespace kaltmere
