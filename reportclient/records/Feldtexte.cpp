/*
 * Turns one field of a displayed weather report into its German text. WetterfeldText passes the
 * field number to Feldtext, which dispatches to one formatter per field, and cuts the result to
 * kMaxLaenge bytes. Measured values print with a unit, while codes among the same field's values
 * (negative numbers or named Code constants) map to fixed words. Any value matching no code gives
 * an empty text, as does an unknown field number. Texts are Windows-1252 bytes.
 */
#include "Feldtexte.h"

#include <cmath>
#include <string_view>

#include "Festkomma.h"
#include "Textbausteine.h"

namespace kaltmere {

namespace {

constexpr std::size_t kMaxLaenge = 255;

std::string Zahl(long long wert) { return std::to_string(wert); }

// The code of a double field that carries negative code values: the value
// truncated toward zero. Values far outside every code (and NaN) map to a
// number that no table holds.
long long Codewert(double x) {
    // The bound of 1e9 keeps the cast to long long defined; the returned value matches no case of
    // Windstaerke or Menge, so such values give an empty text.
    if (std::isnan(x) || x < -1e9 || x > 1e9) return -1000000000000LL;
    return static_cast<long long>(std::trunc(x));
}

// True for whole values such as 1013.0, which Luftdruck and Grad then print without a decimal
// place; NaN compares unequal and so counts as fractional.
bool Ganzzahlig(double x) { return x == std::trunc(x); }

std::string Bedeckung(std::uint8_t v) {
    // 0 to 8 are eighths of covered sky, 3 giving "3/8"; after that only the sky-not-visible code
    // has a text, and every other value gives an empty one.
    if (v <= 8) return Zahl(v) + "/8";
    if (v == Code::BedeckungHimmelNichtSichtbar) return "Himmel ist nicht sichtbar";
    return "";
}

std::string Sichtweite(std::int32_t v) {
    // Non-negative values are metres; only the listed negative codes have words, and any other
    // negative value gives an empty text.
    if (v >= 0) return Zahl(v) + " Meter";
    switch (v) {
        case Code::SichtBesondersGut: return "besonderes gute Sicht";
        case Code::SichtGut: return "gute Sicht";
        case Code::SichtDunst: return "Dunst";
        case Code::SichtDiesig: return "Nebelig";
        case Code::SichtDichterNebel: return "starker Nebel";
        case Code::SichtNull: return "Sicht gleich Null";
        default: return "";
    }
}

std::string Gattungen(const TMeldungAnzeige& a) {
    // Indexed like Wolkengattungen; each abbreviation carries its trailing space, so a non-empty
    // result ends with one.
    static constexpr std::string_view kKuerzel[10] = {"Ci ", "Cc ", "Cs ", "Ac ", "As ",
                                                      "Sc ", "St ", "Cu ", "Ns ", "Cb "};
    std::string text;
    // Only a flag of exactly 1 adds its abbreviation; any other value counts as absent.
    for (int i = 0; i < 10; ++i)
        if (a.Wolkengattungen[i] == 1) text += kKuerzel[i];
    return text;
}

std::string Wolkentyp(std::uint8_t v) {
    // Codes 0 to 9 print as their digit and the not-observable code as "/"; anything else prints
    // nothing, leaving the label with an empty value behind it.
    if (v <= 9) return Zahl(v);
    if (v == Code::WolkenNichtBeobachtbar) return "/";
    return "";
}

std::string Wolkentypen(const TMeldungAnzeige& a) {
    // When none of the three levels is given, the genus list takes the place of the level codes.
    if (a.WolkenCh == Code::WolkenNichtAngegeben && a.WolkenCm == Code::WolkenNichtAngegeben &&
        a.WolkenCn == Code::WolkenNichtAngegeben)
        return Gattungen(a);
    return "Ch:" + Wolkentyp(a.WolkenCh) + " Cm:" + Wolkentyp(a.WolkenCm) + " Cn:" +
           Wolkentyp(a.WolkenCn) + " ";
}

std::string Windrichtung(std::int32_t v) {
    // Only the eight multiples of 45 have names; any other value except the no-value code prints
    // in degrees, 200 giving "200 Grad".
    switch (v) {
        case 0: return "Nord";
        case 45: return "Nordost";
        case 90: return "Ost";
        case 135: return "S\xFC" "dost";
        case 180: return "S\xFC" "d";
        case 225: return "S\xFC" "dwest";
        case 270: return "West";
        case 315: return "Nordwest";
        case Code::WindrichtungKeinWert: return "";
        default: return Zahl(v) + " Grad";
    }
}

std::string Windstaerke(double x) {
    // Positive values are measured speeds. Zero and negative values are classes: 0 is calm and -4
    // the fourth class. A negative fraction is truncated toward zero first, so -4.7 counts as -4.
    if (x > 0.0) return Festkomma(x, 1, 2) + " m/s";
    switch (Codewert(x)) {
        case 0: return "still";
        case -1: return "leichter Zug";
        case -2: return "leichter Wind";
        case -3: return "schwacher Wind";
        case -4: return "m\xE4\xDFiger Wind";
        case -5: return "frischer Wind";
        case -6: return "starker Wind";
        case -7: return "steifer Wind";
        case -8: return "st\xFCrmischer Wind";
        case -9: return "Sturm";
        case -10: return "schwerer Sturm";
        case -11: return "orkanartiger Sturm";
        case -12: return "Orkan";
        default: return "";
    }
}

std::string Luftdruck(double x) {
    // The no-value marker is compared exactly, so it matches only a value stored as that same
    // double.
    if (x == Code::LuftdruckKeinWert) return "";
    return Festkomma(x, Ganzzahlig(x) ? 0 : 1, 4) + " hPa";
}

std::string Tendenz(std::uint8_t klasse) {
    // Only classes 101 to 105 have texts; any other class gives nothing.
    switch (klasse) {
        case 101: return "stark steigend";
        case 102: return "steigend";
        case 103: return "gleichbleibend";
        case 104: return "fallend";
        case 105: return "stark fallend";
        default: return "";
    }
}

std::string Menge(double x) {
    // From 0.1 on an amount is printed. From 0 up to just below 0.1 the text is empty, and
    // negative whole values are classes, -1 meaning no precipitation.
    if (x >= 0.1) return Festkomma(x, 1, 2) + " mm";
    if (x >= 0.0) return "";
    switch (Codewert(x)) {
        case -1: return "niederschlagsfrei";
        case -2: return "unbedeutender Niederschlag";
        case -3: return "leichter Niederschlag";
        case -4: return "m\xE4\xDFiger Niederschlag";
        case -5: return "starker Niederschlag";
        case -6: return "keine Angabe";
        default: return "";
    }
}

std::string Art(std::uint8_t v) {
    switch (v) {
        case Code::ArtKein: return "niederschlagsfrei";
        case Code::ArtSpruehregen: return "Spr\xFChregen";
        case Code::ArtRegen: return "Regen";
        case Code::ArtSchneefall: return "Schneefall";
        case Code::ArtHagel: return "Hagel";
        case Code::ArtEisnadeln: return "Eisnadeln";
        case Code::ArtGraupel: return "Graupeln";
        case Code::ArtSchneeregen: return "Schneeregen";
        case Code::ArtNieselregen: return "Nieselregen";
        case Code::ArtNichtAngegeben: return "keine Angabe";
        default: return "";
    }
}

std::string Intensitaet(std::uint8_t v) {
    switch (v) {
        case Code::IntensitaetKein: return "niederschlagsfrei";
        case Code::IntensitaetAnhaltend: return "Dauerniederschlag";
        case Code::IntensitaetZeitweise: return "gelegentlich Niederschlagsfall";
        case Code::IntensitaetMitUnterbrechungen: return "zeitweise Niederschlagsfall";
        case Code::IntensitaetWiederholt: return "wiederholt Niederschl\xE4ge";
        case Code::IntensitaetGewitter: return "Gewitter";
        case Code::IntensitaetNichtAngegeben: return "keine Angabe";
        default: return "";
    }
}

// Neither text adds anything after an amount, so Niederschlag leaves out the part it would form.
bool OhneAngabe(const std::string& t) { return t == "keine Angabe" || t == "niederschlagsfrei"; }

std::string Niederschlag(const TMeldungAnzeige& a) {
    const std::string menge = Menge(a.Niederschlagsmenge);
    const std::string art = Art(a.Niederschlagsart);
    const std::string intensitaet = Intensitaet(a.Niederschlagsintensitaet);
    const std::string artTeil = OhneAngabe(art) ? "" : " als " + art;
    const std::string intensitaetTeil = OhneAngabe(intensitaet) ? "" : " [" + intensitaet + "]";
    // An amount of no precipitation stands alone and hides kind and intensity, while an amount of
    // no information drops itself and keeps only those parts. Amount code -3 with rain and
    // thunderstorm gives "leichter Niederschlag als Regen [Gewitter]".
    if (menge == "niederschlagsfrei") return menge;
    if (menge == "keine Angabe") return artTeil + intensitaetTeil;
    return menge + artTeil + intensitaetTeil;
}

// Whole temperatures print without a decimal place, all others with one.
std::string Grad(double t) { return Ganzzahlig(t) ? Festkomma(t, 0, 3) : Festkomma(t, 1, 4); }

std::string Temperatur(const TMeldungAnzeige& a) {
    // Period 0 is the day summary, which carries a minimum and a maximum instead of one
    // temperature.
    if (a.Zeitperiode == 0)
        return Grad(a.TemperaturMin) + "\xB0 C (min) / " + Grad(a.TemperaturMax) + "\xB0 C (max)";
    return Grad(a.Temperatur) + "\xB0 C";
}

std::string Datum(const TMeldungAnzeige& a) {
    // Month names are text numbers 1001 to 1012; a month outside 1 to 12 leaves an empty name
    // between the two spaces.
    const std::string monat = a.Monat >= 1 && a.Monat <= 12 ? GetTextNr(1000 + a.Monat) : "";
    return Zahl(a.Tag) + " " + monat + " " + Zahl(a.Jahr);
}

std::string Position(const TMeldungAnzeige& a) {
    return Zahl(a.Breitegrad) + "\xB0 " + Zahl(a.BreiteMinuten) + "\" N   " + Zahl(a.Laengegrad) +
           "\xB0 " + Zahl(a.LaengeMinuten) + "\" O ";
}

std::string ZweiStellen(std::uint8_t v) {
    // Padding with two zeros and keeping the last two characters gives 5 -> "05" and 12 -> "12"; a
    // value of 100 or more keeps only its last two digits, so 123 gives "23".
    const std::string s = "00" + Zahl(v);
    return s.substr(s.size() - 2);
}

std::string Zeit(const TMeldungAnzeige& a) {
    const std::string hh = ZweiStellen(a.Stunde);
    const std::string mm = ZweiStellen(a.Minute);
    // The time shows only for periods 1 and up; a period n above 1 reads as the last n - 1 hours,
    // so 4 gives "letzte 3 Std.".
    if (a.Zeitperiode == 0) return "Tageszusammenfassung";
    if (a.Zeitperiode == 1) return "aktuell [ " + hh + " : " + mm + " ]";
    return "letzte " + Zahl(a.Zeitperiode - 1) + " Std., " + hh + " : " + mm;
}

// -1 marks an unknown height.
std::string Hoehe(std::int32_t v) { return v == -1 ? "?" : Zahl(v); }

std::string Feldtext(std::int32_t nr, const TMeldungAnzeige& a) {
    // Niederschlagsmenge alone gives only the amount text, while Niederschlag combines amount,
    // kind and intensity.
    switch (nr) {
        case Wetterfeld::Bedeckung: return Bedeckung(a.Bedeckung);
        case Wetterfeld::Sichtweite: return Sichtweite(a.Sichtweite);
        case Wetterfeld::Wolkengattungen: return Gattungen(a);
        case Wetterfeld::Wolkentypen: return Wolkentypen(a);
        case Wetterfeld::Windrichtung: return Windrichtung(a.Windrichtung);
        case Wetterfeld::Windstaerke: return Windstaerke(a.Windstaerke);
        case Wetterfeld::Luftdruck: return Luftdruck(a.Luftdruck);
        case Wetterfeld::Tendenz: return Tendenz(a.TendenzKlasse);
        case Wetterfeld::Niederschlagsmenge: return Menge(a.Niederschlagsmenge);
        case Wetterfeld::Niederschlagsart: return Art(a.Niederschlagsart);
        case Wetterfeld::Niederschlagsintensitaet: return Intensitaet(a.Niederschlagsintensitaet);
        case Wetterfeld::Feuchtigkeit:
            return a.Feuchtigkeit == Code::FeuchtigkeitKeinWert ? "" : Zahl(a.Feuchtigkeit) + " %";
        case Wetterfeld::Temperatur: return Temperatur(a);
        case Wetterfeld::Datum: return Datum(a);
        case Wetterfeld::Position: return Position(a);
        case Wetterfeld::Zeit: return Zeit(a);
        case Wetterfeld::Hoehe: return Hoehe(a.Hoehe);
        case Wetterfeld::Niederschlag: return Niederschlag(a);
        default: return "";
    }
}

}  // namespace

std::string WetterfeldText(std::int32_t WetterfeldNr, const TMeldungAnzeige& Anzeige) {
    std::string text = Feldtext(WetterfeldNr, Anzeige);
    // Cut to the first 255 bytes; shorter texts pass unchanged.
    if (text.size() > kMaxLaenge) text.resize(kMaxLaenge);
    return text;
}

}  // namespace kaltmere
