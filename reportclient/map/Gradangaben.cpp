#include "Gradangaben.h"

#include <cmath>

#include "Erweitert.h"

namespace kaltmere {

using erweitert::Ext;

double GradZuDezimal(const TGradMinSek& W) {
    // Summed in extended precision, rounded to a double at the end.
    const Ext Summe = static_cast<Ext>(W.Grad) + static_cast<Ext>(W.Minuten) / 60 + static_cast<Ext>(W.Sekunden) / 3600;
    return static_cast<double>(Summe);
}

TGradMinSek DezimalZuGrad(double v) {
    TGradMinSek Ergebnis;
    const double ganz = std::trunc(v);
    Ergebnis.Grad = erweitert::TruncInt32(ganz);
    // The fractional part keeps the sign of v; the minutes and the seconds
    // are each formed as a double before they are truncated.
    const double m = static_cast<double>((static_cast<Ext>(v) - ganz) * 60);
    const double mGanz = std::trunc(m);
    Ergebnis.Minuten = erweitert::TruncInt32(mGanz);
    const double s = static_cast<double>((static_cast<Ext>(m) - mGanz) * 60);
    Ergebnis.Sekunden = erweitert::TruncInt32(s);
    return Ergebnis;
}

}  // namespace kaltmere
