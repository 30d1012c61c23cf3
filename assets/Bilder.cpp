#include "Bilder.h"

#include <QPainter>
#include <QSvgRenderer>

namespace bilder {

QImage Bild(const QString& resource) { return Bild(resource, QSize()); }

QImage Bild(const QString& resource, const QSize& gewuenscht) {
    QSvgRenderer svg(resource);
    if (!svg.isValid()) return QImage();
    const QSize groesse = gewuenscht.isValid() ? gewuenscht : svg.defaultSize();
    QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    svg.render(&maler, QRectF(QPointF(0, 0), QSizeF(groesse)));
    return bild;
}

QImage Bitmap(const QString& resource, const QColor& grund) {
    const QImage bild = Bild(resource);
    QImage bitmap(bild.size(), QImage::Format_RGB32);
    bitmap.fill(grund);
    QPainter maler(&bitmap);
    maler.drawImage(0, 0, bild);
    return bitmap;
}

QIcon Symbol(const QString& resource) {
    QIcon symbol;
    for (int groesse : {16, 22, 24, 32, 48, 64, 128, 256})
        symbol.addPixmap(QPixmap::fromImage(Bild(resource, QSize(groesse, groesse))));
    return symbol;
}

}  // namespace bilder
