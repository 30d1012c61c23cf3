// Files as our records use them: one block read, one block write, existence.
// Paths are the file system's own bytes. Errors are raised as the platform's
// file errors with their texts (Windows-1252), naming the path as given
// (marked with PfadImText, so that it is shown with its own bytes).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <sys/uio.h>

namespace plattform {

// True when a file of that name exists (a directory does not count).
bool DateiExistiert(const std::string& pfad);

// Reads the first `anzahl` bytes of the file into `ziel`. A file that cannot
// be opened, and anything that is no regular file (a FIFO, a device, a
// directory: they are opened without waiting and never block), raises
// "Datei %s kann nicht geöffnet werden"; a file shorter than
// `anzahl` raises "Stream-Read-Fehler" and leaves `ziel` untouched. Bytes
// behind the first `anzahl` are ignored.
void LiesBlock(const std::string& pfad, void* ziel, std::size_t anzahl);

// Reads the whole file. "Datei %s kann nicht geöffnet werden" when it cannot
// be opened (or is no regular file), "Stream-Read-Fehler" when reading fails.
std::string LiesDatei(const std::string& pfad);
// The whole file into one block of fresh memory as large as the file, handed
// to `nimm` with the number of bytes in it; a file that has grown since it
// was opened is read on into further blocks, handed on in order. The same
// errors.
void LiesDateiBloecke(const std::string& pfad,
                      const std::function<void(std::unique_ptr<char[]> block, std::size_t groesse)>& nimm);

// Replaces the file with exactly these bytes and keeps it what it was:
// - a symbolic link is written through to its target and stays a link;
// - the file keeps its permission bits, and its owner and group (where the
//   process may not give them to a new file, the file is written in place);
// - a file the user may not write (also one without any write permission
//   when run as superuser), and anything that is no regular file, is not
//   touched: "Datei %s kann nicht erstellt werden";
// - the new content goes to a temporary file in the same folder and takes the
//   old file's place only once it is complete on disk; where the folder is not
//   writable (or the file has further hard links) the file is written in place,
//   with the room for the new bytes taken before the old ones are overwritten.
// So a failed store leaves the old bytes. "Datei %s kann nicht erstellt
// werden" when the file cannot be created, "Stream-Write-Fehler" when writing
// fails (a full disk).
// A new file gets the permissions 0666 less the umask, an existing file keeps
// its permissions. With `privat` (a file of the user's personal data) the file
// is its owner's only: a new one gets exactly 0600, an existing one (also the
// target of a symbolic link, also one written in place) keeps only its
// owner's bits, whatever the group and others had (0644 becomes 0600).
void SchreibBlock(const std::string& pfad, const void* daten, std::size_t anzahl, bool privat = false);

// The bytes of a file as pieces in their order: each call fills up to `max`
// pieces into `ziel` and returns how many it filled, 0 at the end. The
// pieces' bytes stay where they are until the write returns.
using TTeilquelle = std::function<std::size_t(std::string_view* ziel, std::size_t max)>;
// Replaces the file as SchreibBlock does with the `anzahl` bytes that
// `teile` hands out, written from where they lie (nothing is joined).
// `fortschritt`, when given, learns the bytes written so far after each
// write.
void SchreibTeile(const std::string& pfad, std::size_t anzahl, const TTeilquelle& teile, bool privat = false,
                  const std::function<void(std::size_t geschrieben)>& fortschritt = {});
inline void SchreibDatei(const std::string& pfad, const std::string& inhalt) {
    SchreibBlock(pfad, inhalt.data(), inhalt.size());
}

// A cache file, read at the start of a run and stored later: LiesCache reads
// it as LiesBlock does; when the file exists but cannot be opened (no
// permission, no regular file) it notes its path in `gesperrt`. While that is
// the path and anything still has that name, SchreibCache fails with "Datei
// %s kann nicht erstellt werden" and leaves it alone: the defaults the program
// ran with never replace a file it could not read. Otherwise SchreibCache
// stores as SchreibBlock does.
void LiesCache(const std::string& pfad, void* ziel, std::size_t anzahl, std::string& gesperrt);
void SchreibCache(const std::string& pfad, const void* daten, std::size_t anzahl, std::string& gesperrt,
                  bool privat = false);

// Removes from `ordner` the temporary files (".halvora-XXXXXX") of stores
// that were interrupted (a crash, a kill): every one whose lock no running
// store, of this or of another process, holds. SchreibBlock does it before
// it writes into a folder.
void RaeumeTempDateienAuf(const std::string& ordner);

// For tests: called with the temporary file's path once a store has made and
// locked it, before any byte is written; nullptr for none.
void SetzeNachTempDateiFuerTests(void (*halt)(const std::string& tempDatei));

// For tests: a full disk. The file system takes only `bytes` more bytes
// (further writes fail as on a full disk); negative: no limit (the default).
void SetzeFreienPlatzFuerTests(long long bytes);

// For tests: the system calls by which a store writes its bytes, makes them
// durable and gives the new file its name (pwritev, fsync, rename), to record
// their order; nullptr restores the system's own.
struct TSpeicheraufrufe {
    ssize_t (*Schreibe)(int fd, const iovec* teile, int anzahl, off_t stelle);
    int (*Synchronisiere)(int fd);
    int (*Benenne)(const char* alt, const char* neu);
};
void SetzeSpeicheraufrufeFuerTests(const TSpeicheraufrufe* aufrufe);

// The texts of the errors above, for callers and tests.
std::string TextDateiOeffnen(const std::string& pfad);
std::string TextDateiErstellen(const std::string& pfad);
extern const char* const TextLeseFehler;     // "Stream-Read-Fehler"
extern const char* const TextSchreibFehler;  // "Stream-Write-Fehler"

}  // namespace plattform
