// Our help viewer in place of WinHelp. A help file is an HTML document with one
// anchor (<a name="ID">) per jump id. The viewer is one top-level window shared
// by the whole process.
#pragma once

#include <string>

namespace plattform {

// Opens (or raises) the viewer with `datei` at the topic `sprungId`. A missing
// file or topic is reported inside the viewer.
void HilfeViewerZeigen(const std::string& datei, const std::string& sprungId);
// Closes the viewer, when it is open.
void HilfeViewerBeenden();
// Whether the viewer is open (for tests).
bool HilfeViewerOffen();

}  // namespace plattform
