// The downloaded report lines as text: the archive's joined answer split into
// report lines, and the lines of WetterMeldungen.wmd read and written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Kalendertage.h"

namespace kaltmere {

// Name of the report file in the host program's data folder.
inline constexpr const char* MeldungsDateiName = "WetterMeldungen.wmd";
// The report file's full path (the host program's data folder + the name).
std::string MeldungsDatei();

// The report lines of a joined answer: every piece followed by "~", in order,
// kept whole (however long and however many); the text after the last "~" is
// dropped, two "~" in a row give an empty line. Every character below 32
// inside a line (CR, LF, zero, tab, ...) becomes a blank, so that the lines
// written to the report file are read back the same.
std::vector<std::string> TeileMeldungen(std::string_view antwort);
// The same for the answers joined in their order, without joining them: a
// line may begin in one answer and end in a later one.
std::vector<std::string> TeileMeldungen(const std::vector<std::string_view>& antworten);

// The lines of a report file: a line ends at CR LF, a lone CR or a lone LF,
// a zero byte ends the text; lines shorter than 10 characters are dropped.
// Every other character below 32 becomes a blank, as in TeileMeldungen.
std::vector<std::string> LiesMeldungszeilen(std::string_view inhalt);

// The same lines from a text that arrives in pieces: each line is taken once
// into its own text, and nothing of the whole text is held.
class TZeilenleser {
public:
    // `zeilen`: how many lines to make room for (0: as they come).
    explicit TZeilenleser(std::size_t zeilen = 0) { zeilen_.reserve(zeilen); }
    void Nimm(std::string_view stueck);
    std::vector<std::string> Ende();
    std::size_t Anzahl() const { return zeilen_.size(); }
    void Platz(std::size_t zeilen) { zeilen_.reserve(zeilen); }

private:
    void Zeile(std::string_view zeile);
    std::vector<std::string> zeilen_;
    std::string begonnen_;  // a line whose end has not arrived yet
    bool nachCr_ = false;   // the last piece ended with CR: an LF that starts the next belongs to it
    bool aus_ = false;      // a zero byte ended the text
};

// The lines of the report file, read in pieces (the file's errors of
// plattform::LiesDatei).
std::vector<std::string> LiesMeldungsdatei(const std::string& pfad);

// The file content of the lines: each, the last one included, ended by CR LF.
std::string MeldungszeilenText(const std::vector<std::string>& zeilen);

// Today's date from the system clock (local time), or the date that tests fixed.
void HeuteDatum(TKalenderDatum& Datum);
// Fixes "today" for tests; nullptr goes back to the system clock.
void SetzeHeuteDatum(const TKalenderDatum* fest);

}  // namespace kaltmere
