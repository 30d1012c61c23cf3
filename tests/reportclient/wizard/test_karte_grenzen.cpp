// Downloaded reports at the extreme positions a line can hold: the map page
// draws them (stations far outside the map, the ring on them) without
// undefined behaviour, and the wizard window is torn down cleanly. Built
// with the sanitizers in the test script's sanitizer step.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../../platform/TestAnwendung.h"
#include "../../platform/Testverzeichnis.h"
#include "Kartenseite.h"
#include "Assistentenfenster.h"

using namespace kaltmere;
using kartenseite::Zeile;

TEST(KarteGrenzen, ExtremePositionsAreDrawnAndTheWindowGoesCleanly) {
    TestAnwendungSicherstellen();
    TTestverzeichnis dir;
    ::setenv("HALVORA_PROGRAMMVERZEICHNIS", (dir.pfad.string() + "/").c_str(), 1);
    kartenseite::TAttrappe seam;
    plattform::SetzeSchnittstelle(&seam);

    const std::string berlin = Zeile(10115, "Berlin", "52-30-13-24");
    const std::vector<std::string> zeilen = {
        Zeile(1, "Nordost", "2147483647-0-2147483647-0"),
        Zeile(2, "Minuten", "2147483647-2147483647-2147483647-2147483647"),
        Zeile(3, "Osten", "0-0-2147483647-0"),
        Zeile(4, "Norden", "2147483647-0-0-0"),
        Zeile(5, "Vorzeichen", "-2147483648-0--2147483648-0"),
        berlin,
    };
    for (int lauf = 0; lauf < 2; ++lauf) {
        auto f = std::make_unique<TForm1>();
        f->show();
        QApplication::processEvents();
        *MeldungsListe = zeilen;
        for (int ansicht = 0; ansicht < 4; ++ansicht) {
            f->ComboBox4->setCurrentIndex(ansicht);
            f->ComboBox4Change();
            for (std::int32_t ring = 0; ring < static_cast<std::int32_t>(zeilen.size()); ++ring) {
                f->StationIndex = ring;  // the ring around each station in turn
                f->ZeichneKarte();
            }
            f->PaintBox4MouseMove(f->PaintBox4, Qt::NoModifier, 60, 60);
            QApplication::processEvents();
        }
        // Germany again: Berlin's square is drawn on the map as before.
        f->ComboBox4->setCurrentIndex(0);
        f->ComboBox4Change();
        f->StationIndex = 5;
        f->ZeichneKarte();
        EXPECT_NE(f->Stationsbild.pixel(113, 55), f->Stationsbild.pixel(0, 0));
        f.reset();  // the teardown runs with every filter and page still in place
        EXPECT_EQ(MeldungsListe, nullptr);
    }
    EXPECT_TRUE(seam.nachrichten.empty());
    plattform::SetzeSchnittstelle(nullptr);
    ::unsetenv("HALVORA_PROGRAMMVERZEICHNIS");
}
