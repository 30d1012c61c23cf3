// The application object of one deliverable: title, error box, terminate,
// the executable's name and the help calls. Every deliverable links its own
// copy of this layer, so the launcher and the wizard library each have their
// own application object, as they each have their own memory.
#pragma once

#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace plattform {

class TAnwendung {
public:
    // Title: the caption of message boxes and the task-bar text.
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
