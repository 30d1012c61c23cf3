/*
 * Holds the fixed tables of the seven-item picture menu, indexed by item minus one, and the small
 * rules the main window builds on them: hit testing, status and idle texts, help jump ids, the
 * proposed save name and the command-line extension check.
 */
#include "Bildmenue.h"

#include "Einstellungen.h"

namespace halvora {
namespace {

const TTrefferRechteck Rechtecke[MenuePunkte] = {
    {48, 1, 94, 46},   {113, 14, 132, 35}, {150, 14, 170, 35}, {192, 4, 231, 42},
    {257, 4, 296, 42}, {323, 3, 362, 42},  {388, 17, 404, 33},
};

const char* const Statustexte[MenuePunkte] = {
    " Neue Wetterlage festlegen oder bestehende Wetterlage \xE4ndern...",
    " Eine bereits erstellte Wetterlage \xF6" "ffnen...",
    " Die aktuelle Wetterlage speichern...",
    " Informationen \xFC" "ber den weiteren Wetterablauf erfahren...",
    " Informationen \xFC" "ber die Wetterauswirkungen auf Geist und K\xF6rper erfahren...",
    " Wetterlage bei KALTMERE melden...",
    " Programm beenden...",
};

const char* const SprungIds[MenuePunkte] = {"SFS3", "SFS2", "SFS4", "SFS5", "SFS6", "SFS7", "SFS8"};

}  // namespace

const TTrefferRechteck& MenueRechteck(int punkt) { return Rechtecke[punkt - 1]; }

// Compares strictly, so border pixels hit nothing: at (48, 10) no item, at (49, 10) item 1; the
// loop never stops early, so the last matching item wins.
int Treffer(const TTrefferRechteck (&tabelle)[MenuePunkte], int x, int y) {
    int getroffen = 0;
    for (int i = 0; i < MenuePunkte; ++i) {
        const TTrefferRechteck& r = tabelle[i];
        if (r.Left < x && x < r.Right && r.Top < y && y < r.Bottom) getroffen = i + 1;
    }
    return getroffen;
}

// A counter above 300 gives the home page, 101 to 300 the new-version hint, and lower values
// alternate by parity: 42 shows the host name, 43 the email.
std::string Leerlauftext(int startzaehler) {
    if (startzaehler > 300) return " " + einstellungen::ProduktHomepage();
    if (startzaehler > 100)
        return " ...unter " + einstellungen::ProduktHostName() + " gibt`s die neueste Version!";
    if (startzaehler % 2 == 0) return " hPage:   " + einstellungen::ProduktHostName();
    return " eMail:   " + einstellungen::HerstellerEmail();
}

std::string Statustext(int punkt, int startzaehler) {
    if (punkt >= 1 && punkt <= MenuePunkte) return Statustexte[punkt - 1];
    return Leerlauftext(startzaehler);
}

std::string SprungId(int punkt) {
    if (punkt >= 1 && punkt <= MenuePunkte) return SprungIds[punkt - 1];
    return std::string();
}

std::string DateinameAusDatum(const TWetterlage& w) {
    std::string name = w.Datum.Str();
    for (char& c : name)
        if (c == '.') c = '-';
    return name;
}

bool BefehlszeilenEndungGueltig(const std::string& name) {
    // Only a dot after the last slash counts, so "a.b/wetter" is rejected; the comparison is
    // case-sensitive, so ".WTR" fails.
    std::size_t punkt = name.rfind('.');
    std::size_t trenner = name.rfind('/');
    if (punkt == std::string::npos || (trenner != std::string::npos && trenner > punkt)) return false;
    std::string endung = name.substr(punkt);
    return endung == ".wtr" || endung == ".wtl";
}

}  // namespace halvora
