// The launcher's start: from the process start to its window mapped on the
// screen and then painted (every pixel as in the finished window), beside
// a bare Qt window of the same size (`leerfenster`: the application object
// and one empty widget, the least a Qt program does to show a window),
// started in turn in one run on an X server of the run's own (Xvfb), so
// that nobody else's windows meet the measurement. After the window has
// painted and both have idled a moment, the resident memory of each
// process is read (Rss and Pss of /proc/PID/smaps_rollup).
//
// "Painted" is seen from outside, as a user sees it: the window's pixels
// are read from the server every millisecond until they equal those of a
// window left standing for a second (taken once per run for each program).
// Every start of the launcher finds the same files in its program folder
// (the weather-situation cache of a first start, the start counter reset),
// so that its status line and pictures are the same each time.
#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Wechsellauf.h"

extern char** environ;

namespace {

using Uhr = std::chrono::steady_clock;

double Ms(Uhr::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// An X server of this run, ended with it.
class TServer {
public:
    // A server started beside others on the same machine may lose the race
    // for a display number: tried three times.
    TServer() {
        for (int versuch = 0; versuch < 3 && !verbindung_; ++versuch) Starten();
    }

private:
    void Starten() {
        if (pid_) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
            pid_ = 0;
        }
        anzeige_.clear();
        int rohr[2];
        if (::pipe(rohr) != 0) return;
        const std::string fd = std::to_string(rohr[1]);
        const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                              nullptr};
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
        posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&pid_, "Xvfb", &aktionen, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&aktionen);
        ::close(rohr[1]);
        char puffer[32] = {};
        pollfd p{rohr[0], POLLIN, 0};
        if (pid_ && ::poll(&p, 1, 20000) == 1) {
            const ssize_t n = ::read(rohr[0], puffer, sizeof puffer - 1);
            if (n > 0) anzeige_ = ":" + std::string(puffer, std::strcspn(puffer, "\n"));
        }
        ::close(rohr[0]);
        if (!anzeige_.empty()) verbindung_ = xcb_connect(anzeige_.c_str(), nullptr);
        if (verbindung_ && xcb_connection_has_error(verbindung_)) {
            xcb_disconnect(verbindung_);
            verbindung_ = nullptr;
        }
        if (!verbindung_) return;
        const xcb_screen_t* bildschirm = xcb_setup_roots_iterator(xcb_get_setup(verbindung_)).data;
        wurzel_ = bildschirm->root;
        // The pointer in the screen's far corner, over neither window.
        xcb_warp_pointer(verbindung_, XCB_NONE, wurzel_, 0, 0, 0, 0,
                         static_cast<std::int16_t>(bildschirm->width_in_pixels - 1),
                         static_cast<std::int16_t>(bildschirm->height_in_pixels - 1));
        const std::uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(verbindung_, wurzel_, XCB_CW_EVENT_MASK, &maske);
        xcb_flush(verbindung_);
    }

public:
    ~TServer() {
        if (verbindung_) xcb_disconnect(verbindung_);
        if (pid_) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool Bereit() const { return verbindung_ != nullptr; }
    const std::string& Anzeige() const { return anzeige_; }

    // The next top-level window mapped, within `frist`; 0 when none.
    xcb_window_t Gezeigt(Uhr::time_point frist) {
        while (Uhr::now() < frist) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(verbindung_)) {
                xcb_window_t w = 0;
                if ((e->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                    auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
                    if (!m->override_redirect) w = m->window;
                }
                std::free(e);
                if (w) return w;
            }
            pollfd p{xcb_get_file_descriptor(verbindung_), POLLIN, 0};
            ::poll(&p, 1, 1);
        }
        return 0;
    }

    // The window's pixels.
    std::string Bild(xcb_window_t w, int breite, int hoehe) {
        xcb_get_image_reply_t* a = xcb_get_image_reply(
            verbindung_,
            xcb_get_image(verbindung_, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, static_cast<std::uint16_t>(breite),
                          static_cast<std::uint16_t>(hoehe), ~0u),
            nullptr);
        if (!a) return {};
        std::string b(reinterpret_cast<const char*>(xcb_get_image_data(a)),
                      static_cast<std::size_t>(xcb_get_image_data_length(a)));
        std::free(a);
        return b;
    }

    bool Groesse(xcb_window_t w, int& breite, int& hoehe) {
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(verbindung_, xcb_get_geometry(verbindung_, w), nullptr);
        if (!g) return false;
        breite = g->width;
        hoehe = g->height;
        std::free(g);
        return true;
    }

private:
    pid_t pid_ = 0;
    std::string anzeige_;
    xcb_connection_t* verbindung_ = nullptr;
    xcb_window_t wurzel_ = 0;
};

long Speicher(pid_t pid, const char* schluessel) {
    std::ifstream d("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string zeile;
    const std::size_t n = std::strlen(schluessel);
    while (std::getline(d, zeile))
        if (zeile.compare(0, n, schluessel) == 0 && zeile.size() > n && zeile[n] == ':')
            return std::strtol(zeile.c_str() + n + 1, nullptr, 10);
    return -1;
}

struct TStart {
    double gezeigt_ms = -1, gemalt_ms = -1;
    long rss_kb = -1, pss_kb = -1;
    int breite = 0, hoehe = 0;
    std::string bild;  // the window's pixels when painted (or at the end)
};

class TProgramm {
public:
    TProgramm(std::vector<std::string> argv, std::vector<std::string> umgebung)
        : argv_(std::move(argv)), umgebung_(std::move(umgebung)) {}

    // One start; `fertig` are the finished window's pixels (empty: wait
    // `stehen` and take what the window shows then).
    TStart Starte(TServer& x, const std::string& fertig, std::chrono::milliseconds stehen) {
        TStart s;
        std::vector<char*> a, u;
        for (std::string& t : argv_) a.push_back(t.data());
        a.push_back(nullptr);
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "DISPLAY=", 8) && std::strncmp(*e, "QT_", 3) && std::strncmp(*e, "XDG_RUNTIME_DIR=", 16))
                u.push_back(*e);
        std::string anzeige = "DISPLAY=" + x.Anzeige();
        u.push_back(anzeige.data());
        for (std::string& t : umgebung_) u.push_back(t.data());
        u.push_back(nullptr);
        pid_t pid = 0;
        const Uhr::time_point null = Uhr::now();
        if (posix_spawn(&pid, a[0], nullptr, nullptr, a.data(), u.data()) != 0) return s;
        const xcb_window_t w = x.Gezeigt(null + std::chrono::seconds(30));
        if (w) {
            s.gezeigt_ms = Ms(Uhr::now() - null);
            x.Groesse(w, s.breite, s.hoehe);
            if (fertig.empty()) {
                std::this_thread::sleep_for(stehen);
                s.bild = x.Bild(w, s.breite, s.hoehe);
            } else {
                const Uhr::time_point frist = Uhr::now() + std::chrono::seconds(30);
                while (Uhr::now() < frist) {
                    std::string b = x.Bild(w, s.breite, s.hoehe);
                    if (b == fertig) {
                        s.gemalt_ms = Ms(Uhr::now() - null);
                        s.bild = std::move(b);
                        break;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            }
            // Idle: what the window holds once it stands.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            s.rss_kb = Speicher(pid, "Rss");
            s.pss_kb = Speicher(pid, "Pss");
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return s;
    }

private:
    std::vector<std::string> argv_, umgebung_;
};

void SchreibeDatei(const std::filesystem::path& p, const std::string& inhalt) {
    std::ofstream d(p, std::ios::binary | std::ios::trunc);
    d << inhalt;
}

void Start(benchmark::State& state) {
    TServer x;
    if (!x.Bereit()) {
        state.SkipWithError("no X server: bench_start needs Xvfb");
        return;
    }
    const std::filesystem::path ordner =
        std::filesystem::temp_directory_path() / ("bench_start_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner / "windows");
    std::filesystem::create_directories(ordner / "laufzeit");
    std::filesystem::permissions(ordner / "laufzeit", std::filesystem::perms::owner_all);
    const std::string laufzeit = "XDG_RUNTIME_DIR=" + (ordner / "laufzeit").string();
    const std::string programmordner = (ordner / "").string();
    TProgramm halvora({BENCH_HALVORA},
                      {"QT_QPA_PLATFORM=xcb", laufzeit, "HALVORA_PROGRAMMVERZEICHNIS=" + programmordner,
                       "HALVORA_WINDIR=" + (ordner / "windows").string(),
                       "HALVORA_SEAM_PROTOKOLL=" + (ordner / "meldungen.txt").string()});
    // A first start writes the cache of the defaults; every start after it
    // finds the same files.
    const std::string zaehler = "[ALLGEMEINES]\nCounter=1\n";
    const TStart erster = halvora.Starte(x, {}, std::chrono::milliseconds(1000));
    if (erster.breite <= 0) {
        state.SkipWithError("the launcher showed no window");
        std::filesystem::remove_all(ordner);
        return;
    }
    TProgramm leer({BENCH_LEERFENSTER, std::to_string(erster.breite), std::to_string(erster.hoehe)},
                   {"QT_QPA_PLATFORM=xcb", laufzeit});
    SchreibeDatei(ordner / "sysini.bmc", zaehler);
    const std::string halvoraFertig = halvora.Starte(x, {}, std::chrono::milliseconds(1000)).bild;
    const TStart leerErster = leer.Starte(x, {}, std::chrono::milliseconds(1000));
    if (leerErster.breite != erster.breite || leerErster.hoehe != erster.hoehe) {
        state.SkipWithError("the bare window is not of the launcher's size");
        std::filesystem::remove_all(ordner);
        return;
    }

    bench::TWechsellauf lauf(state);
    std::vector<double> gezeigtP, gezeigtL, rssP, rssL, pssP, pssL;
    bool reihum = false;
    for (auto _ : state) {
        TStart p, l;
        auto programm = [&] {
            SchreibeDatei(ordner / "sysini.bmc", zaehler);
            p = halvora.Starte(x, halvoraFertig, {});
        };
        auto gleich = [&] { l = leer.Starte(x, leerErster.bild, {}); };
        if (reihum) {
            gleich();
            programm();
        } else {
            programm();
            gleich();
        }
        reihum = !reihum;
        if (p.gemalt_ms < 0 || l.gemalt_ms < 0) {
            state.SkipWithError(p.gemalt_ms < 0 ? "the launcher's window did not paint as it stands"
                                                : "the bare window did not paint as it stands");
            break;
        }
        lauf.Zaehle(p.gemalt_ms / 1e3, l.gemalt_ms / 1e3);
        gezeigtP.push_back(p.gezeigt_ms);
        gezeigtL.push_back(l.gezeigt_ms);
        rssP.push_back(static_cast<double>(p.rss_kb));
        rssL.push_back(static_cast<double>(l.rss_kb));
        pssP.push_back(static_cast<double>(p.pss_kb));
        pssL.push_back(static_cast<double>(l.pss_kb));
    }
    lauf.Abschluss();
    using bench::Median;
    state.counters["gezeigt_programm_ms"] = Median(gezeigtP);
    state.counters["gezeigt_gleich_ms"] = Median(gezeigtL);
    state.counters["gezeigt_verh"] = Median(gezeigtP) / Median(gezeigtL);
    state.counters["rss_programm_kb"] = Median(rssP);
    state.counters["rss_gleich_kb"] = Median(rssL);
    state.counters["rss_verh"] = Median(rssP) / Median(rssL);
    state.counters["pss_programm_kb"] = Median(pssP);
    state.counters["pss_gleich_kb"] = Median(pssL);
    std::filesystem::remove_all(ordner);
}
BENCHMARK(Start)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
