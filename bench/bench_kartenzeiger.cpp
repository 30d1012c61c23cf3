// One pointer move over the station map: a real mouse-move event to the shown
// map box, the position text, the nearest-station search over every line, the
// rebuilt map (outline, station layer, composition) and the finished paint;
// for 300, 10,000 and 100,000 downloaded reports. In turn with it, in the
// same run, the plain equivalent: the same moves over the same lines, every
// line parsed for the search and again for its square (as the program
// must), the pointer text on a label and the picture of the shown part on a
// box, painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <memory>
#include <string>
#include <vector>

#include "Benchfenster.h"
#include "Benchzeilen.h"
#include "Gleichwertig.h"
#include "Wechsellauf.h"
#include "Assistentenfenster.h"
#include "Format.h"

namespace {

// The pointer's walk over the map box.
struct TWeg {
    int x = 10, y = 20;
    void Weiter() {
        x = x < 130 ? x + 7 : 10;
        y = y < 170 ? y + 11 : 20;
    }
};

void Bewege(kaltmere::TForm1& f, int x, int y) {
    const QPointF p(x, y);
    QMouseEvent e(QEvent::MouseMove, p, f.PaintBox4->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f.PaintBox4, &e);
    QApplication::processEvents();  // the paint that the move asked for
}

// The equivalent's move at box pixel (x, y): the label's text and the picture.
// Nothing can be left out: the pointer's position text, the nearest of all
// stations (every line's position, as the lines are all the program keeps),
// the label's text, the map rebuilt with the ring round that station (every
// line's square again, since the ring lies under them) and the paint are
// what the user sees of a move. Nothing is added: no window of the wizard,
// no event handling, one pass over the lines per picture.
long GleicheBewegung(const std::vector<std::string>& zeilen, int x, int y, bench::gleich::TFenster& w) {
    using namespace kaltmere;
    const TKartenKalibrierung k = bench::gleich::Kalibrierung();
    const int px = x - 2, py = y - 2;
    if (!(k.X0 < px && px < k.X1 && k.Y0 < py && py < k.Y1)) return -1;
    const TGeoPunkt zeiger = PixelZuGeo(k, {px, py});
    const TGradMinSek b = DezimalZuGrad(zeiger.Breite), l = DezimalZuGrad(zeiger.Laenge);
    char text[600];
    int n = std::snprintf(text, sizeof text, "%d\xB0 %d\" N   %d\xB0 %d\" O\n", b.Grad, b.Minuten, l.Grad,
                          l.Minuten);
    double beste = 1000.0;
    long index = -1;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const TGeoPunkt s = bench::gleich::Lage(zeilen[i]);
        using erweitert::Ext;
        const Ext db = Ext(s.Breite) - Ext(zeiger.Breite), dl = Ext(s.Laenge) - Ext(zeiger.Laenge);
        const double d = static_cast<double>(std::sqrt(db * db + dl * dl));
        if (d <= beste) {
            beste = d;
            index = static_cast<long>(i);
        }
    }
    if (index >= 0) {
        const std::string& z = zeilen[static_cast<std::size_t>(index)];
        const std::string_view ort = bench::gleich::Feld(z, 27);
        std::snprintf(text + n, sizeof text - n, "%d %.*s", bench::gleich::Zahl(bench::gleich::Feld(z, 26)),
                      static_cast<int>(ort.size()), ort.data());
    }
    w.text->setText(plattform::ZuQ(text));
    bench::gleich::Karte(zeilen, index, w.karte->Bild);
    w.karte->update();
    QApplication::processEvents();
    return index;
}

// The program's move and the equivalent's, in turn over the same walk.
void ZeigerUeberDerKarte(benchmark::State& state) {
    bench::TFensterGrund grund("bench_kartenzeiger");
    const std::vector<std::string> zeilen = bench::Meldungszeilen(static_cast<int>(state.range(0)));
    auto f = bench::Kartenseite(zeilen);
    f->ComboBox4Change();
    QApplication::processEvents();
    bench::gleich::TFenster w;
    // Once per run: the equivalent shows what the program shows.
    for (TWeg weg; weg.x < 60; weg.Weiter()) {
        Bewege(*f, weg.x, weg.y);
        const long index = GleicheBewegung(zeilen, weg.x, weg.y, w);
        if (index != f->StationIndex || w.text->text() != f->Label17->text() ||
            w.karte->Bild != f->PaintBox4->Leinwand.convertToFormat(QImage::Format_RGB32)) {
            state.SkipWithError("the equivalent does not show what the program shows");
            return;
        }
    }
    bench::TWechsellauf lauf(state);
    TWeg weg;
    for (auto _ : state) {
        lauf.Runde([&] { Bewege(*f, weg.x, weg.y); },
                   [&] { benchmark::DoNotOptimize(GleicheBewegung(zeilen, weg.x, weg.y, w)); });
        weg.Weiter();
    }
    lauf.Abschluss();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    f.reset();
}
BENCHMARK(ZeigerUeberDerKarte)->Arg(300)->Arg(10000)->Arg(100000)->UseManualTime()->MinTime(2)->Unit(benchmark::kMillisecond);

}  // namespace
