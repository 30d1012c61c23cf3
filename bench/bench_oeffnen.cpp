// Opening the wizard with a large report store: the window made and shown,
// WetterMeldungen.wmd read, the map and the station box built and the window
// painted, for 100,000 and 1,000,000 stored lines (the stations of five days
// of 20,000 reports each, again and again). Beside it the minimal
// equivalent: that file read in one block and split into its lines with
// memchr. Both sides start each run from fresh memory (what was given back
// is returned to the system between runs), as a first opening in a process
// does: the page faults of taking the file's size in memory count on both.
// The opening of the window with an empty store (0 lines) shows
// what the window itself costs. The program's peak memory is reported as its growth over the idle
// program (the same window without a store) against the file's size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <memory>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "Benchfenster.h"
#include "Benchzeilen.h"
#include "Assistentenfenster.h"
#include "Dateien.h"
#include "Meldungsspeicher.h"

namespace {

constexpr int Stationen = 20000;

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

void WizardOeffnen(benchmark::State& state) {
    bench::TFensterGrund grund("bench_oeffnen");
    const long leer = LeerlaufKB();
    const long long datei = SchreibeSpeicher(static_cast<int>(state.range(0)));
    std::size_t zeilen = 0;
    for (auto _ : state) {
        auto f = std::make_unique<kaltmere::TForm1>();
        f->show();
        QApplication::processEvents();  // shown and painted
        zeilen = kaltmere::MeldungsListe->size();
        state.PauseTiming();
        f.reset();
        QApplication::processEvents();
        // The next opening gets fresh memory, as the first one in a process.
        ::malloc_trim(0);
        state.ResumeTiming();
    }
    if (zeilen != static_cast<std::size_t>(state.range(0))) state.SkipWithError("the store was not read whole");
    const double mb = 1024.0 * 1024.0;
    state.counters["Datei_MB"] = static_cast<double>(datei) / mb;
    state.counters["Spitze_ueber_Leerlauf_MB"] = static_cast<double>(SpitzeKB() - leer) * 1024.0 / mb;
    if (datei > 0)
        state.counters["Spitze_durch_Datei"] =
            static_cast<double>(SpitzeKB() - leer) * 1024.0 / static_cast<double>(datei);
}
BENCHMARK(WizardOeffnen)->Arg(0)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Read in one block of fresh memory and split with memchr: the lines of 10
// characters or more. The block and the list are given back by the caller,
// outside the measurement, as the program's lines are.
struct TGeteilt {
    char* block = nullptr;
    std::size_t groesse = 0;
    std::vector<std::string_view> zeilen;
    TGeteilt() = default;
    TGeteilt(const TGeteilt&) = delete;
    TGeteilt& operator=(const TGeteilt&) = delete;
    ~TGeteilt() {
        if (block) ::munmap(block, groesse);
    }
};

void LiesUndTeile(const std::string& pfad, TGeteilt& g) {
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    ::fstat(fd, &st);
    g.groesse = static_cast<std::size_t>(st.st_size);
    // New pages, as a first reading has them (not a block the allocator kept).
    void* m = ::mmap(nullptr, g.groesse, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) std::abort();
    g.block = static_cast<char*>(m);
    std::size_t gelesen = 0;
    while (gelesen < g.groesse) {
        const ssize_t r = ::read(fd, g.block + gelesen, g.groesse - gelesen);
        if (r <= 0) break;
        gelesen += static_cast<std::size_t>(r);
    }
    ::close(fd);
    const char* p = g.block;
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

void Gleichwertig(benchmark::State& state) {
    bench::TFensterGrund grund("bench_oeffnen_gleich");
    SchreibeSpeicher(static_cast<int>(state.range(0)));
    const std::string pfad = kaltmere::MeldungsDatei();
    // Once per run: as many lines as the program reads.
    {
        TGeteilt g;
        LiesUndTeile(pfad, g);
        const kaltmere::TMeldungsListe programm = kaltmere::LiesMeldungsdatei(pfad);
        if (!std::equal(g.zeilen.begin(), g.zeilen.end(), programm.begin(), programm.end())) {
            state.SkipWithError("the equivalent does not read the program's lines");
            return;
        }
    }
    for (auto _ : state) {
        auto g = std::make_unique<TGeteilt>();
        LiesUndTeile(pfad, *g);
        state.PauseTiming();
        g.reset();
        ::malloc_trim(0);
        state.ResumeTiming();
    }
}
// Measured as the opening is: the same number of runs, each from fresh memory.
BENCHMARK(Gleichwertig)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
