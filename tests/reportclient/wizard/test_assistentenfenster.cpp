// The wizard window's frame: layout, page headers and icons, help buttons,
// the close button, and the settings cache as window creation uses it.
//
// HALVORA_BILDSCHIRMFOTOS=<folder> saves a picture of every page there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "Anwendung.h"
#include "Hilfe.h"
#include "Dateien.h"
#include "QtText.h"
#include "../../platform/TestAnwendung.h"
#include "../../platform/TestSchnittstelle.h"
#include "Systempfade.h"
#include "Textbausteine.h"
#include "Meldung.h"
#include "Assistentenfenster.h"
#include "Wetterlagekopie.h"

using namespace kaltmere;
namespace fs = std::filesystem;
using plattform::ZuQ;

namespace {


class Fenster : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TestAnwendungSicherstellen();
    }
    void SetUp() override {
        std::memset(&Meldung, 0, sizeof Meldung);
        std::memset(&MeldungCacheBild, 0, sizeof MeldungCacheBild);
        // The page change merges the weather situation: it needs its date.
        std::memset(&Wetterlage, 0, sizeof Wetterlage);
        Wetterlage.Datum.Setzen("02.01.2002");
        // The folder name carries the process id, and it is removed first, so each run starts
        // empty and parallel processes do not share files.
        ordner_ = fs::temp_directory_path() / ("wizard_fenster_" + std::to_string(::getpid()));
        fs::remove_all(ordner_);
        fs::create_directories(ordner_);
        ::setenv("HALVORA_PROGRAMMVERZEICHNIS", ordner_.c_str(), 1);
        // The path is taken after the variable is set, so the cache lies in the fresh folder; the
        // first-start test relies on no file being there.
        cache_ = plattform::Datenverzeichnis() + "KaltmereCache.dat";
        plattform::SetzeSchnittstelle(&seam_);
    }
    void TearDown() override {
        plattform::SetzeSchnittstelle(nullptr);
        ::unsetenv("HALVORA_PROGRAMMVERZEICHNIS");
        fs::remove_all(ordner_);
    }

    fs::path ordner_;
    std::string cache_;
    TTestSchnittstelle seam_;
};

// Runs the window modally; `waehrend` runs once it is shown.
int Modal(TForm1& f, std::function<void()> waehrend) {
    QTimer::singleShot(0, &f, std::move(waehrend));
    f.setWindowModality(Qt::ApplicationModal);
    return f.exec();
}

}  // namespace

TEST_F(Fenster, RahmenUndSeitenkoepfe) {
    TForm1 f;
    EXPECT_EQ(f.windowTitle(), "[ kaltmere ]");
    EXPECT_EQ(f.size(), QSize(456, 294));
    // Equal minimum and maximum sizes make the window fixed-size.
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(f.TabbedNotebook1->geometry(), QRect(132, 0, 321, 257));
    ASSERT_EQ(f.TabbedNotebook1->count(), 6);
    EXPECT_EQ(f.TabbedNotebook1->currentIndex(), 0);
    EXPECT_EQ(f.Image1->geometry(), QRect(3, 28, 124, 234));
    EXPECT_EQ(f.Label1->text(), ZuQ("Alle Angaben ohne Gew\xE4hr!"));
    EXPECT_EQ(f.Label1->pos(), QPoint(136, 260));
    EXPECT_EQ(f.Button1->text(), ZuQ("Schlie\xDF" "en"));
    EXPECT_EQ(f.Button1->geometry(), QRect(376, 264, 75, 25));
    // Image2 is six 32-pixel page symbols side by side; Image4 is eleven 48-pixel weather tiles.
    EXPECT_EQ(f.Image2.size(), QSize(192, 32));
    EXPECT_EQ(f.Image3.size(), QSize(150, 100));
    EXPECT_EQ(f.Image4.size(), QSize(528, 48));

    struct TKopf {
        QLabel* titel;
        QLabel* untertitel;
        const char* t;
        const char* u;
    };
    const TKopf koepfe[6] = {
        {f.LabelTB1a, f.LabelTB1b, "Pers\xF6nliche Angaben", "...Informationen \xFC" "ber Wetterwart und Station"},
        {f.LabelTB2a, f.LabelTB2b, "Stationseigenschaften", "...Position und H\xF6he des Beobachtungsortes"},
        {f.Label5, f.Label6, "Zusammenfassung", "...Ihre Wettermeldung auf einen Blick"},
        {f.LabelTB4a, f.LabelTB4b, "Wettermeldung", "...das Senden der Meldung zur Zentrale"},
        {f.Label4, f.Label7, "Stationen\xFC" "bersicht", "...die Position der Stationen auf der Karte"},
        {f.Label8, f.Label9, "Wetterdaten", "...die letzte Meldung der ausgew\xE4hlten Station"}};
    // Page n has tab text n, its header at (44,8) and (44,24), its symbol box at the top left and
    // its help button at the top right. Symbolfeld and Hilfeknopf take the 1-based page number.
    for (int n = 1; n <= 6; ++n) {
        const TKopf& k = koepfe[n - 1];
        QWidget* seite = f.TabbedNotebook1->widget(n - 1);
        EXPECT_EQ(f.TabbedNotebook1->tabText(n - 1), QString::number(n));
        EXPECT_EQ(k.titel->text(), ZuQ(k.t)) << n;
        EXPECT_EQ(k.untertitel->text(), ZuQ(k.u)) << n;
        EXPECT_EQ(k.titel->parentWidget(), seite) << n;
        EXPECT_EQ(k.titel->pos(), QPoint(44, 8)) << n;
        EXPECT_TRUE(k.titel->font().bold()) << n;
        EXPECT_EQ(k.titel->font().pixelSize(), 13) << n;
        EXPECT_EQ(k.untertitel->pos(), QPoint(44, 24)) << n;
        EXPECT_EQ(k.untertitel->font().pixelSize(), 11) << n;
        EXPECT_EQ(f.Symbolfeld(n)->geometry(), QRect(4, 8, 32, 32)) << n;
        EXPECT_EQ(f.Symbolfeld(n)->parentWidget(), seite) << n;
        EXPECT_EQ(f.Hilfeknopf(n)->geometry(), QRect(288, 0, 24, 24)) << n;
        EXPECT_EQ(f.Hilfeknopf(n)->parentWidget(), seite) << n;
    }

    // What FormCreate made.
    ASSERT_NE(MeldungsListe, nullptr);
    EXPECT_TRUE(MeldungsListe->empty());
    EXPECT_EQ(f.Kartenbild.size(), QSize(500, 500));
    EXPECT_EQ(f.Landmaske.size(), QSize(500, 500));
    EXPECT_EQ(f.Stationsbild.size(), QSize(500, 500));
    EXPECT_EQ(f.Rahmenbild.size(), QSize(1000, 1000));
    EXPECT_EQ(f.StringGrid1->palette().color(QPalette::Base), QColor(85, 95, 135));
}

TEST_F(Fenster, SymbolfeldZeigtSeineZelleDesSymbolstreifens) {
    TForm1 f;
    // Converted to RGB32 so the comparison with the box's canvas matches pixel for pixel.
    const QImage streifen = f.Image2.convertToFormat(QImage::Format_RGB32);
    for (int n = 1; n <= 6; ++n) {
        f.TabbedNotebook1->setCurrentIndex(n - 1);
        // grab forces the box to paint, which fills Leinwand.
        f.Symbolfeld(n)->grab();  // paints the box
        // Page n shows the cell at x = 32*(n-1); for page 6 that is 160..191.
        EXPECT_EQ(f.Symbolfeld(n)->Leinwand, streifen.copy(32 * (n - 1), 0, 32, 32)) << "page " << n;
    }
    // The cells differ, so a wrong cell would show.
    EXPECT_NE(streifen.copy(0, 0, 32, 32), streifen.copy(160, 0, 32, 32));
}

TEST_F(Fenster, HilfeFolgtDerGezeigtenSeite) {
    TForm1 f;
    // Without loaded reports, the switch to page 6 would be refused.
    MeldungenGeladen = true;  // page 6 opens
    const std::string datei = plattform::Bibliotheksverzeichnis() + "KALTMERE.HLP";
    for (int n = 1; n <= 6; ++n) {
        f.TabbedNotebook1->setCurrentIndex(n - 1);
        f.Hilfeknopf(n)->click();
    }
    // Page 4 shown, the button of page 1 pressed (the buttons share one handler).
    f.TabbedNotebook1->setCurrentIndex(3);
    // The shared handler uses the page that is shown, not the button pressed: page 4 gives
    // KALTMERE4.
    f.SpeedButtonTB1Click();
    // Six button clicks plus the direct call give seven requests, all for the help file next to
    // the library.
    ASSERT_EQ(seam_.hilfe.size(), 7u);
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(seam_.hilfeDateien[n - 1], datei);
        EXPECT_EQ(seam_.hilfe[n - 1], "KALTMERE" + std::to_string(n));
    }
    EXPECT_EQ(seam_.hilfe[6], "KALTMERE4");
    // Clears the help file the clicks set on the shared application object, so it does not carry
    // into later tests.
    plattform::Anwendung().SetzeHilfeDatei("");
}

TEST_F(Fenster, SchliessenUndSchliessfeldEndenOhneZuSpeichern) {
    // Loading first makes the cache file exist, so there is something that closing could
    // overwrite.
    MeldungCacheLaden(cache_);  // an existing file
    // Meldung now differs from the file, so any save on closing would change the bytes.
    Meldung.Passwort.Setzen("geheim");
    const std::string vorher = plattform::LiesDatei(cache_);
    // Both ways out are covered: the Close button and the window's own close.
    for (bool knopf : {true, false}) {
        TForm1 f;
        int seite = -1;
        const int ergebnis = Modal(f, [&] {
            seite = f.TabbedNotebook1->currentIndex();
            f.TabbedNotebook1->setCurrentIndex(2);
            if (knopf) f.Button1->click();
            else f.close();
        });
        // Both end the dialog as rejected, with the window opening on page 1.
        EXPECT_EQ(ergebnis, QDialog::Rejected) << knopf;
        EXPECT_EQ(seite, 0) << "opens on page 1";
    }
    EXPECT_EQ(plattform::LiesDatei(cache_), vorher) << "closing writes nothing";
    EXPECT_TRUE(seam_.nachrichten.empty());
}

TEST_F(Fenster, ErsterStartSchreibtDieVorgabenVorDemZeigen) {
    ASSERT_FALSE(plattform::DateiExistiert(cache_));
    TForm1 f;
    ASSERT_TRUE(plattform::DateiExistiert(cache_));
    const std::string bytes = plattform::LiesDatei(cache_);
    // The defaults file is 3472 bytes. Bytes 0..255 equal the start of Meldung, and 256..511 and
    // the last 256 from offset 3216 are zero.
    ASSERT_EQ(bytes.size(), 3472u);
    EXPECT_EQ(std::memcmp(bytes.data(), &Meldung, 256), 0);
    EXPECT_EQ(bytes.substr(256, 256), std::string(256, '\0'));
    EXPECT_EQ(bytes.substr(3216), std::string(256, '\0'));
    // The defaults set a remark of "-".
    EXPECT_EQ(Meldung.Bemerkung.Text(), "-");
    EXPECT_TRUE(seam_.nachrichten.empty());
}

TEST_F(Fenster, KurzeCachedateiMeldetDenFehlerUndBautDasFensterTrotzdem) {
    // A 100-byte file is too short for the cache record.
    plattform::SchreibDatei(cache_, std::string(100, 'A'));
    TForm1 f;
    ASSERT_EQ(seam_.nachrichten.size(), 1u);
    EXPECT_EQ(seam_.nachrichten[0].text, "Stream-Read-Fehler");
    TMeldung null{};
    // Meldung stays as SetUp zeroed it: the failed read loads nothing.
    EXPECT_EQ(std::memcmp(&Meldung, &null, sizeof null), 0) << "Meldung keeps its state";
    EXPECT_EQ(f.Rahmenbild.size(), QSize(1000, 1000));
    EXPECT_NE(MeldungsListe, nullptr);
    // The short file is left as it was, not replaced with defaults.
    EXPECT_EQ(plattform::LiesDatei(cache_).size(), 100u);
}

TEST_F(Fenster, ZeigenSetztKartenseiteUndLetzteMeldung) {
    TForm1 f;
    const char* ordner = std::getenv("HALVORA_BILDSCHIRMFOTOS");
    Modal(f, [&] {
        EXPECT_EQ(f.Label17->text(), ZuQ(GetTextNr(682)));
        EXPECT_EQ(f.Label17->palette().color(QPalette::WindowText), QColor(85, 95, 135));
        EXPECT_EQ(f.Label10->palette().color(QPalette::WindowText), QColor(85, 95, 135));
        // The map page opens on its first country.
        EXPECT_EQ(f.ComboBox4->currentIndex(), 0);
        EXPECT_EQ(f.ComboBox4->currentText(), " Deutschland");
        for (QLabel* l : {f.LabelT1, f.LabelT3, f.LabelT4, f.LabelT5, f.LabelT6, f.LabelT7, f.LabelT8, f.LabelT9}) {
            EXPECT_TRUE(l->autoFillBackground()) << l->objectName().toStdString();
            EXPECT_EQ(l->palette().color(QPalette::Window), QColor(85, 95, 135));
        }
        EXPECT_FALSE(f.LabelT2->autoFillBackground());
        // Pictures are saved only on request; page 6 needs the reports marked as loaded to open.
        if (ordner) {
            MeldungenGeladen = true;
            for (int n = 1; n <= 6; ++n) {
                f.TabbedNotebook1->setCurrentIndex(n - 1);
                f.grab().save(QString("%1/seite%2.png").arg(ordner).arg(n));
            }
        }
        // Closing the window ends the modal loop, so exec returns.
        f.Button1Click();
    });
    EXPECT_TRUE(seam_.nachrichten.empty());
}

TEST_F(Fenster, HilfefensterGehoertZumModalenAssistenten) {
    // Without the seam, the real help viewer opens.
    plattform::SetzeSchnittstelle(nullptr);  // the real viewer
    const std::string datei = std::string(HALVORA_QUELLEN) + "/assets/kaltmere/KALTMERE.HLP";
    bool kind = false;
    {
        TForm1 f;
        Modal(f, [&] {
            plattform::HilfeViewerZeigen(datei, "KALTMERE2");
            // The viewer counts as the wizard's child only if a visible top-level window titled
            // "Hilfe..." is found among f's descendants.
            for (QWidget* w : f.findChildren<QWidget*>())
                if (w->isWindow() && w->isVisible() && w->windowTitle().startsWith("Hilfe")) kind = true;
            EXPECT_EQ(plattform::HilfeViewerThema(), "KALTMERE2");
            EXPECT_NE(plattform::HilfeViewerText().find("Stationseigenschaften"), std::string::npos);
            // reject ends the modal loop.
            f.reject();
        });
    }
    // The inner block has destroyed f by now, so the viewer must have closed with it.
    EXPECT_TRUE(kind) << "a viewer outside the modal wizard would take no input";
    EXPECT_FALSE(plattform::HilfeViewerOffen()) << "the viewer goes with the wizard";
}
