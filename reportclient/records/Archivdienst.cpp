/*
 * Builds the archive service's addresses by appending fixed paths and query parts to the base
 * address. The base is read from the settings on every call, so a changed setting takes effect in
 * the next address built.
 */
#include "Archivdienst.h"

#include "Prozentkodierung.h"

#include "Einstellungen.h"

namespace kaltmere::archiv {

std::string BasisAdresse() { return einstellungen::ArchivBasisAdresse(); }

std::string EingabeAdresse() { return BasisAdresse() + std::string(EingabePfad); }

std::string AusgabePraefix() { return BasisAdresse() + std::string(AusgabePfad) + "?"; }

std::string Homepage() { return einstellungen::ArchivHomepage(); }

}  // namespace kaltmere::archiv

namespace kaltmere {

// No separator is added after the prefix, since AusgabePraefix already ends with "?";
// std::to_string makes Tag 5 and Monat 3 give "tag=5&monat=3".
std::string DatumsAbfrage(std::string_view Praefix, std::int32_t Tag, std::int32_t Monat,
                          std::int32_t Jahr) {
    std::string s(Praefix);
    s += "tag=";
    s += std::to_string(Tag);
    s += "&monat=";
    s += std::to_string(Monat);
    s += "&jahr=";
    s += std::to_string(Jahr);
    return s;
}

std::string AdressWert(std::string_view wert) { return plattform::ProzentKodiert(wert, "-._~", false); }

std::string LoginAdresse(const TMeldung& Meldung) {
    std::string s = archiv::BasisAdresse();
    s += archiv::LoginPfad;
    s += "?benutzername=";
    s += AdressWert(Meldung.Loginname.Text());
    s += "&passwort=";
    s += AdressWert(Meldung.Passwort.Text());
    return s;
}

}  // namespace kaltmere
