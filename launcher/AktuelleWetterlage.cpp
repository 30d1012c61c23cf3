/*
 * Defines the run's single weather record and writes its default values into it; the host name is
 * read from the settings each time the defaults are written.
 */
#include "AktuelleWetterlage.h"

#include "Einstellungen.h"

namespace halvora {

TWetterlage Wetterlage{};

void WetterlageVorgaben() {
    TWetterlage& w = Wetterlage;
    w.Kennung.Setzen("NE");
    w.ReserveA = 1;
    w.Internetadresse.Setzen(einstellungen::HerstellerHostName());
    w.Stadt.Setzen("Berlin");
    w.LandKuerzel.Setzen("D");
    w.Datum.Setzen("01.01.1999");
    w.ReserveC = 1;
    w.BedeckungCode = 1;
    // Both arrays are zeroed over their full length, whatever size the record declares.
    for (auto& f : w.Wolkengattungen) f = 0;
    w.Nebel = 0;
    w.TemperaturMax = 5;
    w.TemperaturMin = 2;
    w.WindrichtungCode = 1;
    w.Beaufort = 0;
    w.Luftdruck = 765;
    w.TendenzCode = 1;
    w.Feuchtigkeit = 80;
    for (auto& f : w.Niederschlagsmerkmale) f = 0;
}

}  // namespace halvora
