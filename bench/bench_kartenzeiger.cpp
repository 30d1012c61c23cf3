// One pointer move over the station map with 300 downloaded reports: the
// position text, the nearest-station search over every line and the rebuilt
// map (outline, station layer, composition).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

#include "unit1.h"

namespace {

std::string Zeile(int i) {
    std::vector<std::string> f(33, "0");
    f[25] = std::to_string(10000 + i * 271);
    f[26] = "Station " + std::to_string(i);
    f[28] = i % 7 ? "Deutschland" : "\xD6sterreich";
    f[31] = std::to_string(47 + i % 8) + "-" + std::to_string(i * 13 % 60) + "-" + std::to_string(6 + i % 9) +
            "-" + std::to_string(i * 29 % 60);
    std::string z;
    for (std::size_t k = 0; k < f.size(); ++k) z += (k ? "|" : "") + f[k];
    return z;
}

void ZeigerUeberDerKarte(benchmark::State& state) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
    const std::filesystem::path ordner =
        std::filesystem::temp_directory_path() / ("bench_kartenzeiger_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    ::setenv("HALVORA_PROGRAMMVERZEICHNIS", (ordner.string() + "/").c_str(), 1);
    auto f = std::make_unique<kaltmere::TForm1>();
    for (int i = 0; i < 300; ++i) kaltmere::MeldungsListe->push_back(Zeile(i));
    f->ComboBox4Change();
    int x = 10;
    for (auto _ : state) {
        f->PaintBox4MouseMove(f->PaintBox4, Qt::NoModifier, x, 90);
        x = x < 130 ? x + 7 : 10;
    }
    f.reset();
    std::filesystem::remove_all(ordner);
}
BENCHMARK(ZeigerUeberDerKarte)->Unit(benchmark::kMicrosecond);

}  // namespace
