/*
 * Splits the archive's answers and the report file into report lines, and writes lines back as the
 * report file. Each source is fed block by block into a TZeilenteiler of the matching line kind,
 * and Ende hands over the finished list. Writing passes the lines out as views, each followed by
 * CR LF, so the full size is known from Dateigroesse before anything is written. Today's date
 * comes from the local clock unless SetzeHeuteDatum has fixed it.
 */
#include "Meldungsspeicher.h"

#include <ctime>
#include <memory>
#include <optional>

#include "Archivdienst.h"
#include "Dateien.h"
#include "Systempfade.h"

namespace kaltmere {

namespace {
// While set, HeuteDatum returns this date instead of the clock's; SetzeHeuteDatum sets and clears
// it.
std::optional<TKalenderDatum> FestesHeute;
}

std::string MeldungsDatei() { return plattform::Datenverzeichnis() + MeldungsDateiName; }

std::vector<std::string> TeileMeldungen(std::string_view antwort) {
    return TeileMeldungen(std::vector<std::string_view>{antwort});
}

namespace {
std::vector<std::string> Texte(const TMeldungsListe& liste) { return {liste.begin(), liste.end()}; }
}  // namespace

std::vector<std::string> TeileMeldungen(const std::vector<std::string_view>& antworten) {
    TZeilenteiler teiler(TZeilenart::Antwort);
    // Each answer becomes one block, in order, so a report that starts in one answer and ends in
    // the next comes out as one line.
    for (const std::string_view a : antworten) teiler.NimmKopie(a);
    return Texte(teiler.Ende());
}

std::vector<std::string> LiesMeldungszeilen(std::string_view inhalt) {
    TZeilenteiler teiler(TZeilenart::Datei);
    teiler.NimmKopie(inhalt);
    return Texte(teiler.Ende());
}

TMeldungsListe LiesMeldungsdatei(const std::string& pfad) {
    TZeilenteiler teiler(TZeilenart::Datei);
    plattform::LiesDateiBloecke(pfad, [&](std::unique_ptr<char[]> block, std::size_t groesse) {
        teiler.Nimm(std::move(block), groesse);
    });
    return teiler.Ende();
}

void SchreibMeldungsdatei(const std::string& pfad, const TMeldungsListe& zeilen,
                          const std::function<void(std::size_t geschrieben, std::size_t ganz)>& fortschritt) {
    static constexpr std::string_view CrLf = "\r\n";
    const std::size_t ganz = zeilen.Dateigroesse();
    std::size_t naechste = 0;  // the next line to hand out
    plattform::SchreibTeile(
        pfad, ganz,
        [&](std::string_view* ziel, std::size_t max) {
            std::size_t n = 0;
            // A line goes out only when it and its CR LF both fit: with max 5, two lines fill 4
            // slots and the fifth stays empty until the next call.
            for (; n + 2 <= max && naechste < zeilen.size(); ++naechste) {
                ziel[n++] = zeilen[naechste];
                ziel[n++] = CrLf;
            }
            return n;
        },
        false, [&](std::size_t geschrieben) {
            if (fortschritt) fortschritt(geschrieben, ganz);
        });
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
    // tm_mon counts from 0 and tm_year from 1900, hence the offsets: tm_mon 0 gives Monat 1.
    Datum.Tag = t.tm_mday;
    Datum.Monat = t.tm_mon + 1;
    Datum.Jahr = t.tm_year + 1900;
}

void SetzeHeuteDatum(const TKalenderDatum* fest) {
    if (fest) FestesHeute = *fest;
    else FestesHeute.reset();
}

}  // namespace kaltmere
