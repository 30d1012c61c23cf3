#include "Bilder.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace bilder {

namespace {

QImage Gerendert(const QString& resource, const QSize& gewuenscht) {
    QSvgRenderer svg(resource);
    if (!svg.isValid()) return QImage();
    const QSize groesse = gewuenscht.isValid() ? gewuenscht : svg.defaultSize();
    QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    svg.render(&maler, QRectF(QPointF(0, 0), QSizeF(groesse)));
    return bild;
}

}  // namespace

QImage Bild(const QString& resource) { return Bild(resource, QSize()); }

QImage Bild(const QString& resource, const QSize& gewuenscht) {
    // The resources are compiled in and never change: each is rendered once
    // per size in a process, and every window after the first gets a shared
    // copy of the same pixels (a painter on it detaches its own).
    static QHash<QString, QImage> fertig;
    const QString schluessel =
        resource + QLatin1Char('@') + QString::number(gewuenscht.width()) + QLatin1Char('x') +
        QString::number(gewuenscht.height());
    const auto gefunden = fertig.constFind(schluessel);
    if (gefunden != fertig.constEnd()) return *gefunden;
    QImage bild = Gerendert(resource, gewuenscht);
    fertig.insert(schluessel, bild);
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
