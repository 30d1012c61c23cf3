/*
 * Checks the conversion between map pixels and degrees. PixelZuGeo is checked at the calibrated
 * corners and the map centre. GeoZuPixel is checked on known points and on a round trip through a
 * rectangular calibration. The conversions between decimal degrees and degrees, minutes and
 * seconds are checked as well. Most cases use the Germany calibration with its pixel frame
 * rescaled to the drawn size.
 */
#include <gtest/gtest.h>

#include "Kartenumrechnung.h"
#include "Gradangaben.h"
#include "Landesumrisse.h"

using namespace kaltmere;

namespace {

// The Germany map as the map page draws it: 138 x 180 pixels.
TKartenKalibrierung DeutschlandGezeichnet() {
    // LandKalibrierung fills in the corner coordinates. Overwriting X1 and Y1 afterwards changes
    // only the pixel frame, not the geographic corners.
    TKartenKalibrierung K;
    LandKalibrierung(KarteDeutschland, K);
    K.X1 = 138;
    K.Y1 = 180;
    return K;
}

double Dezimal(int Grad, int Minuten) { return GradZuDezimal(TGradMinSek{Grad, Minuten, 0}); }

}  // namespace

// Each of the three maps must map its four pixel corners back onto its own corner coordinates, to
// within 1e-9 degrees.
TEST(PixelZuGeo, EckenGebenDieEckkoordinaten) {
    for (std::uint8_t id : {KarteDeutschland, KarteSchweiz, KarteOesterreich}) {
        TKartenKalibrierung K;
        LandKalibrierung(id, K);
        struct { TPoint P; double Breite, Laenge; } ecken[] = {
            {{K.X0, K.Y0}, K.BreiteLO, K.LaengeLO},
            {{K.X1, K.Y0}, K.BreiteRO, K.LaengeRO},
            {{K.X1, K.Y1}, K.BreiteRU, K.LaengeRU},
            {{K.X0, K.Y1}, K.BreiteLU, K.LaengeLU},
        };
        for (const auto& e : ecken) {
            const TGeoPunkt G = PixelZuGeo(K, e.P);
            EXPECT_NEAR(G.Breite, e.Breite, 1e-9) << int(id) << " " << e.P.X << "," << e.P.Y;
            EXPECT_NEAR(G.Laenge, e.Laenge, 1e-9) << int(id) << " " << e.P.X << "," << e.P.Y;
        }
    }
}

TEST(PixelZuGeo, MitteDerDeutschlandkarteUndIhrZeigertext) {
    // (69, 90) is half of 138 x 180, so the result is the mean of the four corners. For latitude
    // that is (54.799 + 54.863 + 47.262 + 47.19) / 4 = 51.0285.
    const TGeoPunkt G = PixelZuGeo(DeutschlandGezeichnet(), TPoint{69, 90});
    EXPECT_NEAR(G.Breite, 51.0285, 1e-12);
    EXPECT_NEAR(G.Laenge, 10.47325, 1e-12);
    // The pointer text shows 51 deg 1 min N, 10 deg 28 min O.
    const TGradMinSek B = DezimalZuGrad(G.Breite);
    const TGradMinSek L = DezimalZuGrad(G.Laenge);
    EXPECT_EQ(B.Grad, 51);
    EXPECT_EQ(B.Minuten, 1);
    EXPECT_EQ(L.Grad, 10);
    EXPECT_EQ(L.Minuten, 28);
}

TEST(GeoZuPixel, DeutschlandkarteGezeichnet) {
    const TKartenKalibrierung K = DeutschlandGezeichnet();
    // Expected pixels may lie outside the 138 x 180 frame. A point past an edge still gets a
    // position, such as X -6 at the slanted corner or X 158 east of the map.
    struct { double Breite, Laenge; int X, Y; } faelle[] = {
        {52.5, 13.4, 113, 55},
        {54.799, 5.514, -6, 0},   // the top-left corner: the left edge is slanted
        {50.0, 10.0, 61, 114},
        {Dezimal(52, 30), Dezimal(13, 24), 113, 55},
        {Dezimal(48, 12), Dezimal(16, 22), 158, 156},   // Vienna, off the map
    };
    for (const auto& f : faelle) {
        const TPoint P = GeoZuPixel(K, TGeoPunkt{f.Breite, f.Laenge});
        EXPECT_EQ(P.X, f.X) << f.Breite << " " << f.Laenge;
        EXPECT_EQ(P.Y, f.Y) << f.Breite << " " << f.Laenge;
    }
}

// The corner values form an axis-aligned rectangle, so both axes are linear. Going to degrees and
// back may lose up to one pixel per axis, which is why x or x - 1 is accepted.
TEST(GeoZuPixel, RechteckigeKalibrierungKehrtZumPixelZurueck) {
    const TKartenKalibrierung K{0, 0, 200, 100, 50.0, 50.0, 45.0, 45.0, 5.0, 15.0, 15.0, 5.0};
    for (int y = 0; y <= 100; y += 7) {
        for (int x = 0; x <= 200; x += 9) {
            const TPoint P = GeoZuPixel(K, PixelZuGeo(K, TPoint{x, y}));
            EXPECT_TRUE(P.X == x || P.X == x - 1) << x << "," << y << " -> " << P.X;
            EXPECT_TRUE(P.Y == y || P.Y == y - 1) << x << "," << y << " -> " << P.Y;
        }
    }
}

TEST(GradZuDezimal, WerteWieGegeben) {
    // Minutes beyond 59 or below zero are not normalised: 90 minutes add 1.5 degrees and -30 take
    // half a degree off. Seconds add in as well: 1 + 2/60 + 3/3600 = 1.0341666…
    EXPECT_EQ(GradZuDezimal({52, 31, 0}), 52.516666666666666);
    EXPECT_EQ(GradZuDezimal({0, 90, 0}), 1.5);
    EXPECT_EQ(GradZuDezimal({10, -30, 0}), 9.5);
    EXPECT_EQ(GradZuDezimal({1, 2, 3}), 1.0341666666666667);
    // Summed in doubles these would come out one unit in the last place off.
    EXPECT_EQ(GradZuDezimal({1, 13, 0}), 1.2166666666666666);
    EXPECT_EQ(GradZuDezimal({1, 17, 0}), 1.2833333333333334);
}

TEST(DezimalZuGrad, AbgeschnittenMitVorzeichen) {
    // Each part is truncated toward zero. 52.516666666666666 lies just below 52 deg 31 min, so it
    // gives 52, 30, 59. On negative values the sign sits on each nonzero part, so -0.25 gives 0
    // degrees and -15 minutes.
    struct { double Wert; int Grad, Minuten, Sekunden; } faelle[] = {
        {52.516666666666666, 52, 30, 59},   // 52 deg 31 min loses a minute
        {Dezimal(48, 8), 48, 7, 59},
        {Dezimal(50, 7), 50, 7, 0},
        {Dezimal(1, 17), 1, 17, 0},   // summed in doubles: 1, 16, 59
        {54.799, 54, 47, 56},
        {51.0285, 51, 1, 42},
        {0.0, 0, 0, 0},
        {-7.5, -7, -30, 0},
        {-0.25, 0, -15, 0},
    };
    for (const auto& f : faelle) {
        const TGradMinSek G = DezimalZuGrad(f.Wert);
        EXPECT_EQ(G.Grad, f.Grad) << f.Wert;
        EXPECT_EQ(G.Minuten, f.Minuten) << f.Wert;
        EXPECT_EQ(G.Sekunden, f.Sekunden) << f.Wert;
    }
}
