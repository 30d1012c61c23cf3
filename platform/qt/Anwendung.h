// The application object of one deliverable: title, error box, terminate,
// the executable's name and the help calls. Every deliverable links its own
// copy of this layer, so the launcher and the wizard library each have their
// own application object, as they each have their own memory.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QTranslator;
class QWidget;

namespace plattform {

class TAnwendung {
public:
    // Title: the caption of message boxes. It is not added to window
    // captions: every window shows exactly its own caption.
    const std::string& Titel() const { return titel_; }
    void SetzeTitel(const std::string& titel);

    // The error box: shows the error's text with the title as caption.
    void ZeigeFehler(const std::exception& fehler);
    void ZeigeFehlerText(const std::string& text);

    // Runs `f`; an error escaping it is shown in the error box instead.
    template <class F>
    void Behandle(F&& f) {
        try {
            std::forward<F>(f)();
        } catch (const std::exception& e) {
            ZeigeFehler(e);
        } catch (...) {
            ZeigeFehlerText("Unbekannter Fehler");
        }
    }

    // Tells the message loop to end (when it is not running yet, it ends as
    // soon as it starts).
    void Beenden();
    bool BeendenVerlangt() const { return beenden_; }

    // Full path of the executable (that of the host program inside a library).
    std::string ExeName() const;

    // The command line as the system handed it to the program block (program
    // name first), every argument with its own bytes; empty until set.
    void SetzeBefehlszeile(int argc, char** argv);
    const std::vector<std::string>& Befehlszeile() const { return befehlszeile_; }

    // Help: the help file (a path, the file system's own bytes) is set once
    // and stays set; a help call while none is set does nothing.
    void SetzeHilfeDatei(const std::string& datei) { hilfeDatei_ = datei; }
    const std::string& HilfeDatei() const { return hilfeDatei_; }
    void HilfeSprung(const std::string& sprungId);
    // Tells the viewer to quit when a help file was set during the run.
    void HilfeBeenden();

private:
    std::string titel_;
    std::string hilfeDatei_;
    std::vector<std::string> befehlszeile_;
    bool beenden_ = false;
};

TAnwendung& Anwendung();

// What a deliverable sets up on an application object it made itself: the
// task-bar identity (the desktop file of the program) and Qt's German texts
// of its own dialogs, buttons and context menus. Lives as long as that
// object; the destructor takes the translation away again.
class TAnwendungsEinrichtung {
public:
    TAnwendungsEinrichtung();
    ~TAnwendungsEinrichtung();
    TAnwendungsEinrichtung(const TAnwendungsEinrichtung&) = delete;
    TAnwendungsEinrichtung& operator=(const TAnwendungsEinrichtung&) = delete;
    // Whether Qt's German translation was found and is in use.
    bool Deutsch() const { return uebersetzung_ != nullptr; }

private:
    std::unique_ptr<QTranslator> uebersetzung_;
};

// The desktop id of the program (its desktop file without ".desktop").
constexpr const char* DesktopKennung = "de.halvora.Halvora";

// The window a new modal window belongs to: the modal window that runs, else
// the active window; null when there is none.
QWidget* AktivesFenster();
// Makes the top-level window `fenster` stay with `besitzer`'s window (the
// window manager keeps it above and minimises it along, WM_TRANSIENT_FOR)
// without making it a child: its lifetime stays its own. Null does nothing.
void AnBesitzerBinden(QWidget* fenster, QWidget* besitzer);
// Moves the top-level window `fenster` so that it stands centred over
// `besitzer`'s window (on the screen's visible part).
void UeberBesitzerZentrieren(QWidget* fenster, QWidget* besitzer);

// Busy (hourglass) cursor held for a scope and restored on every path.
class TSanduhr {
public:
    TSanduhr();
    ~TSanduhr();
    TSanduhr(const TSanduhr&) = delete;
    TSanduhr& operator=(const TSanduhr&) = delete;
    // Number of busy cursors held right now (for tests).
    static int Tiefe();

private:
    bool gesetzt_ = false;
};

}  // namespace plattform
