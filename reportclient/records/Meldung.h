// reportclient/records: the report client's core, plain C++ without Qt: the
// report record and its display form, the weather situation merged into a
// report, the upload line, the downloaded line's parser, the numbered and
// field texts, country detection, day numbers and the archive's addresses.
// Text here is Windows-1252 throughout; it uses only common/ and the plain
// part of platform/.
//
// The report record TMeldung (3216 bytes, the binding layout of the first
// part of KaltmereCache.dat) with its value codes, and the memory-only display
// form TMeldungAnzeige.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "Kurztext.h"

namespace kaltmere {

struct __attribute__((packed)) TMeldung {
    TShortString<255> Loginname;
    TShortString<255> Passwort;
    TShortString<255> Email;
    TShortString<255> Homepage;
    std::int32_t Kennzahl;
    TShortString<255> Installationskennung;
    TShortString<255> MeldeAdresse;
    std::uint16_t Tag;
    std::uint16_t Monat;
    std::uint16_t Jahr;
    std::uint8_t Stunde;
    std::uint8_t Minute;
    TShortString<5> Zeitzone;
    std::uint8_t Zeitperiode;   // 0 daily summary, 1 current, n > 1 last n - 1 hours
    std::uint8_t Merker;
    TShortString<255> Wetterwart;
    TShortString<255> Adresse;
    TShortString<255> Ort;
    TShortString<255> Bundesland;
    TShortString<255> Land;
    std::int32_t PLZ;
    std::int32_t Breitegrad;
    std::int32_t BreiteMinuten;
    std::int32_t Laengegrad;
    std::int32_t LaengeMinuten;
    std::int32_t Hoehe;
    std::int32_t Reserve;
    std::uint8_t Bedeckung;
    std::uint8_t Reserviert1[3];
    std::int32_t Sichtweite;
    std::uint8_t Wolkengattungen[10];   // Ci, Cc, Cs, Ac, As, Sc, St, Cu, Ns, Cb
    std::uint8_t WolkenCh;
    std::uint8_t WolkenCm;
    std::uint8_t WolkenCn;
    std::uint8_t Reserviert2[3];
    double Temperatur;
    double TemperaturMax;
    double TemperaturMin;
    std::int32_t Windrichtung;
    std::uint8_t Reserviert3[4];
    double Windstaerke;
    double Luftdruck;
    double Luftdrucktendenz;
    double Niederschlagsmenge;
    std::uint8_t Niederschlagsart;
    std::uint8_t Niederschlagsintensitaet;
    std::uint8_t Feuchtigkeit;
    TShortString<255> Bemerkung;
    std::uint8_t Reserviert4[5];
};

static_assert(sizeof(TMeldung) == 3216);
static_assert(offsetof(TMeldung, Loginname) == 0);
static_assert(offsetof(TMeldung, Passwort) == 256);
static_assert(offsetof(TMeldung, Email) == 512);
static_assert(offsetof(TMeldung, Homepage) == 768);
static_assert(offsetof(TMeldung, Kennzahl) == 1024);
static_assert(offsetof(TMeldung, Installationskennung) == 1028);
static_assert(offsetof(TMeldung, MeldeAdresse) == 1284);
static_assert(offsetof(TMeldung, Tag) == 1540);
static_assert(offsetof(TMeldung, Monat) == 1542);
static_assert(offsetof(TMeldung, Jahr) == 1544);
static_assert(offsetof(TMeldung, Stunde) == 1546);
static_assert(offsetof(TMeldung, Minute) == 1547);
static_assert(offsetof(TMeldung, Zeitzone) == 1548);
static_assert(offsetof(TMeldung, Zeitperiode) == 1554);
static_assert(offsetof(TMeldung, Merker) == 1555);
static_assert(offsetof(TMeldung, Wetterwart) == 1556);
static_assert(offsetof(TMeldung, Adresse) == 1812);
static_assert(offsetof(TMeldung, Ort) == 2068);
static_assert(offsetof(TMeldung, Bundesland) == 2324);
static_assert(offsetof(TMeldung, Land) == 2580);
static_assert(offsetof(TMeldung, PLZ) == 2836);
static_assert(offsetof(TMeldung, Breitegrad) == 2840);
static_assert(offsetof(TMeldung, BreiteMinuten) == 2844);
static_assert(offsetof(TMeldung, Laengegrad) == 2848);
static_assert(offsetof(TMeldung, LaengeMinuten) == 2852);
static_assert(offsetof(TMeldung, Hoehe) == 2856);
static_assert(offsetof(TMeldung, Reserve) == 2860);
static_assert(offsetof(TMeldung, Bedeckung) == 2864);
static_assert(offsetof(TMeldung, Reserviert1) == 2865);
static_assert(offsetof(TMeldung, Sichtweite) == 2868);
static_assert(offsetof(TMeldung, Wolkengattungen) == 2872);
static_assert(offsetof(TMeldung, WolkenCh) == 2882);
static_assert(offsetof(TMeldung, WolkenCm) == 2883);
static_assert(offsetof(TMeldung, WolkenCn) == 2884);
static_assert(offsetof(TMeldung, Reserviert2) == 2885);
static_assert(offsetof(TMeldung, Temperatur) == 2888);
static_assert(offsetof(TMeldung, TemperaturMax) == 2896);
static_assert(offsetof(TMeldung, TemperaturMin) == 2904);
static_assert(offsetof(TMeldung, Windrichtung) == 2912);
static_assert(offsetof(TMeldung, Reserviert3) == 2916);
static_assert(offsetof(TMeldung, Windstaerke) == 2920);
static_assert(offsetof(TMeldung, Luftdruck) == 2928);
static_assert(offsetof(TMeldung, Luftdrucktendenz) == 2936);
static_assert(offsetof(TMeldung, Niederschlagsmenge) == 2944);
static_assert(offsetof(TMeldung, Niederschlagsart) == 2952);
static_assert(offsetof(TMeldung, Niederschlagsintensitaet) == 2953);
static_assert(offsetof(TMeldung, Feuchtigkeit) == 2954);
static_assert(offsetof(TMeldung, Bemerkung) == 2955);
static_assert(offsetof(TMeldung, Reserviert4) == 3211);

// Value codes of the report fields.
namespace Code {
// Bedeckung: eighths 0..8
constexpr std::uint8_t BedeckungHimmelNichtSichtbar = 9;
constexpr std::uint8_t BedeckungKeinWert = 10;
// Sichtweite: metres >= 0
constexpr std::int32_t SichtBesondersGut = -1;
constexpr std::int32_t SichtGut = -2;
constexpr std::int32_t SichtDunst = -3;
constexpr std::int32_t SichtDiesig = -4;
constexpr std::int32_t SichtDichterNebel = -5;
constexpr std::int32_t SichtNull = -6;
constexpr std::int32_t SichtKeinWert = -10;
// WolkenCh / WolkenCm / WolkenCn: type 0..9
constexpr std::uint8_t WolkenKeinWert = 10;
constexpr std::uint8_t WolkenNichtAngegeben = 98;   // the genus flags are shown instead
constexpr std::uint8_t WolkenNichtBeobachtbar = 99; // shown "/"
// Windrichtung: degrees 0, 45, ... 315
constexpr std::int32_t WindrichtungKeinWert = 361;
// Windstaerke: > 0 m/s; 0..-12 minus Beaufort
constexpr double WindstaerkeKeinWert = -13.0;
// Luftdruck: hPa > 0
constexpr double LuftdruckKeinWert = 0.0;
// Luftdrucktendenz: > -100 change in hPa
constexpr double TendenzKeinWert = -100.0;
constexpr double TendenzStarkSteigend = -101.0;
constexpr double TendenzSteigend = -102.0;
constexpr double TendenzGleichbleibend = -103.0;
constexpr double TendenzFallend = -104.0;
constexpr double TendenzStarkFallend = -105.0;
// Niederschlagsmenge: mm >= 0
constexpr double NiederschlagKein = -1.0;
constexpr double NiederschlagUnbedeutend = -2.0;
constexpr double NiederschlagLeicht = -3.0;
constexpr double NiederschlagMaessig = -4.0;
constexpr double NiederschlagStark = -5.0;
constexpr double NiederschlagNichtAngegeben = -6.0;
// Niederschlagsart
constexpr std::uint8_t ArtKein = 0;
constexpr std::uint8_t ArtSpruehregen = 1;
constexpr std::uint8_t ArtRegen = 2;
constexpr std::uint8_t ArtSchneefall = 3;
constexpr std::uint8_t ArtHagel = 4;
constexpr std::uint8_t ArtEisnadeln = 5;
constexpr std::uint8_t ArtGraupel = 6;
constexpr std::uint8_t ArtSchneeregen = 7;
constexpr std::uint8_t ArtNieselregen = 8;
constexpr std::uint8_t ArtNichtAngegeben = 9;
// Niederschlagsintensitaet
constexpr std::uint8_t IntensitaetKein = 0;
constexpr std::uint8_t IntensitaetAnhaltend = 1;
constexpr std::uint8_t IntensitaetZeitweise = 2;
constexpr std::uint8_t IntensitaetMitUnterbrechungen = 3;
constexpr std::uint8_t IntensitaetWiederholt = 4;
constexpr std::uint8_t IntensitaetGewitter = 5;
constexpr std::uint8_t IntensitaetNichtAngegeben = 6;
// Feuchtigkeit: percent 0..100
constexpr std::uint8_t FeuchtigkeitKeinWert = 101;
}  // namespace Code

// Display form of a report; memory only, fields in the order of the display
// code (no binding byte size).
struct TMeldungAnzeige {
    std::uint8_t Tag;
    std::uint8_t Monat;
    std::uint16_t Jahr;
    std::uint8_t Stunde;
    std::uint8_t Minute;
    TShortString<5> Zeitzone;
    std::uint8_t Zeitperiode;
    TShortString<255> Wetterwart;
    TShortString<255> Adresse;
    TShortString<255> Ort;
    TShortString<255> Bundesland;
    TShortString<255> Land;
    std::int32_t PLZ;
    std::int32_t Breitegrad;
    std::int32_t BreiteMinuten;
    std::int32_t Laengegrad;
    std::int32_t LaengeMinuten;
    std::int32_t Hoehe;
    std::uint8_t Bedeckung;
    std::int32_t Sichtweite;
    std::uint8_t Wolkengattungen[10];
    std::uint8_t WolkenCh;
    std::uint8_t WolkenCm;
    std::uint8_t WolkenCn;
    double Temperatur;
    double TemperaturMax;
    double TemperaturMin;
    std::int32_t Windrichtung;
    double Windstaerke;
    double Luftdruck;
    double Luftdrucktendenz;      // change in hPa, or -100.0 (no value / a class)
    std::uint8_t TendenzKlasse;   // 100, or the class 101..105
    double Niederschlagsmenge;
    std::uint8_t Niederschlagsart;
    std::uint8_t Niederschlagsintensitaet;
    std::uint8_t Feuchtigkeit;
    TShortString<255> Bemerkung;
};

// The complete content of KaltmereCache.dat (3472 bytes): the report of the
// last run, its Passwort slot always written as zeros, and a reserved text
// that is carried through unchanged.
struct __attribute__((packed)) TMeldungCache {
    TMeldung Meldungsdaten;
    TShortString<255> Zusatztext;
};

static_assert(sizeof(TMeldungCache) == 3472);
static_assert(offsetof(TMeldungCache, Meldungsdaten) == 0);
static_assert(offsetof(TMeldungCache, Zusatztext) == 3216);

// The working report of the wizard run and the image through which the
// settings cache file is read and written; both zero when the library is loaded.
extern TMeldung Meldung;
extern TMeldungCache MeldungCacheBild;

// Fills Meldung with the defaults and a new Installationskennung (random
// generator seeded from the time of day, UTC, in milliseconds) and empties the
// Zusatztext of MeldungCacheBild. Kennzahl, MeldeAdresse, Wolkengattungen,
// Reserve and the reserved bytes stay as they are.
void MeldungVorgaben();

// The identifier of an installation: three random numbers (0..9999,
// 0..29999, 0..29999) drawn after seeding with `Saat`, their decimal digits
// joined (3 to 14 digits).
std::string NeueInstallationskennung(std::uint32_t Saat);

// The settings cache file at `Pfad`:
// load: a missing file gets the defaults (MeldungVorgaben) and is written
// at once; else its first 3472 bytes are read into MeldungCacheBild and the
// report part is copied into Meldung. A short file raises "Stream-Read-Fehler"
// and leaves Meldung unchanged. A file that exists but cannot be opened raises
// the open error, and no store of the run replaces it (it fails with
// "Datei %s kann nicht erstellt werden").
void MeldungCacheLaden(const std::string& Pfad);
// store: Meldung over the report part of MeldungCacheBild, its Passwort slot
// zeroed (Meldung keeps its password), and the whole image written; the old
// file is replaced only once the new one is complete.
void MeldungCacheSchreiben(const std::string& Pfad);

}  // namespace kaltmere
