#include "Dateien.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <mutex>
#include <vector>

#include "Fehler.h"
#include "Zeichensatz.h"

namespace plattform {

const char* const TextLeseFehler = "Stream-Read-Fehler";
const char* const TextSchreibFehler = "Stream-Write-Fehler";

std::string TextDateiOeffnen(const std::string& pfad) {
    return "Datei " + PfadImText(pfad) + " kann nicht ge\xF6" "ffnet werden";
}
std::string TextDateiErstellen(const std::string& pfad) {
    return "Datei " + PfadImText(pfad) + " kann nicht erstellt werden";
}

bool DateiExistiert(const std::string& pfad) {
    struct stat st;
    return ::stat(pfad.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

namespace {

bool NameBelegt(const std::string& pfad) {
    struct stat st;
    return ::lstat(pfad.c_str(), &st) == 0;
}

// Bytes the file system still takes in the tests' stand-in for a full disk;
// negative: no limit.
long long FreierPlatz = -1;

// The calls that put a store's bytes on disk; tests may record them.
const TSpeicheraufrufe SystemAufrufe{::pwritev, ::fsync, ::rename};
const TSpeicheraufrufe* Aufrufe = &SystemAufrufe;

struct Deskriptor {
    int fd = -1;
    ~Deskriptor() { Schliesse(); }
    bool Schliesse() {
        if (fd < 0) return true;
        int r = ::close(fd);
        fd = -1;
        return r == 0;
    }
};

// Opens for reading without waiting (a FIFO or a device must not block the
// program) and takes only a regular file.
int OeffneLesend(const std::string& pfad) {
    int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw EDateiOeffnenFehler(TextDateiOeffnen(pfad));
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw EDateiOeffnenFehler(TextDateiOeffnen(pfad));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Writes the pieces that `teile` hands out one after the other from the
// file's start; false (errno set) when that fails or when they are not
// `anzahl` bytes. `neu`: the bytes take new room on the disk.
bool SchreibeAlles(int fd, const TTeilquelle& teile, std::size_t anzahl, bool neu,
                   const std::function<void(std::size_t)>& fortschritt) {
    constexpr std::size_t Max = 512;  // pieces per write, below IOV_MAX
    std::string_view stuecke[Max];
    iovec iov[Max];
    std::size_t geschrieben = 0;
    for (std::size_t n; (n = teile(stuecke, Max)) > 0;) {
        std::size_t k = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (!stuecke[i].empty()) iov[k++] = {const_cast<char*>(stuecke[i].data()), stuecke[i].size()};
        iovec* v = iov;
        while (k > 0) {
            const off_t stelle = static_cast<off_t>(geschrieben);
            ssize_t r;
            if (neu && FreierPlatz >= 0) {
                // the tests' full disk takes only what room is left
                if (FreierPlatz == 0) {
                    errno = ENOSPC;
                    return false;
                }
                iovec teil{v->iov_base, std::min<std::size_t>(v->iov_len, static_cast<std::size_t>(FreierPlatz))};
                r = Aufrufe->Schreibe(fd, &teil, 1, stelle);
            } else {
                r = Aufrufe->Schreibe(fd, v, static_cast<int>(k), stelle);
            }
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) {
                if (r == 0) errno = EIO;
                return false;
            }
            if (neu && FreierPlatz >= 0) FreierPlatz -= r;
            geschrieben += static_cast<std::size_t>(r);
            for (std::size_t rest = static_cast<std::size_t>(r); rest > 0;) {
                if (rest >= v->iov_len) {
                    rest -= v->iov_len;
                    ++v;
                    --k;
                } else {
                    v->iov_base = static_cast<char*>(v->iov_base) + rest;
                    v->iov_len -= rest;
                    rest = 0;
                }
            }
        }
        if (fortschritt) fortschritt(geschrieben);
    }
    if (geschrieben != anzahl) {
        errno = EIO;
        return false;
    }
    return true;
}

// Takes the room for a file of `anzahl` bytes before any of its bytes are
// overwritten, so that a full disk leaves the old content whole.
bool ReserviereRaum(int fd, std::size_t anzahl, off_t groesse) {
    if (static_cast<off_t>(anzahl) <= groesse) return true;
    const long long mehr = static_cast<long long>(anzahl) - groesse;
    if (FreierPlatz >= 0) {
        if (mehr > FreierPlatz) {
            errno = ENOSPC;
            return false;
        }
        FreierPlatz -= mehr;
    }
    int r = ::posix_fallocate(fd, 0, static_cast<off_t>(anzahl));
    if (r == 0 || r == EOPNOTSUPP || r == EINVAL) return true;
    errno = r;
    return false;
}

// The file that a store really writes: a symbolic link is followed to its
// target (also one that does not exist yet), so that the link stays a link.
std::string Linkziel(const std::string& pfad) {
    std::string p = pfad;
    for (int schritt = 0; schritt < 40; ++schritt) {
        struct stat st;
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::vector<char> puffer(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        ssize_t n;
        for (;;) {
            n = ::readlink(p.c_str(), puffer.data(), puffer.size());
            if (n < 0) return p;
            if (static_cast<std::size_t>(n) < puffer.size()) break;
            puffer.resize(puffer.size() * 2);
        }
        std::string ziel(puffer.data(), static_cast<std::size_t>(n));
        if (ziel.empty()) return p;
        if (ziel[0] == '/') {
            p = ziel;
        } else {
            std::size_t s = p.rfind('/');
            p = (s == std::string::npos ? std::string() : p.substr(0, s + 1)) + ziel;
        }
    }
    throw EDateiErstellenFehler(TextDateiErstellen(pfad));  // a loop of links
}

std::string Ordner(const std::string& pfad) {
    std::size_t s = pfad.rfind('/');
    if (s == std::string::npos) return ".";
    return s == 0 ? std::string("/") : pfad.substr(0, s);
}

// Whether the user may change the file. A file without any write permission
// is read-only, also for the superuser (whom the kernel would let write it),
// as the read-only attribute of the platform holds for an administrator.
bool DarfSchreiben(const std::string& pfad, const struct stat& st) {
    if (::faccessat(AT_FDCWD, pfad.c_str(), W_OK, AT_EACCESS) != 0) return false;
    return ::geteuid() != 0 || (st.st_mode & 0222) != 0;
}

// The permissions of a private file that replaces one of `alt`: only its
// owner's bits, as they were (a file written by an older version, or made
// readable by others, becomes the owner's only again).
mode_t PrivaterModus(mode_t alt) { return alt & S_IRWXU; }

// Writes the file where it is: truncated to the new length once all new
// bytes are in. For a file in a folder the user may not write to, for a file
// with further hard links, and for one whose owner a new file would not keep.
void SchreibeAnOrt(const std::string& ziel, const std::string& pfad, std::size_t anzahl, const TTeilquelle& teile,
                   const std::function<void(std::size_t)>& fortschritt, bool privat) {
    Deskriptor d;
    d.fd = ::open(ziel.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st;
    if (d.fd < 0 || ::fstat(d.fd, &st) != 0 || !S_ISREG(st.st_mode))
        throw EDateiErstellenFehler(TextDateiErstellen(pfad));
    if (!ReserviereRaum(d.fd, anzahl, st.st_size)) {
        // A partial reservation may have grown it; the write fails either way.
        if (::ftruncate(d.fd, st.st_size) != 0) {
        }
        throw ESchreibFehler(TextSchreibFehler);
    }
    // The owner's only before the new bytes go in (a file of another owner,
    // which we may write but not change, keeps its mode).
    if (privat) (void)::fchmod(d.fd, PrivaterModus(st.st_mode));
    bool gut = SchreibeAlles(d.fd, teile, anzahl, false, fortschritt) &&
               ::ftruncate(d.fd, static_cast<off_t>(anzahl)) == 0 && Aufrufe->Synchronisiere(d.fd) == 0;
    if (!d.Schliesse()) gut = false;
    if (!gut) throw ESchreibFehler(TextSchreibFehler);
}

// The umask of the process, for the permissions of a new file. A store may
// run on a thread of its own beside another one: the mask is read (set and
// set back) by one of them at a time.
mode_t Umask() {
    static std::mutex einzeln;
    const std::lock_guard<std::mutex> sperre(einzeln);
    mode_t maske = ::umask(0);
    ::umask(maske);
    return maske;
}

constexpr char TempPraefix[] = ".halvora-";

// Takes the write lock of the open file description `fd` without waiting.
// A store holds it on its temporary file from creation to replacement, so
// that the cleaning of other stores and instances leaves the file alone.
bool Sperre(int fd) {
    struct flock f{};
    f.l_type = F_WRLCK;
    f.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &f) == 0;
}

// Whether `name` still names the file open as `fd`.
bool NochDa(int fd, const char* name) {
    struct stat a, b;
    return ::fstat(fd, &a) == 0 && ::lstat(name, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Testing hook: runs once the temporary file is made and locked.
void (*NachTempDatei)(const std::string&) = nullptr;

}  // namespace

void RaeumeTempDateienAuf(const std::string& ordner) {
    DIR* d = ::opendir(ordner.c_str());
    if (!d) return;
    const std::string basis = ordner == "/" ? std::string() : ordner;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name.size() != sizeof TempPraefix - 1 + 6 || name.compare(0, sizeof TempPraefix - 1, TempPraefix) != 0)
            continue;
        const std::string pfad = basis + "/" + name;
        Deskriptor t;
        t.fd = ::open(pfad.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (t.fd < 0) continue;
        struct stat st;
        if (::fstat(t.fd, &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // A store that still writes holds the lock; a file without one was
        // left behind by a store that never finished.
        if (Sperre(t.fd) && NochDa(t.fd, pfad.c_str())) ::unlink(pfad.c_str());
    }
    ::closedir(d);
}

void SetzeNachTempDateiFuerTests(void (*halt)(const std::string& tempDatei)) { NachTempDatei = halt; }

void SetzeFreienPlatzFuerTests(long long bytes) { FreierPlatz = bytes; }

void SetzeSpeicheraufrufeFuerTests(const TSpeicheraufrufe* aufrufe) {
    Aufrufe = aufrufe ? aufrufe : &SystemAufrufe;
}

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

void LiesDateiBloecke(const std::string& pfad,
                      const std::function<void(std::unique_ptr<char[]> block, std::size_t groesse)>& nimm) {
    Deskriptor d;
    d.fd = OeffneLesend(pfad);
    struct stat st;
    std::size_t platz = ::fstat(d.fd, &st) == 0 ? static_cast<std::size_t>(st.st_size) : 0;
    // Blocks of the file's size; one that has grown goes on in blocks of 1 MiB.
    for (bool ende = false; !ende; platz = std::size_t{1} << 20) {
        auto block = std::make_unique_for_overwrite<char[]>(std::max<std::size_t>(platz, 1));
        std::size_t gelesen = 0;
        while (gelesen < std::max<std::size_t>(platz, 1)) {
            ssize_t n = ::read(d.fd, block.get() + gelesen, std::max<std::size_t>(platz, 1) - gelesen);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) throw ELeseFehler(TextLeseFehler);
            if (n == 0) {
                ende = true;
                break;
            }
            gelesen += static_cast<std::size_t>(n);
        }
        if (gelesen > 0) nimm(std::move(block), gelesen);
    }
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

void SchreibBlock(const std::string& pfad, const void* daten, std::size_t anzahl, bool privat) {
    bool gegeben = false;
    SchreibTeile(pfad, anzahl, [&](std::string_view* ziel, std::size_t) -> std::size_t {
        if (gegeben) return 0;
        gegeben = true;
        *ziel = std::string_view(static_cast<const char*>(daten), anzahl);
        return 1;
    }, privat);
}

void SchreibTeile(const std::string& pfad, std::size_t anzahl, const TTeilquelle& teile, bool privat,
                  const std::function<void(std::size_t geschrieben)>& fortschritt) {
    const std::string ziel = Linkziel(pfad);
    struct stat alt;
    bool vorhanden = true;
    if (::lstat(ziel.c_str(), &alt) != 0) {
        if (errno != ENOENT) throw EDateiErstellenFehler(TextDateiErstellen(pfad));
        vorhanden = false;
    }
    if (vorhanden && (!S_ISREG(alt.st_mode) || !DarfSchreiben(ziel, alt)))
        throw EDateiErstellenFehler(TextDateiErstellen(pfad));

    const std::string ordner = Ordner(ziel);
    const bool ordnerSchreibbar = ::faccessat(AT_FDCWD, ordner.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
    if (vorhanden && (!ordnerSchreibbar || alt.st_nlink > 1)) {
        SchreibeAnOrt(ziel, pfad, anzahl, teile, fortschritt, privat);
        return;
    }

    // The new content goes to a temporary file beside the old one and takes
    // its place only once it is complete on disk. The file is locked while
    // it is written; what interrupted stores left in the folder goes first.
    RaeumeTempDateienAuf(ordner);
    const std::string vorlage = (ordner == "/" ? std::string() : ordner) + "/" + TempPraefix + "XXXXXX";
    std::vector<char> name;
    Deskriptor d;
    for (int versuch = 0; d.fd < 0; ++versuch) {
        name.assign(vorlage.begin(), vorlage.end());
        name.push_back('\0');
        d.fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (d.fd < 0) throw EDateiErstellenFehler(TextDateiErstellen(pfad));
        // Another instance's cleaning may have taken the new file between
        // its creation and the lock: then it is gone or no longer ours. A
        // file system without such locks is written without one (and its
        // leftovers are never cleaned, since the cleaning cannot lock either).
        const bool gesperrt = Sperre(d.fd);
        if (!gesperrt && errno != EAGAIN && errno != EACCES) break;
        if (gesperrt && NochDa(d.fd, name.data())) break;
        d.Schliesse();
        if (versuch >= 8) throw EDateiErstellenFehler(TextDateiErstellen(pfad));
    }
    if (NachTempDatei) NachTempDatei(name.data());
    struct stat neu;
    bool eigentuemerGleich = true;
    if (vorhanden && ::fstat(d.fd, &neu) == 0 && (neu.st_uid != alt.st_uid || neu.st_gid != alt.st_gid))
        eigentuemerGleich = ::fchown(d.fd, alt.st_uid, alt.st_gid) == 0;
    if (!eigentuemerGleich) {
        // the replacement would change the file's owner: write it where it is
        d.Schliesse();
        ::unlink(name.data());
        SchreibeAnOrt(ziel, pfad, anzahl, teile, fortschritt, privat);
        return;
    }
    ::fchmod(d.fd, vorhanden ? (privat ? PrivaterModus(alt.st_mode) : alt.st_mode & 07777)
                             : privat ? 0600 : (0666 & ~Umask()));
    bool gut = SchreibeAlles(d.fd, teile, anzahl, true, fortschritt) && Aufrufe->Synchronisiere(d.fd) == 0;
    if (!gut) {
        ::unlink(name.data());
        throw ESchreibFehler(TextSchreibFehler);
    }
    // The lock is held until the file has its final name.
    if (Aufrufe->Benenne(name.data(), ziel.c_str()) != 0) {
        ::unlink(name.data());
        throw EDateiErstellenFehler(TextDateiErstellen(pfad));
    }
    d.Schliesse();
    Deskriptor o;
    o.fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (o.fd >= 0) Aufrufe->Synchronisiere(o.fd);
}

void LiesCache(const std::string& pfad, void* ziel, std::size_t anzahl, std::string& gesperrt) {
    if (gesperrt == pfad) gesperrt.clear();
    try {
        LiesBlock(pfad, ziel, anzahl);
    } catch (const EDateiOeffnenFehler&) {
        gesperrt = pfad;
        throw;
    }
}

void SchreibCache(const std::string& pfad, const void* daten, std::size_t anzahl, std::string& gesperrt,
                  bool privat) {
    const bool meins = !gesperrt.empty() && gesperrt == pfad;
    if (meins && NameBelegt(pfad)) throw EDateiErstellenFehler(TextDateiErstellen(pfad));
    SchreibBlock(pfad, daten, anzahl, privat);
    if (meins) gesperrt.clear();
}

}  // namespace plattform
