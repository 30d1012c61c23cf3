// The map page's pictures, pixel for pixel, against committed reference
// pictures: a fixed list of reports (stations across and beyond the three
// countries, duplicates, odd and extreme position fields) and a fixed walk of
// the pointer over the three maps, with the ring at the nearest station, a
// list shortened under the ring, and no reports. After every step the map box
// must equal its picture, also after a repaint, and the pointer text and the
// ringed station must be the recorded ones.
//
// HALVORA_REFERENZ_SCHREIBEN=1 writes the pictures and the text file anew
// (into the source tree) instead of comparing.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../platform/TestAnwendung.h"
#include "../../platform/Testverzeichnis.h"
#include "Kartenseite.h"
#include "QtText.h"
#include "Schnittstelle.h"
#include "Meldung.h"
#include "Assistentenfenster.h"

using namespace kaltmere;
using kartenseite::Zeile;

namespace {

const std::string Ordner = std::string(HALVORA_QUELLEN) + "/tests/reportclient/wizard/kartenreferenz/";

// A small fixed pseudo-random sequence (the same on every machine).
struct TZufall {
    std::uint32_t z = 12345;
    int operator()(int n) {
        z = z * 1103515245u + 12345u;
        return static_cast<int>((z >> 8) % static_cast<std::uint32_t>(n));
    }
};

std::vector<std::string> Meldungsliste() {
    std::vector<std::string> l;
    TZufall zufall;
    const char* laender[] = {"Deutschland", "Schweiz", "\xD6sterreich", "qqq"};
    // Stations over the three countries and around them (some outside every
    // outline, some beyond the bitmaps' edges).
    for (int i = 0; i < 90; ++i) {
        const std::string lage = std::to_string(44 + zufall(13)) + "-" + std::to_string(zufall(60)) + "-" +
                                 std::to_string(3 + zufall(16)) + "-" + std::to_string(zufall(60));
        l.push_back(Zeile(1000 + zufall(98999), "Ort " + std::to_string(i), lage, laender[zufall(4)]));
    }
    // Berlin three times at one place (the last one wins a tie), a station on
    // the map's corners and edges, odd position fields.
    const std::string berlin = "52-30-13-24";
    l.insert(l.begin() + 7, Zeile(10115, "Berlin", berlin));
    l.push_back(Zeile(10117, "Berlin-Mitte", berlin));
    l.push_back(Zeile(10119, "Berlin", berlin));
    for (const char* lage : {"55-3-5-52", "47-16-5-52", "55-3-15-3", "47-16-15-3", "51-0-5-30", "54-0-15-30",
                             "52-30", "", "x-y-z-w", " 50- 7- 8- 41", "$33-0x10-$A-x1F", "-1-0-0-0",
                             "2147483647-59-2147483647-59", "-2147483648-0--2147483648-0", "90-0-180-0",
                             "0-0-0-0", "50-600-10-600", "50-7-8-41-99-99", "46-57-7-26", "48-12-16-22",
                             "47-4-9-30", "48-18-14-17"})
        l.push_back(Zeile(10000 + static_cast<int>(l.size()), std::string("Rand ") + lage, lage));
    // A line of fewer fields, one without separators, one with a place over 255 characters.
    l.push_back("104|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|12345|Kurz|x|Deutschland|0|0|51-30-10-0");
    l.push_back("nur Text ohne Felder");
    l.push_back(Zeile(99999, std::string(300, 'L'), "53-0-9-0"));
    return l;
}

struct TSchritt {
    enum TArt { Ansicht, Zeiger, Liste } art;
    int a, b;  // view index, or pointer x and y, or list kind (0 full, 1 three lines, 2 none)
};

class KarteReferenz : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestAnwendungSicherstellen(); }
    void SetUp() override {
        ::setenv("HALVORA_PROGRAMMVERZEICHNIS", (dir.pfad.string() + "/").c_str(), 1);
        plattform::SetzeSchnittstelle(&seam);
        f = std::make_unique<TForm1>();
        f->FormShow();
    }
    void TearDown() override {
        f.reset();
        plattform::SetzeSchnittstelle(nullptr);
        ::unsetenv("HALVORA_PROGRAMMVERZEICHNIS");
    }
    TTestverzeichnis dir;
    kartenseite::TAttrappe seam;
    std::unique_ptr<TForm1> f;
};

std::string Hex(const std::string& s) {
    static const char* z = "0123456789abcdef";
    std::string h;
    for (unsigned char c : s) {
        h += z[c >> 4];
        h += z[c & 15];
    }
    return h;
}

}  // namespace

TEST_F(KarteReferenz, BilderWieAufgezeichnet) {
    const bool schreiben = std::getenv("HALVORA_REFERENZ_SCHREIBEN") != nullptr;
    const std::vector<std::string> alle = Meldungsliste();
    const std::vector<std::string> drei(alle.begin(), alle.begin() + 3);
    *MeldungsListe = alle;

    using A = TSchritt;
    const std::vector<TSchritt> schritte = {
        {A::Ansicht, 0, 0},  // Germany, ring on the first report
        {A::Zeiger, 71, 92},   {A::Zeiger, 115, 57},  {A::Zeiger, 3, 3},     {A::Zeiger, 139, 181},
        {A::Zeiger, 3, 181},   {A::Zeiger, 139, 3},   {A::Zeiger, 40, 120},  {A::Zeiger, 100, 150},
        {A::Zeiger, 60, 20},   {A::Zeiger, 130, 100},
        {A::Ansicht, 1, 0},  // Switzerland
        {A::Zeiger, 3, 3},     {A::Zeiger, 75, 50},   {A::Zeiger, 150, 96},
        {A::Ansicht, 2, 0},  // Austria
        {A::Zeiger, 20, 40},   {A::Zeiger, 120, 30},  {A::Zeiger, 150, 78},
        {A::Ansicht, 0, 0},    {A::Zeiger, 120, 160},
        {A::Liste, 1, 0},      {A::Ansicht, 0, 0},    // the ring's report no longer in the list
        {A::Zeiger, 71, 92},
        {A::Liste, 2, 0},      {A::Ansicht, 0, 0},    {A::Zeiger, 71, 92},
        {A::Liste, 0, 0},      {A::Ansicht, 1, 0},    {A::Zeiger, 40, 40},
    };

    std::ostringstream protokoll;
    std::vector<std::string> erwartet;
    if (!schreiben) {
        std::ifstream in(Ordner + "zeiger.txt");
        ASSERT_TRUE(in) << Ordner << "zeiger.txt";
        for (std::string z; std::getline(in, z);) erwartet.push_back(z);
    }
    int bild = 0;
    for (std::size_t s = 0; s < schritte.size(); ++s) {
        const TSchritt& c = schritte[s];
        if (c.art == A::Liste) {
            *MeldungsListe = c.a == 0 ? alle : c.a == 1 ? drei : std::vector<std::string>{};
            continue;
        }
        if (c.art == A::Ansicht) {
            f->ComboBox4->setCurrentIndex(c.a);
            f->ComboBox4Change();
        } else {
            f->PaintBox4MouseMove(f->PaintBox4, Qt::NoModifier, c.a, c.b);
        }
        const std::string zeile = std::to_string(bild) + " " + std::to_string(f->StationIndex) + " " +
                                  Hex(plattform::VonQ(f->Label17->text()));
        const QString datei = QString::fromStdString(Ordner + "bild" + std::to_string(bild) + ".png");
        const QImage box = f->PaintBox4->Leinwand.convertToFormat(QImage::Format_RGB32);
        if (schreiben) {
            protokoll << zeile << "\n";
            ASSERT_TRUE(box.save(datei));
        } else {
            ASSERT_LT(static_cast<std::size_t>(bild), erwartet.size());
            EXPECT_EQ(zeile, erwartet[bild]) << "step " << s;
            const QImage ref = QImage(datei).convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(ref.size(), box.size()) << datei.toStdString();
            int abweichend = 0, ersteX = -1, ersteY = -1;
            for (int y = 0; y < box.height(); ++y)
                for (int x = 0; x < box.width(); ++x)
                    if (box.pixel(x, y) != ref.pixel(x, y) && abweichend++ == 0) ersteX = x, ersteY = y;
            EXPECT_EQ(abweichend, 0) << "picture " << bild << " (step " << s << "), first at " << ersteX << ","
                                     << ersteY;
            // A repaint recomposes the same picture from the kept bitmaps.
            f->PaintBox4->Leinwand.fill(Qt::black);
            f->PaintBox4->grab();
            EXPECT_EQ(f->PaintBox4->Leinwand.convertToFormat(QImage::Format_RGB32), ref) << "repaint " << bild;
        }
        ++bild;
    }
    if (schreiben) {
        std::ofstream out(Ordner + "zeiger.txt", std::ios::binary);
        out << protokoll.str();
        GTEST_SKIP() << "reference pictures written to " << Ordner;
    }
}
