#include "Dateien.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "Fehler.h"

namespace plattform {

const char* const TextLeseFehler = "Stream-Read-Fehler";
const char* const TextSchreibFehler = "Stream-Write-Fehler";

std::string TextDateiOeffnen(const std::string& pfad) {
    return "Datei " + pfad + " kann nicht ge\xF6" "ffnet werden";
}
std::string TextDateiErstellen(const std::string& pfad) {
    return "Datei " + pfad + " kann nicht erstellt werden";
}

bool DateiExistiert(const std::string& pfad) {
    struct stat st;
    return ::stat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

struct Deskriptor {
    int fd = -1;
    ~Deskriptor() { if (fd >= 0) ::close(fd); }
};

int OeffneLesend(const std::string& pfad) {
    int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw EDateiOeffnenFehler(TextDateiOeffnen(pfad));
    struct stat st;
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        throw EDateiOeffnenFehler(TextDateiOeffnen(pfad));
    }
    return fd;
}

}  // namespace

void LiesBlock(const std::string& pfad, void* ziel, std::size_t anzahl) {
    Deskriptor d;
    d.fd = OeffneLesend(pfad);
    std::vector<unsigned char> puffer(anzahl);
    std::size_t gelesen = 0;
    while (gelesen < anzahl) {
        ssize_t n = ::read(d.fd, puffer.data() + gelesen, anzahl - gelesen);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw ELeseFehler(TextLeseFehler);
        gelesen += static_cast<std::size_t>(n);
    }
    if (anzahl) std::memcpy(ziel, puffer.data(), anzahl);
}

std::string LiesDatei(const std::string& pfad) {
    Deskriptor d;
    d.fd = OeffneLesend(pfad);
    std::string inhalt;
    char puffer[65536];
    for (;;) {
        ssize_t n = ::read(d.fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw ELeseFehler(TextLeseFehler);
        if (n == 0) break;
        inhalt.append(puffer, static_cast<std::size_t>(n));
    }
    return inhalt;
}

void SchreibBlock(const std::string& pfad, const void* daten, std::size_t anzahl) {
    struct stat st;
    if (::stat(pfad.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        throw EDateiErstellenFehler(TextDateiErstellen(pfad));
    std::string vorlage = pfad + ".tmp-XXXXXX";
    std::vector<char> name(vorlage.begin(), vorlage.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) throw EDateiErstellenFehler(TextDateiErstellen(pfad));
    // keep the permissions an ordinary new file would get
    mode_t maske = ::umask(0);
    ::umask(maske);
    ::fchmod(fd, 0666 & ~maske);
    const char* p = static_cast<const char*>(daten);
    std::size_t geschrieben = 0;
    bool gut = true;
    while (geschrieben < anzahl) {
        ssize_t n = ::write(fd, p + geschrieben, anzahl - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) { gut = false; break; }
        geschrieben += static_cast<std::size_t>(n);
    }
    if (gut && ::fsync(fd) != 0) gut = false;
    if (::close(fd) != 0) gut = false;
    if (!gut) {
        ::unlink(name.data());
        throw ESchreibFehler(TextSchreibFehler);
    }
    if (::rename(name.data(), pfad.c_str()) != 0) {
        ::unlink(name.data());
        throw EDateiErstellenFehler(TextDateiErstellen(pfad));
    }
}

}  // namespace plattform
