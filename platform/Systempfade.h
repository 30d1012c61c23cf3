// platform/: our own small layer in place of the Windows platform. The plain
// C++ part (this folder: files, ini files, paths, libraries, formatting,
// Windows-1252 <-> UTF-8) is used by the core and the windows alike;
// platform/qt holds everything that needs Qt (application object, the seam,
// the HTTP component, the help viewer, widget text). Nothing here knows the
// launcher or the report client.
//
// Where things lie on this platform. Every path is the file system's own
// bytes, as the system and the environment give it (never Windows-1252 text).
#pragma once

#include <string>

namespace plattform {

// The folder that stands in for the Windows directory: the folder named by
// HALVORA_WINDIR, else the user's configuration folder ($XDG_CONFIG_HOME or
// ~/.config). Created when missing. No trailing separator.
std::string WindowsVerzeichnis();

// Full path of the running executable.
std::string ProgrammDatei();

// Where the program keeps its own files and where it finds its wizard
// libraries and help files, both with their trailing separator.
struct TProgrammOrte {
    std::string Daten;         // caches, start counter, downloaded reports
    std::string Bibliotheken;  // wizard libraries and help files
};

// The one decision, for an executable in `exeVerzeichnis`:
// - HALVORA_PROGRAMMVERZEICHNIS set: that folder for both;
// - installed (the library folder lib/halvora lies beside the executable's
//   bin folder): the user's data folder $XDG_DATA_HOME/halvora (default
//   ~/.local/share/halvora, created when missing) and the library folder;
// - otherwise (the build tree): the executable's folder for both.
TProgrammOrte ProgrammOrte(const std::string& exeVerzeichnis);

// ProgrammOrte of the running executable. The report library runs inside
// the launcher's process and so gets the launcher's folders.
std::string Datenverzeichnis();
std::string Bibliotheksverzeichnis();

// Path separator of this platform.
constexpr char Trenner = '/';

}  // namespace plattform
