/*
 * Renders an SVG file onto a transparent premultiplied-ARGB image, at the requested size or else
 * the picture's default size; an unreadable file gives a null image.
 */
#include "Svgbild.h"

#include <QPainter>
#include <QSvgRenderer>

namespace bilder {

QImage SvgGerendert(const QString& datei, const QSize& gewuenscht) {
    QSvgRenderer svg(datei);
    if (!svg.isValid()) return QImage();
    const QSize groesse = gewuenscht.isValid() ? gewuenscht : svg.defaultSize();
    QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    svg.render(&maler, QRectF(QPointF(0, 0), QSizeF(groesse)));
    return bild;
}

}  // namespace bilder
