#include "Bibliothek.h"

#include <dlfcn.h>

namespace plattform {

TBibliothek LadeBibliothek(const std::string& pfad) {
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
