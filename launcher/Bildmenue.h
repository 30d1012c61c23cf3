// The fixed tables of the main window's picture menu and the small rules
// around it: hit rectangles, status texts, help jump ids, the idle text, the
// file name proposed on saving and the extensions accepted on the command line.
#pragma once

#include <string>

#include "Wetterlage.h"

namespace halvora {

constexpr int MenuePunkte = 7;

// A hit rectangle in bar coordinates; the border pixels belong to no item.
struct TTrefferRechteck {
    int Left, Top, Right, Bottom;
};

// The rectangle of item 1..7.
const TTrefferRechteck& MenueRechteck(int punkt);
// The item hit at (x, y) in the table `tabelle` (items 1..7 at index 0..6), 0 for none.
int Treffer(const TTrefferRechteck (&tabelle)[MenuePunkte], int x, int y);

// Status text of item 1..7 (each with its leading blank); 0 gives the idle text.
std::string Statustext(int punkt, int startzaehler);
// The idle text chosen by the start counter.
std::string Leerlauftext(int startzaehler);
// Help jump id of item 1..7 ("SFS3", "SFS2", "SFS4" .. "SFS8"); empty otherwise.
std::string SprungId(int punkt);

// The save dialog's proposed name: the date with every "." replaced by "-".
std::string DateinameAusDatum(const TWetterlage& w);
// Whether a command-line file is read: its extension (from the last ".") is
// exactly ".wtr" or ".wtl".
bool BefehlszeilenEndungGueltig(const std::string& name);

}  // namespace halvora
