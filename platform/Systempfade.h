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

// The executable's directory with its trailing separator. The variable
// HALVORA_PROGRAMMVERZEICHNIS replaces it (tests give every run its own
// program directory this way).
std::string ProgrammVerzeichnis();

// Path separator of this platform.
constexpr char Trenner = '/';

}  // namespace plattform
