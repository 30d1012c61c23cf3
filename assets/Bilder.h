// Our artwork: SVG files compiled into each deliverable as Qt resources
// (":/halvora/..." in the launcher, ":/kaltmere/..." in the wizard library)
// and rendered at their own pixel size (1:1).
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace bilder {

// Renders the SVG resource at its own size onto a transparent image.
// A missing resource gives a null image.
QImage Bild(const QString& resource);
inline QPixmap Pixmap(const QString& resource) { return QPixmap::fromImage(Bild(resource)); }

}  // namespace bilder
