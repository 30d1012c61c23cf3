// Draws the three built-in country outlines with their calibrations to a PNG,
// for looking at the outline table:
//
//   umrisse_bild AUSGABE.png
//
// Top row: each map in its calibration frame (330 x 430, 579 x 370, 675 x 350)
// with the whole-degree graticule placed by GeoZuPixel, the outline filled,
// point 0 red and the last point green. Bottom row: the maps at the size the
// map page draws them (138 x 180, 149 x 95, 149 x 77).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Kartenumrechnung.h"
#include "Landesumrisse.h"

using namespace kaltmere;

namespace {

// An RGB colour, one byte per channel; TBild has no alpha.
struct TFarbe { std::uint8_t R, G, B; };

// An in-memory RGB image, row-major with 3 bytes per pixel, that writes itself out as a PNG
// without an image library.
class TBild {
public:
    TBild(int Breite, int Hoehe, TFarbe Grund) : b_(Breite), h_(Hoehe), px_(std::size_t(Breite) * Hoehe * 3) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < b_; ++x) Setze(x, y, Grund);
    }
    void Setze(int x, int y, TFarbe f) {
        // Pixels outside the image are dropped silently, so shapes and markers may run over the
        // edges.
        if (x < 0 || y < 0 || x >= b_ || y >= h_) return;
        std::uint8_t* p = &px_[(std::size_t(y) * b_ + x) * 3];
        p[0] = f.R; p[1] = f.G; p[2] = f.B;
    }
    // An integer Bresenham line that draws both endpoints; for example (0,0) to (3,1) sets (0,0),
    // (1,0), (2,1) and (3,1).
    void Linie(int x0, int y0, int x1, int y1, TFarbe f) {
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        int fehler = dx + dy;
        for (;;) {
            Setze(x0, y0, f);
            if (x0 == x1 && y0 == y1) break;
            const int e2 = 2 * fehler;
            if (e2 >= dy) { fehler += dy; x0 += sx; }
            if (e2 <= dx) { fehler += dx; y0 += sy; }
        }
    }
    // The rectangle is half-open: columns l to r-1 and rows t to u-1.
    void Rechteck(int l, int t, int r, int u, TFarbe f) {
        for (int y = t; y < u; ++y)
            for (int x = l; x < r; ++x) Setze(x, y, f);
    }
    // Polygon filled in alternate (even-odd) mode, sampled at pixel centres.
    void Polygon(const std::vector<TPoint>& P, int ox, int oy, TFarbe f) {
        if (P.size() < 3) return;
        int ymin = P[0].Y, ymax = P[0].Y;
        for (const TPoint& p : P) { ymin = std::min(ymin, p.Y); ymax = std::max(ymax, p.Y); }
        std::vector<double> xs;
        for (int y = ymin; y <= ymax; ++y) {
            const double yc = y + 0.5;
            xs.clear();
            for (std::size_t i = 0; i < P.size(); ++i) {
                const TPoint a = P[i], b = P[(i + 1) % P.size()];
                // An edge counts only when its ends lie on opposite sides of the row centre, so
                // horizontal edges are skipped and the division never sees b.Y == a.Y.
                if ((a.Y <= yc) != (b.Y <= yc)) xs.push_back(a.X + (yc - a.Y) * (b.X - a.X) / double(b.Y - a.Y));
            }
            std::sort(xs.begin(), xs.end());
            // Crossings pair up in even-odd fashion, and x is filled when its centre x+0.5 lies in
            // [xs[i], xs[i+1]); for crossings at 2.3 and 5.5 that is x = 2, 3 and 4.
            for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
                for (int x = int(std::ceil(xs[i] - 0.5)); x + 0.5 < xs[i + 1]; ++x) Setze(ox + x, oy + y, f);
        }
    }
    bool SchreibePng(const std::string& Pfad) const;

private:
    int b_, h_;
    std::vector<std::uint8_t> px_;
};

// A bitwise CRC-32 as PNG chunks need it; callers pass the default start value and invert the
// result themselves.
std::uint32_t Crc(const std::uint8_t* d, std::size_t n, std::uint32_t c = 0xFFFFFFFFu) {
    for (std::size_t i = 0; i < n; ++i) {
        c ^= d[i];
        // 0u - (c & 1u) is all ones when the low bit is set, so the polynomial is XORed in without
        // a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c;
}

void Be32(std::vector<std::uint8_t>& v, std::uint32_t w) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(std::uint8_t(w >> s));
}

// A PNG chunk: the length counts only the data, and the CRC covers the type and the data.
void Block(std::vector<std::uint8_t>& aus, const char* typ, const std::vector<std::uint8_t>& daten) {
    Be32(aus, std::uint32_t(daten.size()));
    std::vector<std::uint8_t> teil(typ, typ + 4);
    teil.insert(teil.end(), daten.begin(), daten.end());
    aus.insert(aus.end(), teil.begin(), teil.end());
    Be32(aus, Crc(teil.data(), teil.size()) ^ 0xFFFFFFFFu);
}

// PNG, 8-bit RGB, the zlib stream made of stored (uncompressed) blocks.
bool TBild::SchreibePng(const std::string& Pfad) const {
    std::vector<std::uint8_t> roh;
    for (int y = 0; y < h_; ++y) {
        // Each row starts with filter type 0, so the pixel bytes follow unchanged.
        roh.push_back(0);
        roh.insert(roh.end(), px_.begin() + std::size_t(y) * b_ * 3, px_.begin() + std::size_t(y + 1) * b_ * 3);
    }
    std::vector<std::uint8_t> z = {0x78, 0x01};
    // Stored deflate blocks hold at most 65535 bytes each, and only the last block carries the
    // final flag; the pos == 0 test together with the n == 0 break still emits one empty final
    // block when roh is empty.
    for (std::size_t pos = 0; pos < roh.size() || pos == 0;) {
        const std::size_t n = std::min<std::size_t>(65535, roh.size() - pos);
        z.push_back(pos + n == roh.size() ? 1 : 0);
        z.push_back(std::uint8_t(n)); z.push_back(std::uint8_t(n >> 8));
        z.push_back(std::uint8_t(~n)); z.push_back(std::uint8_t(~n >> 8));
        z.insert(z.end(), roh.begin() + pos, roh.begin() + pos + n);
        pos += n;
        if (n == 0) break;
    }
    std::uint32_t s1 = 1, s2 = 0;
    // The Adler-32 of the uncompressed bytes closes the zlib stream, stored big-endian.
    for (std::uint8_t c : roh) { s1 = (s1 + c) % 65521; s2 = (s2 + s1) % 65521; }
    Be32(z, (s2 << 16) | s1);

    std::vector<std::uint8_t> aus = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> kopf;
    Be32(kopf, std::uint32_t(b_)); Be32(kopf, std::uint32_t(h_));
    // Bit depth 8 and colour type 2 (RGB), with no interlace.
    kopf.insert(kopf.end(), {8, 2, 0, 0, 0});
    Block(aus, "IHDR", kopf);
    Block(aus, "IDAT", z);
    Block(aus, "IEND", {});
    FILE* f = std::fopen(Pfad.c_str(), "wb");
    if (!f) return false;
    const bool gut = std::fwrite(aus.data(), 1, aus.size(), f) == aus.size();
    // The write succeeds only if every byte was written and the file also closed without error.
    return std::fclose(f) == 0 && gut;
}

const TFarbe Grau{192, 192, 192}, Land{85, 95, 135}, Schwarz{0, 0, 0}, Netz{150, 150, 150},
    Weiss{255, 255, 255}, Rot{220, 30, 30}, Gruen{20, 170, 40}, Gezeichnet{85, 85, 133};

// One map drawn with calibration K at (ox, oy).
void ZeichneKarte(TBild& Bild, std::uint8_t Id, TKartenKalibrierung K, int ox, int oy, bool MitNetz) {
    // The grey background covers the whole calibration frame, from (0,0) to (X1,Y1).
    Bild.Rechteck(ox, oy, ox + K.X1, oy + K.Y1, Grau);
    const int n = LandPunktAnzahl(Id);
    std::vector<TPoint> P;
    // The loop takes LandPunktAnzahl + 1 points, which is the count printed in main.
    for (int i = 0; i <= n; ++i) P.push_back(GeoZuPixel(K, LandPunkt(i, Id)));
    // The final point is dropped because the edge loop below closes the ring back to point 0 by
    // index.
    std::vector<TPoint> Polygon(P.begin(), P.end() - 1);   // the last point lies at or next to the first
    Bild.Polygon(Polygon, ox, oy, MitNetz ? Land : Gezeichnet);
    for (std::size_t i = 0; i < Polygon.size(); ++i) {
        const TPoint a = Polygon[i], b = Polygon[(i + 1) % Polygon.size()];
        Bild.Linie(ox + a.X, oy + a.Y, ox + b.X, oy + b.Y, Schwarz);
    }
    if (!MitNetz) return;
    // The graticule lines are drawn as dense samples every 0.002 degrees, each kept only if it
    // lands inside the frame.
    for (int g = 45; g <= 56; ++g)   // parallels
        for (double l = 4; l < 18; l += 0.002) {
            const TPoint p = GeoZuPixel(K, TGeoPunkt{double(g), l});
            if (p.X >= 0 && p.Y >= 0 && p.X < K.X1 && p.Y < K.Y1) Bild.Setze(ox + p.X, oy + p.Y, Netz);
        }
    for (int l = 4; l <= 18; ++l)   // meridians
        for (double g = 45; g < 56; g += 0.002) {
            const TPoint p = GeoZuPixel(K, TGeoPunkt{g, double(l)});
            if (p.X >= 0 && p.Y >= 0 && p.X < K.X1 && p.Y < K.Y1) Bild.Setze(ox + p.X, oy + p.Y, Netz);
        }
    // The markers use the full list P: a 7x7 red square at point 0 and a 5x5 green square at the
    // last point.
    const TPoint a = P.front(), z = P.back();
    Bild.Rechteck(ox + a.X - 3, oy + a.Y - 3, ox + a.X + 4, oy + a.Y + 4, Rot);
    Bild.Rechteck(ox + z.X - 2, oy + z.Y - 2, ox + z.X + 3, oy + z.Y + 3, Gruen);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s AUSGABE.png\n", argv[0]);
        return 2;
    }
    const std::array<std::uint8_t, 3> Karten = {KarteDeutschland, KarteSchweiz, KarteOesterreich};
    // The width is the three frame widths plus four 10-pixel gaps; the top row starts at y 10 and
    // the bottom row at y 460.
    TBild Bild(330 + 579 + 675 + 40, 430 + 200 + 30, Weiss);
    int ox = 10;
    for (std::uint8_t id : Karten) {
        TKartenKalibrierung K;
        LandKalibrierung(id, K);
        ZeichneKarte(Bild, id, K, ox, 10, true);
        // The map page's size: the smaller margin in a 150 x 180 box decides.
        const double s = (180 - K.Y1) > (150 - K.X1) ? 150.0 / K.X1 : 180.0 / K.Y1;
        const long double z = 1.0L;
        TKartenKalibrierung G = K;
        G.X1 = static_cast<std::int32_t>(K.X1 * static_cast<long double>(s) * z);
        G.Y1 = static_cast<std::int32_t>(K.Y1 * static_cast<long double>(s) * z);
        ZeichneKarte(Bild, id, G, ox, 460, false);
        std::printf("Karte %d: %d Punkte, Rahmen %d x %d, gezeichnet %d x %d\n", id, LandPunktAnzahl(id) + 1, K.X1, K.Y1, G.X1, G.Y1);
        // The next map starts 10 pixels after this frame's width.
        ox += K.X1 + 10;
    }
    if (!Bild.SchreibePng(argv[1])) {
        std::fprintf(stderr, "%s kann nicht geschrieben werden\n", argv[1]);
        return 1;
    }
    return 0;
}
