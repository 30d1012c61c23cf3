// A change of the view box on the map page: the map rebuilt and the station
// box rebuilt for the view, with as many distinct stations as reports (300,
// 10,000 and 100,000), until the window has painted. Beside it the plain
// memchr pass over the same lines.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <memory>
#include <string>
#include <vector>

#include "Benchfenster.h"
#include "Benchzeilen.h"
#include "Assistentenfenster.h"

namespace {

void AnsichtWechseln(benchmark::State& state) {
    bench::TFensterGrund grund("bench_stationsliste");
    auto f = bench::Kartenseite(bench::Meldungszeilen(static_cast<int>(state.range(0)), "Deutschland"));
    for (auto _ : state) {
        f->ComboBox4->setCurrentIndex(0);
        emit f->ComboBox4->activated(0);  // as the user's choice reaches the page
        QApplication::processEvents();
    }
    if (f->ComboBox5->count() != state.range(0) + 1) state.SkipWithError("the box does not list every station");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    f.reset();
}
BENCHMARK(AnsichtWechseln)->Arg(300)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void MemchrBasis(benchmark::State& state) {
    bench::MemchrDurchgang(state, bench::Meldungszeilen(static_cast<int>(state.range(0)), "Deutschland"));
}
BENCHMARK(MemchrBasis)->Arg(300)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
