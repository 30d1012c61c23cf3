// Draws an SVG picture at the picture's own size or as a square of the given
// size: into a PNG image for the icon theme of the installed program, or,
// for an output ending in ".argb", into the pixels as the programs read them
// (`Bilder`): its width and height as two little-endian uint32, then the
// rows of ARGB32 premultiplied pixels as QImage holds them.
//
//   symbolbilder EINGABE.svg AUSGABE.png|AUSGABE.argb [GROESSE]
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstdint>

#include "Svgbild.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "Aufruf: symbolbilder EINGABE.svg AUSGABE.png|AUSGABE.argb [GROESSE]\n");
        return 2;
    }
    QSize groesse;
    if (argc == 4) {
        const int seite = std::atoi(argv[3]);
        if (seite < 1 || seite > 4096) {
            std::fprintf(stderr, "symbolbilder: ungültige Größe %s\n", argv[3]);
            return 2;
        }
        groesse = QSize(seite, seite);
    }
    // A build step: no display is needed or used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QImage bild = bilder::SvgGerendert(QString::fromLocal8Bit(argv[1]), groesse);
    if (bild.isNull()) {
        std::fprintf(stderr, "symbolbilder: %s ist kein lesbares SVG-Bild\n", argv[1]);
        return 1;
    }
    const QString ausgabe = QString::fromLocal8Bit(argv[2]);
    bool geschrieben;
    if (ausgabe.endsWith(QLatin1String(".argb"))) {
        QByteArray daten;
        for (const std::uint32_t zahl : {static_cast<std::uint32_t>(bild.width()), static_cast<std::uint32_t>(bild.height())})
            for (int i = 0; i < 4; ++i) daten.append(static_cast<char>((zahl >> (8 * i)) & 0xFF));
        daten.append(reinterpret_cast<const char*>(bild.constBits()), static_cast<qsizetype>(bild.sizeInBytes()));
        QFile datei(ausgabe);
        geschrieben = datei.open(QIODevice::WriteOnly | QIODevice::Truncate) && datei.write(daten) == daten.size() &&
                      datei.flush();
    } else {
        geschrieben = bild.save(ausgabe, "PNG");
    }
    if (!geschrieben) {
        std::fprintf(stderr, "symbolbilder: %s kann nicht geschrieben werden\n", argv[2]);
        return 1;
    }
    return 0;
}
