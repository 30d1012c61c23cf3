// The one QApplication of a widget test program, made on first use.
#pragma once

#include <QApplication>

inline void TestAnwendungSicherstellen() {
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
}
