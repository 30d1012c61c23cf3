// A change of the view box on the map page: the map rebuilt and the station
// box rebuilt for the view, with as many distinct stations as reports (300,
// 10,000 and 100,000), until the window has painted. Beside it the minimal
// equivalent: the same map picture on a box and the same entries in a
// station box, from the same lines, every line read afresh.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <memory>
#include <string>
#include <vector>

#include "Benchfenster.h"
#include "Benchzeilen.h"
#include "Gleichwertig.h"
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

void GleicherWechsel(const std::vector<std::string>& zeilen, bench::gleich::TFenster& w) {
    bench::gleich::Karte(zeilen, 0, w.karte->Bild);
    w.karte->update();
    bench::gleich::FuelleBox(w.stationen, bench::gleich::Stationen(zeilen, 0));
    QApplication::processEvents();
}

void Gleichwertig(benchmark::State& state) {
    bench::TFensterGrund grund("bench_stationsliste_gleich");
    const std::vector<std::string> zeilen = bench::Meldungszeilen(static_cast<int>(state.range(0)), "Deutschland");
    bench::gleich::TFenster w;
    {
        // Once per run: the equivalent shows what the program shows.
        auto f = bench::Kartenseite(zeilen);
        f->ComboBox4->setCurrentIndex(0);
        f->ComboBox4Change();
        QApplication::processEvents();
        GleicherWechsel(zeilen, w);
        if (bench::gleich::Eintraege(w.stationen) != bench::gleich::Eintraege(f->ComboBox5) ||
            w.karte->Bild != f->PaintBox4->Leinwand.convertToFormat(QImage::Format_RGB32)) {
            state.SkipWithError("the equivalent does not show what the program shows");
            return;
        }
    }
    for (auto _ : state) GleicherWechsel(zeilen, w);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Gleichwertig)->Arg(300)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
