// Our artwork: SVG files compiled into each deliverable as Qt resources
// (":/halvora/..." in the launcher, ":/kaltmere/..." in the wizard library)
// and rendered at their own pixel size (1:1).
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace bilder {

// Renders the SVG resource at its own size onto a transparent image.
// A missing resource gives a null image.
QImage Bild(const QString& resource);
// The same at the size `groesse` (the picture stretched to fill it).
QImage Bild(const QString& resource, const QSize& groesse);
inline QPixmap Pixmap(const QString& resource) { return QPixmap::fromImage(Bild(resource)); }
// The picture made opaque on the colour `grund`, as a bitmap would be (RGB32).
QImage Bitmap(const QString& resource, const QColor& grund);
// A window icon: the picture rendered at every size from 16 to 256 pixels
// that task bars and window switchers ask for.
QIcon Symbol(const QString& resource);

}  // namespace bilder
