/*
 * Holds the working report and the cache image, fills the report with defaults and moves it
 * between memory and the settings cache file. A load reads an existing file into MeldungCacheBild
 * and copies its report part into Meldung; for a missing file it applies the defaults and writes
 * them at once. A store goes the other way: Meldung goes into the image, the image's password slot
 * is zeroed, and the image is written. CacheGesperrt is passed to both platform calls, and through
 * it a failed open at load affects the later store.
 */
#include "Meldung.h"

#include <chrono>
#include <cstring>
#include <random>

#include "Dateien.h"

namespace kaltmere {

TMeldung Meldung{};
TMeldungCache MeldungCacheBild{};

namespace {
// The file existed at the load but could not be opened: a store does not put
// the report of this run in its place.
std::string CacheGesperrt;
}  // namespace

// The distributions' mapping is defined by the standard library, so one seed gives one identifier
// only on the same library.
std::string NeueInstallationskennung(std::uint32_t Saat) {
    std::mt19937 zufall(Saat);
    std::uniform_int_distribution<int> a(0, 9999), b(0, 29999), c(0, 29999);
    // Three separate statements: the order of drawing is a, b, c.
    const int za = a(zufall);
    const int zb = b(zufall);
    const int zc = c(zufall);
    // The numbers are not zero-padded: 5, 12 and 7 give "5127".
    return std::to_string(za) + std::to_string(zb) + std::to_string(zc);
}

void MeldungVorgaben() {
    MeldungCacheBild.Zusatztext.Leeren();

    Meldung.Tag = 1;
    Meldung.Monat = 1;
    Meldung.Jahr = 2001;
    Meldung.Zeitzone.Setzen("MEZ");
    Meldung.Zeitperiode = 1;
    Meldung.Merker = 0;
    Meldung.Stunde = 0;
    Meldung.Minute = 0;

    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // Milliseconds since the epoch modulo 86,400,000 give the time of day, below 2^32. The seed
    // therefore repeats at the same millisecond on each day.
    const auto tageszeit = static_cast<std::uint32_t>(ms % (24LL * 60 * 60 * 1000));
    Meldung.Installationskennung.Setzen(NeueInstallationskennung(tageszeit));

    Meldung.Loginname.Leeren();
    Meldung.Passwort.Leeren();
    Meldung.Email.Leeren();
    Meldung.Homepage.Leeren();
    Meldung.Wetterwart.Leeren();
    Meldung.Adresse.Leeren();
    Meldung.Ort.Leeren();
    Meldung.Bundesland.Leeren();
    Meldung.Land.Leeren();

    Meldung.PLZ = 0;
    Meldung.Breitegrad = 0;
    Meldung.BreiteMinuten = 0;
    Meldung.Laengegrad = 0;
    Meldung.LaengeMinuten = 0;
    Meldung.Hoehe = 0;
    Meldung.Bedeckung = 0;
    Meldung.Sichtweite = 0;
    Meldung.WolkenCh = 0;
    Meldung.WolkenCm = 0;
    Meldung.WolkenCn = 0;

    Meldung.Temperatur = 0.0;
    Meldung.TemperaturMax = 0.0;
    Meldung.TemperaturMin = 0.0;
    // Direction, tendency and amount start as their no-value codes, so the upload line shows
    // "361", "-100" and "-1". Pressure starts at 1020 hPa.
    Meldung.Windrichtung = Code::WindrichtungKeinWert;
    Meldung.Windstaerke = 0.0;
    Meldung.Luftdruck = 1020.0;
    Meldung.Luftdrucktendenz = Code::TendenzKeinWert;
    Meldung.Niederschlagsmenge = Code::NiederschlagKein;
    Meldung.Niederschlagsart = 0;
    Meldung.Niederschlagsintensitaet = 0;
    Meldung.Feuchtigkeit = 0;
    Meldung.Bemerkung.Setzen("-");
}

void MeldungCacheLaden(const std::string& Pfad) {
    if (!plattform::DateiExistiert(Pfad)) {
        MeldungVorgaben();
        MeldungCacheSchreiben(Pfad);
        return;
    }
    // Meldung is copied only after the read returns, so a read that raises leaves Meldung as it
    // was.
    plattform::LiesCache(Pfad, &MeldungCacheBild, sizeof MeldungCacheBild, CacheGesperrt);
    std::memcpy(&Meldung, &MeldungCacheBild.Meldungsdaten, sizeof Meldung);
}

void MeldungCacheSchreiben(const std::string& Pfad) {
    std::memcpy(&MeldungCacheBild.Meldungsdaten, &Meldung, sizeof Meldung);
    // Only the image's slot is zeroed after the whole copy, so Meldung keeps its password and
    // Zusatztext is carried over.
    std::memset(&MeldungCacheBild.Meldungsdaten.Passwort, 0, sizeof MeldungCacheBild.Meldungsdaten.Passwort);
    // Name, address, e-mail and login name: a new file is the owner's only.
    plattform::SchreibCache(Pfad, &MeldungCacheBild, sizeof MeldungCacheBild, CacheGesperrt, true);
}

}  // namespace kaltmere
