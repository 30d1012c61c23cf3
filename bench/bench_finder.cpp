// One keystroke in the coordinate finder: the last letter of "Aachen" (found
// at the table's start) and of "Zwota" (the table's last place, a full pass),
// typed as a key event into the finder's edit, through the search and the
// labels. Beside it the plain memchr pass over the table's names.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <string>
#include <vector>

#include "Benchfenster.h"
#include "Benchzeilen.h"
#include "Ortsverzeichnis.h"
#include "Koordinatenfinder.h"

namespace {

void Tastendruck(benchmark::State& state, const char* wort) {
    bench::TFensterGrund grund("bench_finder");
    kaltmere::TForm3 dialog;
    dialog.show();
    const std::string anfang(wort, std::strlen(wort) - 1);
    const QString letzte = QString::fromLatin1(wort + anfang.size(), 1);
    for (auto _ : state) {
        state.PauseTiming();
        dialog.Edit1->setText(QString::fromLatin1(anfang.c_str()));
        state.ResumeTiming();
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, letzte);
        QApplication::sendEvent(dialog.Edit1, &druck);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, letzte);
        QApplication::sendEvent(dialog.Edit1, &los);
    }
    if (dialog.Edit1->text() != QString::fromLatin1(wort)) state.SkipWithError("the key did not reach the edit");
}
BENCHMARK_CAPTURE(Tastendruck, Aachen, "Aachen")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tastendruck, Zwota, "Zwota")->Unit(benchmark::kMicrosecond);

void MemchrBasis(benchmark::State& state) {
    std::vector<std::string> namen;
    for (std::uint16_t i = 0; i < kaltmere::CityAnzahl; ++i) namen.push_back(kaltmere::CityGet(i).Name.Str());
    bench::MemchrDurchgang(state, namen);
}
BENCHMARK(MemchrBasis)->Unit(benchmark::kMicrosecond);

}  // namespace
