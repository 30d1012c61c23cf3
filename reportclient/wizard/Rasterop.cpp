#include "Rasterop.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstdlib>

namespace kaltmere::raster {

namespace {

constexpr std::uint32_t Deckend = 0xFF000000u;

inline void Setze(QImage& bild, int x, int y, QRgb farbe) {
    if (x < 0 || y < 0 || x >= bild.width() || y >= bild.height()) return;
    reinterpret_cast<QRgb*>(bild.scanLine(y))[x] = farbe | Deckend;
}

// Only RGB32 is drawn on; the bitmaps of the window are made that way.
inline bool Zeichenbar(const QImage& bild) {
    return !bild.isNull() && bild.format() == QImage::Format_RGB32;
}

void Waagrecht(QImage& bild, int x0, int x1, int y, QRgb farbe) {  // x0..x1 inclusive
    if (y < 0 || y >= bild.height()) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, bild.width() - 1);
    QRgb* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
    for (int x = x0; x <= x1; ++x) zeile[x] = farbe | Deckend;
}

}  // namespace

void BitBlt(QImage& Ziel, int x, int y, int w, int h, const QImage& Quelle, int sx, int sy,
            TRasterOp Op) {
    if (!Zeichenbar(Ziel) || Quelle.isNull() || w <= 0 || h <= 0) return;
    const QImage quelle = Quelle.format() == QImage::Format_RGB32
                              ? Quelle
                              : Quelle.convertToFormat(QImage::Format_RGB32);
    // Clip the block to the source and to the destination.
    int links = 0, oben = 0, rechts = w, unten = h;  // block coordinates
    links = std::max({links, -x, -sx});
    oben = std::max({oben, -y, -sy});
    rechts = std::min({rechts, Ziel.width() - x, quelle.width() - sx});
    unten = std::min({unten, Ziel.height() - y, quelle.height() - sy});
    if (links >= rechts || oben >= unten) return;
    // A block copy within one bitmap would read what it just wrote.
    const QImage kopie = (&Quelle == &Ziel) ? quelle.copy() : quelle;
    for (int j = oben; j < unten; ++j) {
        QRgb* z = reinterpret_cast<QRgb*>(Ziel.scanLine(y + j)) + x;
        const QRgb* q = reinterpret_cast<const QRgb*>(kopie.constScanLine(sy + j)) + sx;
        for (int i = links; i < rechts; ++i) {
            std::uint32_t v;
            switch (Op) {
                case TRasterOp::SRCCOPY: v = q[i]; break;
                case TRasterOp::NOTSRCCOPY: v = ~q[i]; break;
                case TRasterOp::SRCAND: v = z[i] & q[i]; break;
                case TRasterOp::SRCINVERT: v = z[i] ^ q[i]; break;
                default: v = q[i];
            }
            z[i] = v | Deckend;
        }
    }
}

void FuelleRechteck(QImage& Ziel, int l, int t, int r, int b, QRgb Pinsel) {
    if (!Zeichenbar(Ziel)) return;
    for (int y = std::max(t, 0); y < std::min(b, Ziel.height()); ++y) Waagrecht(Ziel, l, r - 1, y, Pinsel);
}

void Rechteck(QImage& Ziel, int l, int t, int r, int b, QRgb Stift, QRgb Pinsel) {
    if (!Zeichenbar(Ziel) || r <= l || b <= t) return;
    FuelleRechteck(Ziel, l + 1, t + 1, r - 1, b - 1, Pinsel);
    Waagrecht(Ziel, l, r - 1, t, Stift);
    Waagrecht(Ziel, l, r - 1, b - 1, Stift);
    for (int y = t; y < b; ++y) {
        Setze(Ziel, l, y, Stift);
        Setze(Ziel, r - 1, y, Stift);
    }
}

void Ellipse(QImage& Ziel, int l, int t, int r, int b, QRgb Stift, QRgb Pinsel) {
    if (!Zeichenbar(Ziel) || r <= l || b <= t) return;
    const int w = r - l, h = b - t;
    // Pixel (i, j) of the box, centre (i + 0.5, j + 0.5), in units of the
    // half axes: inside when ((2i + 1 - w) / w)^2 + ((2j + 1 - h) / h)^2 <= 1.
    auto innen = [w, h](int i, int j) {
        if (i < 0 || j < 0 || i >= w || j >= h) return false;
        const double dx = double(2 * i + 1 - w) / w, dy = double(2 * j + 1 - h) / h;
        return dx * dx + dy * dy <= 1.0;
    };
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            if (!innen(i, j)) continue;
            const bool rand = !innen(i - 1, j) || !innen(i + 1, j) || !innen(i, j - 1) || !innen(i, j + 1);
            Setze(Ziel, l + i, t + j, rand ? Stift : Pinsel);
        }
}

void Linie(QImage& Ziel, QPoint a, QPoint b, QRgb Stift) {
    if (!Zeichenbar(Ziel)) return;
    int x = a.x(), y = a.y();
    const int dx = std::abs(b.x() - x), dy = -std::abs(b.y() - y);
    const int schrittX = x < b.x() ? 1 : -1, schrittY = y < b.y() ? 1 : -1;
    int fehler = dx + dy;
    for (;;) {
        Setze(Ziel, x, y, Stift);
        if (x == b.x() && y == b.y()) break;
        const int f2 = 2 * fehler;
        if (f2 >= dy) { fehler += dy; x += schrittX; }
        if (f2 <= dx) { fehler += dx; y += schrittY; }
    }
}

void Polygon(QImage& Ziel, const std::vector<QPoint>& Punkte, QRgb Stift, QRgb Pinsel) {
    if (!Zeichenbar(Ziel) || Punkte.empty()) return;
    const std::size_t n = Punkte.size();
    int oben = Punkte[0].y(), unten = Punkte[0].y();
    for (const QPoint& p : Punkte) {
        oben = std::min(oben, p.y());
        unten = std::max(unten, p.y());
    }
    oben = std::max(oben, 0);
    unten = std::min(unten, Ziel.height() - 1);
    // Alternate fill, one row at a time: the crossings of the edges with the
    // row through the pixel centres, taken pairwise.
    std::vector<double> schnitte;
    for (int y = oben; y <= unten; ++y) {
        schnitte.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const QPoint a = Punkte[i], b = Punkte[(i + 1) % n];
            if (a.y() == b.y()) continue;
            const bool ab = a.y() < b.y();
            const int y0 = ab ? a.y() : b.y(), y1 = ab ? b.y() : a.y();
            if (y < y0 || y >= y1) continue;  // each vertex counted once
            schnitte.push_back(a.x() + double(y - a.y()) * (b.x() - a.x()) / double(b.y() - a.y()));
        }
        std::sort(schnitte.begin(), schnitte.end());
        for (std::size_t k = 0; k + 1 < schnitte.size(); k += 2) {
            const int x0 = int(std::ceil(schnitte[k])), x1 = int(std::ceil(schnitte[k + 1])) - 1;
            if (x0 <= x1) Waagrecht(Ziel, x0, x1, y, Pinsel);
        }
    }
    for (std::size_t i = 0; i < n; ++i) Linie(Ziel, Punkte[i], Punkte[(i + 1) % n], Stift);
}

}  // namespace kaltmere::raster
