#include "Bilder.h"

#include <QHash>
#include <QPainter>
#include <QResource>
#include <cstdint>

namespace bilder {

namespace {

// What the build drew from `resource` at `groesse`: "x.svg" at its own size
// is "x.argb", at 16 x 16 pixels "x@16x16.argb".
QString Gezeichnet(const QString& resource, const QSize& groesse) {
    QString name = resource;
    if (name.endsWith(QLatin1String(".svg"))) name.chop(4);
    if (groesse.isValid())
        name += QLatin1Char('@') + QString::number(groesse.width()) + QLatin1Char('x') +
                QString::number(groesse.height());
    return name + QLatin1String(".argb");
}

// The drawn pixels: width and height as two little-endian uint32, then the
// rows of ARGB32 premultiplied pixels, read where the resource lies (it is
// compiled in uncompressed): the image only points at them, read-only, so
// that nothing is copied or newly paged in until it is drawn. Only the
// cache below keeps such an image, and it goes with the deliverable (the
// wizard library's at its unload); what leaves this unit for a window is a
// copy (Pixmap, Symbol) or a new picture (Bitmap). (Read directly, not
// through Qt's image reading, which would load every image-format plugin
// and with them the SVG library.)
QImage Gelesen(const QString& name) {
    const QResource r(name);
    if (!r.isValid()) return QImage();
    const QByteArray daten = r.uncompressedData();
    if (daten.size() < 8) return QImage();
    const auto* b = reinterpret_cast<const unsigned char*>(daten.constData());
    std::uint32_t masse[2] = {0, 0};
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 4; ++i) masse[k] |= static_cast<std::uint32_t>(b[4 * k + i]) << (8 * i);
    const std::uint32_t breite = masse[0], hoehe = masse[1];
    if (breite == 0 || hoehe == 0 || breite > 4096 || hoehe > 4096 ||
        static_cast<std::uint64_t>(daten.size()) != 8 + std::uint64_t{4} * breite * hoehe)
        return QImage();
    const unsigned char* const pixel = b + 8;
    const QImage bild(pixel, static_cast<int>(breite), static_cast<int>(hoehe), static_cast<qsizetype>(4 * breite),
                      QImage::Format_ARGB32_Premultiplied);
    // Pixels unpacked into memory of their own here (a compressed resource)
    // or not on a 4-byte boundary are copied into an image of their own.
    const bool anOrt = r.compressionAlgorithm() == QResource::NoCompression &&
                       reinterpret_cast<std::uintptr_t>(pixel) % 4 == 0;
    return anOrt ? bild : bild.copy();
}

}  // namespace

QImage Bild(const QString& resource) { return Bild(resource, QSize()); }

QImage Bild(const QString& resource, const QSize& gewuenscht) {
    // The resources are compiled in and never change: each is read once per
    // size in a process, and every window after the first gets a shared copy
    // of the same pixels (a painter on it detaches its own).
    static QHash<QString, QImage> fertig;
    const QString name = Gezeichnet(resource, gewuenscht);
    const auto gefunden = fertig.constFind(name);
    if (gefunden != fertig.constEnd()) return *gefunden;
    const QImage bild = Gelesen(name);
    fertig.insert(name, bild);
    return bild;
}

QPixmap Pixmap(const QString& resource) {
    // A pixmap made from an image of the same format shares its pixels: it
    // gets a copy of its own, as a window may keep it.
    return QPixmap::fromImage(Bild(resource).copy());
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
    for (int groesse : SymbolGroessen)
        symbol.addPixmap(QPixmap::fromImage(Bild(resource, QSize(groesse, groesse)).copy()));
    return symbol;
}

}  // namespace bilder
