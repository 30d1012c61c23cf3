// Test helpers of the map page: a seam that records message boxes and
// downloaded report lines of stations.
#pragma once

#include <string>
#include <vector>

#include "../../platform/TestSchnittstelle.h"

namespace kartenseite {

using TAttrappe = TTestSchnittstelle;

// A downloaded report line of a station: postal code, place, country and
// position "degrees-minutes-degrees-minutes" (fields 26, 27, 29 and 32).
inline std::string Zeile(int plz, const std::string& ort, const std::string& position,
                         const std::string& land = "Deutschland") {
    std::vector<std::string> f(33, "0");
    f[25] = std::to_string(plz);
    f[26] = ort;
    f[27] = "-";
    f[28] = land;
    f[31] = position;
    std::string z;
    for (std::size_t i = 0; i < f.size(); ++i) z += (i ? "|" : "") + f[i];
    return z;
}

}  // namespace kartenseite
