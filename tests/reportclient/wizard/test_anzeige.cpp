// The summary page and the last-report page: the summary rows, the masked
// password, the station search of "Anzeigen...", the newest report after a
// load, the labels, and the panel with its frame and weather symbol.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../../platform/TestAnwendung.h"
#include "../../platform/TestSchnittstelle.h"
#include "../../platform/Testverzeichnis.h"
#include "Anwendung.h"
#include "Dateien.h"
#include "Format.h"
#include "Meldungsformat.h"
#include "Meldungsspeicher.h"
#include "QtText.h"
#include "Schnittstelle.h"
#include "Feldtexte.h"
#include "Textbausteine.h"
#include "Meldung.h"
#include "Assistentenfenster.h"
#include "Wetterlagekopie.h"

using namespace kaltmere;
using plattform::VonQ;

namespace {

using TAttrappe = TTestSchnittstelle;

// A downloaded report line: station, day and the fields that pick the symbol.
std::string Zeile(int plz, const std::string& ort, int tag, int bedeckung = 6, int art = 0, double temp = 12.5) {
    // The arguments fill the placeholders in order: cover into field 2, temperature into field 5,
    // kind into field 12, day into field 20, postal code into field 26 and place into field 27.
    // Every other field is fixed, so two lines differ only in these values.
    return plattform::Format("104|%d|5000|0001000100|%f|14.0|3.5|270|4.5|1013.0|-103|%d|0|2.3|75|0|0|0|MEZ|%d|1|2002|"
                             "9|5|1|%d|%s|Sachsen|Deutschland|113|0|51-3-13-44|-",
                             {static_cast<long long>(bedeckung), temp, static_cast<long long>(art),
                              static_cast<long long>(tag), static_cast<long long>(plz), ort});
}

// Parses the line and converts it to its display form, so expected label texts come from the
// library's own conversion rather than from hand-written strings.
TMeldungAnzeige AnzeigeVon(const std::string& zeile) {
    TMeldung m;
    TextZuMeldung(zeile, m);
    TMeldungAnzeige a;
    MeldungZuAnzeige(m, a);
    return a;
}

std::string Text(const QLabel* l) { return VonQ(l->text()); }

// Each test gets a fresh program directory, a recording seam, a weather situation with a valid
// date and a new window. The station box is guaranteed to exist.
class Anzeige : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TestAnwendungSicherstellen();
    }
    void SetUp() override {
        ::setenv("HALVORA_PROGRAMMVERZEICHNIS", (dir.pfad.string() + "/").c_str(), 1);
        // With the seam installed, message boxes land in seam.nachrichten, and tests count them
        // there.
        plattform::SetzeSchnittstelle(&seam);
        // The page change merges the weather situation: a valid one.
        std::memset(&Wetterlage, 0, sizeof Wetterlage);
        Wetterlage.Datum.Setzen("02.01.2002");
        // The window is built only after the directory variable and the seam are set, because
        // building it reads or writes the settings cache and can raise messages.
        form = std::make_unique<TForm1>();
        // The station box belongs to the map page; stand in when it is not there.
        if (!form->ComboBox5) {
            // An editable box on page 5 takes the place of the missing one, so setEditText in
            // Anzeigen has something to act on.
            form->ComboBox5 = new QComboBox(form->Seite[4]);
            form->ComboBox5->setEditable(true);
        }
    }
    void TearDown() override {
        // The window is destroyed first, while the seam and the directory variable are still in
        // place.
        form.reset();
        plattform::SetzeSchnittstelle(nullptr);
        ::unsetenv("HALVORA_PROGRAMMVERZEICHNIS");
    }
    // "Anzeigen..." for the station text `station`.
    void Anzeigen(const std::string& station) {
        form->ComboBox5->setEditText(plattform::ZuQ(station));
        // A non-editable combo box ignores setEditText. In that case the station is appended as an
        // item and selected, so currentText equals `station` either way.
        if (form->ComboBox5->currentText() != plattform::ZuQ(station)) {
            form->ComboBox5->addItem(plattform::ZuQ(station));
            form->ComboBox5->setCurrentIndex(form->ComboBox5->count() - 1);
        }
        QObject knopf;
        // The handler receives the real button as sender when there is one, otherwise a local
        // QObject that lives only for this call.
        form->SpeedButton9Click(form->SpeedButton9 ? static_cast<QObject*>(form->SpeedButton9) : &knopf);
    }
    void Liste(const std::vector<std::string>& zeilen) {
        *MeldungsListe = zeilen;
        // Marking the list as loaded lets the page change to page 6 go through; with false it is
        // refused (see DerSeitenwechselVerweigertOderScheitert).
        MeldungenGeladen = true;
    }
    // The mask drops the alpha byte, so pixels compare equal to plain 0xRRGGBB constants.
    QRgb Punkt(int x, int y) const { return form->PaintBox5->Leinwand.pixel(x, y) & 0xFFFFFF; }
    // Compares the 48x48 area at (10,15)..(57,62) of the panel with tile k of Image4, which starts
    // at x = 48*(k-1). For k = 5, that is strip columns 192..239.
    bool KachelBei(int k) const {
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                if (Punkt(10 + x, 15 + y) != (form->Image4.pixel(48 * (k - 1) + x, y) & 0xFFFFFF)) return false;
        return true;
    }
    // True only when the whole 48x48 symbol area holds the panel fill, with no tile pixels left.
    bool OhneSymbol() const {
        for (int y = 15; y < 63; ++y)
            for (int x = 10; x < 58; ++x)
                if (Punkt(x, y) != Fuellung) return false;
        return true;
    }

    static constexpr QRgb Fuellung = 0x555F84;  // RGB(85,95,132)
    TTestverzeichnis dir;
    TAttrappe seam;
    std::unique_ptr<TForm1> form;
};

}  // namespace

TEST_F(Anzeige, ZusammenfassungZeigtDieZeilenDerMeldung) {
    Meldung.Wetterwart.Setzen("Erika Muster");
    // The literal is split because a hex escape swallows following hex digits, and \xDFe would
    // read as one escape.
    Meldung.Adresse.Setzen("Hauptstra\xDF" "e 1");
    // A postal code of 0 is still printed, right-aligned after 22 spaces.
    Meldung.PLZ = 0;
    Meldung.Ort.Setzen("M\xFCnchen");
    Meldung.Bundesland.Setzen("Bayern");
    Meldung.Land.Setzen("Deutschland");
    Meldung.Loginname.Setzen("erika");
    Meldung.Passwort.Setzen("geheim");
    Meldung.Email.Setzen("erika@example.org");
    Meldung.Homepage.Setzen("www.example.org");
    Meldung.Bedeckung = 6;
    Meldung.Temperatur = -3.5;
    form->ErstelleZusammenfassung();

    TMeldungAnzeige a;
    MeldungZuAnzeige(Meldung, a);
    // Maps a field code to its text in the same display form the window uses, so expectations
    // follow the formatting rules without repeating them.
    auto f = [&](std::int32_t code) { return WetterfeldText(code, a); };
    const std::vector<std::pair<int, std::string>> erwartet = {
        {1, "Wetterwart :   Erika Muster"},
        {2, "Adresse :   Hauptstra\xDF" "e 1"},
        {3, std::string(22, ' ') + "0  M\xFCnchen"},
        {4, "Bundesand :    Bayern"},
        {5, "Land :   Deutschland"},
        {7, "Position :   " + f(125)},
        {8, "H\xF6he \xFC" "ber NN :   " + f(127) + " Meter"},
        {9, "Datum :   " + f(121)},
        {10, "Zeit :   " + f(126)},
        {12, "Bedeckung :  " + f(101) + " "},
        {13, "Sichtweite :  " + f(102) + " "},
        {14, "Wolkengattungen :  " + f(103) + " "},
        {15, "Temperatur :  " + f(120) + " "},
        {16, "Windrichtung :  " + f(109) + " "},
        {17, "Windst\xE4rke :  " + f(110) + " "},
        {18, "Luftdruck :   " + f(111) + " "},
        {19, "Luftdrucktendenz :   " + f(112) + " "},
        {20, "Niederschlagsmenge :   " + f(114) + " "},
        {21, "Niederschlagsart :   " + f(115) + " "},
        {22, "Niederschlagsintensit\xE4t :   " + f(116) + " "},
        {23, "Feuchtigkeit :   " + f(117) + " "},
        {25, "Loginname :   erika"},
        {26, "Passwort :   ******"},
        {27, "Emailadresse :   erika@example.org"},
        {28, "Homepage :   www.example.org "},
    };
    // Rows without an item count as empty, so rows 0, 6, 11, 24 and 29 to 34 must stay blank.
    std::vector<std::string> zellen(35);
    ASSERT_EQ(form->StringGrid1->rowCount(), 35);
    for (int r = 0; r < 35; ++r)
        if (const QTableWidgetItem* z = form->StringGrid1->item(r, 0)) zellen[r] = VonQ(z->text());
    std::vector<std::string> soll(35);
    for (const auto& [r, t] : erwartet) soll[r] = t;
    for (int r = 0; r < 35; ++r) EXPECT_EQ(zellen[r], soll[r]) << "row " << r;
    // Guards against both sides being empty, which would make the cover row compare trivially.
    EXPECT_NE(f(101), "");
    // The summary's display form is left for the other pages.
    EXPECT_EQ(AktuelleMeldung.Bedeckung, 6);
    EXPECT_EQ(AktuelleMeldung.Ort.Str(), "M\xFCnchen");

    // A second entry shows the new values; an empty password shows nothing.
    Meldung.Ort.Setzen("Augsburg");
    // A negative postal code keeps its sign in the row: "-5  Augsburg".
    Meldung.PLZ = -5;
    // "geheim" gave six stars for six letters; an empty password gives none.
    Meldung.Passwort.Leeren();
    form->ErstelleZusammenfassung();
    EXPECT_EQ(VonQ(form->StringGrid1->item(3, 0)->text()), std::string(22, ' ') + "-5  Augsburg");
    EXPECT_EQ(VonQ(form->StringGrid1->item(26, 0)->text()), "Passwort :   ");
    // A second build leaves the blank separator rows blank.
    for (int r : {0, 6, 11, 24, 29, 34})
        EXPECT_TRUE(!form->StringGrid1->item(r, 0) || form->StringGrid1->item(r, 0)->text().isEmpty());
}

TEST_F(Anzeige, AnzeigenZeigtDieLetzteMeldungDerStationUndWechseltZurSeite6) {
    std::vector<std::string> zeilen;
    // Ten entries: München everywhere except Dresden at 2, 7 and 9. Entry 9 differs from 7 in day,
    // cover, kind and temperature.
    for (int i = 0; i < 10; ++i) zeilen.push_back(Zeile(80331, "M\xFCnchen", 1));
    zeilen[2] = Zeile(1067, "Dresden", 1);
    zeilen[7] = Zeile(1067, "Dresden", 2, 8, 3, -1.0);
    zeilen[9] = Zeile(1067, "Dresden", 3, 6, 2, 7.5);
    Liste(zeilen);
    Anzeigen("1067  Dresden");

    // The last matching entry is the one shown: 9, not 2 or 7.
    EXPECT_EQ(AnzeigeIndex, 9);
    // Index 5 is the sixth page.
    EXPECT_EQ(form->TabbedNotebook1->currentIndex(), 5);
    EXPECT_TRUE(seam.nachrichten.empty());
    const TMeldungAnzeige a = AnzeigeVon(zeilen[9]);
    auto f = [&](std::int32_t code) { return WetterfeldText(code, a); };
    EXPECT_EQ(Text(form->LabelT1), "1067  Dresden");
    EXPECT_EQ(Text(form->LabelT3), f(125) + ",  " + f(127) + " Meter \xFCNN");
    EXPECT_EQ(Text(form->LabelT4), "Bew\xF6lkung :  " + f(101) + " [ " + f(104) + " ]");
    EXPECT_EQ(Text(form->LabelT5), "Sicht : " + f(102) + ",  Feuchte : " + f(117));
    EXPECT_EQ(Text(form->LabelT6), "Wind : " + f(109) + ",  " + f(110));
    EXPECT_EQ(Text(form->LabelT7), "Luftdruck : " + f(111) + ",  " + f(112));
    EXPECT_EQ(Text(form->LabelT8), "Niederschlag : " + f(128));
    EXPECT_EQ(Text(form->LabelT9), "Temperatur : " + f(120));
    EXPECT_EQ(Text(form->LabelT2), "Letzte Meldung: " + f(121) + ", " + f(126));
    // Entry 7 would read differently: the test tells the entries apart.
    EXPECT_NE(Text(form->LabelT2), "Letzte Meldung: " + WetterfeldText(121, AnzeigeVon(zeilen[7])) + ", " +
                                       WetterfeldText(126, AnzeigeVon(zeilen[7])));
    // Labels fit their texts; the date ends at x = 302.
    EXPECT_GE(form->LabelT3->width(), form->LabelT3->sizeHint().width());
    EXPECT_EQ(form->LabelT3->pos(), QPoint(68, 76));
    EXPECT_EQ(form->LabelT2->geometry().right() + 1, 302);
    EXPECT_EQ(form->LabelT8->geometry(), QRect(68, 166, 233, 35));
    // Cloud cover 6 with rain: tile 5.
    EXPECT_TRUE(KachelBei(5));
}

// The first list has one Dresden entry at index 0, with cover 6 and kind 0, which draws tile 3.
TEST_F(Anzeige, OhneTrefferBleibenDieTexteUndDasSymbolFehlt) {
    Liste({Zeile(1067, "Dresden", 1), Zeile(80331, "M\xFCnchen", 2)});
    Anzeigen("1067  Dresden");
    ASSERT_EQ(AnzeigeIndex, 0);
    const std::string t1 = Text(form->LabelT1), t2 = Text(form->LabelT2);
    ASSERT_TRUE(KachelBei(3));

    // Page 1 is set first, so arriving on index 5 below shows the click changed the page even
    // without a match.
    form->TabbedNotebook1->setCurrentIndex(0);
    // The prompt text, a lower-case place name and a single space all fail, so a match needs the
    // exact "code, two spaces, place" text.
    for (const char* station : {"W\xE4hlen Sie bitte aus...", "1067  dresden", "1067 Dresden"}) {
        Anzeigen(station);
        EXPECT_EQ(AnzeigeIndex, -1) << station;
        EXPECT_EQ(form->TabbedNotebook1->currentIndex(), 5);
        // A failed search clears only the symbol; the labels keep the texts of the earlier match.
        EXPECT_EQ(Text(form->LabelT1), t1);
        EXPECT_EQ(Text(form->LabelT2), t2);
        EXPECT_TRUE(OhneSymbol());
    }

    // Without a station box nothing matches.
    AnzeigeIndex = 0;
    QComboBox* box = form->ComboBox5;
    form->ComboBox5 = nullptr;
    QObject knopf;
    form->SpeedButton9Click(&knopf);
    form->ComboBox5 = box;
    EXPECT_EQ(AnzeigeIndex, -1);
    EXPECT_TRUE(OhneSymbol());
}

TEST_F(Anzeige, NachDemLadenZeigtSeite6DieNeuesteMeldungOhneSeitenwechsel) {
    std::vector<std::string> zeilen;
    // Forty stations with postal codes 10000..10039 and days cycling 1..5. The last entry is
    // replaced by Berlin on day 5.
    for (int i = 0; i < 40; ++i) zeilen.push_back(Zeile(10000 + i, "Ort" + std::to_string(i), 1 + i % 5));
    zeilen[39] = Zeile(10115, "Berlin", 5, 8, 3);
    plattform::SchreibDatei(MeldungsDatei(), MeldungszeilenText(zeilen));
    // The loader is called from page 2 to show that it fills page 6 without moving there.
    form->TabbedNotebook1->setCurrentIndex(1);
    form->CacheWettermeldungen(1);

    // After loading, the newest entry is the last line of the file: index 39.
    EXPECT_EQ(AnzeigeIndex, 39);
    EXPECT_EQ(form->TabbedNotebook1->currentIndex(), 1);
    EXPECT_EQ(Text(form->LabelT1), "10115  Berlin");
    EXPECT_EQ(Text(form->LabelT9), "Temperatur : " + WetterfeldText(120, AnzeigeVon(zeilen[39])));
    EXPECT_TRUE(KachelBei(8));  // 8 eighths with snowfall
    EXPECT_TRUE(seam.nachrichten.empty());

    // An empty list: the panel loses its symbol, the labels keep their texts.
    plattform::SchreibDatei(MeldungsDatei(), "");
    form->CacheWettermeldungen(1);
    EXPECT_EQ(AnzeigeIndex, -1);
    EXPECT_EQ(Text(form->LabelT1), "10115  Berlin");
    EXPECT_TRUE(OhneSymbol());
    EXPECT_TRUE(seam.nachrichten.empty());
}

TEST_F(Anzeige, DasPanelHatSeineFarbenRahmenlinienUndDieSymbolkachel) {
    struct TFall {
        int bedeckung, art;
        int kachel;  // 0: none
    };
    // Kachel 0 means no symbol: cover 10 draws none, while 9 with kind 6 draws tile 8.
    const TFall faelle[] = {{0, 0, 1}, {6, 0, 3}, {9, 6, 8}, {5, 7, 9}, {10, 2, 0}};
    for (const TFall& fall : faelle) {
        Liste({Zeile(1067, "Dresden", 1, fall.bedeckung, fall.art)});
        // The index is set before each click, because the loop reuses one window for every case.
        AnzeigeIndex = 0;
        form->SpeedButton9Click(form.get());
        SCOPED_TRACE(fall.bedeckung);
        // Outline covers 0..303 x 0..163; column 304 and row 164 lie outside.
        for (auto [x, y] : {std::pair{0, 0}, {303, 0}, {0, 163}, {303, 163}, {150, 0}, {0, 80}})
            EXPECT_EQ(Punkt(x, y), 0xC8C8C8u) << x << "," << y;
        // A near-white inner line runs 3 pixels in from the outline.
        for (auto [x, y] : {std::pair{3, 3}, {300, 3}, {300, 160}, {3, 160}, {150, 3}, {150, 160}, {3, 80}, {300, 80}})
            EXPECT_EQ(Punkt(x, y), 0xFAFAFAu) << x << "," << y;
        // Fill sits between the lines and just outside the symbol area. (9,15) is left of its
        // first column, and (58,63) lies diagonally past its last pixel at (57,62).
        for (auto [x, y] : {std::pair{1, 1}, {2, 2}, {4, 4}, {299, 159}, {302, 162}, {9, 15}, {58, 63}})
            EXPECT_EQ(Punkt(x, y), Fuellung) << x << "," << y;
        if (fall.kachel) EXPECT_TRUE(KachelBei(fall.kachel));
        else EXPECT_TRUE(OhneSymbol());
    }
    // The tiles differ from the panel, so the comparisons above mean something.
    EXPECT_NE(form->Image4.pixel(24, 24) & 0xFFFFFF, Fuellung);
}

TEST_F(Anzeige, DerSeitenwechselVerweigertOderScheitert) {
    const std::vector<std::string> zeilen = {Zeile(1067, "Dresden", 1), Zeile(1067, "Dresden", 2, 9, 6)};
    *MeldungsListe = zeilen;
    // Nothing counts as downloaded, so the switch to page 6 is refused with message 502, while the
    // labels and symbol are still filled.
    MeldungenGeladen = false;
    // Refused (nothing downloaded yet): the report is shown all the same.
    Anzeigen("1067  Dresden");
    EXPECT_EQ(form->TabbedNotebook1->currentIndex(), 0);
    ASSERT_EQ(seam.nachrichten.size(), 1u);
    EXPECT_EQ(seam.nachrichten[0].text, GetTextNr(502));
    EXPECT_EQ(AnzeigeIndex, 1);
    EXPECT_EQ(Text(form->LabelT1), "1067  Dresden");
    EXPECT_TRUE(KachelBei(8));

    // A page change that fails ends the click: index, panel and labels stay.
    MeldungenGeladen = true;
    *MeldungsListe = {Zeile(80331, "M\xFCnchen", 1)};
    // "abc" in the postal code field makes the page change fail on integer conversion.
    form->Edit3->setText("abc");
    // The click runs under the application's handler, which turns the failure into the second
    // message instead of ending the test.
    plattform::Anwendung().Behandle([&] { Anzeigen("80331  M\xFCnchen"); });
    ASSERT_EQ(seam.nachrichten.size(), 2u);
    EXPECT_EQ(seam.nachrichten[1].text, "'abc' ist kein g\xFCltiger Integerwert");
    // The failed change ends the click before the search: index, labels and tile stay those of
    // Dresden.
    EXPECT_EQ(AnzeigeIndex, 1);
    EXPECT_EQ(Text(form->LabelT1), "1067  Dresden");
    EXPECT_TRUE(KachelBei(8));
    EXPECT_EQ(form->TabbedNotebook1->currentIndex(), 0);
}

TEST_F(Anzeige, JederEintrittInSeite3ZeigtDieNeuenStationsangaben) {
    // Postal code and place come from Edit3 and Edit4 and appear in summary row 3.
    form->Edit3->setText("4109");
    form->Edit4->setText("Leipzig");
    ASSERT_TRUE(form->SeiteWechseln(2));
    EXPECT_EQ(VonQ(form->StringGrid1->item(3, 0)->text()), std::string(22, ' ') + "4109  Leipzig");
    // Leaving and re-entering page 3 rebuilds the summary, so the changed place shows.
    ASSERT_TRUE(form->SeiteWechseln(0));
    form->Edit4->setText("Halle");
    ASSERT_TRUE(form->SeiteWechseln(2));
    EXPECT_EQ(VonQ(form->StringGrid1->item(3, 0)->text()), std::string(22, ' ') + "4109  Halle");
    EXPECT_TRUE(seam.nachrichten.empty());
}

TEST_F(Anzeige, LageDerSteuerelemente) {
    QTableWidget* g = form->StringGrid1;
    EXPECT_EQ(g->geometry(), QRect(0, 48, 313, 181));
    EXPECT_EQ(g->columnCount(), 1);
    EXPECT_EQ(g->columnWidth(0), 292);
    // All 35 summary rows are 17 pixels high, the row count ErstelleZusammenfassung fills.
    for (int r = 0; r < 35; ++r) EXPECT_EQ(g->rowHeight(r), 17) << r;
    EXPECT_EQ(g->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(g->font().bold());
    EXPECT_EQ(g->font().pixelSize(), 11);
    EXPECT_EQ(g->palette().color(QPalette::Text), QColor(Qt::white));

    EXPECT_EQ(form->PaintBox5->geometry(), QRect(4, 44, 305, 165));
    const std::pair<QLabel*, QPoint> labels[] = {
        {form->LabelT1, {68, 60}},  {form->LabelT3, {68, 76}},  {form->LabelT4, {68, 96}},
        {form->LabelT9, {68, 108}}, {form->LabelT5, {68, 122}}, {form->LabelT6, {68, 136}},
        {form->LabelT7, {68, 150}}, {form->LabelT8, {68, 166}}};
    for (const auto& [l, ort] : labels) {
        EXPECT_EQ(l->pos(), ort) << l->objectName().toStdString();
        EXPECT_EQ(l->font().pixelSize(), l == form->LabelT1 ? 13 : 11);
        EXPECT_EQ(l->font().bold(), l == form->LabelT1);
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(Qt::white));
    }
    EXPECT_TRUE(form->LabelT8->wordWrap());
    EXPECT_EQ(form->LabelT2->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(form->LabelT2->y(), 208);
}

// HALVORA_BILDSCHIRMFOTOS=<folder>: pictures of both pages with a report.
TEST_F(Anzeige, Bildschirmfotos) {
    const char* ordner = std::getenv("HALVORA_BILDSCHIRMFOTOS");
    // Screenshots are taken only on request; otherwise the test is skipped, not passed.
    if (!ordner) GTEST_SKIP() << "HALVORA_BILDSCHIRMFOTOS not set";
    form->show();
    Meldung.Wetterwart.Setzen("Erika Muster");
    Meldung.Ort.Setzen("Dresden");
    Meldung.PLZ = 1067;
    Meldung.Passwort.Setzen("geheim");
    form->ErstelleZusammenfassung();
    form->TabbedNotebook1->setCurrentIndex(2);
    // Page 3 with the summary is saved first, then page 6 after a station search.
    form->grab().save(QString("%1/anzeige_seite3.png").arg(ordner));
    Liste({Zeile(1067, "Dresden", 3, 6, 2, 7.5)});
    Anzeigen("1067  Dresden");
    form->grab().save(QString("%1/anzeige_seite6.png").arg(ordner));
    form->hide();
}

TEST_F(Anzeige, PerTastaturGewaehlteStationZeigtSeite6) {
    Liste({Zeile(80331, "M\xFCnchen", 1), Zeile(1067, "Dresden", 2), Zeile(10115, "Berlin", 3)});
    form->show();
    form->activateWindow();
    // Key events below go to the focus widget, which only works once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_TRUE(form->SeiteWechseln(4));
    form->ComboBox4->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so it is
    // emitted here to run the handlers a real selection would.
    emit form->ComboBox4->activated(0);
    // The prompt stands last; Up chooses the station above it, Tab reaches
    // "Anzeigen...", Enter presses it.
    form->ComboBox5->setFocus(Qt::TabFocusReason);
    // The prompt is the last item, so Up selects the station above it.
    QTest::keyClick(form->ComboBox5, Qt::Key_Up);
    const QString station = form->ComboBox5->currentText();
    // The prompt text is GetTextNr(100) run through Format; the current text must be a station
    // instead.
    ASSERT_NE(plattform::VonQ(station), plattform::Format(GetTextNr(100), {}));
    ASSERT_TRUE(form->SpeedButton9->isEnabled());
    QTest::keyClick(form->ComboBox5, Qt::Key_Tab);
    // Tab moves focus from the station box straight to "Anzeigen...".
    ASSERT_EQ(QApplication::focusWidget(), form->SpeedButton9);
    QTest::keyClick(form->SpeedButton9, Qt::Key_Return);
    EXPECT_EQ(form->TabbedNotebook1->currentIndex(), 5);
    EXPECT_EQ(form->LabelT1->text(), station);
}
