// Shared fixture of the launcher's window tests: one QApplication, a seam
// stand-in that records every call and answers file dialogs from a queue, and
// a fresh program directory (and Windows directory) per test.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../platform/TestSchnittstelle.h"
#include "../platform/Testverzeichnis.h"
#include "Anwendung.h"
#include "Schnittstelle.h"
#include "Hauptfenster.h"
#include "AktuelleWetterlage.h"
#include "Infofenster.h"

using TAttrappe = TTestSchnittstelle;

// Creates the single QApplication of the test process on first use. argc and argv are static
// because Qt keeps referring to them while the application lives. The title is set once because
// the message tests compare against it.
inline QApplication& TestAnwendung() {
    static int argc = 1;
    static char name[] = "halvora";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        auto* a = new QApplication(argc, argv);
        plattform::Anwendung().SetzeTitel("halvora 1.5");
        return a;
    }();
    return *app;
}

inline std::string Lies(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    // Reads the whole file as raw bytes; a file that cannot be opened yields an empty string.
    return std::string(std::istreambuf_iterator<char>(f), {});
}
inline void Schreib(const std::string& pfad, const std::string& inhalt) {
    std::ofstream f(pfad, std::ios::binary | std::ios::trunc);
    f << inhalt;
}
// Gives the record's raw bytes, reserved fields included, so tests can compare records byte for
// byte.
inline std::string Bytes(const TWetterlage& w) {
    return std::string(reinterpret_cast<const char*>(&w), sizeof w);
}

class LauncherTest : public ::testing::Test {
protected:
    TTestverzeichnis verzeichnis;
    TAttrappe seam;
    std::string dir;  // program directory with trailing "/"

    // The environment and the seam are set before any window starts. The global record is zeroed
    // so no test sees the previous test's data.
    void SetUp() override {
        TestAnwendung();
        dir = verzeichnis.pfad.string() + "/";
        std::filesystem::create_directories(verzeichnis.pfad / "win");
        ::setenv("HALVORA_PROGRAMMVERZEICHNIS", dir.c_str(), 1);
        ::setenv("HALVORA_WINDIR", (dir + "win").c_str(), 1);
        plattform::SetzeSchnittstelle(&seam);
        plattform::Anwendung().SetzeHilfeDatei("");
        std::memset(&halvora::Wetterlage, 0, sizeof halvora::Wetterlage);
    }
    void TearDown() override {
        plattform::SetzeSchnittstelle(nullptr);
        ::unsetenv("HALVORA_PROGRAMMVERZEICHNIS");
        ::unsetenv("HALVORA_TEST_KENNUNG");
    }
    // A main window as at program start (FormCreate has run).
    std::unique_ptr<halvora::TForm1> Start() {
        // The global Form1 points at the new window, which the returned pointer owns.
        auto f = std::make_unique<halvora::TForm1>();
        halvora::Form1 = f.get();
        return f;
    }
    std::string Cache() { return Lies(dir + "WetterLageCache.dat"); }
    // Gives the bytes of the default record by filling a zeroed global and then restoring it, so
    // the caller's record stays as it was.
    std::string Vorgaben() {
        TWetterlage merk = halvora::Wetterlage;
        std::memset(&halvora::Wetterlage, 0, sizeof halvora::Wetterlage);
        halvora::WetterlageVorgaben();
        std::string b = Bytes(halvora::Wetterlage);
        halvora::Wetterlage = merk;
        return b;
    }
};
