/*
 * Implements the application object of this deliverable, the Qt setup that a deliverable puts on
 * its own application instance, helpers that tie a top-level window to an owner's window, and a
 * scoped busy cursor. Errors go through Schnittstelle() with the stored title as the caption. Help
 * calls go there too, but do nothing until a help file is set. TSanduhr counts nesting in a
 * file-level counter and sets Qt's override cursor only when a GUI application exists.
 */
#include "Anwendung.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

#include "Schnittstelle.h"
#include "Systempfade.h"

namespace plattform {

TAnwendung& Anwendung() {
    // A function-local static is built on the first call, so every caller in this deliverable
    // shares one object.
    static TAnwendung anwendung;
    return anwendung;
}

void TAnwendung::SetzeTitel(const std::string& titel) { titel_ = titel; }

TAnwendungsEinrichtung::TAnwendungsEinrichtung() {
    // Without a Qt application object nothing is set up, uebersetzung_ stays null and Deutsch()
    // reports false.
    if (!QCoreApplication::instance()) return;
    // The task bar names the program by its desktop file; the captions stay
    // the windows' own (no display name, which Qt would add to each of them).
    QGuiApplication::setDesktopFileName(DesktopKennung);
    // The user interface is German whatever the session's language.
    auto uebersetzung = std::make_unique<QTranslator>();
    // The translator is kept only when it both loaded and was installed; otherwise the unique_ptr
    // frees it when the constructor ends.
    if (uebersetzung->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(uebersetzung.get()))
        uebersetzung_ = std::move(uebersetzung);
}

TAnwendungsEinrichtung::~TAnwendungsEinrichtung() {
    if (uebersetzung_ && QCoreApplication::instance())
        QCoreApplication::removeTranslator(uebersetzung_.get());
}

QWidget* AktivesFenster() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

void AnBesitzerBinden(QWidget* fenster, QWidget* besitzer) {
    if (!fenster || !besitzer) return;
    QWidget* oben = besitzer->window();
    // Owner and window already share one top-level window, so there is nothing to bind.
    if (oben == fenster->window()) return;
    // Both need their native windows for the hint.
    fenster->winId();
    oben->winId();
    if (QWindow* w = fenster->windowHandle()) w->setTransientParent(oben->windowHandle());
}

void UeberBesitzerZentrieren(QWidget* fenster, QWidget* besitzer) {
    if (!fenster || !besitzer) return;
    const QRect ueber = besitzer->window()->frameGeometry();
    QRect r(QPoint(0, 0), fenster->frameGeometry().size());
    r.moveCenter(ueber.center());
    if (const QScreen* s = besitzer->window()->screen()) {
        const QRect sichtbar = s->availableGeometry();
        // Right and bottom are clamped before left and top, so a window larger than the visible
        // area keeps its top-left corner on screen. For example, a 2000 px wide window on a
        // visible width of 0..1919 is first moved to left -80, then back to left 0.
        if (r.right() > sichtbar.right()) r.moveRight(sichtbar.right());
        if (r.bottom() > sichtbar.bottom()) r.moveBottom(sichtbar.bottom());
        if (r.left() < sichtbar.left()) r.moveLeft(sichtbar.left());
        if (r.top() < sichtbar.top()) r.moveTop(sichtbar.top());
    }
    fenster->move(r.topLeft());
}

void TAnwendung::ZeigeFehler(const std::exception& fehler) { ZeigeFehlerText(fehler.what()); }

void TAnwendung::ZeigeFehlerText(const std::string& text) {
    Schnittstelle().Nachricht(text, titel_, TKnoepfe::Ok, TSymbol::Fehler);
}

void TAnwendung::Beenden() {
    beenden_ = true;
    // The flag stays set even without an application object, so a loop started later can still see
    // it through BeendenVerlangt().
    if (QCoreApplication::instance()) QCoreApplication::exit(0);
}

std::string TAnwendung::ExeName() const { return ProgrammDatei(); }

void TAnwendung::SetzeBefehlszeile(int argc, char** argv) {
    // A negative argc yields an empty command line.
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
    // The depth counts even when no cursor is set, so Tiefe() reflects nesting without a GUI.
    ++SanduhrTiefe;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        gesetzt_ = true;
    }
}

TSanduhr::~TSanduhr() {
    --SanduhrTiefe;
    // Only an instance that pushed a cursor restores one, which keeps Qt's override-cursor stack
    // balanced.
    if (gesetzt_ && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::restoreOverrideCursor();
}

int TSanduhr::Tiefe() { return SanduhrTiefe; }

}  // namespace plattform
