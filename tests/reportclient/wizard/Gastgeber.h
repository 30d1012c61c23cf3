// A test host for the report client library: loads build/bin/kaltmere.dll
// the way the launcher does, calls Kaltmere and unloads it again; and a
// watcher that acts on the wizard window once it is shown.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "Bibliothek.h"
#include "Dateien.h"
#include "Wetterlage.h"
#include "Meldung.h"

namespace gastgeber {

namespace fs = std::filesystem;

inline std::string Bibliothekspfad() { return HALVORA_BIN "/kaltmere.dll"; }

// Loads the library, calls the export once, unloads it. False when the
// library did not unload (it is still mapped after dlclose).
inline bool Aufruf(TWetterlage* lage) {
    const std::string pfad = Bibliothekspfad();
    plattform::TBibliothek b = plattform::LadeBibliothek(pfad);
    EXPECT_NE(b, nullptr) << dlerror();
    if (!b) return false;
    using TExport = void (*)(TWetterlage*);
    auto kaltmere = reinterpret_cast<TExport>(plattform::HoleAdresse(b, "Kaltmere"));
    EXPECT_NE(kaltmere, nullptr);
    if (kaltmere) kaltmere(lage);
    plattform::GibBibliothekFrei(b);
    void* noch = ::dlopen(pfad.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (noch) ::dlclose(noch);
    return noch == nullptr;
}

// Runs `aktion` with the wizard window as soon as it is shown modally
// (polling from the event loop that the wizard runs).
inline void BeimAssistenten(std::function<void(QWidget*)> aktion) {
    auto* t = new QTimer();
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, aktion] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        t->stop();
        t->deleteLater();
        aktion(w);
    });
    t->start();
}

// A private program directory with the recording seam, for one test.
class TProgrammverzeichnis {
public:
    TProgrammverzeichnis() {
        ordner_ = fs::temp_directory_path() / ("kaltmere_gast_" + std::to_string(::getpid()));
        fs::remove_all(ordner_);
        fs::create_directories(ordner_);
        ::setenv("HALVORA_PROGRAMMVERZEICHNIS", ordner_.c_str(), 1);
        ::setenv("HALVORA_SEAM_PROTOKOLL", Protokollpfad().c_str(), 1);
    }
    ~TProgrammverzeichnis() {
        ::unsetenv("HALVORA_PROGRAMMVERZEICHNIS");
        ::unsetenv("HALVORA_SEAM_PROTOKOLL");
        fs::remove_all(ordner_);
    }
    std::string Pfad(const std::string& name) const { return (ordner_ / name).string(); }
    std::string Cache() const { return Pfad("KaltmereCache.dat"); }
    std::string Protokollpfad() const { return Pfad("seam.txt"); }
    std::string Protokoll() const {
        return plattform::DateiExistiert(Protokollpfad()) ? plattform::LiesDatei(Protokollpfad()) : "";
    }

private:
    fs::path ordner_;
};

// A weather situation with a byte pattern, so that any write shows.
inline TWetterlage Muster() {
    TWetterlage w;
    auto* b = reinterpret_cast<unsigned char*>(&w);
    for (std::size_t i = 0; i < sizeof w; ++i) b[i] = static_cast<unsigned char>(i * 7 + 3);
    return w;
}

inline kaltmere::TMeldungCache CacheBild(const std::string& pfad) {
    kaltmere::TMeldungCache b{};
    const std::string bytes = plattform::LiesDatei(pfad);
    EXPECT_EQ(bytes.size(), sizeof b);
    std::memcpy(&b, bytes.data(), bytes.size() < sizeof b ? bytes.size() : sizeof b);
    return b;
}

}  // namespace gastgeber
