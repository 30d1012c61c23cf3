// Our help viewer in place of WinHelp.
//
// A help file is an HTML document (UTF-8). Every topic begins with an anchor
// that carries its jump id, <a name="ID"></a>, and runs up to the next such
// anchor (or the end of the body). The viewer shows one topic at a time;
// a link to "#ID" opens that topic of the same file, any other link is opened
// in the user's browser. Jump ids compare without regard to case.
//
// The viewer is one top-level window per application object. A missing file
// or topic is reported inside the viewer itself.
#pragma once

#include <string>
#include <vector>

namespace plattform {

// Opens (or raises) the viewer with `datei` (a path, the file system's own
// bytes) at the topic `sprungId`.
void HilfeViewerZeigen(const std::string& datei, const std::string& sprungId);
// Closes the viewer, when it is open.
void HilfeViewerBeenden();
// Whether the viewer is open, and the jump id of the topic it shows (empty
// when it shows one of its own messages); for tests.
bool HilfeViewerOffen();
std::string HilfeViewerThema();
// The plain text the viewer shows right now (for tests).
std::string HilfeViewerText();

// The jump ids of a help document in the order of the file (for tests and tools).
std::vector<std::string> HilfeThemen(const std::string& html);

}  // namespace plattform
