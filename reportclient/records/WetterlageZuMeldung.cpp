/*
 * Turns the launcher's weather bytes into report values: WetterlageZuMeldung copies the base
 * report, overwrites date, time and weather fields, and writes the result in one final copy, while
 * the helpers each map one group of codes (cover, wind direction, precipitation).
 */
#include "WetterlageZuMeldung.h"

#include <cstring>

#include "Datum.h"

namespace kaltmere {

namespace {

// Codes outside 2 to 5 fall to 0, so an unknown code reads the same as code 0.
std::uint8_t BedeckungAchtel(std::uint8_t code) {
    switch (code) {
        case 2: return 2;
        case 3: return 4;
        case 4: return 6;
        case 5: return 8;
        default: return 0;
    }
}

// Degrees of the wind direction code; -1 for a code that keeps the base value.
std::int32_t WindrichtungGrad(std::uint8_t code) {
    static const std::int32_t grad[10] = {-1, Code::WindrichtungKeinWert, 180, 225, 270, 315, 0, 45, 90, 135};
    return code <= 9 ? grad[code] : -1;
}

// A flag counts only at exactly 1; f[i] mirrors merkmale[i-1]. Flags 1, 2, 4 and 6 pick the kind:
// one names it, the pairs 1+2 and 2+4 name a mix, other pairs or three or more keep
// ArtNichtAngegeben. Example: {0,1,0,1,0,0,0,0} gives ArtSchneeregen. Flag 8 outranks flag 7.
void Niederschlag(const std::uint8_t (&merkmale)[8], TMeldung& m) {
    bool f[9] = {};
    int n = 0;
    for (int i = 0; i < 8; ++i) {
        f[i + 1] = merkmale[i] == 1;
        if (f[i + 1]) ++n;
    }
    std::uint8_t art = n == 0 ? Code::ArtKein : Code::ArtNichtAngegeben;
    const int k = f[1] + f[2] + f[4] + f[6];
    if (k == 1) {
        if (f[1]) art = Code::ArtSpruehregen;
        else if (f[2]) art = Code::ArtRegen;
        else if (f[4]) art = Code::ArtSchneefall;
        else art = Code::ArtHagel;
    } else if (k == 2) {
        if (f[1] && f[2]) art = Code::ArtNieselregen;
        else if (f[2] && f[4]) art = Code::ArtSchneeregen;
    }
    std::uint8_t intensitaet = n == 0 ? Code::IntensitaetKein : Code::IntensitaetNichtAngegeben;
    if (f[7]) intensitaet = Code::IntensitaetWiederholt;
    if (f[8]) intensitaet = Code::IntensitaetGewitter;
    m.Niederschlagsart = art;
    m.Niederschlagsintensitaet = intensitaet;
    m.Niederschlagsmenge = n > 0 ? Code::NiederschlagNichtAngegeben : Code::NiederschlagKein;
}

}  // namespace

void WetterlageZuMeldung(const TWetterlage& Lage, const TMeldung& Basis, TMeldung& Ergebnis) {
    TMeldung m;
    // Working on a local copy lets Ergebnis alias Basis and stay untouched if TextZuDatum throws.
    std::memcpy(&m, &Basis, sizeof m);

    const plattform::TDatum datum = plattform::TextZuDatum(Lage.Datum.Text());
    m.Tag = static_cast<std::uint16_t>(datum.Tag);
    m.Monat = static_cast<std::uint16_t>(datum.Monat);
    m.Jahr = static_cast<std::uint16_t>(datum.Jahr);

    m.Stunde = 0;
    m.Minute = 0;
    m.Zeitzone.Setzen("MEZ");
    m.Zeitperiode = 0;
    m.Merker = 0;

    m.Bedeckung = BedeckungAchtel(Lage.BedeckungCode);
    m.Sichtweite = Lage.Nebel == 1 ? Code::SichtDichterNebel : Code::SichtKeinWert;
    m.WolkenCh = m.WolkenCm = m.WolkenCn = Code::WolkenKeinWert;
    std::memcpy(m.Wolkengattungen, Lage.Wolkengattungen, sizeof m.Wolkengattungen);

    const std::int8_t tmax = Lage.TemperaturMax;
    const std::int8_t tmin = Lage.TemperaturMin;
    m.TemperaturMax = tmax;
    m.Temperatur = tmax;
    m.TemperaturMin = tmin;

    const std::int32_t richtung = WindrichtungGrad(Lage.WindrichtungCode);
    if (richtung >= 0) m.Windrichtung = richtung;
    m.Windstaerke = -static_cast<int>(Lage.Beaufort);  // integer negation: 0 stays +0.0

    const std::uint16_t druck = Lage.Luftdruck;
    m.Luftdruck = druck == 959 ? Code::LuftdruckKeinWert : static_cast<double>(druck);
    // Tendency code 3 gives -102.0, code 0 gives -99.0.
    m.Luftdrucktendenz = -99.0 - Lage.TendenzCode;

    std::uint8_t merkmale[8];
    std::memcpy(merkmale, Lage.Niederschlagsmerkmale, sizeof merkmale);
    Niederschlag(merkmale, m);
    m.Feuchtigkeit = Lage.Feuchtigkeit;

    std::memcpy(&Ergebnis, &m, sizeof m);
}

}  // namespace kaltmere
