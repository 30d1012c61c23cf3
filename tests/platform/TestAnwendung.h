// The one QApplication of a widget test program, made on first use.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

inline void TestAnwendungSicherstellen() {
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
}

// Runs `aktion` with the first visible modal window of type T once it is
// shown (polling from the event loop that the window runs).
template <class T>
void BeimDialog(std::function<void(T*)> aktion) {
    auto* t = new QTimer();
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, aktion] {
        T* d = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        t->stop();
        t->deleteLater();
        aktion(d);
    });
    t->start();
}
