// A bare Qt window, the ground of bench_start: the application object and
// one empty widget of the given size, shown until the process is ended.
//
//   leerfenster BREITE HOEHE
#include <QApplication>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.setFixedSize(argc > 2 ? std::atoi(argv[1]) : 500, argc > 2 ? std::atoi(argv[2]) : 220);
    fenster.show();
    return app.exec();
}
