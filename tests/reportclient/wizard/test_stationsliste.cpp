// The station box of the map page: one entry per station of the view,
// sorted ignoring case, the prompt last and selected; "Anzeigen..." only
// for a station.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QStringList>
#include <QTabWidget>
#include <QToolButton>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../../platform/TestAnwendung.h"
#include "../../platform/Testverzeichnis.h"
#include "Kartenseite.h"
#include "Landerkennung.h"
#include "Meldungsformat.h"
#include "QtText.h"
#include "Textbausteine.h"
#include "Assistentenfenster.h"
#include "Wetterlagekopie.h"

using namespace kaltmere;
using kartenseite::Zeile;
using Eintraege = std::vector<std::string>;

namespace {

const std::string Aufforderung = GetTextNr(100);
const std::string Bonn = Zeile(53111, "Bonn", "50-44-7-6");
const std::string bonn = Zeile(53111, "bonn", "50-44-7-6");
const std::string Aachen = Zeile(52062, "Aachen", "50-46-6-5");
const std::string Dresden = Zeile(1067, "Dresden", "51-3-13-44");
const std::string Bern = Zeile(3003, "Bern", "46-57-7-26", "Schweiz");
const std::string Wien = Zeile(1010, "Wien", "48-12-16-22", "\xD6sterreich");
const std::string Irgendwo = Zeile(-5, "Irgendwo", "0-0-0-0", "qqq");  // no country

class Stationsliste : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TestAnwendungSicherstellen();
    }
    void SetUp() override {
        ::setenv("HALVORA_PROGRAMMVERZEICHNIS", (dir.pfad.string() + "/").c_str(), 1);
        plattform::SetzeSchnittstelle(&seam);
        std::memset(&Wetterlage, 0, sizeof Wetterlage);
        Wetterlage.Datum.Setzen("02.01.2002");  // a weather situation the page change can merge
        f = std::make_unique<TForm1>();
        f->FormShow();
    }
    void TearDown() override {
        f.reset();
        plattform::SetzeSchnittstelle(nullptr);
        ::unsetenv("HALVORA_PROGRAMMVERZEICHNIS");
        EXPECT_TRUE(seam.nachrichten.empty()) << seam.nachrichten.front().text;
    }
    // The view chosen as the user does, with these reports.
    Eintraege Liste(int ansicht, const std::vector<std::string>& zeilen) {
        *MeldungsListe = zeilen;
        f->ComboBox4->setCurrentIndex(ansicht);
        f->ComboBox4Change();
        Eintraege e;
        for (int i = 0; i < f->ComboBox5->count(); ++i) e.push_back(plattform::VonQ(f->ComboBox5->itemText(i)));
        EXPECT_EQ(f->ComboBox5->currentIndex(), f->ComboBox5->count() - 1) << "the prompt is selected";
        EXPECT_FALSE(f->SpeedButton9->isEnabled());
        return e;
    }

    TTestverzeichnis dir;
    kartenseite::TAttrappe seam;
    std::unique_ptr<TForm1> f;
};

}  // namespace

TEST_F(Stationsliste, EintraegeJeAnsicht) {
    EXPECT_EQ(f->SpeedButton9->text(), "Anzeigen...");
    const std::vector<std::string> alle = {Bonn, Wien, Dresden, Bern, Bonn, bonn, Irgendwo, Aachen};
    struct TFall {
        int ansicht;
        std::vector<std::string> zeilen;
        Eintraege erwartet;
    };
    const TFall faelle[] = {
        {0, {}, {Aufforderung}},
        {3, {}, {Aufforderung}},
        // One entry per key; the same code with "bonn" is another station.
        {0, alle, {"1067  Dresden", "52062  Aachen", "53111  Bonn", "53111  bonn", Aufforderung}},
        {1, alle, {"3003  Bern", Aufforderung}},
        {2, alle, {"1010  Wien", Aufforderung}},
        {3, alle, {"-5  Irgendwo", "1010  Wien", "1067  Dresden", "3003  Bern", "52062  Aachen", "53111  Bonn",
                   "53111  bonn", Aufforderung}},
    };
    for (const TFall& c : faelle) {
        EXPECT_EQ(Liste(c.ansicht, c.zeilen), c.erwartet) << "view " << c.ansicht << ", " << c.zeilen.size();
        // A rebuild gives the same entries.
        f->GetStationenListe();
        Eintraege wieder;
        for (int i = 0; i < f->ComboBox5->count(); ++i)
            wieder.push_back(plattform::VonQ(f->ComboBox5->itemText(i)));
        EXPECT_EQ(wieder, c.erwartet);
    }
}

TEST_F(Stationsliste, SortiertOhneGrossKlein) {
    // Order of the keys ignores case; the prompt always sorts last.
    const Eintraege e = Liste(3, {Zeile(1, "b", "0"), Zeile(1, "C", "0"), Zeile(1, "a", "0"),
                                  Zeile(1, "B", "0"), Zeile(-1, "z", "0")});
    EXPECT_EQ(e, (Eintraege{"-1  z", "1  a", "1  b", "1  B", "1  C", Aufforderung}));
}

TEST_F(Stationsliste, AnzeigenNurFuerEineStation) {
    Liste(0, {Bonn, Dresden});
    f->ComboBox5->setCurrentIndex(0);
    f->ComboBox5Change(f->ComboBox5);
    EXPECT_TRUE(f->SpeedButton9->isEnabled());
    f->ComboBox5->setCurrentIndex(f->ComboBox5->count() - 1);
    f->ComboBox5Change(f->ComboBox5);
    EXPECT_FALSE(f->SpeedButton9->isEnabled());
    // A user's choice in the box goes through the handler.
    f->ComboBox5->setCurrentIndex(1);
    emit f->ComboBox5->activated(1);
    EXPECT_TRUE(f->SpeedButton9->isEnabled());
    // "Anzeigen..." shows the chosen station's report on page 6.
    ASSERT_EQ(plattform::VonQ(f->ComboBox5->currentText()), "53111  Bonn");
    MeldungenGeladen = true;  // page 6 opens only with downloaded reports
    f->SpeedButton9->click();
    EXPECT_EQ(AnzeigeIndex, 0);
    EXPECT_EQ(f->TabbedNotebook1->currentIndex(), 5);
}

namespace {

// The rebuild as the box did it item by item: each key compared with every
// entry, then inserted before the first entry that sorts after it (ignoring
// case), the prompt last.
Eintraege EinzelnEingefuegt(int ansicht, const std::vector<std::string>& zeilen) {
    QStringList box;
    auto einfuegen = [&box](const QString& text) {
        int stelle = static_cast<int>(box.size());
        for (int i = 0; i < box.size(); ++i)
            if (QString::compare(box[i], text, Qt::CaseInsensitive) > 0) {
                stelle = i;
                break;
            }
        box.insert(stelle, text);
    };
    for (const std::string& z : zeilen) {
        TMeldung m;
        TMeldungAnzeige a;
        ZeileZuAnzeige(z, m, a);
        const std::uint8_t klasse = LandErkennen(m);
        if (!(ansicht == 3 || (klasse >= 1 && klasse <= 3 && klasse == ansicht + 1))) continue;
        const QString schluessel = plattform::ZuQ(Stationsschluessel(a));
        if (!box.contains(schluessel)) einfuegen(schluessel);
    }
    einfuegen(plattform::ZuQ(Aufforderung));
    Eintraege e;
    for (const QString& s : box) e.push_back(plattform::VonQ(s));
    return e;
}

}  // namespace

TEST_F(Stationsliste, WieEinzelnEingefuegt) {
    // Keys that differ only in case, in blanks or in umlauts, repeated in
    // every order, and a mixed list of many stations with repeats.
    std::vector<std::string> knifflig;
    const char* orte[] = {"Bonn", "bonn", "BONN", "Bonn ", " Bonn", "Bad  Bonn", "Bad Bonn", "bad bonn",
                          "\xC4rzen", "\xE4rzen", "Aerzen", "\xDF" "a", "SSa", "ssa", "Ort-Ost", "Ort Ost",
                          "", "z", "Z", "\xDC" "bach", "\xFC" "bach"};
    for (int runde = 0; runde < 3; ++runde)
        for (std::size_t i = 0; i < std::size(orte); ++i) {
            const std::size_t k = (i * (runde + 3) + runde) % std::size(orte);
            const int plz = runde == 1 ? 53111 : (k % 3 == 0 ? -53111 : 53111 + static_cast<int>(k % 2));
            knifflig.push_back(Zeile(plz, orte[k], "50-44-7-6", k % 4 == 3 ? "Schweiz" : "Deutschland"));
        }
    knifflig.push_back(Zeile(1, std::string(300, 'x'), "0"));  // a key cut to 255 characters
    knifflig.push_back(Zeile(1, std::string(300, 'x') + "y", "0"));
    std::vector<std::string> viele;
    const char* laender[] = {"Deutschland", "Schweiz", "\xD6sterreich", "Ausland"};
    for (int i = 0; i < 1500; ++i) {
        const int n = (i * 7919) % 600;
        viele.push_back(Zeile(1000 + n * 37 % 900, (n % 5 ? "Ort " : "ort ") + std::to_string(n % 250),
                              "50-0-10-0", laender[n % 4]));
    }
    for (const auto* liste : {&knifflig, &viele})
        for (int ansicht = 0; ansicht < 4; ++ansicht)
            EXPECT_EQ(Liste(ansicht, *liste), EinzelnEingefuegt(ansicht, *liste)) << "view " << ansicht;
}
