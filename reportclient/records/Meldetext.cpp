/*
 * Builds the upload line from a report. MeldungZuText first copies the given report over the
 * working report Meldung, then appends every field in a fixed order, with "&" between fields.
 * Small helpers write the fields as integers, one-decimal fixed-point values, two-digit clock
 * parts and the cloud field. Wind, tendency and precipitation amount have codes below their value
 * range; these codes are written as whole numbers instead of with a decimal.
 */
#include "Meldetext.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "Festkomma.h"

namespace kaltmere {

namespace {

// Appends the plain decimal digits of an integer. 24 characters hold any 64-bit value with its
// sign.
template <typename T>
void Dezimal(std::string& s, T wert) {
    char puffer[24];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert);
    (void)fehler;
    s.append(puffer, ende);
}

// Fixed(w): one decimal, halves away from zero, "-" before every negative value.
void Fest(std::string& s, double wert, int breite) { s += Festkomma(wert, 1, breite); }

// The whole-number part, cut toward zero.
void Abgeschnitten(std::string& s, double wert) { s += Festkomma(std::trunc(wert), 0, 0); }

// Keeps only the last two digits, with a leading zero: 7 gives "07" and 125 gives "25".
void ZweiStellen(std::string& s, unsigned wert) {
    wert %= 100;
    s += static_cast<char>('0' + wert / 10);
    s += static_cast<char>('0' + wert % 10);
}

// Writes ten genus flags, '1' only for a flag of exactly 1. Unless all three types are
// WolkenKeinWert, it then writes "-", the three type codes run together, and "-0". Example: Ci and
// Cu set, Ch 2, Cm 10, Cn 5 gives "1000000100-2105-0".
void Wolkenfeld(std::string& s, const TMeldung& m) {
    for (std::uint8_t flagge : m.Wolkengattungen) s += flagge == 1 ? '1' : '0';
    const std::uint8_t ch = m.WolkenCh, cm = m.WolkenCm, cn = m.WolkenCn;
    if (ch == Code::WolkenKeinWert && cm == Code::WolkenKeinWert && cn == Code::WolkenKeinWert) return;
    s += '-';
    Dezimal(s, unsigned{ch});
    Dezimal(s, unsigned{cm});
    Dezimal(s, unsigned{cn});
    s += "-0";
}

}  // namespace

std::string MeldungZuText(const TMeldung& Bericht) {
    // Copies only when Bericht is another object, because memcpy of a region onto itself is
    // undefined. Every field below is read from Meldung.
    if (&Bericht != &Meldung) std::memcpy(&Meldung, &Bericht, sizeof Meldung);
    const TMeldung& m = Meldung;
    std::string s;
    s.reserve(512);
    auto und = [&s] { s += '&'; };

    Dezimal(s, std::int32_t{m.Kennzahl}); und();
    Dezimal(s, unsigned{m.Bedeckung}); und();
    Dezimal(s, std::int32_t{m.Sichtweite}); und();
    Wolkenfeld(s, m); und();
    Fest(s, m.Temperatur, 2); und();
    Fest(s, m.TemperaturMax, 2); und();
    Fest(s, m.TemperaturMin, 2); und();
    Dezimal(s, std::int32_t{m.Windrichtung}); und();
    const double wind = m.Windstaerke;
    // Speeds above 0 get one decimal. 0, the negative Beaufort codes and -13 are written whole:
    // -4.0 gives "-4".
    if (wind > 0) Fest(s, wind, 2); else Abgeschnitten(s, wind);
    und();
    // Width 4 pads values below 10 with one blank: 5.0 gives " 5.0". Widths of 2 never pad, since
    // one decimal already gives three characters.
    Fest(s, m.Luftdruck, 4); und();
    const double tendenz = m.Luftdrucktendenz;
    // Real changes get one decimal. -100 and the classes -101 to -105 are written whole: -102.0
    // gives "-102".
    if (tendenz > Code::TendenzKeinWert) Fest(s, tendenz, 2); else Abgeschnitten(s, tendenz);
    und();
    Dezimal(s, unsigned{m.Niederschlagsart}); und();
    Dezimal(s, unsigned{m.Niederschlagsintensitaet}); und();
    const double menge = m.Niederschlagsmenge;
    // Amounts of 0 mm and more get one decimal. The codes from -1 down are written whole, so
    // NiederschlagKein gives "-1".
    if (menge > Code::NiederschlagKein) Fest(s, menge, 2); else Abgeschnitten(s, menge);
    und();
    Dezimal(s, unsigned{m.Feuchtigkeit}); und();
    s += m.Adresse.Text(); und();
    s += m.Installationskennung.Text(); und();
    und();  // field 18 is always empty
    // Any nonzero Merker gives '1'.
    s += m.Merker == 0 ? '0' : '1'; und();
    s += m.Zeitzone.Text(); und();
    Dezimal(s, unsigned{m.Tag}); und();
    Dezimal(s, unsigned{m.Monat}); und();
    Dezimal(s, unsigned{m.Jahr}); und();
    ZweiStellen(s, m.Stunde); und();
    ZweiStellen(s, m.Minute); und();
    Dezimal(s, unsigned{m.Zeitperiode}); und();
    s += m.Wetterwart.Text(); und();
    Dezimal(s, std::int32_t{m.PLZ}); und();
    s += m.Ort.Text(); und();
    s += m.Bundesland.Text(); und();
    s += m.Land.Text(); und();
    Dezimal(s, std::int32_t{m.Hoehe}); und();
    s += '0'; und();  // field 33 is always "0"
    // The four coordinate parts are joined by "-": 52, 30, 13, 24 gives "52-30-13-24".
    Dezimal(s, std::int32_t{m.Breitegrad}); s += '-';
    Dezimal(s, std::int32_t{m.BreiteMinuten}); s += '-';
    Dezimal(s, std::int32_t{m.Laengegrad}); s += '-';
    Dezimal(s, std::int32_t{m.LaengeMinuten}); und();
    s += m.Email.Text(); und();
    s += m.Homepage.Text(); und();
    s += m.Loginname.Text(); und();
    s += m.Passwort.Text(); und();
    // The last field has no "&" after it.
    s += m.Bemerkung.Text();
    return s;
}

}  // namespace kaltmere
