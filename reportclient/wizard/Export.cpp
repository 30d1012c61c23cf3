// The one export of the report client library: Kaltmere opens the report
// wizard modally for a copy of the caller's weather situation.
//
// The library is loaded for one call and unloaded after it, so the call must
// leave nothing behind in Qt that points into the library: every object it
// made is deleted before it returns.
#include <QApplication>
#include <QCursor>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QEvent>
#include <QHostInfo>
#include <QPointer>
#include <QWidget>
#include <dlfcn.h>
#include <cstdio>
#include <cstring>
#include <memory>

#include "Anwendung.h"
#include "Hilfe.h"
#include "Steuerelemente.h"
#include "Wetterlage.h"
#include "Assistentenfenster.h"
#include "Wetterlagekopie.h"

namespace {

// Qt Network comes into a host that has not loaded it (the launcher does
// not) with this library, ties itself to the host's application object on
// its first use and must outlive that object: it stays loaded when this
// library is unloaded.
[[maybe_unused]] const bool NetzBleibt = [] {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&QHostInfo::localHostName), &info) && info.dli_fname)
        ::dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    return true;
}();

// The command line of the library's own application object (used only when
// the host has none); it must outlive the object.
int Argc = 1;
char Programmname[] = "kaltmere";
char* Argv[] = {Programmname, nullptr};

// True while the export runs: its waits keep the events flowing, and a
// second call from inside them would share the window and the globals.
bool Laeuft = false;

void Assistent() {
    using kaltmere::Form1;
    plattform::TAnwendung& anwendung = plattform::Anwendung();
    // The library's boxes carry its name in their title bar, as the
    // launcher's carry the program's.
    anwendung.SetzeTitel("kaltmere");
    const QWidgetList vorher = QApplication::topLevelWidgets();
    // The host's busy cursor is the host's: the wizard's windows show their
    // own cursor while it runs, and the host gets its cursors back after.
    QList<QCursor> gastgeberCursor;
    while (const QCursor* c = QGuiApplication::overrideCursor()) {
        gastgeberCursor.prepend(*c);
        QGuiApplication::restoreOverrideCursor();
    }
    // The window that was active when the wizard was asked for (the host's).
    QPointer<QWidget> gastgeber = plattform::AktivesFenster();
    // No owner from the host: the window belongs to the library alone. It
    // only stays with the host's window on screen.
    anwendung.Behandle([] { Form1 = new kaltmere::TForm1(); });
    if (Form1) {
        anwendung.Behandle([&gastgeber] { plattform::AnBesitzerBinden(Form1, gastgeber); });
        anwendung.Behandle([] {
            Form1->setWindowModality(Qt::ApplicationModal);
            Form1->exec();
        });
        anwendung.Behandle([] { delete Form1; });
        Form1 = nullptr;
    }
    // A help viewer that the wizard opened goes with it, and what is still
    // queued for deletion is deleted now, while the library is loaded.
    plattform::HilfeViewerBeenden();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The library is unloaded after the call: no window of it may outlive it.
    QList<QPointer<QWidget>> uebrig;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!vorher.contains(w)) uebrig.append(w);
    for (const QPointer<QWidget>& w : uebrig) delete w.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QCursor& c : gastgeberCursor) QGuiApplication::setOverrideCursor(c);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void Kaltmere(TWetterlage* Lage) {
    try {
        if (!Lage || Laeuft) return;
        Laeuft = true;
        const plattform::TAmEnde ende([] { Laeuft = false; });
        // One block copy; the caller's record is not read again.
        std::memcpy(&kaltmere::Wetterlage, Lage, sizeof(TWetterlage));

        QCoreApplication* vorhanden = QCoreApplication::instance();
        if (vorhanden && !qobject_cast<QApplication*>(vorhanden)) {
            std::fputs("kaltmere: the host's application object has no windows\n", stderr);
            return;
        }
        std::unique_ptr<QApplication> eigene;
        std::unique_ptr<plattform::TAnwendungsEinrichtung> einrichtung;  // goes before the object
        if (!vorhanden) {
            eigene = std::make_unique<QApplication>(Argc, Argv);
            einrichtung = std::make_unique<plattform::TAnwendungsEinrichtung>();
        }
        Assistent();
    } catch (...) {
        // No error leaves the export.
    }
}
