#include "Meldungsspeicher.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <optional>

#include "Archivdienst.h"
#include "Dateien.h"
#include "Systempfade.h"

namespace kaltmere {

namespace {
std::optional<TKalenderDatum> FestesHeute;
}

std::string MeldungsDatei() { return plattform::Datenverzeichnis() + MeldungsDateiName; }

namespace {

// Every control character of a line (a TAB, an ESC, a line break, a zero
// byte) becomes a blank, downloaded or read from the file. Eight bytes are
// looked at together; only a word that holds one is gone through byte by
// byte (most lines hold none).
void Entsteuere(std::string& zeile) {
    char* p = zeile.data();
    const std::size_t n = zeile.size();
    std::size_t i = 0;
    constexpr std::uint64_t Eins = 0x0101010101010101ull, Hoch = 0x8080808080808080ull;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, sizeof w);
        // Bit 7 of a byte below 32 (and perhaps of one from 0x80 up, which
        // the bytes below sort out): (b - 32) borrows only there.
        if (((w - 32 * Eins) & ~w & Hoch) == 0) continue;
        for (std::size_t k = i; k < i + 8; ++k)
            if (static_cast<unsigned char>(p[k]) < 32) p[k] = ' ';
    }
    for (; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) < 32) p[i] = ' ';
}

}  // namespace

std::vector<std::string> TeileMeldungen(std::string_view antwort) {
    return TeileMeldungen(std::vector<std::string_view>{antwort});
}

std::vector<std::string> TeileMeldungen(const std::vector<std::string_view>& antworten) {
    const char ende = archiv::MeldungsEnde;
    // As many places as there are line ends.
    std::size_t anzahl = 0;
    for (const std::string_view a : antworten)
        for (std::size_t i = 0; i < a.size(); ++i) {
            const void* t = std::memchr(a.data() + i, ende, a.size() - i);
            if (!t) break;
            i = static_cast<std::size_t>(static_cast<const char*>(t) - a.data());
            ++anzahl;
        }
    std::vector<std::string> zeilen;
    zeilen.reserve(anzahl);
    std::string begonnen;  // the start of a line that an earlier answer left open
    for (const std::string_view a : antworten) {
        std::size_t anfang = 0;
        for (std::size_t e; (e = a.find(ende, anfang)) != std::string_view::npos; anfang = e + 1) {
            // A line break or a zero byte inside a report would not come back
            // from the file as the same line.
            if (begonnen.empty()) {
                Entsteuere(zeilen.emplace_back(a.substr(anfang, e - anfang)));
            } else {
                begonnen += a.substr(anfang, e - anfang);
                Entsteuere(zeilen.emplace_back(std::move(begonnen)));
                begonnen.clear();
            }
        }
        begonnen += a.substr(anfang);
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

void TZeilenleser::Zeile(std::string_view zeile) {
    if (begonnen_.empty()) {
        if (zeile.size() >= 10) Entsteuere(zeilen_.emplace_back(zeile));
        return;
    }
    begonnen_ += zeile;
    if (begonnen_.size() >= 10) {
        Entsteuere(begonnen_);
        zeilen_.push_back(std::move(begonnen_));
    }
    begonnen_.clear();
}

void TZeilenleser::Nimm(std::string_view stueck) {
    if (aus_) return;
    if (nachCr_ && !stueck.empty()) {
        nachCr_ = false;
        if (stueck[0] == '\n') stueck.remove_prefix(1);
    }
    if (const void* null = std::memchr(stueck.data(), '\0', stueck.size())) {
        stueck = stueck.substr(0, static_cast<std::size_t>(static_cast<const char*>(null) - stueck.data()));
        aus_ = true;
    }
    TNaechstes naechstesLf{stueck, '\n'}, naechstesCr{stueck, '\r'};
    std::size_t anfang = 0;
    while (anfang < stueck.size()) {
        const std::size_t ende = std::min(naechstesLf.Ab(anfang), naechstesCr.Ab(anfang));
        if (ende == stueck.size()) {
            begonnen_ += stueck.substr(anfang);
            return;
        }
        Zeile(stueck.substr(anfang, ende - anfang));
        anfang = ende + 1;
        if (stueck[ende] == '\r') {
            if (anfang < stueck.size() && stueck[anfang] == '\n') ++anfang;
            else if (anfang == stueck.size()) nachCr_ = true;
        }
    }
}

std::vector<std::string> TZeilenleser::Ende() {
    if (!begonnen_.empty()) Zeile({});
    return std::move(zeilen_);
}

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
    TZeilenleser leser(lf + 1);
    leser.Nimm(inhalt);
    return leser.Ende();
}

std::vector<std::string> LiesMeldungsdatei(const std::string& pfad) {
    constexpr std::size_t Stueck = 1 << 20;
    TZeilenleser leser;
    std::size_t groesse = 0;
    bool geschaetzt = false;
    plattform::LiesDateiStueckweise(
        pfad, Stueck, [&](std::size_t g) { groesse = g; },
        [&](std::string_view stueck) {
            leser.Nimm(stueck);
            // Room for the whole file's lines, judged by the first piece's.
            if (!geschaetzt && leser.Anzahl() > 0 && groesse > stueck.size()) {
                leser.Platz(static_cast<std::size_t>(static_cast<double>(groesse) / stueck.size() *
                                                     static_cast<double>(leser.Anzahl()) * 1.05) + 16);
                geschaetzt = true;
            }
        });
    return leser.Ende();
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
