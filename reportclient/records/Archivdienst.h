// What the report client fixes of the online weather-report archive: its
// addresses (the base address is a setting, every address is that base
// followed by a fixed path), the program identifier of every request, and the
// two addresses built from data: the day query and the personal page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Meldung.h"

namespace kaltmere::archiv {

// Report upload: HTTP/1.0 POST of the upload line.
inline constexpr std::string_view EingabePfad = "/cgi-bin/softwareinput.cgi";
// Reports of one day: HTTP/1.0 GET with the day query.
inline constexpr std::string_view AusgabePfad = "/cgi-bin/softwareoutput.cgi";
// The observer's personal page, opened in the browser.
inline constexpr std::string_view LoginPfad = "/cgi-bin/login.cgi";
// Carried by the "From" and "Referer" header lines of every request.
inline constexpr std::string_view ProgrammKennung = "HALVORA1PUNKT5";
// The whole reply body of an accepted upload.
inline constexpr std::string_view Erfolgsantwort = "SUCCESS";
// Ends every report line of a day's answer.
inline constexpr char MeldungsEnde = '~';
// Number of day queries per exchange, oldest day first, today last.
inline constexpr int AbfrageTage = 5;

// The service's base address: scheme and host, no trailing slash.
std::string BasisAdresse();
// Base + upload path.
std::string EingabeAdresse();
// Base + output path + "?": the prefix of DatumsAbfrage.
std::string AusgabePraefix();
// The service's home page (opened in the browser, shown in status texts).
std::string Homepage();

}  // namespace kaltmere::archiv

namespace kaltmere {

// Prefix followed by "tag=<d>&monat=<m>&jahr=<y>", the numbers in decimal
// without leading zeros. Never cut.
std::string DatumsAbfrage(std::string_view Praefix, std::int32_t Tag, std::int32_t Monat,
                          std::int32_t Jahr);

// Base + "/cgi-bin/login.cgi?benutzername=<login>&passwort=<password>" of the
// report's login data, both percent-encoded (their Windows-1252 bytes;
// letters, digits and "-._~" stay) so that no character of them can change
// the address. Never cut.
std::string LoginAdresse(const TMeldung& Meldung);

// Percent-encoding of a query value as LoginAdresse uses it.
std::string AdressWert(std::string_view wert);

}  // namespace kaltmere
