#include "Kartenumrechnung.h"

#include "Erweitert.h"

namespace kaltmere {

using erweitert::Ext;

TGeoPunkt PixelZuGeo(TKartenKalibrierung K, TPoint P) {
    // Spans and offsets are whole numbers, exact in either type.
    const Ext W = static_cast<Ext>(K.X1) - K.X0;
    const Ext H = static_cast<Ext>(K.Y1) - K.Y0;
    const Ext dx = static_cast<Ext>(P.X) - K.X0;
    const Ext dy = static_cast<Ext>(P.Y) - K.Y0;

    // Corner differences, slopes and edge values are formed as doubles.
    // Latitude down the left and the right edge, then across.
    const double diffLinks = static_cast<double>(static_cast<Ext>(K.BreiteLU) - K.BreiteLO);
    const double a = static_cast<double>(diffLinks / H);
    const double breiteLinks = static_cast<double>(dy * a + K.BreiteLO);
    const double diffRechts = static_cast<double>(static_cast<Ext>(K.BreiteRU) - K.BreiteRO);
    const double b = static_cast<double>(diffRechts / H);
    const double breiteRechts = static_cast<double>(dy * b + K.BreiteRO);

    // Longitude along the top and the bottom edge, then down.
    const double diffOben = static_cast<double>(static_cast<Ext>(K.LaengeRO) - K.LaengeLO);
    const double c = static_cast<double>(diffOben / W);
    const double laengeOben = static_cast<double>(dx * c + K.LaengeLO);
    const double diffUnten = static_cast<double>(static_cast<Ext>(K.LaengeRU) - K.LaengeLU);
    const double d = static_cast<double>(diffUnten / W);
    const double laengeUnten = static_cast<double>(dx * d + K.LaengeLU);

    TGeoPunkt Ergebnis;
    // Across and down: the difference of the edge values stays extended and
    // is multiplied by the offset before it is divided by the span.
    Ergebnis.Breite = static_cast<double>((static_cast<Ext>(breiteRechts) - breiteLinks) * dx / W + breiteLinks);
    Ergebnis.Laenge = static_cast<double>((static_cast<Ext>(laengeUnten) - laengeOben) * dy / H + laengeOben);
    return Ergebnis;
}

TPoint GeoZuPixel(TKartenKalibrierung K, TGeoPunkt G) {
    const Ext breite = G.Breite;
    const Ext laenge = G.Laenge;
    const Ext W = static_cast<Ext>(K.X1) - K.X0;
    const Ext Hneg = static_cast<Ext>(K.Y0) - K.Y1;

    const double xOben = static_cast<double>((laenge - K.LaengeLO) * W / (static_cast<Ext>(K.LaengeRO) - K.LaengeLO) + K.X0);
    const double xUnten = static_cast<double>((laenge - K.LaengeLU) * W / (static_cast<Ext>(K.LaengeRU) - K.LaengeLU) + K.X0);
    const double xMittel = static_cast<double>((static_cast<Ext>(xOben) + xUnten) / 2);

    // Measured upward from the bottom edge.
    const double yLinks = static_cast<double>((breite - K.BreiteLU) * Hneg / (static_cast<Ext>(K.BreiteLO) - K.BreiteLU) + K.Y1);
    const double yRechts = static_cast<double>((breite - K.BreiteRU) * Hneg / (static_cast<Ext>(K.BreiteRO) - K.BreiteRU) + K.Y1);
    const double yMittel = static_cast<double>((static_cast<Ext>(yLinks) + yRechts) / 2);

    return TPoint{erweitert::TruncInt32(xMittel), erweitert::TruncInt32(yMittel)};
}

}  // namespace kaltmere
