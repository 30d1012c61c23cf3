// Stand-in wizard library for the tests: the weather-situation wizard
// finishes with the marker given by HALVORA_TEST_KENNUNG (default "FE",
// "LEER" for an empty one); the one-argument wizards write into the record.
// Every entry counts its calls since the library was loaded.
#include <cstdlib>
#include <cstring>
#include <string>

#include "Wetterlage.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {
int Aufrufe = 0;

void Einfach(TWetterlage* w) {
    ++Aufrufe;
    w->Stadt.Setzen("Aufruf " + std::to_string(Aufrufe));
}
}  // namespace

EXPORT void ErstellAssistent(TWetterlage* aktuell, TWetterlage* kopie) {
    ++Aufrufe;
    const char* a = reinterpret_cast<const char*>(aktuell);
    const char* k = reinterpret_cast<const char*>(kopie);
    bool richtig = aktuell != kopie && kopie->Kennung == "NE" &&
                   std::memcmp(a + 201, k + 201, sizeof(TWetterlage) - 201) == 0;
    const char* e = std::getenv("HALVORA_TEST_KENNUNG");
    std::string kennung = e ? e : "FE";
    if (kennung == "LEER") kennung.clear();
    kopie->Kennung.Setzen(kennung);
    kopie->Stadt.Setzen(richtig ? "Aufruf " + std::to_string(Aufrufe) : "falsche Kopie");
    kopie->ReserveB[7] = 0xA5;
    kopie->ReserveD = 0x5A;
    kopie->TemperaturMax = -3;
}

EXPORT void WetterPrognose(TWetterlage* w) { Einfach(w); }
EXPORT void BioWetter(TWetterlage* w) { Einfach(w); }
EXPORT void Kaltmere(TWetterlage* w) { Einfach(w); }
