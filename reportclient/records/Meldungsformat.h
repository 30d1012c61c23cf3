// A downloaded report line turned into a report, and a report turned into
// its display form. Both are cheap enough to run for every line on every
// pointer move over the map: no heap allocation, one pass over the line.
#pragma once

#include <string>
#include <string_view>

#include "Meldung.h"

namespace kaltmere {

// The display form of `Meldung`; `Anzeige` is replaced as a whole (every byte
// that no field sets is zero). The pressure tendency is split into a change
// (or -100.0) and a class (100, or 101..105 for a tendency class).
void MeldungZuAnzeige(const TMeldung& Meldung, TMeldungAnzeige& Anzeige);

// Parses a report line of the archive's output (33 fields separated by "|";
// a missing or empty field counts as "0", fields after the 33rd are ignored)
// into `Meldung`, which is overwritten as a whole. Never fails: a number
// field gives the value of its leading part that reads as a number.
void TextZuMeldung(std::string_view Zeile, TMeldung& Meldung);

// A report line straight into its display form: TextZuMeldung into
// `Meldung`, then MeldungZuAnzeige into `Anzeige`.
void ZeileZuAnzeige(std::string_view Zeile, TMeldung& Meldung, TMeldungAnzeige& Anzeige);

// What the map needs of a report line: the station's postal code, place and
// position, with the values that TextZuMeldung and MeldungZuAnzeige give them
// (the same cuts, the same numbers), read in one pass over the fields up to
// the position without building the report. `Ort` points into the line (or
// at a constant "0" for an empty or missing field).
struct TKartenfelder {
    std::int32_t PLZ;
    std::string_view Ort;
    std::int32_t Breitegrad;
    std::int32_t BreiteMinuten;
    std::int32_t Laengegrad;
    std::int32_t LaengeMinuten;
};
void ZeileZuKartenfeldern(std::string_view Zeile, TKartenfelder& Felder);
// The same for the position alone (what a station's square and its distance
// need); `PLZ` and `Ort` are left as they are.
void ZeileZuPosition(std::string_view Zeile, TKartenfelder& Felder);

// What the station box reads of a report line: postal code, place and
// country text, with the values that TextZuMeldung gives them (the same
// cuts, the same numbers), read in one pass over the fields up to the
// country without building the report. `Ort` and `Land` point into the line
// (or at a constant "0" for an empty or missing field).
struct TStationsfelder {
    std::int32_t PLZ;
    std::string_view Ort;
    std::string_view Land;
};
void ZeileZuStationsfeldern(std::string_view Zeile, TStationsfelder& Felder);

// The text that names a station in the station box and on the last-report
// page: the postal code in decimal, two blanks and the place, as a counted
// string (cut to 255 characters).
std::string Stationsschluessel(const TMeldungAnzeige& Anzeige);
// The same key of a postal code and a place.
std::string Stationsschluessel(std::int32_t PLZ, std::string_view Ort);

// The number conversions of the line parser, for the fields of a line:
// leading blanks, then an optional sign and decimal digits (or "$", "x",
// "0x" and hexadecimal digits), reading stops at the first character that
// does not fit; the result is the value read so far, kept to 32 bits.
std::int32_t ZeileGanzzahl(std::string_view feld);
// Leading blanks, an optional sign, digits with an optional "." and
// fraction, an optional exponent; "." is the decimal point whatever the
// locale. Reading stops at the first character that does not fit.
double ZeileReal(std::string_view feld);

}  // namespace kaltmere
