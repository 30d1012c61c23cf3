/*
 * Checks the stored outlines and calibrations of the three country maps. A table gives, for each
 * map, the highest point index, a bounding box in degrees, the mean spacing between neighbouring
 * points, and fixed points at both ends of the ring. These are compared with LandPunktAnzahl,
 * LandPunkt and LandKalibrierung. Unknown map ids and indices outside the ring are checked for
 * their zero or -1 results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "Landesumrisse.h"

using namespace kaltmere;

namespace {

// One point expected at a given index of an outline.
struct TFester { int Index; double Breite, Laenge; };

// HoechsterIndex is what LandPunktAnzahl returns, the last valid index rather than a count.
// Indices 0 through HoechsterIndex are all read.
struct TUmriss {
    std::uint8_t Id;
    int HoechsterIndex;
    double BreiteMin, BreiteMax, LaengeMin, LaengeMax;
    double MittlererAbstand;
    std::vector<TFester> Feste;
};

// Built once on the first call and kept for the whole run as a function-local static.
const std::vector<TUmriss>& Umrisse() {
    static const std::vector<TUmriss> u = {
        {KarteDeutschland, 354, 47.26, 54.79, 5.90, 15.04, 0.14,
         {{0, 54.69, 9.44}, {1, 54.72, 9.55}, {2, 54.69, 9.65}, {3, 54.68, 9.76}, {4, 54.61, 9.86},
          {352, 54.76, 9.2}, {353, 54.72, 9.3}, {354, 54.68, 9.41}}},
        {KarteSchweiz, 304, 45.83, 47.75, 5.96, 10.46, 0.05,
         {{0, 47.71, 8.51}, {1, 47.74, 8.55}, {2, 47.75, 8.56}, {3, 47.75, 8.61},
          {302, 47.67, 8.41}, {303, 47.71, 8.46}, {304, 47.71, 8.52}}},
        {KarteOesterreich, 259, 46.30, 48.95, 9.53, 17.19, 0.09,
         {{0, 47.53, 10.44}, {1, 47.48, 10.46}, {2, 47.46, 10.52},
          {257, 47.46, 10.37}, {258, 47.52, 10.42}, {259, 47.53, 10.44}}},
    };
    return u;
}

// The value is the double nearest to a decimal with two places.
bool ZweiStellen(double v) {
    // For 54.69 the product rounds to 5469, and 5469 / 100.0 is 54.69 again. A value with a third
    // decimal, such as 54.695, fails the comparison.
    return static_cast<double>(std::llround(v * 100)) / 100.0 == v;
}

}  // namespace

TEST(LandRessources, FesteTeileDerUmrisse) {
    for (const TUmriss& u : Umrisse()) {
        EXPECT_EQ(LandPunktAnzahl(u.Id), u.HoechsterIndex);
        for (const TFester& f : u.Feste) {
            const TGeoPunkt P = LandPunkt(f.Index, u.Id);
            EXPECT_EQ(P.Breite, f.Breite) << int(u.Id) << " Punkt " << f.Index;
            EXPECT_EQ(P.Laenge, f.Laenge) << int(u.Id) << " Punkt " << f.Index;
        }
    }
}

TEST(LandRessources, UmrisseSindGeneralisierteRingeImUhrzeigersinn) {
    for (const TUmriss& u : Umrisse()) {
        const int n = LandPunktAnzahl(u.Id);
        double flaeche = 0, summe = 0, hoechstens = 0;
        // The loop runs to n inclusive because n is the highest index. At i == n the next point
        // wraps to 0, closing the ring for the area sum, but that closing edge adds no spacing.
        for (int i = 0; i <= n; ++i) {
            const TGeoPunkt P = LandPunkt(i, u.Id);
            EXPECT_TRUE(ZweiStellen(P.Breite) && ZweiStellen(P.Laenge)) << int(u.Id) << " Punkt " << i;
            EXPECT_GE(P.Breite, u.BreiteMin) << int(u.Id) << " Punkt " << i;
            EXPECT_LE(P.Breite, u.BreiteMax) << int(u.Id) << " Punkt " << i;
            EXPECT_GE(P.Laenge, u.LaengeMin) << int(u.Id) << " Punkt " << i;
            EXPECT_LE(P.Laenge, u.LaengeMax) << int(u.Id) << " Punkt " << i;
            const TGeoPunkt Q = LandPunkt(i == n ? 0 : i + 1, u.Id);
            // Shoelace sum with longitude as x and latitude as y. A negative total means the ring
            // runs clockwise.
            flaeche += P.Laenge * Q.Breite - Q.Laenge * P.Breite;
            if (i < n) {
                EXPECT_FALSE(P.Breite == Q.Breite && P.Laenge == Q.Laenge) << int(u.Id) << " Punkte " << i << ", " << i + 1;
                const double abstand = std::hypot(Q.Breite - P.Breite, Q.Laenge - P.Laenge);
                summe += abstand;
                hoechstens = std::max(hoechstens, abstand);
            }
        }
        EXPECT_LT(flaeche, 0) << int(u.Id) << ": not clockwise";
        // The n edges between indices 0 and n must average within 15 percent of the tabled
        // spacing.
        EXPECT_NEAR(summe / n, u.MittlererAbstand, 0.15 * u.MittlererAbstand) << int(u.Id);
        // No single step may jump more than 0.39 degrees.
        EXPECT_LE(hoechstens, 0.39) << int(u.Id);
    }
}

TEST(LandRessources, Kalibrierungen) {
    struct { std::uint8_t Id; TKartenKalibrierung K; } faelle[] = {
        {KarteDeutschland, {0, 0, 330, 430, 54.799, 54.863, 47.262, 47.19, 5.514, 15.345, 14.745, 6.289}},
        {KarteSchweiz, {0, 0, 579, 370, 47.78, 47.79, 45.8, 45.85, 5.88, 10.49, 10.47, 5.94}},
        {KarteOesterreich, {0, 0, 675, 350, 49.01, 49.02, 46.28, 46.26, 9.24, 17.28, 17.16, 9.44}},
    };
    for (const auto& f : faelle) {
        TKartenKalibrierung K;
        // The struct is filled with 0x55 first, so any byte LandKalibrierung leaves unwritten
        // differs from the expected struct in the memcmp.
        std::memset(&K, 0x55, sizeof K);
        LandKalibrierung(f.Id, K);
        EXPECT_EQ(std::memcmp(&K, &f.K, sizeof K), 0) << int(f.Id);
    }
}

TEST(LandRessources, UnbekannteKarteUndIndexAusserhalb) {
    // Id 1 is none of the maps: the count is -1 and the calibration is zeroed.
    EXPECT_EQ(LandPunktAnzahl(1), -1);
    TKartenKalibrierung K;
    std::memset(&K, 0x55, sizeof K);
    LandKalibrierung(1, K);
    EXPECT_EQ(K.X1, 0);
    EXPECT_EQ(K.BreiteLO, 0.0);
    // 355 is one past Germany's highest index 354. Out-of-range indices, like an unknown id such
    // as 7, read as 0, 0.
    for (int i : {-1, 355, 1000000}) {
        const TGeoPunkt P = LandPunkt(i, KarteDeutschland);
        EXPECT_EQ(P.Breite, 0.0);
        EXPECT_EQ(P.Laenge, 0.0);
    }
    EXPECT_EQ(LandPunkt(0, 7).Breite, 0.0);
}
