// What the tests of the station, dialog and send pages share: a seam that
// records, a wizard window in a fresh program directory, real clicks and
// keys on the tab bar, and acting on a modal dialog once it is shown.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../platform/TestAnwendung.h"
#include "../../platform/TestSchnittstelle.h"
#include "../../platform/Testverzeichnis.h"
#include "Schnittstelle.h"
#include "Wetterlage.h"
#include "Meldung.h"
#include "Assistentenfenster.h"
#include "Wetterlagekopie.h"

namespace stationstest {

using TSeam = TTestSchnittstelle;

class Assistent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TestAnwendungSicherstellen();
    }
    void SetUp() override {
        std::memset(&kaltmere::Meldung, 0, sizeof kaltmere::Meldung);
        std::memset(&kaltmere::MeldungCacheBild, 0, sizeof kaltmere::MeldungCacheBild);
        std::memset(&kaltmere::Wetterlage, 0, sizeof kaltmere::Wetterlage);
        kaltmere::Wetterlage.Datum.Setzen("02.01.2002");
        ::setenv("HALVORA_PROGRAMMVERZEICHNIS", (dir.pfad.string() + "/").c_str(), 1);
        plattform::SetzeSchnittstelle(&seam);
    }
    void TearDown() override {
        form.reset();
        plattform::SetzeSchnittstelle(nullptr);
        ::unsetenv("HALVORA_PROGRAMMVERZEICHNIS");
    }
    kaltmere::TForm1& Neu() {
        form = std::make_unique<kaltmere::TForm1>();
        form->show();
        return *form;
    }
    std::string Cache() const { return dir.datei("KaltmereCache.dat"); }

    TTestverzeichnis dir;
    TSeam seam;
    std::unique_ptr<kaltmere::TForm1> form;
};

// A left click on tab `i` of the notebook's tab bar, as the mouse makes it.
inline void KlickReiter(QTabWidget* buch, int i) {
    QTabBar* leiste = buch->tabBar();
    const QPointF p = leiste->tabRect(i).center();
    QMouseEvent druck(QEvent::MouseButtonPress, p, leiste->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(leiste, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, p, leiste->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(leiste, &los);
}

inline bool Taste(QWidget* ziel, int taste, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QKeyEvent druck(QEvent::KeyPress, taste, mod);
    QApplication::sendEvent(ziel, &druck);
    QKeyEvent los(QEvent::KeyRelease, taste, mod);
    QApplication::sendEvent(ziel, &los);
    return druck.isAccepted();
}

}  // namespace stationstest
