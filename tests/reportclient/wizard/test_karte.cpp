// The map page: views and drawn sizes, the composed picture pixel by pixel,
// repaint without rebuilding, the pointer text, the nearest station and its
// ring.
//
// HALVORA_BILDSCHIRMFOTOS=<folder> saves a picture of the map page there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../../platform/TestAnwendung.h"
#include "../../platform/Testverzeichnis.h"
#include "Kartenseite.h"
#include "QtText.h"
#include "Schnittstelle.h"
#include "Textbausteine.h"
#include "Meldung.h"
#include "Assistentenfenster.h"

using namespace kaltmere;
using plattform::ZuQ;
using kartenseite::TAttrappe;
using kartenseite::Zeile;

namespace {

const std::string Berlin = Zeile(10115, "Berlin", "52-30-13-24");
const std::string Wien = Zeile(1010, "Wien", "48-12-16-22", "\xD6sterreich");

class Karte : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TestAnwendungSicherstellen();
    }
    void SetUp() override {
        ::setenv("HALVORA_PROGRAMMVERZEICHNIS", (dir.pfad.string() + "/").c_str(), 1);
        plattform::SetzeSchnittstelle(&seam);
        f = std::make_unique<TForm1>();
        f->FormShow();  // Germany, no reports
    }
    void TearDown() override {
        f.reset();
        plattform::SetzeSchnittstelle(nullptr);
        ::unsetenv("HALVORA_PROGRAMMVERZEICHNIS");
        EXPECT_TRUE(seam.nachrichten.empty()) << seam.nachrichten.front().text;
    }
    void Ansicht(int index) {
        f->ComboBox4->setCurrentIndex(index);
        f->ComboBox4Change();
    }
    void Meldungen(const std::vector<std::string>& zeilen) { *MeldungsListe = zeilen; }
    QColor Box(int x, int y) const { return f->PaintBox4->Leinwand.pixelColor(x, y); }
    std::string Zeigertext() const { return plattform::VonQ(f->Label17->text()); }
    void Bewege(QObject* sender, int x, int y) { f->PaintBox4MouseMove(sender, Qt::NoModifier, x, y); }

    TTestverzeichnis dir;
    TAttrappe seam;
    std::unique_ptr<TForm1> f;
};

}  // namespace

TEST_F(Karte, AnsichtenUndGezeichneteGroessen) {
    EXPECT_EQ(f->PaintBox4->geometry(), QRect(0, 44, 153, 185));
    EXPECT_EQ(f->Label17->geometry(), QRect(156, 176, 157, 53));
    EXPECT_EQ(Zeigertext(), GetTextNr(682));
    struct TFall {
        int index, kartenId, breite, hoehe;
    };
    for (const TFall& c : {TFall{0, 0, 138, 180}, TFall{1, 2, 149, 95}, TFall{2, 3, 149, 77}}) {
        Ansicht(c.index);
        EXPECT_EQ(kaltmere::Ansicht, c.index);
        EXPECT_EQ(KartenId, c.kartenId);
        EXPECT_EQ(f->Kalibrierung.X1, c.breite) << c.index;
        EXPECT_EQ(f->Kalibrierung.Y1, c.hoehe) << c.index;
        EXPECT_EQ(f->Kalibrierung.X0, 0);
        EXPECT_EQ(f->Zoom, 100);
        EXPECT_EQ(f->KartenOffsetX, 2);
        EXPECT_EQ(f->KartenOffsetY, 2);
    }
    // All stations: the logo on its field, the map id kept, the pointer ignored.
    const std::string vorher = Zeigertext();
    Ansicht(3);
    EXPECT_EQ(kaltmere::Ansicht, 3);
    EXPECT_EQ(KartenId, 3);
    const QImage logo = f->Image3.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(f->PaintBox4->Leinwand.copy(0, 0, 150, 100), logo);
    EXPECT_EQ(Box(150, 0), QColor(199, 199, 199));
    EXPECT_EQ(Box(152, 184), QColor(199, 199, 199));
    EXPECT_EQ(Box(0, 100), QColor(199, 199, 199));
    Bewege(f->PaintBox4, 71, 92);
    EXPECT_EQ(Zeigertext(), vorher);
    f->PaintBox4->grab();  // a repaint keeps the logo
    EXPECT_EQ(f->PaintBox4->Leinwand.copy(0, 0, 150, 100), logo);
    Ansicht(1);
    EXPECT_EQ(KartenId, 2);
    EXPECT_EQ(f->Kalibrierung.X1, 149);
}

TEST_F(Karte, ZusammengesetztesBild) {
    // Berlin first (ringed, StationIndex 0), Vienna outside the outline.
    Meldungen({Berlin, Wien});
    Ansicht(0);
    EXPECT_EQ(f->StationIndex, 0);
    const QColor rahmen(192, 192, 192), grund(85, 85, 133);
    EXPECT_EQ(Box(0, 0), rahmen);      // frame
    EXPECT_EQ(Box(1, 100), rahmen);
    EXPECT_EQ(Box(4, 4), rahmen);      // outside the country
    EXPECT_EQ(Box(152, 184), rahmen);
    EXPECT_EQ(Box(71, 92), grund);     // inside
    EXPECT_EQ(Box(40, 120), grund);
    // On the outline the station layer's own colour.
    int rand = 0;
    while (rand < 138 && f->Landmaske.pixelColor(rand, 90) != QColor(0, 0, 0)) ++rand;
    ASSERT_LT(rand, 138);
    EXPECT_EQ(Box(rand + 2, 92), QColor(85, 95, 135));
    EXPECT_EQ(Box(rand + 1, 92), rahmen);
    // Berlin at map pixel (113, 55): square over box pixels 113..116, 55..58.
    for (int x = 113; x <= 116; ++x)
        for (int y = 55; y <= 58; ++y) {
            const bool rand = x == 113 || x == 116 || y == 55 || y == 58;
            EXPECT_EQ(Box(x, y), rand ? QColor(148, 148, 148) : QColor(240, 240, 240)) << x << "," << y;
        }
    // The ring, 16 across round (113, 55): box 107..122, 49..64.
    EXPECT_EQ(Box(110, 57), QColor(85, 97, 145));   // inside the ring
    EXPECT_EQ(Box(107, 57), QColor(240, 240, 240)); // its left outline
    EXPECT_EQ(Box(106, 57), grund);
    EXPECT_EQ(Box(122, 57), QColor(240, 240, 240)); // right outline, pixel X + 7
    EXPECT_EQ(Box(123, 57), grund);
    EXPECT_EQ(Box(115, 49), QColor(240, 240, 240)); // top outline
    EXPECT_EQ(Box(115, 48), grund);

    // Vienna does not show: the picture is that of Berlin alone.
    const QImage beide = f->PaintBox4->Leinwand;
    Meldungen({Berlin});
    Ansicht(0);
    EXPECT_EQ(f->PaintBox4->Leinwand, beide);

    // A ring index beyond a shorter list: every square, no ring.
    f->StationIndex = 5;
    Ansicht(0);
    EXPECT_EQ(Box(110, 57), grund);
    EXPECT_EQ(Box(114, 56), QColor(240, 240, 240));

    // No reports: the country without stations.
    Meldungen({});
    Ansicht(0);
    EXPECT_EQ(Box(114, 56), grund);
}

TEST_F(Karte, NeuZeichnenBautNichtsNeu) {
    Meldungen({Berlin});
    Ansicht(0);
    const QImage karte = f->PaintBox4->Leinwand;
    // The list changes, but a repaint only recomposes the last built map.
    Meldungen({});
    f->PaintBox4->Leinwand.fill(Qt::black);
    f->PaintBox4->grab();
    EXPECT_EQ(f->PaintBox4->Leinwand, karte);
    Ansicht(0);
    EXPECT_NE(f->PaintBox4->Leinwand, karte);
}

TEST_F(Karte, Zeigertext) {
    Meldungen({Zeile(99084, "Erfurt", "50-59-11-2")});
    Ansicht(0);
    // Map pixel (69, 90) is 51.0285 N, 10.47325 E.
    Bewege(f->PaintBox4, 71, 92);
    EXPECT_EQ(Zeigertext(), "51\xB0 1\" N   10\xB0 28\" O\n99084 Erfurt");
    EXPECT_EQ(f->StationIndex, 0);
    EXPECT_EQ(SucheAktiv, 0);

    // Map columns 0 and 138 (= X1) and rows 0 and 180 change nothing, 1 and 137 do.
    struct TFall {
        int x, y;
        bool wirkt;
    };
    for (const TFall& c : {TFall{2, 92, false}, TFall{140, 92, false}, TFall{71, 2, false},
                           TFall{71, 182, false}, TFall{3, 92, true}, TFall{139, 92, true},
                           TFall{71, 181, true}}) {
        f->Label17->setText("x");
        Bewege(f->PaintBox4, c.x, c.y);
        EXPECT_EQ(Zeigertext() != "x", c.wirkt) << c.x << "," << c.y;
    }
    // The same handler on the button and the labels changes nothing.
    for (QObject* sender : std::initializer_list<QObject*>{f->SpeedButton9, f->Label10, f->Label17}) {
        f->Label17->setText("x");
        Bewege(sender, 71, 92);
        EXPECT_EQ(Zeigertext(), "x");
    }
    // A real pointer move over the map box reaches the handler.
    f->Label17->setText("x");
    QMouseEvent e(QEvent::MouseMove, QPointF(71, 92), QPointF(71, 92), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f->PaintBox4, &e);
    EXPECT_EQ(Zeigertext(), "51\xB0 1\" N   10\xB0 28\" O\n99084 Erfurt");
}

TEST_F(Karte, NaechsteStationUndRing) {
    // Berlin twice at the same place: the later entry is ringed and named.
    const std::string berlin2 = Zeile(10117, "Berlin-Mitte", "52-30-13-24");
    Meldungen({Zeile(80331, "M\xFCnchen", "48-8-11-34"), Berlin, berlin2});
    Ansicht(0);
    EXPECT_EQ(f->StationIndex, 0);
    EXPECT_EQ(Box(114, 60), QColor(85, 85, 133));  // no ring at Berlin yet
    Bewege(f->PaintBox4, 110, 60);
    EXPECT_EQ(f->StationIndex, 2);
    EXPECT_EQ(Zeigertext().substr(Zeigertext().find('\n') + 1), "10117 Berlin-Mitte");
    EXPECT_EQ(Box(114, 60), QColor(85, 97, 145));  // the map was rebuilt with the ring

    // Every report takes part, whatever the view: Vienna from the Germany map.
    Meldungen({Berlin, Wien});
    Bewege(f->PaintBox4, 139, 170);
    EXPECT_EQ(f->StationIndex, 1);
    EXPECT_EQ(Zeigertext().substr(Zeigertext().find('\n') + 1), "1010 Wien");

    // An empty list: the position and an empty third line; StationIndex stays.
    Meldungen({});
    Bewege(f->PaintBox4, 71, 92);
    EXPECT_EQ(Zeigertext(), "51\xB0 1\" N   10\xB0 28\" O\n");
    EXPECT_EQ(f->StationIndex, 1);

    // A search that did not end: the hint, the map rebuilt, the flag cleared.
    Meldungen({Berlin});
    SucheAktiv = 1;
    Bewege(f->PaintBox4, 71, 92);
    EXPECT_EQ(Zeigertext(), GetTextNr(682));
    EXPECT_EQ(SucheAktiv, 0);
    EXPECT_EQ(f->StationIndex, 1);
    EXPECT_EQ(Box(114, 56), QColor(240, 240, 240));  // Berlin's square, no ring beyond the list
    EXPECT_EQ(Box(110, 57), QColor(85, 85, 133));
}

TEST_F(Karte, Bildschirmfoto) {
    const char* ordner = std::getenv("HALVORA_BILDSCHIRMFOTOS");
    if (!ordner) GTEST_SKIP() << "HALVORA_BILDSCHIRMFOTOS not set";
    Meldungen({Berlin, Wien, Zeile(80331, "M\xFCnchen", "48-8-11-34"), Zeile(20095, "Hamburg", "53-33-10-0"),
               Zeile(3003, "Bern", "46-57-7-26", "Schweiz")});
    f->TabbedNotebook1->setCurrentIndex(4);
    f->show();
    Ansicht(0);
    f->grab().save(QString(ordner) + "/seite5_hinweis.png");
    Bewege(f->PaintBox4, 110, 60);
    f->grab().save(QString(ordner) + "/seite5.png");
    Ansicht(1);
    f->grab().save(QString(ordner) + "/seite5_schweiz.png");
    Ansicht(3);
    f->grab().save(QString(ordner) + "/seite5_alle.png");
}
