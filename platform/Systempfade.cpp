#include "Systempfade.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#ifndef HALVORA_BIBLIOTHEK_RELATIV
#define HALVORA_BIBLIOTHEK_RELATIV "../lib/halvora"
#endif

namespace plattform {
namespace {

// The installed program's library folder, relative to the executable's folder.
constexpr const char* BibliothekRelativ = HALVORA_BIBLIOTHEK_RELATIV;

void ErstelleVerzeichnisse(const std::string& pfad, mode_t modus = 0755) {
    for (std::size_t i = 1; i <= pfad.size(); ++i) {
        if (i == pfad.size() || pfad[i] == '/') {
            std::string teil = pfad.substr(0, i);
            ::mkdir(teil.c_str(), modus);
        }
    }
}

bool IstVerzeichnis(const std::string& pfad) {
    struct stat st;
    return ::stat(pfad.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string MitTrenner(std::string d) {
    if (d.empty() || d.back() != '/') d += '/';
    return d;
}

// `verzeichnis` (with its trailing separator) followed by the relative path
// `relativ`, each leading "../" taking away one folder. The executable's path
// holds no links, so this names the same folder as the system would.
std::string Angehaengt(std::string verzeichnis, std::string relativ) {
    while (relativ.rfind("../", 0) == 0 || relativ == "..") {
        relativ.erase(0, relativ.size() > 2 ? 3 : 2);
        if (verzeichnis.size() > 1) verzeichnis.pop_back();
        verzeichnis.erase(verzeichnis.rfind('/') + 1);
    }
    return MitTrenner(verzeichnis + relativ);
}

// The user's data folder of the program: $XDG_DATA_HOME/halvora, where the
// variable counts only with an absolute path, else ~/.local/share/halvora.
std::string BenutzerDatenVerzeichnis() {
    std::string basis;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && x[0] == '/') {
        basis = x;
    } else {
        std::string heim;
        if (const char* h = std::getenv("HOME"); h && *h) {
            heim = h;
        } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) {
            heim = pw->pw_dir;
        } else {
            heim = "/tmp";
        }
        while (heim.size() > 1 && heim.back() == '/') heim.pop_back();
        basis = heim + "/.local/share";
    }
    while (basis.size() > 1 && basis.back() == '/') basis.pop_back();
    return basis + "/halvora/";
}

}  // namespace

std::string WindowsVerzeichnis() {
    std::string d;
    if (const char* w = std::getenv("HALVORA_WINDIR"); w && *w) {
        d = w;
    } else if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) {
        d = x;
    } else if (const char* h = std::getenv("HOME"); h && *h) {
        d = std::string(h) + "/.config";
    } else {
        d = "/tmp";
    }
    while (d.size() > 1 && d.back() == '/') d.pop_back();
    ErstelleVerzeichnisse(d);
    return d;
}

std::string ProgrammDatei() {
    std::vector<char> puffer(4096);
    for (;;) {
        ssize_t n = ::readlink("/proc/self/exe", puffer.data(), puffer.size());
        if (n < 0) return std::string();
        if (static_cast<std::size_t>(n) < puffer.size()) return std::string(puffer.data(), n);
        puffer.resize(puffer.size() * 2);
    }
}

namespace {

std::string ExeVerzeichnis() {
    std::string exe = ProgrammDatei();
    std::size_t s = exe.rfind('/');
    return s == std::string::npos ? std::string("./") : exe.substr(0, s + 1);
}

}  // namespace

TProgrammOrte ProgrammOrte(const std::string& exeVerzeichnis) {
    // Tests give every run its own program directory this way.
    if (const char* p = std::getenv("HALVORA_PROGRAMMVERZEICHNIS"); p && *p) {
        const std::string d = MitTrenner(p);
        return {d, d};
    }
    const std::string programm = MitTrenner(exeVerzeichnis);
    const std::string bibliotheken = Angehaengt(programm, BibliothekRelativ);
    if (!IstVerzeichnis(bibliotheken)) return {programm, programm};
    // Installed: the program's folders are not the user's to write in.
    const std::string daten = BenutzerDatenVerzeichnis();
    ErstelleVerzeichnisse(daten.substr(0, daten.size() - 1), 0700);
    return {daten, bibliotheken};
}

std::string Datenverzeichnis() { return ProgrammOrte(ExeVerzeichnis()).Daten; }

std::string Bibliotheksverzeichnis() { return ProgrammOrte(ExeVerzeichnis()).Bibliotheken; }

}  // namespace plattform
