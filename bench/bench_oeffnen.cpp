// Opening the wizard with a large report store: the window made and shown,
// WetterMeldungen.wmd read, the map and the station box built and the window
// painted, for 100,000 and 1,000,000 stored lines (the stations of five days
// of 20,000 reports each, again and again). In the same run, turn about with
// it, the plain equivalent: that file read into fresh memory and split into
// its lines with memchr. Both start each turn from fresh memory (what was
// given back is returned to the system between turns), as a first opening in
// a process does: the page faults of taking the file's size in memory count
// on both. The opening of the window with an empty store (0 lines) shows
// what the window itself costs. The program's peak memory is reported as its
// growth over the idle program (the same window without a store) against the
// file's size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "Benchfenster.h"
#include "Benchzeilen.h"
#include "Wechsellauf.h"
#include "Assistentenfenster.h"
#include "Meldungsspeicher.h"

namespace {

using bench::Last;
using bench::Median;

constexpr int Stationen = 20000;
using Uhr = std::chrono::steady_clock;

long SpitzeKB() {
    rusage r{};
    ::getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

// The peak of the idle program: the window shown without a store, taken
// before any store was read in this process.
long LeerlaufKB() {
    static const long kb = [] {
        auto f = std::make_unique<kaltmere::TForm1>();
        f->show();
        QApplication::processEvents();
        f.reset();
        QApplication::processEvents();
        return SpitzeKB();
    }();
    return kb;
}

// The store of `anzahl` lines, written line by line (nothing held).
long long SchreibeSpeicher(int anzahl) {
    std::FILE* d = std::fopen(kaltmere::MeldungsDatei().c_str(), "wb");
    long long bytes = 0;
    for (int i = 0; i < anzahl; ++i) {
        const std::string z = bench::Meldungszeile(i % Stationen) + "\r\n";
        std::fwrite(z.data(), 1, z.size(), d);
        bytes += static_cast<long long>(z.size());
    }
    std::fclose(d);
    return bytes;
}

// The plain equivalent: the file read into one block of fresh memory and
// split at LF with memchr into the lines of 10 characters or more (a CR
// before the LF left out). Nothing can be left out: the lines must be read
// from the file and found; nothing is added: no cleaning, no other line
// ends, no copy of a line.
struct TGeteilt {
    std::unique_ptr<char[]> block;
    std::vector<std::string_view> zeilen;
};

void LiesUndTeile(const std::string& pfad, TGeteilt& g) {
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    ::fstat(fd, &st);
    const std::size_t groesse = static_cast<std::size_t>(st.st_size);
    g.block.reset(new char[groesse]);
    std::size_t gelesen = 0;
    for (ssize_t r; gelesen < groesse && (r = ::read(fd, g.block.get() + gelesen, groesse - gelesen)) > 0;)
        gelesen += static_cast<std::size_t>(r);
    ::close(fd);
    const char* p = g.block.get();
    const char* const e = p + gelesen;
    while (p < e) {
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(e - p)));
        const char* ende = lf ? lf : e;
        const char* z = ende > p && ende[-1] == '\r' ? ende - 1 : ende;
        if (z - p >= 10) g.zeilen.emplace_back(p, static_cast<std::size_t>(z - p));
        p = ende + 1;
    }
    benchmark::DoNotOptimize(g.zeilen.data());
}

// The number of lines and a digest of their bytes.
template <typename Zeilen>
std::pair<std::size_t, std::size_t> Fingerabdruck(const Zeilen& zeilen) {
    std::size_t h = 0, n = 0;
    for (const std::string_view z : zeilen) {
        h = h * 1000003u ^ std::hash<std::string_view>()(z);
        ++n;
    }
    return {n, h};
}

// The next turn gets fresh memory, as the first one in a process.
void Zurueckgeben() { ::malloc_trim(0); }

void Oeffnen(benchmark::State& state) {
    bench::TFensterGrund grund("bench_oeffnen");
    const int anzahl = static_cast<int>(state.range(0));
    const long leer = LeerlaufKB();
    const long long datei = SchreibeSpeicher(anzahl);
    const std::string pfad = kaltmere::MeldungsDatei();
    const double lastVorher = Last();
    // Once per run: the equivalent reads the program's lines (compared by
    // their number and a digest, so that the two are never held at once).
    std::pair<std::size_t, std::size_t> erwartet;
    {
        TGeteilt g;
        LiesUndTeile(pfad, g);
        erwartet = Fingerabdruck(g.zeilen);
    }
    Zurueckgeben();
    {
        auto f = std::make_unique<kaltmere::TForm1>();
        f->show();
        QApplication::processEvents();
        if (Fingerabdruck(*kaltmere::MeldungsListe) != erwartet) {
            state.SkipWithError("the equivalent does not read the program's lines");
            return;
        }
    }
    QApplication::processEvents();
    Zurueckgeben();
    std::vector<double> programm, gleich;
    for (auto _ : state) {
        const Uhr::time_point t0 = Uhr::now();
        auto f = std::make_unique<kaltmere::TForm1>();
        f->show();
        QApplication::processEvents();  // shown and painted
        const Uhr::time_point t1 = Uhr::now();
        f.reset();
        QApplication::processEvents();
        Zurueckgeben();
        if (anzahl > 0) {
            const Uhr::time_point t2 = Uhr::now();
            {
                TGeteilt g;
                LiesUndTeile(pfad, g);
                gleich.push_back(std::chrono::duration<double, std::milli>(Uhr::now() - t2).count());
            }
            Zurueckgeben();
        }
        programm.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double mb = 1024.0 * 1024.0;
    state.counters["Programm_ms"] = Median(programm);
    state.counters["Last"] = std::max(lastVorher, Last());
    if (anzahl == 0) return;
    state.counters["Gleichwertig_ms"] = Median(gleich);
    state.counters["Verhaeltnis"] = Median(programm) / Median(gleich);
    state.counters["Datei_MB"] = static_cast<double>(datei) / mb;
    state.counters["Spitze_durch_Datei"] = static_cast<double>(SpitzeKB() - leer) * 1024.0 / static_cast<double>(datei);
}
BENCHMARK(Oeffnen)->Arg(0)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
