// The map page parses every downloaded report line on every pointer move:
// TextZuMeldung followed by MeldungZuAnzeige, per line.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Meldungsformat.h"
#include "Textteiler.h"

namespace {

// Report lines as the archive delivers them: mixed cloud forms, codes and
// measured values, umlauts in the texts, empty fields.
std::vector<std::string> Zeilen() {
    const char* orte[] = {"Dresden", "M\xFCnchen", "K\xF6ln", "Z\xFCrich", "Graz", "Flensburg", "Bad T\xF6lz",
                          "Garmisch-Partenkirchen"};
    const char* laender[] = {"Deutschland", "Deutschland", "Deutschland", "Schweiz", "\xD6sterreich", "Deutschland",
                             "Deutschland", "Deutschland"};
    const char* wolken[] = {"0001000100", "0001000100-257-0", "1111111111-/7/-0", "0000000000-2510-0"};
    std::vector<std::string> z;
    for (int i = 0; i < 64; ++i) {
        std::string s;
        s += "104|" + std::to_string(i % 10) + "|" + (i % 3 ? "-10" : "12000") + "|" + wolken[i % 4] + "|";
        s += std::to_string(i % 30 - 5) + ".5|" + std::to_string(i % 30 - 3) + ".0|-0." + std::to_string(i % 10) + "|";
        s += std::to_string((i % 8) * 45) + "|" + (i % 2 ? "-3" : "4.5") + "|" + (i % 5 ? "1013.2" : " 0.0") + "|";
        s += (i % 4 ? "-103" : "1.5") + std::string("|2|6|") + (i % 3 ? "-1" : "2.3") + "|75|x|815204173350||";
        s += "MEZ|" + std::to_string(i % 28 + 1) + "|3|2001|09|05|1|" + std::to_string(1067 + i * 37) + "|";
        s += std::string(orte[i % 8]) + "|Sachsen|" + laender[i % 8] + "|" + std::to_string(100 + i) + "|0|";
        s += std::to_string(47 + i % 8) + "-" + std::to_string(i % 60) + "-" + std::to_string(6 + i % 10) + "-" +
             std::to_string((i * 7) % 60) + "|" + (i % 7 ? "-" : "Leichter Schneefall am Nachmittag, sonst trocken");
        z.push_back(s);
    }
    return z;
}

void ZeileZuAnzeige(benchmark::State& state) {
    const std::vector<std::string> zeilen = Zeilen();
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

void AntwortTeilen(benchmark::State& state) {
    const std::vector<std::string> zeilen = Zeilen();
    std::string antwort;
    for (int k = 0; k < 3; ++k)
        for (const auto& z : zeilen) antwort += z.substr(0, 255) + "~";
    auto liste = std::make_unique<kaltmere::TTeilListe>();
    for (auto _ : state) {
        kaltmere::TeileText(antwort, "~", *liste);
        benchmark::DoNotOptimize(liste->Anzahl);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(antwort.size()));
}
BENCHMARK(AntwortTeilen);

}  // namespace
