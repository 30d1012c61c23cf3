// The bitmap drawing of the map page: figure coverage, alternate fill,
// clipping and the raster operations bit by bit.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "Rasterop.h"

using namespace kaltmere::raster;

namespace {

QImage Bild(int w, int h, QRgb farbe) {
    QImage b(w, h, QImage::Format_RGB32);
    b.fill(farbe);
    return b;
}

// The picture as rows of characters: '.' ground, 'S' pen, 'P' brush.
std::vector<std::string> Muster(const QImage& b, QRgb stift, QRgb pinsel) {
    std::vector<std::string> zeilen;
    for (int y = 0; y < b.height(); ++y) {
        std::string z;
        for (int x = 0; x < b.width(); ++x) {
            const QRgb p = b.pixel(x, y) & 0xFFFFFF;
            z += p == (stift & 0xFFFFFF) ? 'S' : p == (pinsel & 0xFFFFFF) ? 'P' : '.';
        }
        zeilen.push_back(z);
    }
    return zeilen;
}

constexpr QRgb Grund = qRgb(1, 2, 3), Stift = qRgb(200, 0, 0), Pinsel = qRgb(0, 200, 0);

}  // namespace

TEST(KarteRaster, FigurenDecktenLBisRMinusEins) {
    QImage b = Bild(7, 6, Grund);
    Rechteck(b, 1, 1, 5, 5, Stift, Pinsel);  // 4 x 4: outline round a 2 x 2 fill
    EXPECT_EQ(Muster(b, Stift, Pinsel),
              (std::vector<std::string>{".......", ".SSSS..", ".SPPS..", ".SPPS..", ".SSSS..", "......."}));
    // Partly outside: clipped, the rest exact.
    b = Bild(4, 3, Grund);
    Rechteck(b, -2, -2, 2, 2, Stift, Pinsel);
    EXPECT_EQ(Muster(b, Stift, Pinsel), (std::vector<std::string>{"PS..", "SS..", "...."}));
    b = Bild(5, 5, Grund);
    FuelleRechteck(b, 3, 3, 100, 100, Pinsel);
    EXPECT_EQ(Muster(b, Stift, Pinsel), (std::vector<std::string>{".....", ".....", ".....", "...PP", "...PP"}));
    // The ellipse stays inside its box and touches all four sides.
    b = Bild(18, 18, Grund);
    Ellipse(b, 1, 1, 17, 17, Stift, Pinsel);
    const auto m = Muster(b, Stift, Pinsel);
    EXPECT_EQ(m[0], std::string(18, '.'));
    EXPECT_EQ(m[17], std::string(18, '.'));
    EXPECT_EQ(m[9].substr(0, 3), ".SP");
    EXPECT_EQ(m[9].substr(15), "PS.");
    EXPECT_NE(m[1].find('S'), std::string::npos);
    EXPECT_NE(m[16].find('S'), std::string::npos);
    EXPECT_EQ(m[8][9], 'P');
}

TEST(KarteRaster, PolygonFuelltAbwechselnd) {
    // A ring drawn as one polygon through an outer and an inner square: the
    // inner square is crossed twice and stays empty.
    QImage b = Bild(12, 12, Grund);
    Polygon(b, {{1, 1}, {10, 1}, {10, 10}, {1, 10}, {1, 1}, {4, 4}, {4, 7}, {7, 7}, {7, 4}, {4, 4}}, Stift, Pinsel);
    const auto m = Muster(b, Stift, Pinsel);
    EXPECT_EQ(m[1], ".SSSSSSSSSS.");
    EXPECT_EQ(m[2], ".SSPPPPPPPS.");  // the connecting edge is a line too
    EXPECT_EQ(m[5], ".SPPS..SPPS.");
    EXPECT_EQ(m[10], ".SSSSSSSSSS.");
    // Points far outside the bitmap are clipped.
    b = Bild(4, 4, Grund);
    Polygon(b, {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}}, Stift, Pinsel);
    EXPECT_EQ(Muster(b, Stift, Pinsel), (std::vector<std::string>(4, "PPPP")));
}

TEST(KarteRaster, RasteroperationenJeBit) {
    struct TFall {
        TRasterOp op;
        QRgb erwartet;
    };
    const QRgb ziel = qRgb(0xF0, 0x0F, 0x55), quelle = qRgb(0x3C, 0xFF, 0x0A);
    for (const TFall& c : {TFall{TRasterOp::SRCCOPY, qRgb(0x3C, 0xFF, 0x0A)},
                           TFall{TRasterOp::NOTSRCCOPY, qRgb(0xC3, 0x00, 0xF5)},
                           TFall{TRasterOp::SRCAND, qRgb(0x30, 0x0F, 0x00)},
                           TFall{TRasterOp::SRCINVERT, qRgb(0xCC, 0xF0, 0x5F)}}) {
        QImage z = Bild(4, 4, ziel);
        const QImage q = Bild(3, 3, quelle);
        // A block reaching beyond both bitmaps: only the overlap changes.
        BitBlt(z, 2, 2, 10, 10, q, 1, 1, c.op);
        EXPECT_EQ(z.pixel(2, 2), c.erwartet) << int(c.op);
        EXPECT_EQ(z.pixel(3, 3), c.erwartet) << int(c.op);
        EXPECT_EQ(z.pixel(1, 1), ziel) << int(c.op);
        EXPECT_EQ(z.pixel(3, 1), ziel) << int(c.op);
    }
}
