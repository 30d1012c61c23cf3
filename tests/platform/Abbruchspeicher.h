// A store that another process is still writing, or one that was killed while
// it wrote: a child process stores `pfad` and stops once its temporary file
// is made and locked, before any byte is written.
#pragma once

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "Dateien.h"

namespace abbruch {

inline int& Meldeweg() {
    static int fd = -1;
    return fd;
}

inline void MeldeUndHalte(const std::string& temp) {
    const std::string zeile = temp + "\n";
    (void)!::write(Meldeweg(), zeile.data(), zeile.size());
    for (;;) ::pause();
}

struct TSpeichernderProzess {
    pid_t pid = -1;
    std::string temp;  // the temporary file it writes

    // Starts the child; false when it could not be started.
    bool Starte(const std::string& pfad) {
        int weg[2];
        if (::pipe(weg) != 0) return false;
        pid = ::fork();
        if (pid < 0) return false;
        if (pid == 0) {
            ::close(weg[0]);
            Meldeweg() = weg[1];
            plattform::SetzeNachTempDateiFuerTests(&MeldeUndHalte);
            const char x = 'x';
            try {
                plattform::SchreibBlock(pfad, &x, 1);
            } catch (...) {
            }
            ::_exit(1);
        }
        ::close(weg[1]);
        char c;
        while (::read(weg[0], &c, 1) == 1 && c != '\n') temp += c;
        ::close(weg[0]);
        return !temp.empty();
    }
    // kill -9 in the middle of the store.
    void Toete() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        int status;
        ::waitpid(pid, &status, 0);
        pid = -1;
    }
    ~TSpeichernderProzess() { Toete(); }
};

}  // namespace abbruch
