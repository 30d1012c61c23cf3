// One keystroke in the coordinate finder: the last letter of "Aachen" (found
// at the table's start) and of "Zwota" (the table's last place, a full pass),
// typed as a key event into the finder's edit, through the search and the
// labels. In turn with it, in the same run, the plain equivalent: the same
// key into an edit of its own whose change finds the place and sets three
// labels.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "Benchfenster.h"
#include "Koordinatenfinder.h"
#include "Ortsverzeichnis.h"
#include "QtText.h"
#include "Wechsellauf.h"

namespace {

// The capital of each Windows-1252 byte as the system's ANSI upper-casing
// gives it (a to z, à to þ without ÷, š œ ž ÿ), looked up by the byte.
struct TGross {
    unsigned char c[256];
    constexpr TGross() : c() {
        for (int i = 0; i < 256; ++i) {
            const bool klein = (i >= 'a' && i <= 'z') || (i >= 0xE0 && i <= 0xFE && i != 0xF7);
            c[i] = static_cast<unsigned char>(klein ? i - 0x20 : i);
        }
        c[0x9A] = 0x8A;
        c[0x9C] = 0x8C;
        c[0x9E] = 0x8E;
        c[0xFF] = 0x9F;
    }
};
constexpr TGross GrossTabelle;
unsigned char Gross(unsigned char c) { return GrossTabelle.c[c]; }

// The equivalent's dialog: an edit and the three labels of the result in a
// group box. Its change is what a key must do: nothing can be left out (the
// typed text upper-cased, the table's names in order until the first that
// begins so, the place's name, postal code or range and position as the
// labels' texts, each label fitted to its text); nothing is added (no index,
// one pass that stops at the first match).
struct TGleicherFinder {
    QWidget fenster;
    QLineEdit* edit = new QLineEdit(&fenster);
    QGroupBox* gruppe = new QGroupBox("Daten", &fenster);
    QLabel* name = new QLabel("_", gruppe);
    QLabel* plz = new QLabel("_", gruppe);
    QLabel* lage = new QLabel("_", gruppe);

    TGleicherFinder() {
        fenster.resize(297, 245);
        edit->setGeometry(4, 72, 289, 21);
        gruppe->setGeometry(4, 100, 289, 109);
        name->move(112, 28);
        plz->move(112, 56);
        lage->move(112, 84);
        QObject::connect(edit, &QLineEdit::textChanged, edit, [this] { Finde(); });
        fenster.show();
    }

    void Finde() {
        const std::string text = plattform::VonQ(edit->text());
        const std::size_t n = std::min<std::size_t>(text.size(), 255);
        unsigned char schluessel[255];
        for (std::size_t i = 0; i < n; ++i) schluessel[i] = Gross(static_cast<unsigned char>(text[i]));
        for (std::uint32_t nr = 0; nr < kaltmere::CityAnzahl; ++nr) {
            const kaltmere::TCityRec ort = kaltmere::CityGet(static_cast<std::uint16_t>(nr));
            const std::string_view s = ort.Name.Text();
            if (s.size() < n) continue;
            std::size_t i = 0;
            while (i < n && Gross(static_cast<unsigned char>(s[i])) == schluessel[i]) ++i;
            if (i < n) continue;
            char puffer[64];
            name->setText(plattform::ZuQ(std::string(s)));
            if (ort.PLZBis) std::snprintf(puffer, sizeof puffer, "%d - %d", ort.PLZ, ort.PLZBis);
            else std::snprintf(puffer, sizeof puffer, "%d", ort.PLZ);
            plz->setText(QString::fromLatin1(puffer));
            std::snprintf(puffer, sizeof puffer, "%d\xB0%d\" N   %d\xB0%d\" E   ", ort.Breitegrad, ort.BreiteMinuten,
                          ort.Laengegrad, ort.LaengeMinuten);
            lage->setText(plattform::ZuQ(puffer));
            for (QLabel* l : {name, plz, lage}) l->adjustSize();
            return;
        }
    }
};

// The last letter of `wort` typed into `edit`, which holds the letters before it.
void Taste(QLineEdit* edit, const QString& letzte) {
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, letzte);
    QApplication::sendEvent(edit, &druck);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, letzte);
    QApplication::sendEvent(edit, &los);
}

void Tastendruck(benchmark::State& state, const char* wort) {
    bench::TFensterGrund grund("bench_finder");
    kaltmere::TForm3 dialog;
    dialog.show();
    TGleicherFinder gleich;
    const QString anfang = QString::fromLatin1(wort, static_cast<int>(std::strlen(wort)) - 1);
    const QString letzte = QString::fromLatin1(wort + anfang.size(), 1);
    // Once per run: the equivalent shows what the program shows.
    for (QLineEdit* e : {dialog.Edit1, gleich.edit}) {
        e->setText(anfang);
        Taste(e, letzte);
    }
    if (dialog.Edit1->text() != QString::fromLatin1(wort) || gleich.name->text() != dialog.Label4->text() ||
        gleich.plz->text() != dialog.Label5->text() || gleich.lage->text() != dialog.Label6->text()) {
        state.SkipWithError("the equivalent does not show what the program shows");
        return;
    }
    bench::TWechsellauf lauf(state);
    for (auto _ : state) {
        dialog.Edit1->setText(anfang);
        gleich.edit->setText(anfang);
        lauf.Runde([&] { Taste(dialog.Edit1, letzte); }, [&] { Taste(gleich.edit, letzte); });
    }
    lauf.Abschluss(1e6, "us");
    if (dialog.Edit1->text() != QString::fromLatin1(wort)) state.SkipWithError("the key did not reach the edit");
}
BENCHMARK_CAPTURE(Tastendruck, Aachen, "Aachen")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tastendruck, Zwota, "Zwota")->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
