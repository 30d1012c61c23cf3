#include "Bibliothek.h"

#include <dlfcn.h>
#include <sys/stat.h>

namespace plattform {

TBibliothek LadeBibliothek(const std::string& pfad) {
    // Only a regular file: the loader would wait in open() on a FIFO.
    struct stat st;
    if (::stat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    return ::dlopen(pfad.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* HoleAdresse(TBibliothek bibliothek, const char* name) {
    if (!bibliothek) return nullptr;
    return ::dlsym(bibliothek, name);
}

void GibBibliothekFrei(TBibliothek bibliothek) {
    if (bibliothek) ::dlclose(bibliothek);
}

}  // namespace plattform
