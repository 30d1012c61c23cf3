// Renders an SVG picture as a square PNG of the given size, for the icon
// theme of the installed program:
//
//   symbolbilder EINGABE.svg AUSGABE.png GROESSE
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "Bilder.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "Aufruf: symbolbilder EINGABE.svg AUSGABE.png GROESSE\n");
        return 2;
    }
    const int groesse = std::atoi(argv[3]);
    if (groesse < 1 || groesse > 4096) {
        std::fprintf(stderr, "symbolbilder: ungültige Größe %s\n", argv[3]);
        return 2;
    }
    // A build step: no display is needed or used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QImage bild = bilder::Bild(QString::fromLocal8Bit(argv[1]), QSize(groesse, groesse));
    if (bild.isNull()) {
        std::fprintf(stderr, "symbolbilder: %s ist kein lesbares SVG-Bild\n", argv[1]);
        return 1;
    }
    if (!bild.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "symbolbilder: %s kann nicht geschrieben werden\n", argv[2]);
        return 1;
    }
    return 0;
}
