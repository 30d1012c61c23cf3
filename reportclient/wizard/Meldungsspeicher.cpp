#include "Meldungsspeicher.h"

#include <algorithm>
#include <cstring>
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

namespace {

// The next place of `zeichen` at or after `ab` (the text's size when none),
// found with memchr and kept while it still lies ahead: every byte of the
// text is looked at once for each of the two characters.
struct TNaechstes {
    std::string_view text;
    char zeichen;
    std::size_t stelle = 0;
    bool gesucht = false;
    std::size_t Ab(std::size_t ab) {
        if (!gesucht || stelle < ab) {
            const void* p = std::memchr(text.data() + ab, zeichen, text.size() - ab);
            stelle = p ? static_cast<std::size_t>(static_cast<const char*>(p) - text.data()) : text.size();
            gesucht = true;
        }
        return stelle;
    }
};

}  // namespace

std::vector<std::string> LiesMeldungszeilen(std::string_view inhalt) {
    if (const void* null = std::memchr(inhalt.data(), '\0', inhalt.size()))
        inhalt = inhalt.substr(0, static_cast<std::size_t>(static_cast<const char*>(null) - inhalt.data()));
    // As many places as the text has LF (a file of lone CR lets the list grow).
    std::size_t lf = 0;
    for (std::size_t i = 0; i < inhalt.size(); ++i) {
        const void* p = std::memchr(inhalt.data() + i, '\n', inhalt.size() - i);
        if (!p) break;
        i = static_cast<std::size_t>(static_cast<const char*>(p) - inhalt.data());
        ++lf;
    }
    std::vector<std::string> zeilen;
    zeilen.reserve(lf + 1);
    TNaechstes naechstesLf{inhalt, '\n'}, naechstesCr{inhalt, '\r'};
    std::size_t anfang = 0;
    while (anfang < inhalt.size()) {
        const std::size_t ende = std::min(naechstesLf.Ab(anfang), naechstesCr.Ab(anfang));
        const std::string_view zeile = inhalt.substr(anfang, ende - anfang);
        if (zeile.size() >= 10) zeilen.emplace_back(zeile);
        if (ende == inhalt.size()) break;
        anfang = ende + 1;
        if (inhalt[ende] == '\r' && anfang < inhalt.size() && inhalt[anfang] == '\n') ++anfang;
    }
    return zeilen;
}

std::string MeldungszeilenText(const std::vector<std::string>& zeilen) {
    std::size_t laenge = 0;
    for (const std::string& z : zeilen) laenge += z.size() + 2;
    std::string text;
    text.reserve(laenge);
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
