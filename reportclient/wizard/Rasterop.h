// Drawing on true-colour bitmaps (QImage RGB32) with the canvas conventions
// of the map page: a figure from (l, t) to (r, b) covers the pixels l to
// r - 1 and t to b - 1, outlined with a 1-pixel pen and filled with the
// brush; polygons fill in alternate (odd-even) mode; nothing is
// anti-aliased, so every pixel gets exactly the pen or brush colour. Block
// copies combine source and destination bit by bit. Everything is clipped
// to the bitmaps.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <cstddef>
#include <vector>

namespace kaltmere::raster {

enum class TRasterOp {
    SRCCOPY,     // destination := source
    NOTSRCCOPY,  // destination := NOT source
    SRCAND,      // destination := destination AND source
    SRCINVERT,   // destination := destination XOR source
};

// Combines the w x h block of `Quelle` at (sx, sy) into `Ziel` at (x, y).
// Pixels that lie outside either bitmap are left out. Both are RGB32 (a
// source of another format is converted first).
void BitBlt(QImage& Ziel, int x, int y, int w, int h, const QImage& Quelle, int sx, int sy,
            TRasterOp Op);

// The pixels of an RGB32 bitmap, fetched once for many figures: every row as
// a pointer, no call into the bitmap per pixel. Valid while the bitmap is
// neither resized nor copied; a bitmap of another format gives no pixels.
struct TFlaeche {
    explicit TFlaeche(QImage& bild);
    QRgb* Zeile(int y) const { return bits + y * proZeile; }
    QRgb* bits = nullptr;
    std::ptrdiff_t proZeile = 0;  // pixels from one row to the next
    int w = 0, h = 0;
};

// The brush alone over (l, t)-(r, b), no outline.
void FuelleRechteck(QImage& Ziel, int l, int t, int r, int b, QRgb Pinsel);
// Outline with the pen, inside with the brush.
void Rechteck(QImage& Ziel, int l, int t, int r, int b, QRgb Stift, QRgb Pinsel);
void Rechteck(const TFlaeche& Ziel, int l, int t, int r, int b, QRgb Stift, QRgb Pinsel);
// The ellipse inscribed in (l, t)-(r, b): a pixel belongs to it when its
// centre lies inside; the pixels at its edge form the 1-pixel outline.
void Ellipse(QImage& Ziel, int l, int t, int r, int b, QRgb Stift, QRgb Pinsel);
// The polygon through the points, closed from the last point to the first:
// filled in alternate mode (pixel centres inside an odd number of edges),
// then every edge drawn as a 1-pixel line with the pen.
void Polygon(QImage& Ziel, const std::vector<QPoint>& Punkte, QRgb Stift, QRgb Pinsel);
// A 1-pixel line from a to b, both end points included.
void Linie(QImage& Ziel, QPoint a, QPoint b, QRgb Stift);

}  // namespace kaltmere::raster
