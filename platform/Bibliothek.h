// Loading libraries at run time by full path (in place of LoadLibraryA,
// GetProcAddress and FreeLibrary).
#pragma once

#include <string>

namespace plattform {

using TBibliothek = void*;

// nullptr when the file does not load as a library (also when it is no
// regular file). `pfad`: the file system's own bytes.
TBibliothek LadeBibliothek(const std::string& pfad);
// nullptr when the library has no entry point of that name.
void* HoleAdresse(TBibliothek bibliothek, const char* name);
// Unloads the library; nullptr is ignored.
void GibBibliothekFrei(TBibliothek bibliothek);

}  // namespace plattform
