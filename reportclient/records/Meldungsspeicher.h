// The downloaded report store: the archive's joined answer split into report
// lines, and the lines of WetterMeldungen.wmd read and written.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Kalendertage.h"
#include "Meldungsliste.h"

namespace kaltmere {

// Name of the report file in the host program's data folder.
inline constexpr const char* MeldungsDateiName = "WetterMeldungen.wmd";
// The report file's full path (the host program's data folder + the name).
std::string MeldungsDatei();

// The report lines of a joined answer as texts (TZeilenart::Antwort); the
// answers may come apart, a line may begin in one and end in a later one.
std::vector<std::string> TeileMeldungen(std::string_view antwort);
std::vector<std::string> TeileMeldungen(const std::vector<std::string_view>& antworten);

// The lines of a report file's content as texts (TZeilenart::Datei).
std::vector<std::string> LiesMeldungszeilen(std::string_view inhalt);

// The lines of the report file, read into one block (the file's errors of
// plattform::LiesDateiBloecke).
TMeldungsListe LiesMeldungsdatei(const std::string& pfad);

// Writes the lines to the report file, each, the last one included, ended by
// CR LF, straight from where they lie (as plattform::SchreibTeile replaces a
// file, with its errors). `fortschritt` learns the bytes written so far
// and the file's size after every piece; it may be called on the thread
// that writes.
void SchreibMeldungsdatei(const std::string& pfad, const TMeldungsListe& zeilen,
                          const std::function<void(std::size_t geschrieben, std::size_t ganz)>& fortschritt = {});

// The file content of the lines as one text: each, the last one included,
// ended by CR LF.
std::string MeldungszeilenText(const std::vector<std::string>& zeilen);

// Today's date from the system clock (local time), or the date that tests fixed.
void HeuteDatum(TKalenderDatum& Datum);
// Fixes "today" for tests; nullptr goes back to the system clock.
void SetzeHeuteDatum(const TKalenderDatum* fest);

}  // namespace kaltmere
