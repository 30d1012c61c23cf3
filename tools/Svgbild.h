// The build's renderer of our SVG artwork: a picture drawn onto a
// transparent image, at its own size or stretched to a given one. The
// programs never render SVG: they load what the build drew with this
// (`Bilder`).
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace bilder {

// The SVG file `datei` rendered at `groesse` (invalid: the picture's own
// size) as ARGB32_Premultiplied; a file that is no readable SVG picture
// gives a null image.
QImage SvgGerendert(const QString& datei, const QSize& groesse = QSize());

}  // namespace bilder
