/*
 * Checks GetTextNr, which maps a message number to a fixed text. Each listed number must give its
 * text byte for byte and at its exact length. Two numbers end in an archive home-page address
 * taken from the environment. Every other number from -100 to 3000, and both int32 extremes, must
 * give the empty string. kTexte and kMitHomepage together are the full list of known numbers, so a
 * text added to GetTextNr must be added to them too, or the scan in the last test fails.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>

#include "Einstellungen.h"
#include "Textbausteine.h"

using kaltmere::GetTextNr;

namespace {

// One expected entry. laenge is written out apart from the literal, so a mistyped escape shows up
// as a length mismatch. For example, "\xFC" "ber" is split because "\xFCber" would read the hex
// escape as \xFCbe and swallow two letters.
struct Fall {
    std::int32_t nr;
    const char* text;
    std::size_t laenge;
};

// Every text of the table with its length in characters (Windows-1252 bytes).
const Fall kTexte[] = {
    {100, "W\xE4hlen Sie bitte aus...", 23},
    {502,
     "Um die letzten Wettermeldungen sehen zu k\xF6nnen, m\xFCssen Sie die Wetterdaten "
     "herunterladen!\rWenn Sie die aktuelle Wetterlage melden, werden die anderen "
     "Meldungen automatisch aktualisiert.",
     185},
    {608, "%d %s", 5},
    {682, "F\xFCr mehr Informationen bewegen Sie bitte die Maus \xFC" "ber die Karte...", 67},
    {648, "Verbindungszeit : %d ", 21},
    {650, "Initializierung der Daten...", 28},
    {652, "Erfolgreiches Senden der Daten...", 33},
    {653, "Download der Wetterlagen f\xFCr %d %s %d... ", 41},
    {654, "Download erfolgreich verlaufen...", 33},
    {655, "Download fehlgeschlagen: keine g\xFCltige Antwort des Archivs...", 61},
    {656, "IP-Adresse des Remote-Host: %s ", 31},
    {657, "IP-Adresse des lokalen Computers: %s", 36},
    {658, "Die Wettermeldungen konnten nicht in %s gespeichert werden!", 59},
    {661, "Danke f\xFCr Ihre Wettermeldung!", 29},
    {662, " :-)", 4},
    {663, "\xDC" "bertragung ist beendet...", 26},
    {665, "Meldung der Wetterlage ist fehlgeschlagen!", 42},
    {666, "Diese Fehlermeldung wurde empfangen:", 36},
    {801,
     "Zur Zeit besteht wahrscheinlich noch keine aktive Internetverbindung. Um die Wetterlage\r"
     "trotzdem zu melden, haben Sie jetzt die M\xF6glichkeit sich mit Ihrem Provider zu "
     "verbinden.\r\rKlicken Sie die Schaltfl\xE4" "che >OK< an, wenn eine Internetverbindung "
     "vorhanden ist, und Sie\rdie Wetterlage jetzt melden m\xF6" "chten, oder klicken Sie die "
     "Schaltfl\xE4" "che >ABBRECHEN< an, wenn Sie\rdie Wetterlage sp\xE4ter melden wollen.\r",
     402},
    {802, "Keine aktive Internetverbindung!", 32},
    {822, "Bedeckung :  %s ", 16},
    {823, "Sichtweite :  %s ", 17},
    {824, "Wolkengattungen :  %s ", 22},
    {825, "Temperatur :  %s ", 17},
    {826, "Windrichtung :  %s ", 19},
    {827, "Windst\xE4rke :  %s ", 17},
    {828, "Luftdruck :   %s ", 17},
    {829, "Luftdrucktendenz :   %s ", 24},
    {830, "Niederschlagsmenge :   %s ", 26},
    {831, "Niederschlagsart :   %s ", 24},
    {832, "Niederschlagsintensit\xE4t :   %s ", 31},
    {833, "Feuchtigkeit :   %s ", 20},
    {834, "Loginname :   %s", 16},
    {835, "Passwort :   %s", 15},
    {836, "Emailadresse :   %s", 19},
    {837, "Homepage :   %s ", 16},
    {838, "Zeit :   %s", 11},
    {839, "Datum :   %s", 12},
    {840, "H\xF6he \xFC" "ber NN :   %s Meter", 25},
    {841, "Position :   %s", 15},
    {843, "Land :   %s", 11},
    {844, "Bundesand :    %s", 17},
    {845, "                      %d  %s", 28},
    {846, "Adresse :   %s", 14},
    {847, "Wetterwart :   %s", 17},
    {848, "Letzte Meldung: %s, %s", 22},
    {849, "%s,  %s Meter \xFCNN", 17},
    {850, "Bew\xF6lkung :  %s [ %s ]", 22},
    {851, "Sicht : %s,  Feuchte : %s", 25},
    {852, "Wind : %s,  %s", 14},
    {853, "Luftdruck : %s,  %s", 19},
    {854, "Niederschlag : %s", 17},
    {855, "Temperatur : %s", 15},
    {1001, "Januar", 6},
    {1002, "Februar", 7},
    {1003, "M\xE4rz", 4},
    {1004, "April", 5},
    {1005, "Mai", 3},
    {1006, "Juni", 4},
    {1007, "Juli", 4},
    {1008, "August", 6},
    {1009, "September", 9},
    {1010, "Oktober", 7},
    {1011, "November", 8},
    {1012, "Dezember", 8},
};

// Texts followed by the archive's home-page address.
const Fall kMitHomepage[] = {
    {651, "Meldung der Wetterlage... ", 26},
    {667, "Alle Wettermeldungen: ", 22},
};

}  // namespace

// The size counts bytes, so each umlaut counts as one character, as in Windows-1252.
TEST(GetTextNr, EveryTextExactlyWithItsLength) {
    for (const Fall& f : kTexte) {
        SCOPED_TRACE(f.nr);
        const std::string text = GetTextNr(f.nr);
        EXPECT_EQ(text, f.text);
        EXPECT_EQ(text.size(), f.laenge);
    }
}

// Runs in two phases. With only HALVORA_ARCHIV_BASIS set, both texts end in the base address. Once
// HALVORA_ARCHIV_HOMEPAGE is set, that value is used instead. Both variables are removed at the
// end so that no setting is left over for later tests.
TEST(GetTextNr, StatusLinesEndWithTheArchiveHomePage) {
    ::unsetenv("HALVORA_ARCHIV_HOMEPAGE");
    ::setenv("HALVORA_ARCHIV_BASIS", "http://archiv.test:8080", 1);
    for (const Fall& f : kMitHomepage) {
        SCOPED_TRACE(f.nr);
        // Checks the table's own length, since the returned text is longer by the appended
        // address.
        EXPECT_EQ(std::string(f.text).size(), f.laenge);
        EXPECT_EQ(GetTextNr(f.nr), std::string(f.text) + "http://archiv.test:8080");
    }
    // The home page is its own setting, the one the send page's link opens.
    ::setenv("HALVORA_ARCHIV_HOMEPAGE", "http://archiv.test/start.html", 1);
    EXPECT_EQ(GetTextNr(667), "Alle Wettermeldungen: http://archiv.test/start.html");
    // einstellungen::ArchivHomepage must give the same value, so the status text and the send
    // page's link cannot differ.
    EXPECT_EQ(GetTextNr(667), std::string("Alle Wettermeldungen: ") + einstellungen::ArchivHomepage());
    ::unsetenv("HALVORA_ARCHIV_HOMEPAGE");
    ::unsetenv("HALVORA_ARCHIV_BASIS");
}

// These are the direct neighbours of table entries (842 between 841 and 843, 649 between 648 and
// 650, 856 after 855, 1000 and 1013 around the months), plus 0, -1 and the int32 extremes.
TEST(GetTextNr, NumbersOutsideTheTableGiveTheEmptyText) {
    for (std::int32_t nr : {842, 0, -1, 2000, 1000, 1013, 99, 101, 649, 856,
                            std::numeric_limits<std::int32_t>::min(),
                            std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(nr);
        EXPECT_EQ(GetTextNr(nr), "");
    }
    // No number beyond the listed ones holds a text.
    std::map<std::int32_t, bool> bekannt;
    for (const Fall& f : kTexte) bekannt[f.nr] = true;
    for (const Fall& f : kMitHomepage) bekannt[f.nr] = true;
    // The scan covers every gap between entries, e.g. 609 to 647, so a text under an unlisted
    // number fails here and reports its number.
    for (std::int32_t nr = -100; nr <= 3000; ++nr)
        if (!bekannt.count(nr)) {
            EXPECT_EQ(GetTextNr(nr), "") << nr;
        }
}
