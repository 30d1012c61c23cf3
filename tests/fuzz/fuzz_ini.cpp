// win.ini and sysini.bmc are files that anyone may have edited: reading a
// key takes any bytes, and a key written into such a text reads back as
// written while the other keys keep their values. The text is parsed in
// memory (the file around it is the store's, tested on its own).
#include <cstddef>
#include <cstdint>
#include <string>

#include "IniDatei.h"

namespace {
void Pruefe(bool bedingung) {
    if (!bedingung) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using plattform::IniMitWert;
    using plattform::IniWert;
    const std::string text(reinterpret_cast<const char*>(daten), groesse);
    const std::string verzeichnis = IniWert(text, "KOLVANE", "HALVORA1PUNKT5", "vorgabe");
    (void)IniWert(text, "ALLGEMEINES", "Counter", "-7");

    const std::string eins = IniMitWert(text, "ALLGEMEINES", "Counter", "12345");
    Pruefe(IniWert(eins, "ALLGEMEINES", "Counter", "-7") == "12345");
    Pruefe(IniWert(eins, "kolvane", "halvora1punkt5", "vorgabe") == verzeichnis);
    const std::string zwei = IniMitWert(eins, "KOLVANE", "HALVORA1PUNKT5", "/opt/halvora/");
    Pruefe(IniWert(zwei, "KOLVANE", "HALVORA1PUNKT5", "") == "/opt/halvora/");
    Pruefe(IniWert(zwei, "ALLGEMEINES", "Counter", "-7") == "12345");
    // Setting a key again changes nothing more.
    Pruefe(IniMitWert(zwei, "KOLVANE", "HALVORA1PUNKT5", "/opt/halvora/") == zwei);
    return 0;
}
