// The local archive server as a program, for trying the wizard by hand:
//   archivserver [port] [report file]
// Uploads are answered "SUCCESS"; the day query of today (this machine's
// date) is answered with the report lines of the file (one per line), each
// followed by "~", or with three sample reports; other days get no reports.
// Point the wizard at it with HALVORA_ARCHIV_BASIS=http://127.0.0.1:<port>.
#include <csignal>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Archivserver.h"

namespace {

std::vector<std::string> Beispiele(int tag, int monat, int jahr) {
    const std::string d = std::to_string(tag) + "|" + std::to_string(monat) + "|" + std::to_string(jahr);
    return {
        "104|6|-10|0001000100|12.0|14.0|3.5|270|4.5|1013.0|-103|2|6|2.3|75|0|0|0|MEZ|" + d +
            "|09|05|1|1067|Dresden|Sachsen|Deutschland|113|0|51-3-13-44|Leichter Regen",
        "104|2|50|0000000000|15.5|18.0|6.0|180|2.0|1020.0|-101|0|0|0.0|60|0|0|0|MEZ|" + d +
            "|12|00|1|8001|Z\xFCrich|Z\xFCrich|Schweiz|408|0|47-22-8-32|Sonnig",
        "104|8|5|1000000000|9.0|11.0|7.0|90|6.5|1005.0|-104|3|3|4.0|90|0|0|0|MEZ|" + d +
            "|18|30|1|1010|Wien|Wien|\xD6sterreich|171|0|48-12-16-22|Nebel",
    };
}

}  // namespace

int main(int argc, char** argv) {
    const int port = argc > 1 ? std::atoi(argv[1]) : 8080;
    std::vector<std::string> datei;
    if (argc > 2) {
        std::ifstream ein(argv[2], std::ios::binary);
        if (!ein) {
            std::fprintf(stderr, "Kann %s nicht lesen\n", argv[2]);
            return 1;
        }
        for (std::string z; std::getline(ein, z);) {
            if (!z.empty() && z.back() == '\r') z.pop_back();
            if (!z.empty()) datei.push_back(z);
        }
    }
    sigset_t signale;
    sigemptyset(&signale);
    sigaddset(&signale, SIGINT);
    sigaddset(&signale, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signale, nullptr);  // the server thread inherits this

    testarchiv::TArchivServer server(port);
    server.SetzeRegel([&](const testarchiv::TAnfrage& a) {
        std::printf("%s %s\n", a.Methode.c_str(), a.Pfad.c_str());
        std::fflush(stdout);
        const std::string pfad = a.Pfad.substr(0, a.Pfad.find('?'));
        if (a.Methode == "POST" && pfad == "/cgi-bin/softwareinput.cgi") return testarchiv::TAntwort::Text("SUCCESS");
        if (a.Methode == "GET" && pfad == "/cgi-bin/softwareoutput.cgi") {
            const std::time_t jetzt = std::time(nullptr);
            std::tm t{};
            localtime_r(&jetzt, &t);
            const std::string heute = "tag=" + std::to_string(t.tm_mday) + "&monat=" + std::to_string(t.tm_mon + 1) +
                                      "&jahr=" + std::to_string(t.tm_year + 1900);
            std::string body;
            if (a.Abfrage() == heute)
                for (const std::string& z : datei.empty() ? Beispiele(t.tm_mday, t.tm_mon + 1, t.tm_year + 1900) : datei)
                    body += z + "~";
            return testarchiv::TAntwort::Text(body);
        }
        return testarchiv::TAntwort::Text("<html><body>Not Found</body></html>", 404);
    });
    std::printf("Archivserver: %s  (HALVORA_ARCHIV_BASIS=%s, Ende mit Strg+C)\n", server.Basis().c_str(),
                server.Basis().c_str());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&signale, &signal);
    server.Stopp();
    return 0;
}
