// The launcher's program block.
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

#include "Anwendung.h"
#include "Bilder.h"
#include "Hauptfenster.h"
#include "Infofenster.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    plattform::Anwendung().SetzeBefehlszeile(argc, argv);
    const plattform::TAnwendungsEinrichtung einrichtung;
    plattform::Anwendung().SetzeTitel("halvora 1.5");
    QApplication::setWindowIcon(bilder::Symbol(":/halvora/programm.svg"));

    halvora::Form1 = new halvora::TForm1();
    halvora::Form5 = new halvora::TForm5();

    if (!plattform::Anwendung().BeendenVerlangt()) {
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            QRect r = s->availableGeometry();
            halvora::Form1->move(r.center() - QPoint(halvora::Form1->width() / 2, halvora::Form1->height() / 2));
        }
        halvora::Form1->show();
        app.exec();
    }
    plattform::Anwendung().HilfeBeenden();
    delete halvora::Form5;
    delete halvora::Form1;
    return 0;
}
