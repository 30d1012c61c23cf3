// Our artwork: SVG pictures that the build draws once (`symbolbilder`) at
// their own pixel size (1:1), and the window icon at every size of
// SymbolGroessen, into their pixels compiled into each deliverable as Qt
// resources (":/halvora/..." in the launcher, ":/kaltmere/..." in the wizard
// library). A picture is named here by the SVG file it was drawn from
// (":/halvora/leiste.svg"); the programs read the drawn pixels and render no
// SVG themselves.
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace bilder {

// The sizes of a window icon that task bars and window switchers ask for.
inline constexpr int SymbolGroessen[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The picture at its own size on a transparent image (ARGB32, premultiplied),
// read-only over the pixels compiled in (a painter on it detaches a copy);
// keep it no longer than the deliverable is loaded. A picture the build did
// not draw gives a null image.
QImage Bild(const QString& resource);
// The same at the size `groesse` (the picture stretched to fill it), as the
// build drew it at that size.
QImage Bild(const QString& resource, const QSize& groesse);
// The picture as a pixmap with pixels of its own.
QPixmap Pixmap(const QString& resource);
// The picture made opaque on the colour `grund`, as a bitmap would be (RGB32).
QImage Bitmap(const QString& resource, const QColor& grund);
// A window icon: the picture at every size of SymbolGroessen.
QIcon Symbol(const QString& resource);

}  // namespace bilder
