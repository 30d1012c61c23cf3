#include "Systempfade.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace plattform {
namespace {

void ErstelleVerzeichnisse(const std::string& pfad) {
    for (std::size_t i = 1; i <= pfad.size(); ++i) {
        if (i == pfad.size() || pfad[i] == '/') {
            std::string teil = pfad.substr(0, i);
            ::mkdir(teil.c_str(), 0755);
        }
    }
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

std::string ProgrammVerzeichnis() {
    if (const char* p = std::getenv("HALVORA_PROGRAMMVERZEICHNIS"); p && *p) {
        std::string d = p;
        if (d.back() != '/') d += '/';
        return d;
    }
    std::string exe = ProgrammDatei();
    std::size_t s = exe.rfind('/');
    return s == std::string::npos ? std::string("./") : exe.substr(0, s + 1);
}

}  // namespace plattform
