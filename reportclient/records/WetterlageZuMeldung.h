// The weather situation of the launcher merged into a report as a daily
// summary: what each weather byte of TWetterlage means to a report.
#pragma once

#include "Wetterlage.h"
#include "Meldung.h"

namespace kaltmere {

// `Ergebnis` := `Basis` with the date, time and weather values that
// `Lage` gives. Works on a copy and writes `Ergebnis` only when the whole
// conversion has succeeded, so `Ergebnis` may be `Basis` itself. A Datum
// that is no date ("dd.mm.yyyy") raises plattform::EKonvertFehler and
// leaves `Ergebnis` untouched.
void WetterlageZuMeldung(const TWetterlage& Lage, const TMeldung& Basis, TMeldung& Ergebnis);

}  // namespace kaltmere
