/*
 * Keeps the client's numbered texts in a constexpr table and looks them up by binary search on the
 * number. A compile-time check rejects any table whose numbers do not strictly rise, so both a
 * duplicate and a misplaced entry stop the build. Entries marked MitHomepage get
 * einstellungen::ArchivHomepage() appended at lookup, so that address is read anew on each call
 * rather than fixed in the table.
 */
#include "Textbausteine.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "Einstellungen.h"

namespace kaltmere {

namespace {

// One table entry; aggregate and constexpr-constructible so the whole table lives in read-only
// static data with no start-up work.
struct TTextbaustein {
    // The search key; it must be unique and ascending across the table, which Sortiert enforces.
    std::int32_t TextNr;
    // Points into a string literal of static duration, so the view never dangles; the bytes are
    // Windows-1252 and may hold "%s" and "%d" for the caller.
    std::string_view Text;
    bool MitHomepage;  // the archive's home-page address follows the text
};

// Sorted by number.
constexpr std::array Textbausteine{
    // Wizard pages, map and station list
    TTextbaustein{100, "W\xE4hlen Sie bitte aus...", false},
    TTextbaustein{502,
                  "Um die letzten Wettermeldungen sehen zu k\xF6nnen, m\xFCssen Sie die "
                  "Wetterdaten herunterladen!\r"
                  "Wenn Sie die aktuelle Wetterlage melden, werden die anderen Meldungen "
                  "automatisch aktualisiert.",
                  false},
    TTextbaustein{608, "%d %s", false},
    // Status lines of the transfer
    TTextbaustein{648, "Verbindungszeit : %d ", false},
    TTextbaustein{650, "Initializierung der Daten...", false},
    TTextbaustein{651, "Meldung der Wetterlage... ", true},
    TTextbaustein{652, "Erfolgreiches Senden der Daten...", false},
    TTextbaustein{653, "Download der Wetterlagen f\xFCr %d %s %d... ", false},
    TTextbaustein{654, "Download erfolgreich verlaufen...", false},
    TTextbaustein{655, "Download fehlgeschlagen: keine g\xFCltige Antwort des Archivs...", false},
    TTextbaustein{656, "IP-Adresse des Remote-Host: %s ", false},
    TTextbaustein{657, "IP-Adresse des lokalen Computers: %s", false},
    TTextbaustein{658, "Die Wettermeldungen konnten nicht in %s gespeichert werden!", false},
    TTextbaustein{661, "Danke f\xFCr Ihre Wettermeldung!", false},
    TTextbaustein{662, " :-)", false},
    TTextbaustein{663, "\xDC" "bertragung ist beendet...", false},
    TTextbaustein{665, "Meldung der Wetterlage ist fehlgeschlagen!", false},
    TTextbaustein{666, "Diese Fehlermeldung wurde empfangen:", false},
    TTextbaustein{667, "Alle Wettermeldungen: ", true},
    // Map hint
    TTextbaustein{682, "F\xFCr mehr Informationen bewegen Sie bitte die Maus \xFC" "ber die Karte...",
                  false},
    // Connection question: message and caption
    TTextbaustein{801,
                  "Zur Zeit besteht wahrscheinlich noch keine aktive Internetverbindung. "
                  "Um die Wetterlage\r"
                  "trotzdem zu melden, haben Sie jetzt die M\xF6glichkeit sich mit Ihrem "
                  "Provider zu verbinden.\r"
                  "\r"
                  "Klicken Sie die Schaltfl\xE4" "che >OK< an, wenn eine Internetverbindung "
                  "vorhanden ist, und Sie\r"
                  "die Wetterlage jetzt melden m\xF6" "chten, oder klicken Sie die Schaltfl\xE4" "che "
                  ">ABBRECHEN< an, wenn Sie\r"
                  "die Wetterlage sp\xE4ter melden wollen.\r",
                  false},
    TTextbaustein{802, "Keine aktive Internetverbindung!", false},
    // Summary labels
    TTextbaustein{822, "Bedeckung :  %s ", false},
    TTextbaustein{823, "Sichtweite :  %s ", false},
    TTextbaustein{824, "Wolkengattungen :  %s ", false},
    TTextbaustein{825, "Temperatur :  %s ", false},
    TTextbaustein{826, "Windrichtung :  %s ", false},
    TTextbaustein{827, "Windst\xE4rke :  %s ", false},
    TTextbaustein{828, "Luftdruck :   %s ", false},
    TTextbaustein{829, "Luftdrucktendenz :   %s ", false},
    TTextbaustein{830, "Niederschlagsmenge :   %s ", false},
    TTextbaustein{831, "Niederschlagsart :   %s ", false},
    TTextbaustein{832, "Niederschlagsintensit\xE4t :   %s ", false},
    TTextbaustein{833, "Feuchtigkeit :   %s ", false},
    TTextbaustein{834, "Loginname :   %s", false},
    TTextbaustein{835, "Passwort :   %s", false},
    TTextbaustein{836, "Emailadresse :   %s", false},
    TTextbaustein{837, "Homepage :   %s ", false},
    TTextbaustein{838, "Zeit :   %s", false},
    TTextbaustein{839, "Datum :   %s", false},
    TTextbaustein{840, "H\xF6he \xFC" "ber NN :   %s Meter", false},
    TTextbaustein{841, "Position :   %s", false},
    TTextbaustein{843, "Land :   %s", false},
    TTextbaustein{844, "Bundesand :    %s", false},
    TTextbaustein{845, "                      %d  %s", false},
    TTextbaustein{846, "Adresse :   %s", false},
    TTextbaustein{847, "Wetterwart :   %s", false},
    // Last-report page
    TTextbaustein{848, "Letzte Meldung: %s, %s", false},
    TTextbaustein{849, "%s,  %s Meter \xFCNN", false},
    TTextbaustein{850, "Bew\xF6lkung :  %s [ %s ]", false},
    TTextbaustein{851, "Sicht : %s,  Feuchte : %s", false},
    TTextbaustein{852, "Wind : %s,  %s", false},
    TTextbaustein{853, "Luftdruck : %s,  %s", false},
    TTextbaustein{854, "Niederschlag : %s", false},
    TTextbaustein{855, "Temperatur : %s", false},
    // Month names, 1000 + month
    TTextbaustein{1001, "Januar", false},
    TTextbaustein{1002, "Februar", false},
    TTextbaustein{1003, "M\xE4rz", false},
    TTextbaustein{1004, "April", false},
    TTextbaustein{1005, "Mai", false},
    TTextbaustein{1006, "Juni", false},
    TTextbaustein{1007, "Juli", false},
    TTextbaustein{1008, "August", false},
    TTextbaustein{1009, "September", false},
    TTextbaustein{1010, "Oktober", false},
    TTextbaustein{1011, "November", false},
    TTextbaustein{1012, "Dezember", false},
};

// Uses ">=" rather than ">" so that two entries with the same number also count as unsorted.
constexpr bool Sortiert() {
    for (std::size_t i = 1; i < Textbausteine.size(); ++i)
        if (Textbausteine[i - 1].TextNr >= Textbausteine[i].TextNr) return false;
    return true;
}
// std::lower_bound in GetTextNr gives wrong results on an unsorted range; this check turns a
// misordered insertion into a build error instead.
static_assert(Sortiert(), "the texts are kept in ascending order of their numbers");

}  // namespace

// lower_bound returns the first entry whose number is not less than TextNr; the comparator takes
// the entry first and the number second, as lower_bound requires.
std::string GetTextNr(std::int32_t TextNr) {
    auto it = std::lower_bound(
        Textbausteine.begin(), Textbausteine.end(), TextNr,
        [](const TTextbaustein& t, std::int32_t nr) { return t.TextNr < nr; });
    // Both misses give the empty text: 649 lands on 650 and fails the equality test, 2000 runs
    // past 1012 to end().
    if (it == Textbausteine.end() || it->TextNr != TextNr) return std::string();
    // The copy gives the caller an owned string, which the homepage append below needs anyway.
    std::string text(it->Text);
    // Nothing is inserted between text and address; the entries so marked (651 and 667) end with a
    // blank in their own text.
    if (it->MitHomepage) text += einstellungen::ArchivHomepage();
    return text;
}

}  // namespace kaltmere
