#include "wetterlageData.h"

namespace kaltmere {

TWetterlage Wetterlage{};

}  // namespace kaltmere
