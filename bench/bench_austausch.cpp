// A whole exchange against the local archive server, from "Jetzt melden!"
// to the filled station box: the upload, five day answers of 20,000 reports
// each, the store written and synced, map and station box rebuilt. In the
// same run, turn about with it, the plain equivalent (see Gleichwertig
// below). The exchange also reports the longest time in which no event ran,
// from the click to the filled station box; AustauschStrom does so while the
// answers stream in steadily.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>
#include <unordered_set>
#include <vector>

#include "Archivserver.h"
#include "Benchfenster.h"
#include "Benchzeilen.h"
#include "Wechsellauf.h"
#include "Assistentenfenster.h"
#include "Dateien.h"
#include "Landerkennung.h"
#include "Meldung.h"
#include "Meldungsformat.h"
#include "Meldungsspeicher.h"
#include "QtText.h"
#include "Statusfenster.h"
#include "Textbausteine.h"

namespace {

using bench::Last;
using bench::Median;

constexpr int ProTag = 20000;
using Uhr = std::chrono::steady_clock;

double Ms(Uhr::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The archive: every upload accepted, every day the same 20,000 stations.
struct TArchiv {
    testarchiv::TArchivServer server;
    std::string tag;
    explicit TArchiv(int pauseMs = -1) {
        for (int i = 0; i < ProTag; ++i) tag += bench::Meldungszeile(i) + "~";
        server.SetzeRegel([this, pauseMs](const testarchiv::TAnfrage& a) {
            if (a.Methode == "POST") return testarchiv::TAntwort::Text("SUCCESS");
            testarchiv::TAntwort t = testarchiv::TAntwort::Text(tag);
            if (pauseMs >= 0) {
                // A steady stream: 16 KB, then a pause.
                t.Art = testarchiv::TAntwort::TArt::Strom;
                t.Block = 16384;
                t.PauseMs = pauseMs;
            }
            return t;
        });
        ::setenv("HALVORA_ARCHIV_BASIS", server.Basis().c_str(), 1);
    }
};

std::unique_ptr<kaltmere::TForm1> Fenster(const TArchiv& archiv) {
    auto f = bench::Kartenseite({});
    kaltmere::Meldung.MeldeAdresse.Setzen(archiv.server.Basis() + "/cgi-bin/softwareinput.cgi");
    kaltmere::Meldung.Kennzahl = 104;
    return f;
}

// The longest time between two ticks of a 2 ms timer.
struct TLueckenmesser {
    QTimer takt;
    QElapsedTimer uhr;
    qint64 letzter = 0, ganz = 0;
    TLueckenmesser() {
        takt.setTimerType(Qt::PreciseTimer);
        QObject::connect(&takt, &QTimer::timeout, [this] { Tick(); });
    }
    void Tick() {
        const qint64 jetzt = uhr.elapsed();
        ganz = std::max(ganz, jetzt - letzter);
        letzter = jetzt;
    }
    void Start() {
        uhr.start();
        letzter = ganz = 0;
        takt.start(2);
    }
    void Stopp() {
        Tick();
        takt.stop();
    }
};

void Raeume(kaltmere::TForm1& f) {
    for (kaltmere::TForm6* s : f.findChildren<kaltmere::TForm6*>()) delete s;
    QApplication::processEvents();
}

// ---------------------------------------------------------------- the plain equivalent
//
// The upload and five blocking GETs on plain sockets; each day's body is
// written as it arrives through one reused buffer to a new file (every "~"
// becomes CR LF on the way), and the station keys of the view are taken
// from each line as it passes; then fsync, rename over the old file, fsync
// of the folder, and one station box filled. Nothing can be left out: the
// archive must get the report and give the five days, the file must hold
// them on disk before it replaces the old one (a crash must leave one of the
// two), and the box must show the stations. Nothing is added: no status
// window, no progress, no bounds, no check of the answers, no cleaning of
// the lines, no lines kept in memory, no map.

struct TGleich {
    int port = 0;
    std::string upload;               // the program's POST body, as it sent it
    std::vector<std::string> pfade;   // its five day queries
    std::string datei;                // the store
};

int Verbinde(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) std::abort();
    return fd;
}

void Sende(int fd, const std::string& s) {
    if (::send(fd, s.data(), s.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(s.size())) std::abort();
}

// The station keys of the view Germany (the program's view on opening), in
// the order first seen.
struct TStationen {
    std::unordered_set<std::string> gesehen;
    std::vector<std::string> schluessel;
    void Zeile(std::string_view z) {
        kaltmere::TStationsfelder f;
        kaltmere::ZeileZuStationsfeldern(z, f);
        if (kaltmere::LandErkennen(f.Land) != 1) return;
        std::string k = std::to_string(f.PLZ) + "  ";
        k += f.Ort;
        if (gesehen.insert(k).second) schluessel.push_back(std::move(k));
    }
};

QStringList GleicherAustausch(const TGleich& g, QComboBox* box) {
    char puffer[65536];
    {
        const int fd = Verbinde(g.port);
        Sende(fd, "POST /cgi-bin/softwareinput.cgi HTTP/1.0\r\nHost: 127.0.0.1\r\nContent-Length: " +
                      std::to_string(g.upload.size()) + "\r\n\r\n" + g.upload);
        while (::recv(fd, puffer, sizeof puffer, 0) > 0) {
        }
        ::close(fd);
    }
    const std::string neu = g.datei + ".neu";
    const int aus = ::open(neu.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    char geschrieben[2 * sizeof puffer];
    TStationen stationen;
    std::string zeile;  // the line that a buffer's end cut
    for (const std::string& pfad : g.pfade) {
        const int fd = Verbinde(g.port);
        Sende(fd, "GET " + pfad + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
        bool imRumpf = false;
        std::string kopf;
        for (ssize_t n; (n = ::recv(fd, puffer, sizeof puffer, 0)) > 0;) {
            const char* p = puffer;
            const char* e = puffer + n;
            if (!imRumpf) {
                kopf.append(p, static_cast<std::size_t>(n));
                const std::size_t k = kopf.find("\r\n\r\n");
                if (k == std::string::npos) continue;
                imRumpf = true;
                p = e - (kopf.size() - k - 4);
            }
            char* w = geschrieben;
            for (const char* a = p; a < e;) {
                const char* t = static_cast<const char*>(std::memchr(a, '~', static_cast<std::size_t>(e - a)));
                const char* ende = t ? t : e;
                std::memcpy(w, a, static_cast<std::size_t>(ende - a));
                w += ende - a;
                zeile.append(a, static_cast<std::size_t>(ende - a));
                if (!t) break;
                *w++ = '\r';
                *w++ = '\n';
                stationen.Zeile(zeile);
                zeile.clear();
                a = t + 1;
            }
            if (::write(aus, geschrieben, static_cast<std::size_t>(w - geschrieben)) != w - geschrieben) std::abort();
        }
        ::close(fd);
    }
    ::fsync(aus);
    ::close(aus);
    ::rename(neu.c_str(), g.datei.c_str());
    const int ordner = ::open(g.datei.substr(0, g.datei.rfind('/') + 1).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(ordner);
    ::close(ordner);
    QStringList eintraege;
    for (const std::string& k : stationen.schluessel) eintraege.append(plattform::ZuQ(k));
    eintraege.append(plattform::ZuQ(kaltmere::GetTextNr(100)));
    std::stable_sort(eintraege.begin(), eintraege.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    box->clear();
    box->addItems(eintraege);
    box->setCurrentIndex(box->count() - 1);
    QApplication::processEvents();
    return eintraege;
}

QStringList Eintraege(const QComboBox* box) {
    QStringList l;
    for (int i = 0; i < box->count(); ++i) l.append(box->itemText(i));
    return l;
}

// ---------------------------------------------------------------- the runs

// The program's exchange beside the plain equivalent, turn about; the time
// is the program's.
void AustauschGegenGleichwertig(benchmark::State& state) {
    bench::TFensterGrund grund("bench_austausch");
    TArchiv archiv;
    auto f = Fenster(archiv);
    const double lastVorher = Last();
    // Once per run: the program's exchange, its upload, day queries, file
    // and box, which the equivalent must give the same.
    TGleich g;
    g.port = archiv.server.Port();
    g.datei = kaltmere::MeldungsDatei() + ".gleich";
    f->NetSache();
    for (const testarchiv::TAnfrage& a : archiv.server.Anfragen()) {
        if (a.Methode == "POST") g.upload = a.Rumpf;
        else g.pfade.push_back(a.Pfad);
    }
    const QStringList programm = Eintraege(f->ComboBox5);
    Raeume(*f);
    QWidget w;
    auto* box = new QComboBox(&w);
    w.show();
    if (g.pfade.size() != 5 || programm.size() < 2 || GleicherAustausch(g, box) != programm ||
        plattform::LiesDatei(g.datei) != plattform::LiesDatei(kaltmere::MeldungsDatei())) {
        state.SkipWithError("the equivalent does not give the program's file and station box");
        return;
    }
    TLueckenmesser messer;
    std::vector<double> zeitProgramm, zeitGleich;
    qint64 luecke = 0;
    for (auto _ : state) {
        messer.Start();
        const Uhr::time_point t0 = Uhr::now();
        f->NetSache();
        const Uhr::time_point t1 = Uhr::now();
        messer.Stopp();
        luecke = std::max(luecke, messer.ganz);
        Raeume(*f);
        const Uhr::time_point t2 = Uhr::now();
        benchmark::DoNotOptimize(GleicherAustausch(g, box));
        zeitGleich.push_back(Ms(Uhr::now() - t2));
        zeitProgramm.push_back(Ms(t1 - t0));
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    state.counters["Programm_ms"] = Median(zeitProgramm);
    state.counters["Gleichwertig_ms"] = Median(zeitGleich);
    state.counters["Verhaeltnis"] = Median(zeitProgramm) / Median(zeitGleich);
    state.counters["Luecke_ms"] = static_cast<double>(luecke);
    state.counters["Last"] = std::max(lastVorher, Last());
    f.reset();
}
BENCHMARK(AustauschGegenGleichwertig)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

// The exchange while the answers stream in steadily (16 KB every
// millisecond): the longest gap in the event loop.
void AustauschStrom(benchmark::State& state) {
    bench::TFensterGrund grund("bench_austausch_strom");
    TArchiv archiv(1);
    auto f = Fenster(archiv);
    TLueckenmesser messer;
    qint64 luecke = 0;
    for (auto _ : state) {
        messer.Start();
        f->NetSache();
        messer.Stopp();
        luecke = std::max(luecke, messer.ganz);
        state.PauseTiming();
        Raeume(*f);
        state.ResumeTiming();
    }
    if (f->ComboBox5->count() < 2) state.SkipWithError("the station box stayed empty");
    state.counters["Luecke_ms"] = static_cast<double>(luecke);
    state.counters["Last"] = Last();
    f.reset();
}
BENCHMARK(AustauschStrom)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
