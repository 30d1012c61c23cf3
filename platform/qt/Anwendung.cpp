#include "Anwendung.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>

#include "QtText.h"
#include "Schnittstelle.h"
#include "Systempfade.h"

namespace plattform {

TAnwendung& Anwendung() {
    static TAnwendung anwendung;
    return anwendung;
}

void TAnwendung::SetzeTitel(const std::string& titel) {
    titel_ = titel;
    if (QCoreApplication::instance()) QGuiApplication::setApplicationDisplayName(ZuQ(titel));
}

void TAnwendung::ZeigeFehler(const std::exception& fehler) { ZeigeFehlerText(fehler.what()); }

void TAnwendung::ZeigeFehlerText(const std::string& text) {
    Schnittstelle().Nachricht(text, titel_, TKnoepfe::Ok, TSymbol::Fehler);
}

void TAnwendung::Beenden() {
    beenden_ = true;
    if (QCoreApplication::instance()) QCoreApplication::exit(0);
}

std::string TAnwendung::ExeName() const { return ProgrammDatei(); }

void TAnwendung::SetzeBefehlszeile(int argc, char** argv) {
    befehlszeile_.assign(argv, argv + (argc > 0 ? argc : 0));
}

void TAnwendung::HilfeSprung(const std::string& sprungId) {
    if (hilfeDatei_.empty()) return;
    Schnittstelle().HilfeZeigen(hilfeDatei_, sprungId);
}

void TAnwendung::HilfeBeenden() {
    if (hilfeDatei_.empty()) return;
    Schnittstelle().HilfeBeenden();
}

namespace {
int SanduhrTiefe = 0;
}

TSanduhr::TSanduhr() {
    ++SanduhrTiefe;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        gesetzt_ = true;
    }
}

TSanduhr::~TSanduhr() {
    --SanduhrTiefe;
    if (gesetzt_ && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::restoreOverrideCursor();
}

int TSanduhr::Tiefe() { return SanduhrTiefe; }

}  // namespace plattform
