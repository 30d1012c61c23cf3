// The minimal equivalents beside the window benchmarks: the same lines and
// the same necessary work, written plainly (the fields read by the line
// readers of the map and the station box, one pass per picture), so
// that a benchmark's figure can be read as a ratio. Each benchmark checks
// once per run that its equivalent gives the program's result.
#pragma once

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Erweitert.h"
#include "Figurrahmen.h"
#include "Gradangaben.h"
#include "Kartenumrechnung.h"
#include "Landerkennung.h"
#include "Landesumrisse.h"
#include "Meldungsformat.h"
#include "QtText.h"
#include "Rasterop.h"
#include "Textbausteine.h"

namespace bench::gleich {

// Field k (from 1) of a line.
inline std::string_view Feld(std::string_view z, int k) {
    const char* p = z.data();
    const char* const e = p + z.size();
    for (int i = 1; i < k; ++i) {
        const void* s = std::memchr(p, '|', static_cast<std::size_t>(e - p));
        if (!s) return "0";
        p = static_cast<const char*>(s) + 1;
    }
    const void* s = std::memchr(p, '|', static_cast<std::size_t>(e - p));
    const std::string_view f(p, static_cast<std::size_t>((s ? static_cast<const char*>(s) : e) - p));
    return f.empty() ? std::string_view("0") : f;
}

// A plain decimal with an optional minus sign.
inline std::int32_t Zahl(std::string_view f) {
    std::size_t i = 0;
    const bool minus = !f.empty() && f[0] == '-';
    if (minus) ++i;
    std::uint32_t v = 0;
    for (; i < f.size() && f[i] >= '0' && f[i] <= '9'; ++i) v = v * 10 + static_cast<std::uint32_t>(f[i] - '0');
    return static_cast<std::int32_t>(minus ? 0u - v : v);
}

// The position of a line in decimal degrees (the fields read by the line
// reader of the map, the fastest way this code base has).
inline kaltmere::TGeoPunkt Lage(std::string_view z) {
    kaltmere::TKartenfelder k{};
    kaltmere::ZeileZuPosition(z, k);
    return {kaltmere::GradZuDezimal({k.Breitegrad, k.BreiteMinuten, 0}),
            kaltmere::GradZuDezimal({k.Laengegrad, k.LaengeMinuten, 0})};
}

// The map of the Germany view: calibration scaled to the 150 x 180 box.
inline kaltmere::TKartenKalibrierung Kalibrierung() {
    kaltmere::TKartenKalibrierung k;
    kaltmere::LandKalibrierung(kaltmere::KarteDeutschland, k);
    const int w = k.X1, h = k.Y1;
    const double s = (180 - h) > (150 - w) ? 150.0 / w : 180.0 / h;
    using kaltmere::erweitert::Ext;
    k.X1 = static_cast<std::int32_t>(std::trunc(Ext(w) * Ext(s) * Ext(1.0)));
    k.Y1 = static_cast<std::int32_t>(std::trunc(Ext(h) * Ext(s) * Ext(1.0)));
    return k;
}

// A box on the screen that shows its picture.
class TBildfeld : public QWidget {
public:
    explicit TBildfeld(QWidget* eltern) : QWidget(eltern), Bild(153, 185, QImage::Format_RGB32) {
        setGeometry(0, 44, 153, 185);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    QImage Bild;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, Bild);
    }
};

// The map box picture: the country mask and the station squares (the ring
// round `ring`, -1 for none) over the shown part only, composed in one pass.
inline void Karte(const std::vector<std::string>& zeilen, long ring, QImage& box) {
    using namespace kaltmere;
    const TKartenKalibrierung k = Kalibrierung();
    const int kw = std::min(k.X1 + 5, 151), kh = std::min(k.Y1 + 5, 183);
    std::vector<QPoint> umriss;
    const std::int32_t n = LandPunktAnzahl(KarteDeutschland);
    for (std::int32_t i = 0; i < n; ++i) {
        const TPoint p = GeoZuPixel(k, LandPunkt(i, KarteDeutschland));
        umriss.emplace_back(p.X, p.Y);
    }
    QImage maske(kw, kh, QImage::Format_RGB32);
    maske.fill(qRgb(255, 255, 255));
    raster::Polygon(maske, umriss, qRgb(0, 0, 0), qRgb(10, 10, 10));
    QImage lage(kw, kh, QImage::Format_RGB32);
    lage.fill(qRgb(85, 95, 135));
    const raster::TFlaeche f(lage);
    auto quadrat = [&](const std::string& z, bool mitRing) {
        const TPoint p = GeoZuPixel(k, Lage(z));
        QRgb pinsel = qRgb(250, 250, 250), stift = qRgb(150, 150, 150);
        if (mitRing) {
            pinsel = qRgb(95, 105, 155);
            stift = qRgb(250, 250, 250);
            const TFigurrahmen r = FigurUm(p, 8);
            raster::Ellipse(lage, r.l, r.t, r.r, r.b, stift, pinsel);
        }
        const TFigurrahmen q = FigurUm(p, 2);
        raster::Rechteck(f, q.l, q.t, q.r, q.b, stift, pinsel);
    };
    if (ring >= 0 && static_cast<std::size_t>(ring) < zeilen.size()) quadrat(zeilen[static_cast<std::size_t>(ring)], true);
    for (const std::string& z : zeilen) quadrat(z, false);
    // Outside the country the frame's grey; inside the layer with the bits
    // of 10 cleared; on the outline the layer itself.
    box.fill(qRgb(192, 192, 192));
    for (int y = 0; y < kh; ++y) {
        const QRgb* m = reinterpret_cast<const QRgb*>(maske.constScanLine(y));
        const QRgb* s = reinterpret_cast<const QRgb*>(lage.constScanLine(y));
        QRgb* b = reinterpret_cast<QRgb*>(box.scanLine(y + 2)) + 2;
        for (int x = 0; x < kw; ++x) b[x] = ((0x3F3F3Fu & m[x]) ^ (s[x] | m[x])) | 0xFF000000u;
    }
}

// The box picture for all stations: the logo's grey, the logo (150 x 100)
// in the top-left corner.
inline void Logo(const QImage& logo, QImage& box) {
    box.fill(qRgb(199, 199, 199));
    QPainter p(&box);
    p.drawImage(0, 0, logo, 0, 0, 150, 100);
}

// The station box for the view `ansicht`: fields 26, 27 and 29 of every
// line, the class once per distinct country text, the keys in a set made
// big enough at once, each entry's text built in one reused buffer, sorted
// ignoring case with the prompt last.
template <typename Zeilen>
QStringList Stationen(const Zeilen& zeilen, int ansicht) {
    struct TSchluessel {
        std::int32_t plz;
        std::string_view ort;
        bool operator==(const TSchluessel& b) const { return plz == b.plz && ort == b.ort; }
    };
    struct TStreuung {
        std::size_t operator()(const TSchluessel& k) const {
            return std::hash<std::string_view>()(k.ort) ^ (static_cast<std::size_t>(k.plz) * 0x9E3779B97F4A7C15ull);
        }
    };
    std::unordered_map<std::string_view, std::uint8_t> klassen;
    std::unordered_set<TSchluessel, TStreuung> gesehen;
    gesehen.reserve(zeilen.size());
    QStringList eintraege;
    eintraege.reserve(static_cast<qsizetype>(zeilen.size()) + 1);
    std::string schluessel;
    for (const std::string_view z : zeilen) {
        kaltmere::TStationsfelder f;
        kaltmere::ZeileZuStationsfeldern(z, f);
        auto k = klassen.find(f.Land);
        if (k == klassen.end()) k = klassen.emplace(f.Land, kaltmere::LandErkennen(f.Land)).first;
        if (!(ansicht == 3 || (k->second >= 1 && k->second == ansicht + 1))) continue;
        // These lines' keys are far below 255 characters: no cut.
        if (!gesehen.insert({f.PLZ, f.Ort}).second) continue;
        char ziffern[16];
        schluessel.assign(ziffern, std::to_chars(ziffern, ziffern + sizeof ziffern, f.PLZ).ptr);
        schluessel += "  ";
        schluessel += f.Ort;
        eintraege.append(plattform::ZuQ(schluessel));
    }
    eintraege.append(plattform::ZuQ(kaltmere::GetTextNr(100)));
    std::stable_sort(eintraege.begin(), eintraege.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return eintraege;
}

inline void FuelleBox(QComboBox* box, const QStringList& eintraege) {
    box->clear();
    box->addItems(eintraege);
    box->setCurrentIndex(box->count() - 1);
}

inline QStringList Eintraege(const QComboBox* box) {
    QStringList l;
    for (int i = 0; i < box->count(); ++i) l.append(box->itemText(i));
    return l;
}

// A window of the same controls: the map box, the pointer label and the
// station box.
struct TFenster {
    QWidget fenster;
    TBildfeld* karte = new TBildfeld(&fenster);
    QLabel* text = new QLabel(&fenster);
    QComboBox* stationen = new QComboBox(&fenster);
    TFenster() {
        fenster.resize(456, 294);
        text->setGeometry(156, 176, 157, 53);
        text->setWordWrap(true);
        stationen->setGeometry(156, 90, 157, 21);
        fenster.show();
    }
};

}  // namespace bench::gleich
