#include "Meldungsspeicher.h"

#include <ctime>
#include <optional>

#include "Archivdienst.h"
#include "Systempfade.h"

namespace kaltmere {

namespace {
std::optional<TKalenderDatum> FestesHeute;
}

std::string MeldungsDatei() { return plattform::Datenverzeichnis() + MeldungsDateiName; }

std::vector<std::string> TeileMeldungen(std::string_view antwort) {
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    for (std::size_t ende; (ende = antwort.find(archiv::MeldungsEnde, anfang)) != std::string_view::npos;
         anfang = ende + 1) {
        std::string zeile(antwort.substr(anfang, ende - anfang));
        // A line break or a zero byte inside a report would not come back
        // from the file as the same line.
        for (char& c : zeile)
            if (static_cast<unsigned char>(c) < 32) c = ' ';
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

bool IstTagesantwort(int status, bool vollstaendig, bool kodiert, std::string_view rumpf) {
    if (!vollstaendig || kodiert || status < 200 || status > 299) return false;
    if (rumpf.find(archiv::MeldungsEnde) != std::string_view::npos) return true;
    return rumpf.find_first_not_of(" \r\n") == std::string_view::npos;
}

std::vector<std::string> LiesMeldungszeilen(std::string_view inhalt) {
    inhalt = inhalt.substr(0, inhalt.find('\0'));
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    while (anfang < inhalt.size()) {
        std::size_t ende = inhalt.find_first_of("\r\n", anfang);
        if (ende == std::string_view::npos) ende = inhalt.size();
        const std::string_view zeile = inhalt.substr(anfang, ende - anfang);
        if (zeile.size() >= 10) {
            std::string z(zeile);
            for (char& c : z)
                if (static_cast<unsigned char>(c) < 32) c = ' ';
            zeilen.push_back(std::move(z));
        }
        if (ende == inhalt.size()) break;
        anfang = ende + 1;
        if (inhalt[ende] == '\r' && anfang < inhalt.size() && inhalt[anfang] == '\n') ++anfang;
    }
    return zeilen;
}

std::string MeldungszeilenText(const std::vector<std::string>& zeilen) {
    std::string text;
    for (const std::string& z : zeilen) {
        text += z;
        text += "\r\n";
    }
    return text;
}

void HeuteDatum(TKalenderDatum& Datum) {
    if (FestesHeute) {
        Datum = *FestesHeute;
        return;
    }
    const std::time_t jetzt = std::time(nullptr);
    std::tm t{};
    localtime_r(&jetzt, &t);
    Datum.Tag = t.tm_mday;
    Datum.Monat = t.tm_mon + 1;
    Datum.Jahr = t.tm_year + 1900;
}

void SetzeHeuteDatum(const TKalenderDatum* fest) {
    if (fest) FestesHeute = *fest;
    else FestesHeute.reset();
}

}  // namespace kaltmere
