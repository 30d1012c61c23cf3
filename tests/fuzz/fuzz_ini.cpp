// win.ini and sysini.bmc are files that anyone may have edited: reading a
// key takes any bytes, and a key written into such a file reads back as
// written while the other keys keep their values.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <unistd.h>

#include "IniDatei.h"

namespace {
void Pruefe(bool bedingung) {
    if (!bedingung) __builtin_trap();
}

const std::string& Pfad() {
    static const std::string p = "/tmp/fuzz_ini_" + std::to_string(::getpid()) + ".ini";
    return p;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    {
        std::ofstream f(Pfad(), std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(groesse));
    }
    plattform::TIniDatei ini(Pfad());
    const int zaehler = ini.LiesInteger("ALLGEMEINES", "Counter", -7);
    const std::string verzeichnis = ini.LiesString("KOLVANE", "HALVORA1PUNKT5", "vorgabe");
    (void)zaehler;

    ini.SchreibInteger("ALLGEMEINES", "Counter", 12345);
    Pruefe(ini.LiesInteger("ALLGEMEINES", "Counter", -7) == 12345);
    Pruefe(ini.LiesString("kolvane", "halvora1punkt5", "vorgabe") == verzeichnis);
    ini.SchreibString("KOLVANE", "HALVORA1PUNKT5", "/opt/halvora/");
    Pruefe(ini.LiesString("KOLVANE", "HALVORA1PUNKT5", "") == "/opt/halvora/");
    Pruefe(ini.LiesInteger("ALLGEMEINES", "Counter", -7) == 12345);
    ::unlink(Pfad().c_str());
    return 0;
}
