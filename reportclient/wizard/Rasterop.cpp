#include "Rasterop.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace kaltmere::raster {

namespace {

constexpr std::uint32_t Deckend = 0xFF000000u;

// Only RGB32 is drawn on; the bitmaps of the window are made that way.
inline bool Zeichenbar(const QImage& bild) {
    return !bild.isNull() && bild.format() == QImage::Format_RGB32;
}

inline void Setze(const TFlaeche& f, int x, int y, QRgb farbe) {
    if (x < 0 || y < 0 || x >= f.w || y >= f.h) return;
    f.Zeile(y)[x] = farbe | Deckend;
}


// Four pixels at a time where the compiler has vector registers.
typedef std::uint32_t TVier __attribute__((vector_size(16)));

void Waagrecht(const TFlaeche& f, int x0, int x1, int y, QRgb farbe) {  // x0..x1 inclusive
    if (y < 0 || y >= f.h) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, f.w - 1);
    if (x0 > x1) return;
    QRgb* z = f.Zeile(y) + x0;
    const int n = x1 - x0 + 1;
    const std::uint32_t wert = farbe | Deckend;
    const TVier vier = {wert, wert, wert, wert};
    int i = 0;
    for (; i + 4 <= n; i += 4) std::memcpy(z + i, &vier, sizeof vier);
    for (; i < n; ++i) z[i] = wert;
}

template <typename F>
inline void JeVier(std::uint32_t* __restrict z, const std::uint32_t* __restrict q, int n, F op) {
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        TVier a, b;
        std::memcpy(&a, z + i, sizeof a);
        std::memcpy(&b, q + i, sizeof b);
        a = op(a, b);
        std::memcpy(z + i, &a, sizeof a);
    }
    for (; i < n; ++i) {
        TVier a = {z[i]}, b = {q[i]};
        z[i] = op(a, b)[0];
    }
}

// One row of a block copy: `n` pixels of the source combined into the
// destination, one loop per operation.
void Zeile(std::uint32_t* z, const std::uint32_t* q, int n, TRasterOp op) {
    switch (op) {
        case TRasterOp::NOTSRCCOPY:
            JeVier(z, q, n, [](TVier, TVier b) { return ~b | Deckend; });
            break;
        case TRasterOp::SRCAND:
            JeVier(z, q, n, [](TVier a, TVier b) { return (a & b) | Deckend; });
            break;
        case TRasterOp::SRCINVERT:
            JeVier(z, q, n, [](TVier a, TVier b) { return (a ^ b) | Deckend; });
            break;
        case TRasterOp::SRCCOPY:
        default:
            JeVier(z, q, n, [](TVier, TVier b) { return b | Deckend; });
    }
}

}  // namespace

TFlaeche::TFlaeche(QImage& bild) {
    if (!Zeichenbar(bild)) return;  // nothing to draw on: every figure is clipped away
    bits = reinterpret_cast<QRgb*>(bild.bits());
    proZeile = bild.bytesPerLine() / static_cast<int>(sizeof(QRgb));
    w = bild.width();
    h = bild.height();
}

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
    const TFlaeche ziel(Ziel);
    const QRgb* const quellBits = reinterpret_cast<const QRgb*>(kopie.constBits());
    const std::ptrdiff_t quellZeile = kopie.bytesPerLine() / static_cast<int>(sizeof(QRgb));
    for (int j = oben; j < unten; ++j)
        Zeile(ziel.Zeile(y + j) + x + links, quellBits + (sy + j) * quellZeile + sx + links, rechts - links, Op);
}

void FuelleRechteck(QImage& Ziel, int l, int t, int r, int b, QRgb Pinsel) {
    if (!Zeichenbar(Ziel) || r <= l) return;
    const TFlaeche f(Ziel);
    for (int y = std::max(t, 0); y < std::min(b, f.h); ++y) Waagrecht(f, l, r - 1, y, Pinsel);
}

void Rechteck(const TFlaeche& f, int l, int t, int r, int b, QRgb Stift, QRgb Pinsel) {
    if (r <= l || b <= t) return;
    if (l >= 0 && t >= 0 && r <= f.w && b <= f.h && r - l >= 2 && b - t >= 2) {
        // Wholly inside (a station's small square): each row written once,
        // with the same pixels as the general way below.
        const std::uint32_t stift = Stift | Deckend, pinsel = Pinsel | Deckend;
        const int w = r - l;
        std::fill_n(f.Zeile(t) + l, w, stift);
        for (int y = t + 1; y < b - 1; ++y) {
            QRgb* z = f.Zeile(y) + l;
            z[0] = stift;
            std::fill_n(z + 1, w - 2, pinsel);
            z[w - 1] = stift;
        }
        std::fill_n(f.Zeile(b - 1) + l, w, stift);
        return;
    }
    for (int y = std::max(t + 1, 0); y < std::min(b - 1, f.h); ++y) Waagrecht(f, l + 1, r - 2, y, Pinsel);
    Waagrecht(f, l, r - 1, t, Stift);
    Waagrecht(f, l, r - 1, b - 1, Stift);
    for (int y = std::max(t, 0); y < std::min(b, f.h); ++y) {
        Setze(f, l, y, Stift);
        Setze(f, r - 1, y, Stift);
    }
}

void Rechteck(QImage& Ziel, int l, int t, int r, int b, QRgb Stift, QRgb Pinsel) {
    Rechteck(TFlaeche(Ziel), l, t, r, b, Stift, Pinsel);
}

void Ellipse(QImage& Ziel, int l, int t, int r, int b, QRgb Stift, QRgb Pinsel) {
    if (!Zeichenbar(Ziel) || r <= l || b <= t) return;
    const TFlaeche f(Ziel);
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
            Setze(f, l + i, t + j, rand ? Stift : Pinsel);
        }
}

void Linie(QImage& Ziel, QPoint a, QPoint b, QRgb Stift) {
    if (!Zeichenbar(Ziel)) return;
    const TFlaeche f(Ziel);
    int x = a.x(), y = a.y();
    const int dx = std::abs(b.x() - x), dy = -std::abs(b.y() - y);
    const int schrittX = x < b.x() ? 1 : -1, schrittY = y < b.y() ? 1 : -1;
    int fehler = dx + dy;
    for (;;) {
        Setze(f, x, y, Stift);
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
    const TFlaeche f(Ziel);
    unten = std::min(unten, f.h - 1);
    // Alternate fill, one row at a time: the crossings of the edges with the
    // row through the pixel centres, taken pairwise.
    std::vector<double> schnitte;
    for (int y = oben; y <= unten; ++y) {
        schnitte.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const QPoint a = Punkte[i], b = Punkte[i + 1 < n ? i + 1 : 0];
            if (a.y() == b.y()) continue;
            const bool ab = a.y() < b.y();
            const int y0 = ab ? a.y() : b.y(), y1 = ab ? b.y() : a.y();
            if (y < y0 || y >= y1) continue;  // each vertex counted once
            schnitte.push_back(a.x() + double(y - a.y()) * (b.x() - a.x()) / double(b.y() - a.y()));
        }
        std::sort(schnitte.begin(), schnitte.end());
        for (std::size_t k = 0; k + 1 < schnitte.size(); k += 2) {
            const int x0 = int(std::ceil(schnitte[k])), x1 = int(std::ceil(schnitte[k + 1])) - 1;
            if (x0 <= x1) Waagrecht(f, x0, x1, y, Pinsel);
        }
    }
    for (std::size_t i = 0; i < n; ++i) Linie(Ziel, Punkte[i], Punkte[(i + 1) % n], Stift);
}

}  // namespace kaltmere::raster
