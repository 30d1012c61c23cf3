// The export called by a host without an application object: the library
// makes its own for the call and deletes it before it returns, twice in a row.
#include <QCoreApplication>

#include "Gastgeber.h"

using namespace gastgeber;

namespace {

int Gezeigt = 0;
QString Titel;

// Runs in the constructor of every application object, also the library's.
void BeiNeuerAnwendung() {
    BeimAssistenten([](QWidget* w) {
        ++Gezeigt;
        Titel = w->windowTitle();
        w->close();
    });
}

}  // namespace

TEST(ExportOhneAnwendung, EigeneAnwendungNurFuerDenAufruf) {
    TProgrammverzeichnis dir;
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    qAddPreRoutine(BeiNeuerAnwendung);

    TWetterlage lage = Muster();
    const TWetterlage kopie = lage;
    for (int aufruf = 1; aufruf <= 2; ++aufruf) {
        EXPECT_TRUE(Aufruf(&lage)) << aufruf;
        EXPECT_EQ(Gezeigt, aufruf);
        EXPECT_EQ(Titel, "[ kaltmere ]");
        EXPECT_EQ(QCoreApplication::instance(), nullptr) << "the library's own application is gone";
        EXPECT_EQ(std::memcmp(&lage, &kopie, sizeof lage), 0);
        EXPECT_EQ(plattform::LiesDatei(dir.Cache()).size(), 3472u);
    }
}
