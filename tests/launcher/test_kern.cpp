/*
 * Checks the launcher's core without any window: WetterlageVorgaben filling the global Wetterlage
 * record, the hit test of Treffer over the rectangles from MenueRechteck, idle and status texts
 * chosen by the start counter, each item's jump id, the file name proposed from a date, and the
 * extensions the command line accepts. Both record tests write the shared global Wetterlage, so
 * each first floods it with one byte value and then calls WetterlageVorgaben; what it sets differs
 * from the flood and what it skips keeps it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "Bildmenue.h"
#include "Einstellungen.h"
#include "AktuelleWetterlage.h"

using namespace halvora;

// Compares the record byte for byte against an image built from all zeros and patched at the
// offsets that must differ, so any stray write in the first 1238 bytes fails and names the byte.
TEST(Wetterlagevorgaben, DefaultRecordByteByByte) {
    // Zeroing first means every byte that WetterlageVorgaben leaves untouched must still be zero
    // to match the table.
    std::memset(&Wetterlage, 0, sizeof Wetterlage);
    WetterlageVorgaben();
    unsigned char soll[1238] = {};
    auto setze = [&](std::size_t ab, const std::string& bytes) { std::memcpy(soll + ab, bytes.data(), bytes.size()); };
    setze(0, "\x02NE");
    soll[201] = 1;
    soll[404] = 1;
    soll[416] = 5;
    soll[417] = 2;
    soll[418] = 1;
    soll[420] = 0xFD;
    soll[421] = 0x02;
    soll[422] = 1;
    soll[423] = 80;
    soll[432] = 1;
    setze(433, "\x0A" "01.01.1999");
    // The host name is read at run time, so its length byte at 634 and its text from 635 follow
    // whatever the settings return.
    const std::string host = einstellungen::HerstellerHostName();
    soll[634] = static_cast<unsigned char>(host.size());
    setze(635, host);
    setze(835, "\x01" "D");
    setze(1036, "\x06" "Berlin");
    const unsigned char* ist = reinterpret_cast<const unsigned char*>(&Wetterlage);
    // ASSERT stops at the first differing byte, which keeps the report to one offset.
    for (std::size_t i = 0; i < sizeof soll; ++i) ASSERT_EQ(ist[i], soll[i]) << "byte " << i;
}

TEST(Wetterlagevorgaben, LeavesReservedBytesAndSlotTailsAlone) {
    // With 0xCC everywhere, a byte that still holds 0xCC after the call was never written, which
    // is what separates left-alone bytes from ones zeroed on purpose.
    std::memset(&Wetterlage, 0xCC, sizeof Wetterlage);
    WetterlageVorgaben();
    const unsigned char* b = reinterpret_cast<const unsigned char*>(&Wetterlage);
    EXPECT_EQ(b[3], 0xCC);     // behind "NE"
    EXPECT_EQ(b[202], 0xCC);   // ReserveB
    EXPECT_EQ(b[403], 0xCC);
    EXPECT_EQ(b[444], 0xCC);   // behind the date
    EXPECT_EQ(b[1237], 0xCC);  // ReserveD
}

// Each item's table entry comes from MenueRechteck(i + 1), so entry 0 is item 1, while Treffer
// answers with the item number and 0 for a miss.
TEST(Bildmenue, HitTestIsStrictAtEveryEdge) {
    TTrefferRechteck tabelle[MenuePunkte];
    for (int i = 0; i < MenuePunkte; ++i) tabelle[i] = MenueRechteck(i + 1);
    // Item 1 is probed on both sides of every edge: x 49 and 93 hit while 48 and 94 miss, y 2 and
    // 45 hit while 1 and 46 miss; the last rows probe one point of each other item, a gap near
    // item 7 and points far outside.
    struct Fall { int x, y, punkt; } faelle[] = {
        {48, 20, 0}, {49, 20, 1}, {93, 20, 1}, {94, 20, 0}, {140, 20, 0},
        {60, 1, 0},  {60, 2, 1},  {60, 45, 1}, {60, 46, 0},
        {120, 20, 2}, {160, 20, 3}, {200, 20, 4}, {270, 20, 5}, {340, 20, 6}, {396, 25, 7},
        {388, 25, 0}, {404, 25, 0}, {-5, -5, 0}, {1000, 1000, 0},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Treffer(tabelle, f.x, f.y), f.punkt) << f.x << "," << f.y;
}

TEST(Bildmenue, IdleTextFollowsTheStartCounter) {
    // Counter 1 gives the mail line, 2 to 100 the host line, 101 to 300 the new-version line and
    // 301 on the full home page, each with a leading space; the boundaries are probed on both
    // sides.
    EXPECT_EQ(Leerlauftext(1), " eMail:   " + einstellungen::HerstellerEmail());
    EXPECT_EQ(Leerlauftext(2), " hPage:   " + einstellungen::ProduktHostName());
    EXPECT_EQ(Leerlauftext(100), " hPage:   " + einstellungen::ProduktHostName());
    EXPECT_EQ(Leerlauftext(101), " ...unter " + einstellungen::ProduktHostName() + " gibt`s die neueste Version!");
    EXPECT_EQ(Leerlauftext(300), Leerlauftext(101));
    EXPECT_EQ(Leerlauftext(301), " " + einstellungen::ProduktHomepage());
    // Item 0 means no item, so its status text is the idle text for the same counter.
    EXPECT_EQ(Statustext(0, 1), Leerlauftext(1));
}

TEST(Bildmenue, StatusTextsAndJumpIds) {
    EXPECT_EQ(Statustext(1, 1), " Neue Wetterlage festlegen oder bestehende Wetterlage \xE4ndern...");
    EXPECT_EQ(Statustext(2, 1), " Eine bereits erstellte Wetterlage \xF6" "ffnen...");
    EXPECT_EQ(Statustext(5, 1), " Informationen \xFC" "ber die Wetterauswirkungen auf Geist und K\xF6rper erfahren...");
    EXPECT_EQ(Statustext(7, 1), " Programm beenden...");
    const char* ids[] = {"SFS3", "SFS2", "SFS4", "SFS5", "SFS6", "SFS7", "SFS8"};
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(SprungId(i), ids[i - 1]);
    // Item 0 has no jump id and yields an empty string.
    EXPECT_EQ(SprungId(0), "");
}

TEST(Wetterlagedatei, ProposedNameAndCommandLineExtensions) {
    TWetterlage w{};
    struct { const char* datum; const char* name; } namen[] = {
        {"01.01.1999", "01-01-1999"}, {"heute", "heute"}, {"", ""}, {"1..2.", "1--2-"}};
    for (auto& n : namen) {
        w.Datum.Setzen(n.datum);
        EXPECT_EQ(DateinameAusDatum(w), n.name);
    }
    // Only a lowercase ".wtr" or ".wtl" at the very end of the name counts: capitals, a further
    // suffix, a bare "wtr", the extension on a directory and a longer extension all fail.
    struct { const char* name; bool gilt; } endungen[] = {
        {"a.wtr", true}, {"/x/b.wtl", true}, {"a.WTR", false}, {"a.Wtl", false}, {"a.wtr.bak", false},
        {"wtr", false}, {"/x.wtr/datei", false}, {"a.wtrx", false}};
    for (auto& e : endungen) EXPECT_EQ(BefehlszeilenEndungGueltig(e.name), e.gilt) << e.name;
}
