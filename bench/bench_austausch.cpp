// A whole exchange against the local archive server, from "Jetzt melden!"
// to the filled station box: the upload, five day answers of 20,000 reports
// each, the store written, map and station box rebuilt. Beside it the
// minimal equivalent: the same five answers fetched with a plain blocking
// socket, written to a file (on disk before it replaces the old one, as the
// program's files are) and one plain rebuild of a station box from them. The exchange also reports the longest time in which no event ran,
// during the downloads and over the whole exchange.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>
#include <arpa/inet.h>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "Archivserver.h"
#include "Benchfenster.h"
#include "Benchzeilen.h"
#include "Gleichwertig.h"
#include "Assistentenfenster.h"
#include "Meldung.h"
#include "Meldungsspeicher.h"
#include "Statusfenster.h"

namespace {

constexpr int ProTag = 20000;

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
    qint64 letzter = 0, imDownload = 0, ganz = 0;
    TLueckenmesser() {
        takt.setTimerType(Qt::PreciseTimer);
        QObject::connect(&takt, &QTimer::timeout, [this] { Tick(); });
    }
    void Tick() {
        const qint64 jetzt = uhr.elapsed(), luecke = jetzt - letzter;
        letzter = jetzt;
        ganz = std::max(ganz, luecke);
        // Until the progress bar shows 80 the answers are arriving.
        if (kaltmere::Form6 && kaltmere::Form6->ProgressBar1->value() < 80) imDownload = std::max(imDownload, luecke);
    }
    void Start() {
        uhr.start();
        letzter = 0;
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

void AustauschAusfuehren(benchmark::State& state, int pauseMs) {
    bench::TFensterGrund grund("bench_austausch");
    TArchiv archiv(pauseMs);
    auto f = Fenster(archiv);
    TLueckenmesser messer;
    qint64 imDownload = 0, ganz = 0;
    for (auto _ : state) {
        messer.Start();
        f->NetSache();
        messer.Stopp();
        imDownload = std::max(imDownload, messer.imDownload);
        ganz = std::max(ganz, messer.ganz);
        state.PauseTiming();
        Raeume(*f);
        state.ResumeTiming();
    }
    if (f->ComboBox5->count() < 2) state.SkipWithError("the station box stayed empty");
    state.counters["Luecke_Download_ms"] = static_cast<double>(imDownload);
    state.counters["Luecke_ganz_ms"] = static_cast<double>(ganz);
    f.reset();
}

void Austausch(benchmark::State& state) { AustauschAusfuehren(state, -1); }
BENCHMARK(Austausch)->Unit(benchmark::kMillisecond)->Iterations(6);

// The same while the answers stream in steadily (16 KB every millisecond):
// the longest gap in the event loop.
void AustauschStrom(benchmark::State& state) { AustauschAusfuehren(state, 1); }
BENCHMARK(AustauschStrom)->Unit(benchmark::kMillisecond)->Iterations(2);

// One GET with a plain blocking socket; the body.
std::string Hole(int port, const std::string& pfad) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) std::abort();
    const std::string anfrage = "GET " + pfad + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
    if (::send(fd, anfrage.data(), anfrage.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(anfrage.size())) std::abort();
    std::string antwort;
    char puffer[65536];
    for (ssize_t n; (n = ::recv(fd, puffer, sizeof puffer, 0)) > 0;) antwort.append(puffer, static_cast<std::size_t>(n));
    ::close(fd);
    const std::size_t ende = antwort.find("\r\n\r\n");
    return ende == std::string::npos ? std::string() : antwort.substr(ende + 4);
}

QStringList GleicherAustausch(int port, const std::vector<std::string>& pfade, const std::string& datei,
                              bench::gleich::TFenster& w) {
    std::string alle;
    for (const std::string& p : pfade) alle += Hole(port, p);
    std::vector<std::string_view> zeilen;
    for (std::size_t a = 0, e; (e = alle.find('~', a)) != std::string::npos; a = e + 1)
        zeilen.emplace_back(alle.data() + a, e - a);
    // Written to a new file, on disk before it replaces the old one.
    std::string text;
    text.reserve(alle.size() + zeilen.size() * 2);
    for (const std::string_view z : zeilen) {
        text += z;
        text += "\r\n";
    }
    const std::string neu = datei + ".neu";
    const int fd = ::open(neu.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    for (std::size_t i = 0; i < text.size();) {
        const ssize_t n = ::write(fd, text.data() + i, text.size() - i);
        if (n <= 0) std::abort();
        i += static_cast<std::size_t>(n);
    }
    ::fsync(fd);
    ::close(fd);
    ::rename(neu.c_str(), datei.c_str());
    const int ordner = ::open(datei.substr(0, datei.rfind('/') + 1).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(ordner);
    ::close(ordner);
    const QStringList eintraege = bench::gleich::Stationen(zeilen, 0);
    bench::gleich::FuelleBox(w.stationen, eintraege);
    QApplication::processEvents();
    return eintraege;
}

void Gleichwertig(benchmark::State& state) {
    bench::TFensterGrund grund("bench_austausch_gleich");
    TArchiv archiv;
    std::vector<std::string> pfade;
    QStringList programm;
    {
        // Once per run: the program's exchange, its five day queries and its box.
        auto f = Fenster(archiv);
        f->NetSache();
        for (const testarchiv::TAnfrage& a : archiv.server.Anfragen())
            if (a.Methode == "GET") pfade.push_back(a.Pfad);
        programm = bench::gleich::Eintraege(f->ComboBox5);
        Raeume(*f);
    }
    bench::gleich::TFenster w;
    const std::string datei = kaltmere::MeldungsDatei() + ".gleich";
    if (pfade.size() != 5 || GleicherAustausch(archiv.server.Port(), pfade, datei, w) != programm) {
        state.SkipWithError("the equivalent does not fill the program's station box");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(GleicherAustausch(archiv.server.Port(), pfade, datei, w));
}
BENCHMARK(Gleichwertig)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
