// Angles in whole degrees, minutes and seconds, and decimal degrees.
#pragma once

#include <cstdint>

namespace kaltmere {

// Parts of an angle; none is range-checked or normalised.
struct TGradMinSek {
    std::int32_t Grad;
    std::int32_t Minuten;
    std::int32_t Sekunden;
};

// Grad + Minuten / 60 + Sekunden / 3600, as given (90 minutes add 1.5 degrees).
double GradZuDezimal(const TGradMinSek& Winkel);

// Every part truncated toward zero and carrying the sign of the value;
// nothing is rounded to the nearest minute or second.
TGradMinSek DezimalZuGrad(double Dezimal);

}  // namespace kaltmere
