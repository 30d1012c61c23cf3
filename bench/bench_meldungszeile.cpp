// The map page parses every downloaded report line on every pointer move:
// TextZuMeldung followed by MeldungZuAnzeige, per line; the map's own reading
// of a line's postal code, place and position; and the report store's split
// of a downloaded answer (14,540 reports, about 2 MB) into report lines.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Benchzeilen.h"
#include "Meldungsformat.h"
#include "Meldungsspeicher.h"

namespace {

void ZeileZuAnzeige(benchmark::State& state) {
    const std::vector<std::string> zeilen = bench::Meldungszeilen(64);
    kaltmere::TMeldung meldung;
    kaltmere::TMeldungAnzeige anzeige;
    std::size_t i = 0;
    for (auto _ : state) {
        kaltmere::TextZuMeldung(zeilen[i], meldung);
        kaltmere::MeldungZuAnzeige(meldung, anzeige);
        benchmark::DoNotOptimize(anzeige);
        if (++i == zeilen.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("lines");
}
BENCHMARK(ZeileZuAnzeige);

void ZeileZuKartenfeldern(benchmark::State& state) {
    const std::vector<std::string> zeilen = bench::Meldungszeilen(64);
    kaltmere::TKartenfelder felder;
    std::size_t i = 0;
    for (auto _ : state) {
        kaltmere::ZeileZuKartenfeldern(zeilen[i], felder);
        benchmark::DoNotOptimize(felder);
        if (++i == zeilen.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("lines");
}
BENCHMARK(ZeileZuKartenfeldern);

void AntwortTeilen(benchmark::State& state) {
    std::string antwort;
    for (const std::string& z : bench::Meldungszeilen(14540)) antwort += z + "~";
    for (auto _ : state) {
        std::vector<std::string> zeilen = kaltmere::TeileMeldungen(antwort);
        benchmark::DoNotOptimize(zeilen.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(antwort.size()));
}
BENCHMARK(AntwortTeilen)->Unit(benchmark::kMillisecond);

void MemchrBasis(benchmark::State& state) { bench::MemchrDurchgang(state, bench::Meldungszeilen(14540)); }
BENCHMARK(MemchrBasis)->Unit(benchmark::kMillisecond);

}  // namespace
