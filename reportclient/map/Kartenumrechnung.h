// reportclient/map: the arithmetic of the station map, plain C++ without Qt:
// degrees and minutes (Gradangaben), pixel <-> position over a map's
// calibration (this file), the built-in country outlines and calibrations
// (Landesumrisse) and the weather symbol of a report (Wettersymbol). The
// drawing itself is done by the wizard window (AssistentenfensterKarte, with
// Rasterop).
//
// Conversion between the pixels of a map picture and geographic positions
// over the four-corner calibration of the picture.
#pragma once

#include <cstdint>

namespace kaltmere {

// Calibration of one map picture: the pixel frame and the latitude and
// longitude of its corners, clockwise from the top left (LO, RO, RU, LU).
struct TKartenKalibrierung {
    std::int32_t X0;
    std::int32_t Y0;
    std::int32_t X1;
    std::int32_t Y1;
    double BreiteLO;
    double BreiteRO;
    double BreiteRU;
    double BreiteLU;
    double LaengeLO;
    double LaengeRO;
    double LaengeRU;
    double LaengeLU;
};

// A geographic position in decimal degrees, north and east positive.
struct TGeoPunkt {
    double Breite;
    double Laenge;
};

// A pixel of the picture: x to the right, y downward.
struct TPoint {
    std::int32_t X;
    std::int32_t Y;
};

// Bilinear interpolation of the pixel's position between the four corners.
TGeoPunkt PixelZuGeo(TKartenKalibrierung Kalibrierung, TPoint Pixel);

// Pixel of a position: each axis the truncated mean of two edge
// interpolations. Not the inverse of PixelZuGeo; no clipping.
TPoint GeoZuPixel(TKartenKalibrierung Kalibrierung, TGeoPunkt Punkt);

}  // namespace kaltmere
