// The one seam between our programs and everything a test must not really do:
// message boxes (and with them the error box), file dialogs, opening a web
// page in the browser, the help viewer and the internet-connection check.
//
// The default implementation is the real one (Qt). Tests replace it in-process
// with SetzeSchnittstelle(), or, for a whole process (the launcher started as
// a program, the wizard library loaded by a host), by setting the variable
// HALVORA_SEAM_PROTOKOLL to a file: then every call is appended to that file
// as one line and answered without showing anything (see below).
//
// All texts are Windows-1252; a path inside a text is marked (PfadImText).
// Paths (file names of the dialogs, the help file) are the file system's own
// bytes.
#pragma once

#include <string>

namespace plattform {

enum class TKnoepfe { Ok, OkAbbrechen, JaNein, JaNeinAbbrechen };
enum class TSymbol { Keins, Information, Frage, Warnung, Fehler };

// Answers of a message box (the Windows values).
constexpr int IdOk = 1;
constexpr int IdAbbrechen = 2;
constexpr int IdJa = 6;
constexpr int IdNein = 7;

struct TDateiDialog {
    bool Speichern = false;          // save dialog, else open dialog
    std::string Titel;               // empty: the dialog's own title
    std::string Filter;              // "Wetterlagedatei|*.wtr" (pairs of description|pattern)
    std::string Standardendung;      // "wtr", appended to a name typed without extension
    std::string Dateiname;           // preset name (empty for none), a path
    std::string Verzeichnis;         // start folder (empty: current), a path
};

class TSchnittstelle {
public:
    virtual ~TSchnittstelle() = default;
    // A modal message box; returns the Id of the button pressed.
    virtual int Nachricht(const std::string& text, const std::string& titel, TKnoepfe knoepfe,
                          TSymbol symbol) = 0;
    // A modal file dialog. True and the chosen full path (default extension
    // applied; the file system's own bytes) when the user chose a file, false
    // when cancelled.
    virtual bool DateiDialog(const TDateiDialog& dialog, std::string& gewaehlt) = 0;
    // Asks the desktop to "open" the address (web page) in the user's browser.
    virtual void OeffneAdresse(const std::string& adresse) = 0;
    // Help viewer: show `datei` (a path) at the topic `sprungId`; quit the viewer.
    virtual void HilfeZeigen(const std::string& datei, const std::string& sprungId) = 0;
    virtual void HilfeBeenden() = 0;
    // Whether an internet connection exists.
    virtual bool InternetVerbunden() = 0;
};

// The seam in use.
TSchnittstelle& Schnittstelle();
// Replaces the seam (nullptr restores the default). The caller keeps ownership.
void SetzeSchnittstelle(TSchnittstelle* ersatz);

// The recording stand-in chosen by HALVORA_SEAM_PROTOKOLL=<file>. One line per
// call, UTF-8 (texts as a message box shows them, paths with their own bytes),
// fields separated by a tab, CR, LF and tab written as \r, \n and \t:
//   NACHRICHT <titel> <text>          answer: HALVORA_SEAM_ANTWORT (number, default 1 = OK)
//   DATEIDIALOG OEFFNEN|SPEICHERN <preset name>
//                                      answer: HALVORA_SEAM_DATEI (path; empty or unset = cancel)
//   ADRESSE <address>
//   HILFE <file> <jump id>
//   HILFEENDE
//   VERBINDUNG                         answer: HALVORA_SEAM_ONLINE ("0" = offline, default online)
// A line that cannot be written (the file cannot be opened, written or
// closed) ends the process at once with a message on stderr and the exit
// code ProtokollFehlerAusgang.
class TProtokollSchnittstelle : public TSchnittstelle {
public:
    static constexpr int ProtokollFehlerAusgang = 3;
    explicit TProtokollSchnittstelle(std::string datei) : datei_(std::move(datei)) {}
    int Nachricht(const std::string& text, const std::string& titel, TKnoepfe, TSymbol) override;
    bool DateiDialog(const TDateiDialog& dialog, std::string& gewaehlt) override;
    void OeffneAdresse(const std::string& adresse) override;
    void HilfeZeigen(const std::string& datei, const std::string& sprungId) override;
    void HilfeBeenden() override;
    bool InternetVerbunden() override;

private:
    void Zeile(const std::string& zeile);
    std::string datei_;
};

}  // namespace plattform
