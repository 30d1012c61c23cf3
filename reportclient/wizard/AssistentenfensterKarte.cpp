// Page 5 of the wizard: the station map and the station list.
#include "Assistentenfenster.h"

#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QStringList>
#include <QToolButton>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Anwendung.h"
#include "Erweitert.h"
#include "Zugang.h"
#include "Figurrahmen.h"
#include "Format.h"
#include "Gestaltung.h"
#include "Gradangaben.h"
#include "Landesumrisse.h"
#include "Landerkennung.h"
#include "Meldungsformat.h"
#include "QtText.h"
#include "Rasterop.h"
#include "Textbausteine.h"

namespace kaltmere {

using raster::TRasterOp;

namespace {

// Colours of the map page.
constexpr QRgb Rahmenfarbe = qRgb(192, 192, 192);    // frame and outside the country
constexpr QRgb Stationsgrund = qRgb(85, 95, 135);    // ground of the station layer
constexpr QRgb Stationsfuellung = qRgb(250, 250, 250);
constexpr QRgb Stationsrand = qRgb(150, 150, 150);
constexpr QRgb Ringfuellung = qRgb(95, 105, 155);
constexpr QRgb Ringrand = qRgb(250, 250, 250);
constexpr QRgb Maskenfuellung = qRgb(10, 10, 10);
constexpr QRgb Weiss = qRgb(255, 255, 255);
constexpr QRgb Schwarz = qRgb(0, 0, 0);               // the canvas's default pen
constexpr QRgb Logogrund = qRgb(199, 199, 199);

using Uhr = std::chrono::steady_clock;
// The longest stretch of work between two turns of the events where a
// rebuild lets them run.
constexpr auto Zeitscheibe = std::chrono::milliseconds(8);

// Set while the map box paints itself: what is drawn then reaches the
// screen with that paint, and asking for another one would never end.
bool kartenboxMalt = false;

void ZeigeKartenbox(TPaintBox* box) {
    if (box && !kartenboxMalt) box->update();
}

// Hands the mouse moves of a control to the map page's handler.
class TMausWeiterleitung : public QObject {
public:
    TMausWeiterleitung(QObject* eltern, std::function<void(QObject*, QMouseEvent*)> ziel)
        : QObject(eltern), ziel_(std::move(ziel)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseMove) ziel_(o, static_cast<QMouseEvent*>(e));
        return false;
    }

private:
    std::function<void(QObject*, QMouseEvent*)> ziel_;
};

// What the map reads of a line, without building the report (the same
// values as the display form holds): the position for a square or a
// distance; postal code and place for the station that is named.
TKartenfelder LiesPosition(std::string_view zeile) {
    TKartenfelder k{};
    ZeileZuPosition(zeile, k);
    return k;
}
TKartenfelder LiesKartenfelder(std::string_view zeile) {
    TKartenfelder k;
    ZeileZuKartenfeldern(zeile, k);
    return k;
}

TGeoPunkt StationsPosition(const TKartenfelder& k) {
    return {GradZuDezimal({k.Breitegrad, k.BreiteMinuten, 0}),
            GradZuDezimal({k.Laengegrad, k.LaengeMinuten, 0})};
}

std::size_t Anzahl(const TMeldungsListe* liste) { return liste ? liste->size() : 0; }

// What of the layers reaches the map box. The box shows the part (0,0) of
// `w` x `h` of Rahmenbild; the map's block (`X1` + 5) x (`Y1` + 5) lands in it
// at the map offset, so of the layers only its part (0,0) of `kw` x `kh`
// can show; of that, the composition reads the frame's inverse in the part
// up to 300 x 300 and the mask and the combined layer up to 300 x 350. Only
// these parts are filled, combined and copied: every pixel outside them
// never reaches the box.
struct TSichtbar {
    int w, h;    // of Rahmenbild and of the box
    int kw, kh;  // of the map's block
    int mw() const { return std::min(kw, 300); }
    int mh() const { return std::min(kh, 350); }
};
TSichtbar Sichtbar(const TPaintBox* box, const TKartenKalibrierung& k, int offsetX, int offsetY) {
    TSichtbar s;
    s.w = box ? std::min(box->Leinwand.width(), 500) : 500;
    s.h = box ? std::min(box->Leinwand.height(), 345) : 345;
    // The frame's inverse is read from Rahmenbild at the offset: only inside
    // the part that has just been filled.
    s.kw = std::max(0, std::min(k.X1 + 5, s.w - std::max(offsetX, 0)));
    s.kh = std::max(0, std::min(k.Y1 + 5, s.h - std::max(offsetY, 0)));
    return s;
}

// The map's text alternative: its country and the station in the ring.
void KartenText(QWidget* karte, int kartenId, std::int32_t index) {
    if (!karte) return;
    const char* land = kartenId == KarteSchweiz ? "Schweiz" : kartenId == KarteOesterreich ? "\xD6sterreich" : "Deutschland";
    karte->setAccessibleName(plattform::ZuQ(std::string("Karte ") + land));
    std::string station = "Keine Station im Ring";
    if (index >= 0 && static_cast<std::size_t>(index) < Anzahl(MeldungsListe)) {
        const TKartenfelder k = LiesKartenfelder((*MeldungsListe)[index]);
        station = "Station im Ring: " + plattform::Format("%d", {k.PLZ}) + " " + std::string(k.Ort);
    }
    karte->setAccessibleDescription(plattform::ZuQ(station));
}

}  // namespace

void TForm1::BaueSeite5() {
    QWidget* seite = Seite[4];
    PaintBox4 = new TPaintBox(seite, 0, 44, 153, 185, Silber);
    PaintBox4->setObjectName("PaintBox4");
    KartenText(PaintBox4, KartenId, -1);
    Label10 = Beschriftung(seite, 156, 44, "Ansicht:", Schrift(11));
    Label10->setObjectName("Label10");

    ComboBox4 = new QComboBox(seite);
    ComboBox4->setObjectName("ComboBox4");
    ComboBox4->setGeometry(156, 58, 157, 21);
    ComboBox4->setFont(Schrift(11));
    for (const char* eintrag : {" Deutschland", " Schweiz", " \xD6sterreich", " Alle Stationen"})
        ComboBox4->addItem(plattform::ZuQ(eintrag));
    Benennen(ComboBox4, Label10);
    // Only a choice of the user is a change; setting the index in code is not.
    connect(ComboBox4, &QComboBox::activated, this,
            [this] { plattform::Anwendung().Behandle([this] { ComboBox4Change(); }); });

    // The station box (list only) and "Anzeigen..." below the view box.
    ComboBox5 = new QComboBox(seite);
    ComboBox5->setObjectName("ComboBox5");
    ComboBox5->setGeometry(156, 90, 157, 21);
    ComboBox5->setFont(Schrift(11));
    ComboBox5->setEditable(false);
    ListenbreiteBegrenzen(ComboBox5, width());  // however long a station key is
    plattform::ListeNurOffen(ComboBox5);  // as many entries as stations
    connect(ComboBox5, &QComboBox::activated, this,
            [this] { plattform::Anwendung().Behandle([this] { ComboBox5Change(ComboBox5); }); });

    SpeedButton9 = new TKnopf(seite);
    SpeedButton9->setObjectName("SpeedButton9");
    SpeedButton9->setGeometry(233, 116, 80, 22);
    SpeedButton9->setFont(Schrift(11));
    SpeedButton9->setText("Anzeigen...");
    SpeedButton9->setEnabled(false);
    connect(SpeedButton9, &QToolButton::clicked, this,
            [this] { plattform::Anwendung().Behandle([this] { SpeedButton9Click(SpeedButton9); }); });

    Label17 = new QLabel(seite);
    Label17->setObjectName("Label17");
    Label17->setGeometry(156, 176, 157, 53);
    Label17->setFont(Schrift(11, true));
    Label17->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    Label17->setWordWrap(true);

    PaintBox4->OnPaint = [this](TPaintBox* sender) {
        plattform::Anwendung().Behandle([this, sender] { PaintBox1Paint(sender); });
    };
    PaintBox4->OnMouseMove = [this](TPaintBox* sender, int x, int y) {
        plattform::Anwendung().Behandle([this, sender, x, y] {
            PaintBox4MouseMove(sender, QGuiApplication::keyboardModifiers(), x, y);
        });
    };
    auto* weiter = new TMausWeiterleitung(this, [this](QObject* sender, QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        const Qt::KeyboardModifiers shift = e->modifiers();
        plattform::Anwendung().Behandle(
            [this, sender, p, shift] { PaintBox4MouseMove(sender, shift, p.x(), p.y()); });
    });
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton9, Label10, Label17}) {
        w->setMouseTracking(true);
        w->installEventFilter(weiter);
    }
}

// ---------------------------------------------------------------- view

void TForm1::ComboBox4Change() {
    const int index = ComboBox4 ? ComboBox4->currentIndex() : 0;
    Ansicht = index >= 0 && index <= 3 ? index : 0;
    if (Ansicht == 0) KartenId = KarteDeutschland;
    else if (Ansicht == 1) KartenId = KarteSchweiz;
    else if (Ansicht == 2) KartenId = KarteOesterreich;
    if (Ansicht == 3) ZeichneLogo();
    else ZeichneKarte();
    GetStationenListe();
}

void TForm1::PaintBox1Paint(QObject*) {
    const bool vorher = kartenboxMalt;
    kartenboxMalt = true;
    const plattform::TAmEnde zurueck([vorher] { kartenboxMalt = vorher; });
    if (Ansicht == 3) ZeichneLogo();
    // Composed since the layers were last built: the same picture again.
    else if (karteZusammengesetzt_) ZeigeRahmenbild();
    else ZeichneEnd();
}

void TForm1::ZeichneLogo() {
    if (!PaintBox4) return;
    QImage& box = PaintBox4->Leinwand;
    raster::FuelleRechteck(box, 0, 0, 170, 270, Logogrund);
    raster::BitBlt(box, 0, 0, 150, 100, Image3, 0, 0, TRasterOp::SRCCOPY);
    // In place of a map the logo: the text alternative says so.
    PaintBox4->setAccessibleName(plattform::ZuQ("Alle Stationen (keine Karte)"));
    PaintBox4->setAccessibleDescription(QString());
    ZeigeKartenbox(PaintBox4);
}

// ---------------------------------------------------------------- map

void TForm1::ZeichneKarte() {
    karteZusammengesetzt_ = false;
    Zoom = 100;
    LandKalibrierung(static_cast<std::uint8_t>(KartenId), Kalibrierung);
    const std::int32_t breite = Kalibrierung.X1, hoehe = Kalibrierung.Y1;
    if (breite <= 0 || hoehe <= 0) return;  // no map of that id
    // The margins left in a 150 x 180 box decide, not the ratios.
    const double s = (180 - hoehe) > (150 - breite) ? 150.0 / breite : 180.0 / hoehe;
    const double z = Zoom / 100.0;
    // Formed with a 64-bit mantissa and truncated: 149 wide, not 150, for
    // Switzerland and Austria.
    using erweitert::Ext;
    Kalibrierung.X1 = static_cast<std::int32_t>(std::trunc(Ext(breite) * Ext(s) * Ext(z)));
    Kalibrierung.Y1 = static_cast<std::int32_t>(std::trunc(Ext(hoehe) * Ext(s) * Ext(z)));

    // The outline; its last point lies at or next to the first and is left out.
    const std::int32_t n = LandPunktAnzahl(static_cast<std::uint8_t>(KartenId));
    std::vector<QPoint> umriss;
    umriss.reserve(n > 0 ? n : 0);
    for (std::int32_t i = 0; i < n; ++i) {
        const TPoint p = GeoZuPixel(Kalibrierung, LandPunkt(i, static_cast<std::uint8_t>(KartenId)));
        umriss.emplace_back(p.X, p.Y);
    }
    KartenOffsetX = 2;
    KartenOffsetY = 2;
    const TSichtbar sicht = Sichtbar(PaintBox4, Kalibrierung, KartenOffsetX, KartenOffsetY);
    // The mask cleared with the canvas's default pen round (-1,-1)-(300,400):
    // of it only the white inside can show.
    if (sicht.mw() < 300 && sicht.mh() < 400) raster::FuelleRechteck(Landmaske, 0, 0, sicht.mw(), sicht.mh(), Weiss);
    else raster::Rechteck(Landmaske, -1, -1, 300, 400, Schwarz, Weiss);
    raster::Polygon(Landmaske, umriss, Schwarz, Maskenfuellung);

    ZeichneStation();
    KartenText(PaintBox4, KartenId, StationIndex);
    // Station layer OR mask: white outside the country, inside the layer
    // with the bits of 10 set in each channel.
    raster::BitBlt(Kartenbild, 0, 0, sicht.mw(), sicht.mh(), Stationsbild, 0, 0, TRasterOp::NOTSRCCOPY);
    raster::BitBlt(Kartenbild, 0, 0, sicht.mw(), sicht.mh(), Landmaske, 0, 0, TRasterOp::SRCAND);
    raster::BitBlt(Kartenbild, 0, 0, sicht.mw(), sicht.mh(), Stationsbild, 0, 0, TRasterOp::SRCINVERT);
    ZeichneEnd();
}

void TForm1::ZeichneStation() {
    karteZusammengesetzt_ = false;
    // The ground where the layer can show (squares are drawn wherever they lie).
    const TSichtbar sicht = Sichtbar(PaintBox4, Kalibrierung, KartenOffsetX, KartenOffsetY);
    raster::FuelleRechteck(Stationsbild, 0, 0, sicht.mw(), sicht.mh(), Stationsgrund);
    const std::size_t anzahl = Anzahl(MeldungsListe);
    if (anzahl == 0) return;
    const raster::TFlaeche flaeche(Stationsbild);
    auto zeichne = [this, &flaeche](std::string_view zeile, bool hervorgehoben) {
        const TPoint p = GeoZuPixel(Kalibrierung, StationsPosition(LiesPosition(zeile)));
        QRgb pinsel = Stationsfuellung, stift = Stationsrand;
        if (hervorgehoben) {
            pinsel = Ringfuellung;
            stift = Ringrand;
            const TFigurrahmen ring = FigurUm(p, 8);
            raster::Ellipse(Stationsbild, ring.l, ring.t, ring.r, ring.b, stift, pinsel);
        }
        const TFigurrahmen feld = FigurUm(p, 2);
        raster::Rechteck(flaeche, feld.l, feld.t, feld.r, feld.b, stift, pinsel);
    };
    // A list replaced by a shorter one since the last pointer move has no ring.
    if (StationIndex >= 0 && static_cast<std::size_t>(StationIndex) < anzahl)
        zeichne((*MeldungsListe)[StationIndex], true);
    for (std::size_t i = 0; i < anzahl; ++i) zeichne((*MeldungsListe)[i], false);
}

void TForm1::ZeichneEnd() {
    const TSichtbar sicht = Sichtbar(PaintBox4, Kalibrierung, KartenOffsetX, KartenOffsetY);
    raster::FuelleRechteck(Rahmenbild, 0, 0, sicht.w, sicht.h, Rahmenfarbe);
    raster::FuelleRechteck(Stationsbild, 0, 0, sicht.mw(), sicht.kh, Weiss);
    raster::BitBlt(Stationsbild, 0, 0, sicht.mw(), std::min(sicht.kh, 300), Rahmenbild, KartenOffsetX,
                   KartenOffsetY, TRasterOp::NOTSRCCOPY);
    raster::BitBlt(Stationsbild, 0, 0, sicht.mw(), sicht.mh(), Landmaske, 0, 0, TRasterOp::SRCAND);
    raster::BitBlt(Stationsbild, 0, 0, sicht.mw(), sicht.mh(), Kartenbild, 0, 0, TRasterOp::SRCINVERT);
    raster::BitBlt(Rahmenbild, KartenOffsetX, KartenOffsetY, sicht.kw, sicht.kh, Stationsbild, 0, 0,
                   TRasterOp::SRCCOPY);
    karteZusammengesetzt_ = true;
    ZeigeRahmenbild();
}

void TForm1::ZeigeRahmenbild() {
    if (!PaintBox4) return;
    raster::BitBlt(PaintBox4->Leinwand, 0, 0, 500, 345, Rahmenbild, 0, 0, TRasterOp::SRCCOPY);
    ZeigeKartenbox(PaintBox4);
}

// ---------------------------------------------------------------- pointer

void TForm1::PaintBox4MouseMove(QObject* Sender, Qt::KeyboardModifiers, int X, int Y) {
    if (Ansicht == 3) return;
    int px = X - KartenOffsetX, py = Y - KartenOffsetY;
    if (Sender != PaintBox4) px = py = -1;
    const TKartenKalibrierung& k = Kalibrierung;
    if (!(k.X0 < px && px < k.X1 && k.Y0 < py && py < k.Y1)) return;

    const TGeoPunkt zeiger = PixelZuGeo(Kalibrierung, {px, py});
    const TGradMinSek breite = DezimalZuGrad(zeiger.Breite), laenge = DezimalZuGrad(zeiger.Laenge);
    const std::string teil1 = plattform::Format("%d\xB0 %d\" N   ", {breite.Grad, breite.Minuten});
    const std::string teil2 = plattform::Format("%d\xB0 %d\" O", {laenge.Grad, laenge.Minuten});
    std::string teil3;

    if (SucheAktiv) {
        // An earlier search did not run to its end.
        if (Label17) Label17->setText(plattform::ZuQ(GetTextNr(682)));
    } else {
        SucheAktiv = 1;
        double besteEntfernung = 1000.0;
        bool gefunden = false;
        const std::size_t anzahl = Anzahl(MeldungsListe);
        for (std::size_t i = 0; i < anzahl; ++i) {
            const TGeoPunkt station = StationsPosition(LiesPosition((*MeldungsListe)[i]));
            using erweitert::Ext;
            const Ext db = Ext(station.Breite) - Ext(zeiger.Breite);
            const Ext dl = Ext(station.Laenge) - Ext(zeiger.Laenge);
            const double d = static_cast<double>(std::sqrt(db * db + dl * dl));
            // On equal distances the later entry wins.
            if (d <= besteEntfernung) {
                besteEntfernung = d;
                StationIndex = static_cast<std::int32_t>(i);
                gefunden = true;
            }
        }
        // The found station's postal code and place, read once the search is done.
        if (gefunden) {
            const TKartenfelder beste = LiesKartenfelder((*MeldungsListe)[StationIndex]);
            teil3 = plattform::Format(GetTextNr(608), {beste.PLZ, std::string(beste.Ort)});
        }
        // The label breaks its line at the carriage return.
        const std::string text = teil1 + teil2 + "\r" + teil3;
        if (Label17) {
            QString q = plattform::ZuQ(text);
            q.replace(QChar('\r'), QChar('\n'));
            Label17->setText(q);
        }
    }
    ZeichneKarte();
    SucheAktiv = 0;
}

// ---------------------------------------------------------------- station box

void TForm1::ComboBox5Change(QObject*) {
    if (!ComboBox5 || !SpeedButton9) return;
    const bool aufforderung = plattform::VonQ(ComboBox5->currentText()) == plattform::Format(GetTextNr(100), {});
    SpeedButton9->setEnabled(!aufforderung);
}

void TForm1::GetStationenListe() {
    if (!ComboBox5) return;
    const TStationsboxHerkunft& h = stationsboxHerkunft_;
    static const TMeldungsListe Leer;
    const TMeldungsListe& liste = MeldungsListe ? *MeldungsListe : Leer;
    if (h.stand == liste.Stand() && h.ansicht == Ansicht && h.eintraege == ComboBox5->count()) {
        // Built from these reports for this view: the same entries again.
        ComboBox5->setCurrentIndex(ComboBox5->count() - 1);
        ComboBox5Change(ComboBox4);
        if (!liste.empty()) {
            TMeldung meldung;
            ZeileZuAnzeige(liste.back(), meldung, AktuelleMeldung);
        }
        return;
    }
    FuelleStationsbox(*Stationseintraege(liste, Ansicht, {}), liste.Stand(), Ansicht);
}

std::optional<QStringList> TForm1::Stationseintraege(const TMeldungsListe& liste, int ansicht,
                                                     const std::function<bool()>& zwischendurch) {
    // Every line read afresh, but only what the box shows of it: postal
    // code, place and country text. Inside this rebuild the class of each
    // distinct country text is found once, and whether a key is listed
    // already is looked up in a set of the keys of this rebuild (the whole
    // text, with case, compared as the stored bytes). Nothing is kept for
    // the next rebuild.
    struct TSchluessel {
        std::int32_t plz;
        std::string_view ort;  // cut as the key is cut to 255 characters
        bool operator==(const TSchluessel& b) const { return plz == b.plz && ort == b.ort; }
    };
    struct TStreuung {
        std::size_t operator()(const TSchluessel& k) const {
            return std::hash<std::string_view>()(k.ort) ^ (static_cast<std::size_t>(k.plz) * 0x9E3779B97F4A7C15ull);
        }
    };
    std::unordered_map<std::string_view, std::uint8_t> klassen;
    std::string_view letztesLand;
    std::uint8_t letzteKlasse = 0;
    bool schonEinLand = false;
    std::unordered_set<TSchluessel, TStreuung> gelisteteSchluessel;
    QStringList eintraege;
    const std::size_t anzahl = liste.size();
    auto pause = Uhr::now() + Zeitscheibe;
    for (std::size_t i = 0; i < anzahl; ++i) {
        if (zwischendurch && i % 256 == 0 && Uhr::now() >= pause) {
            if (!zwischendurch()) return std::nullopt;
            pause = Uhr::now() + Zeitscheibe;
        }
        TStationsfelder felder;
        ZeileZuStationsfeldern(liste[i], felder);
        std::uint8_t klasse;
        if (schonEinLand && felder.Land == letztesLand) {
            klasse = letzteKlasse;
        } else {
            const auto k = klassen.find(felder.Land);
            klasse = k != klassen.end() ? k->second : (klassen[felder.Land] = LandErkennen(felder.Land));
            letztesLand = felder.Land;
            letzteKlasse = klasse;
            schonEinLand = true;
        }
        const bool gelistet = ansicht == 3 || (klasse >= 1 && klasse <= 3 && klasse == ansicht + 1);
        if (!gelistet) continue;
        char ziffern[16];
        const std::size_t laenge =
            static_cast<std::size_t>(std::to_chars(ziffern, ziffern + sizeof ziffern, felder.PLZ).ptr - ziffern);
        const std::size_t platz = 255 - laenge - 2;
        if (!gelisteteSchluessel.insert({felder.PLZ, felder.Ort.substr(0, platz)}).second) continue;
        eintraege.append(plattform::ZuQ(Stationsschluessel(felder.PLZ, felder.Ort)));
    }
    if (zwischendurch && !zwischendurch()) return std::nullopt;
    // The working display form holds the last line, as when every line is
    // converted into it.
    if (anzahl > 0) {
        TMeldung meldung;
        ZeileZuAnzeige(liste.back(), meldung, AktuelleMeldung);
    }
    eintraege.append(plattform::ZuQ(GetTextNr(100)));
    // Sorted ascending, ignoring case; of entries that equal each other the
    // one added first stays first, as when each goes behind its equals.
    std::stable_sort(eintraege.begin(), eintraege.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return eintraege;
}

void TForm1::FuelleStationsbox(const QStringList& eintraege, std::uint64_t stand, int ansicht) {
    if (!ComboBox5) return;
    ComboBox5->clear();
    // Filled in one go.
    ComboBox5->addItems(eintraege);
    ComboBox5->setCurrentIndex(ComboBox5->count() - 1);
    stationsboxHerkunft_ = {stand, ansicht, ComboBox5->count()};
    ComboBox5Change(ComboBox4);
}

}  // namespace kaltmere
