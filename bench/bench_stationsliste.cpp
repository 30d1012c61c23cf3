// A change of the view box on the map page, from the map of Germany to all
// stations (the service's logo in place of a map) and back: the map or the
// logo drawn and the station box rebuilt for the view, with as many
// distinct stations as reports (300, 10,000 and 100,000), until the window
// has painted. In turn with it, in the same run, the plain equivalent: the
// same picture on a box and the same entries in a station box, from the
// same lines, every line read afresh. (A choice of the view already shown
// rebuilds nothing in the program, so every round is a real change.)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <memory>
#include <string>
#include <vector>

#include "Benchfenster.h"
#include "Benchzeilen.h"
#include "Gleichwertig.h"
#include "Wechsellauf.h"
#include "Assistentenfenster.h"
#include "Bilder.h"
#include "Steuerelemente.h"

namespace {

// The views of the change: Germany (0) and all stations (3).
constexpr int Deutschland = 0, AlleStationen = 3;

void Wechseln(kaltmere::TForm1& f, int ansicht) {
    f.ComboBox4->setCurrentIndex(ansicht);
    emit f.ComboBox4->activated(ansicht);  // as the user's choice reaches the page
    QApplication::processEvents();
}

// The equivalent's change. Nothing can be left out: the map of the view with
// every station's square (and the ring of the chosen one), or the logo for
// all stations, the station box with one entry per distinct station of the
// view, sorted, and the paint are what the user sees of a change; each
// line's fields are read afresh, as the program keeps nothing but the
// lines. Nothing is added: no window of the wizard, one pass over the lines
// for the map and one for the box.
void GleicherWechsel(const std::vector<std::string>& zeilen, bench::gleich::TFenster& w, const QImage& logo,
                     int ansicht) {
    if (ansicht == AlleStationen) bench::gleich::Logo(logo, w.karte->Bild);
    else bench::gleich::Karte(zeilen, 0, w.karte->Bild);
    w.karte->update();
    bench::gleich::FuelleBox(w.stationen, bench::gleich::Stationen(zeilen, ansicht));
    QApplication::processEvents();
}

// The program's change and the equivalent's, in turn.
void AnsichtWechseln(benchmark::State& state) {
    bench::TFensterGrund grund("bench_stationsliste");
    const std::vector<std::string> zeilen = bench::Meldungszeilen(static_cast<int>(state.range(0)), "Deutschland");
    auto f = bench::Kartenseite(zeilen);
    bench::gleich::TFenster w;
    const QImage logo = bilder::Bitmap(":/kaltmere/dienstlogo.svg", plattform::Silber);
    // Once per run: the equivalent shows what the program shows, in both views.
    for (const int ansicht : {AlleStationen, Deutschland}) {
        Wechseln(*f, ansicht);
        GleicherWechsel(zeilen, w, logo, ansicht);
        if (bench::gleich::Eintraege(w.stationen) != bench::gleich::Eintraege(f->ComboBox5) ||
            w.karte->Bild != f->PaintBox4->Leinwand.convertToFormat(QImage::Format_RGB32)) {
            state.SkipWithError("the equivalent does not show what the program shows");
            return;
        }
    }
    bench::TWechsellauf lauf(state);
    int ansicht = Deutschland;
    for (auto _ : state) {
        ansicht = ansicht == Deutschland ? AlleStationen : Deutschland;
        lauf.Runde([&] { Wechseln(*f, ansicht); }, [&] { GleicherWechsel(zeilen, w, logo, ansicht); });
    }
    if (f->ComboBox5->count() != state.range(0) + 1) state.SkipWithError("the box does not list every station");
    lauf.Abschluss();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    f.reset();
}
BENCHMARK(AnsichtWechseln)->Arg(300)->Arg(10000)->Arg(100000)->UseManualTime()->MinTime(2)->Unit(benchmark::kMillisecond);

}  // namespace
