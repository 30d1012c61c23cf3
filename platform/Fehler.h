// The error types of our platform layer. Every message is Windows-1252 text,
// shown to the user as it stands by the application's error box; a path in it
// is marked (PfadImText) and shown with its own bytes.
#pragma once

#include <stdexcept>
#include <string>

namespace plattform {

struct Ausnahme : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// "Datei %s kann nicht geöffnet werden"
struct EDateiOeffnenFehler : Ausnahme { using Ausnahme::Ausnahme; };
// "Datei %s kann nicht erstellt werden"
struct EDateiErstellenFehler : Ausnahme { using Ausnahme::Ausnahme; };
// "Stream-Read-Fehler"
struct ELeseFehler : Ausnahme { using Ausnahme::Ausnahme; };
// "Stream-Write-Fehler"
struct ESchreibFehler : Ausnahme { using Ausnahme::Ausnahme; };
// "nach %s kann nicht geschrieben werden"
struct EIniFehler : Ausnahme { using Ausnahme::Ausnahme; };
// conversion errors ("'%s' ist kein gültiges Datum", ...)
struct EKonvertFehler : Ausnahme { using Ausnahme::Ausnahme; };

}  // namespace plattform
