// Downloaded report lines for the benchmarks, as the archive delivers them:
// mixed cloud forms, codes and measured values, umlauts in the texts, empty
// fields. Line i names station i (its own postal code and place); the
// stations lie across Germany unless a country is given.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

inline std::string Meldungszeile(int i, const char* land = nullptr) {
    const char* orte[] = {"Dresden", "M\xFCnchen", "K\xF6ln", "Z\xFCrich", "Graz", "Flensburg", "Bad T\xF6lz",
                          "Garmisch-Partenkirchen"};
    const char* laender[] = {"Deutschland", "Deutschland", "Deutschland", "Schweiz", "\xD6sterreich", "Deutschland",
                             "Deutschland", "Deutschland"};
    const char* wolken[] = {"0001000100", "0001000100-257-0", "1111111111-/7/-0", "0000000000-2510-0"};
    const unsigned u = static_cast<unsigned>(i) * 2654435761u;  // spreads the positions
    std::string s;
    s += "104|" + std::to_string(i % 10) + "|" + (i % 3 ? "-10" : "12000") + "|" + wolken[i % 4] + "|";
    s += std::to_string(i % 30 - 5) + ".5|" + std::to_string(i % 30 - 3) + ".0|-0." + std::to_string(i % 10) + "|";
    s += std::to_string((i % 8) * 45) + "|" + (i % 2 ? "-3" : "4.5") + "|" + (i % 5 ? "1013.2" : " 0.0") + "|";
    s += (i % 4 ? "-103" : "1.5") + std::string("|2|6|") + (i % 3 ? "-1" : "2.3") + "|75|x|815204173350||";
    s += "MEZ|" + std::to_string(i % 28 + 1) + "|3|2001|09|05|1|" + std::to_string(1000 + i) + "|";
    s += std::string(orte[i % 8]) + " " + std::to_string(i) + "|Sachsen|" + (land ? land : laender[i % 8]) + "|" +
         std::to_string(100 + i % 900) + "|0|";
    s += std::to_string(47 + u % 8) + "-" + std::to_string((u >> 3) % 60) + "-" + std::to_string(6 + (u >> 9) % 9) +
         "-" + std::to_string((u >> 13) % 60) + "|" + (i % 7 ? "-" : "Leichter Schneefall am Nachmittag, sonst trocken");
    return s;
}

inline std::vector<std::string> Meldungszeilen(int anzahl, const char* land = nullptr) {
    std::vector<std::string> z;
    z.reserve(static_cast<std::size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) z.push_back(Meldungszeile(i, land));
    return z;
}

// The baseline beside the figures: one plain memchr pass over every line
// (looking for a byte that none holds), the least that reading every line
// once costs on this machine.
inline void MemchrDurchgang(benchmark::State& state, const std::vector<std::string>& zeilen) {
    for (auto _ : state) {
        std::size_t treffer = 0;
        for (const std::string& z : zeilen) treffer += std::memchr(z.data(), '\x01', z.size()) != nullptr;
        benchmark::DoNotOptimize(treffer);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(zeilen.size()));
}

}  // namespace bench
