// The ground of the window benchmarks: one QApplication without a display
// and a program directory of its own for the run (removed at its end).
#pragma once

#include <QApplication>
#include <QTabWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "Assistentenfenster.h"
#include "Wetterlagekopie.h"

namespace bench {

class TFensterGrund {
public:
    explicit TFensterGrund(const char* name) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char programm[] = "bench";
        static char* argv[] = {programm, nullptr};
        if (!QApplication::instance()) new QApplication(argc, argv);
        ordner_ = std::filesystem::temp_directory_path() / (std::string(name) + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(ordner_);
        ::setenv("HALVORA_PROGRAMMVERZEICHNIS", (ordner_.string() + "/").c_str(), 1);
        // No message box may stop a measurement: they are written to a file.
        ::setenv("HALVORA_SEAM_PROTOKOLL", (ordner_ / "meldungen.txt").c_str(), 1);
    }
    ~TFensterGrund() {
        std::error_code egal;
        std::filesystem::remove_all(ordner_, egal);
    }
    TFensterGrund(const TFensterGrund&) = delete;
    TFensterGrund& operator=(const TFensterGrund&) = delete;

private:
    std::filesystem::path ordner_;
};

// The wizard window shown at its map page with these downloaded reports.
inline std::unique_ptr<kaltmere::TForm1> Kartenseite(std::vector<std::string> zeilen) {
    // A weather situation that the page change can merge.
    kaltmere::Wetterlage.Datum.Setzen("02.01.2002");
    auto f = std::make_unique<kaltmere::TForm1>();
    *kaltmere::MeldungsListe = std::move(zeilen);
    f->TabbedNotebook1->setCurrentIndex(4);
    if (f->TabbedNotebook1->currentIndex() != 4) {
        std::fprintf(stderr, "bench: the map page did not open\n");
        std::exit(1);
    }
    f->show();
    QApplication::processEvents();
    return f;
}

}  // namespace bench
