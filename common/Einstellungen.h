// The one place of configuration: service and web addresses, host names,
// the contact address and network limits. Every value has a built-in default;
// an environment variable of the given name overrides it (tests point the
// archive at a local server this way).
#pragma once

#include <string>

namespace einstellungen {

// Archive service base address: scheme and host, no trailing slash.
// HALVORA_ARCHIV_BASIS
std::string ArchivBasisAdresse();
// Host name of the archive service shown on link buttons and in dialogs.
// HALVORA_ARCHIV_HOST
std::string ArchivHostName();
// Host name under which the archive shows the observer's personal pages.
// HALVORA_ARCHIV_LOGIN_HOST (default: the archive host name)
std::string ArchivLoginHostName();
// Home page of the archive service. HALVORA_ARCHIV_HOMEPAGE (default: the base address)
std::string ArchivHomepage();
// Product home page (full web address) and its host name.
// HALVORA_PRODUKT_HOMEPAGE, HALVORA_PRODUKT_HOST
std::string ProduktHomepage();
std::string ProduktHostName();
// Maker's home page (full web address), the host name that fills the default
// Internetadresse of a weather situation, and the contact e-mail address.
// HALVORA_HERSTELLER_HOMEPAGE, HALVORA_HERSTELLER_HOST, HALVORA_HERSTELLER_EMAIL
std::string HerstellerHomepage();
std::string HerstellerHostName();
std::string HerstellerEmail();
// Time-out of every network wait in milliseconds. HALVORA_NETZ_ZEITLIMIT_MS
int NetzZeitlimitMs();
// Largest answer of one request in bytes (status line, header and body);
// a larger one ends the request with an error. The bodies of the five day
// answers of one exchange together stay within it as well.
// HALVORA_ANTWORT_GRENZE_BYTES (default 64 MiB)
long long AntwortGrenzeBytes();
// Longest time one whole request may take in milliseconds, name lookup to
// the last byte; HALVORA_ANFRAGE_GESAMTLIMIT_MS (default: 10 times the
// time-out `zeitlimitMs` of the waits)
long long AnfrageGesamtlimitMs(int zeitlimitMs);

// Reads an override: the variable's value when it is set and not empty.
std::string Wert(const char* variable, const std::string& vorgabe);

}  // namespace einstellungen
