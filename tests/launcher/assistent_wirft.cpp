// Stand-in wizard library whose entry points all fail with an error.
#include <stdexcept>

#include "Wetterlage.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {
[[noreturn]] void Wirf() { throw std::runtime_error("Der Assistent ist abgest\xFCrzt"); }
}  // namespace

EXPORT void ErstellAssistent(TWetterlage*, TWetterlage* kopie) {
    kopie->Kennung.Setzen("FE");
    Wirf();
}
EXPORT void WetterPrognose(TWetterlage*) { Wirf(); }
EXPORT void BioWetter(TWetterlage*) { Wirf(); }
EXPORT void Kaltmere(TWetterlage*) { Wirf(); }
