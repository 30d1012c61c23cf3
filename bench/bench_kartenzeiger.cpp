// One pointer move over the station map: a real mouse-move event to the shown
// map box, the position text, the nearest-station search over every line, the
// rebuilt map (outline, station layer, composition) and the finished paint;
// for 300, 10,000 and 100,000 downloaded reports. Beside it the plain memchr
// pass over the same lines.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <memory>
#include <string>
#include <vector>

#include "Benchfenster.h"
#include "Benchzeilen.h"
#include "Assistentenfenster.h"

namespace {

void ZeigerUeberDerKarte(benchmark::State& state) {
    bench::TFensterGrund grund("bench_kartenzeiger");
    auto f = bench::Kartenseite(bench::Meldungszeilen(static_cast<int>(state.range(0))));
    f->ComboBox4Change();
    QApplication::processEvents();
    int x = 10, y = 20;
    for (auto _ : state) {
        const QPointF p(x, y);
        QMouseEvent e(QEvent::MouseMove, p, f->PaintBox4->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(f->PaintBox4, &e);
        QApplication::processEvents();  // the paint that the move asked for
        x = x < 130 ? x + 7 : 10;
        y = y < 170 ? y + 11 : 20;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    f.reset();
}
BENCHMARK(ZeigerUeberDerKarte)->Arg(300)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void MemchrBasis(benchmark::State& state) {
    bench::MemchrDurchgang(state, bench::Meldungszeilen(static_cast<int>(state.range(0))));
}
BENCHMARK(MemchrBasis)->Arg(300)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
