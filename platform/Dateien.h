// Files as our records use them: one block read, one block write, existence.
// Errors are raised as the platform's file errors with their texts
// (Windows-1252), naming the path as given.
#pragma once

#include <cstddef>
#include <string>

namespace plattform {

// True when a regular file (not a directory) of that name exists.
bool DateiExistiert(const std::string& pfad);

// Reads the first `anzahl` bytes of the file into `ziel`. A file that cannot
// be opened raises "Datei %s kann nicht geöffnet werden"; a file shorter than
// `anzahl` raises "Stream-Read-Fehler" and leaves `ziel` untouched. Bytes
// behind the first `anzahl` are ignored.
void LiesBlock(const std::string& pfad, void* ziel, std::size_t anzahl);

// Reads the whole file. "Datei %s kann nicht geöffnet werden" when it cannot
// be opened, "Stream-Read-Fehler" when reading fails.
std::string LiesDatei(const std::string& pfad);

// Replaces the file with exactly these bytes. The new content is written to a
// temporary file in the same folder and renamed over the old file only when
// it is complete on disk, so a failed write never destroys the old file.
// "Datei %s kann nicht erstellt werden" when the file cannot be created,
// "Stream-Write-Fehler" when writing fails.
void SchreibBlock(const std::string& pfad, const void* daten, std::size_t anzahl);
inline void SchreibDatei(const std::string& pfad, const std::string& inhalt) {
    SchreibBlock(pfad, inhalt.data(), inhalt.size());
}

// The texts of the errors above, for callers and tests.
std::string TextDateiOeffnen(const std::string& pfad);
std::string TextDateiErstellen(const std::string& pfad);
extern const char* const TextLeseFehler;     // "Stream-Read-Fehler"
extern const char* const TextSchreibFehler;  // "Stream-Write-Fehler"

}  // namespace plattform
