// The map page parses every downloaded report line on every pointer move:
// TextZuMeldung followed by MeldungZuAnzeige, per line; the map's own reading
// of a line's postal code, place and position; and the report store's split
// of a downloaded answer (14,540 reports, about 2 MB) into report lines.
// Each runs in turn, in the same run, with a plain equivalent (the same
// result, checked once per run).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "Benchzeilen.h"
#include "Gleichwertig.h"
#include "Meldungsformat.h"
#include "Meldungsliste.h"
#include "Meldungsspeicher.h"
#include "Wechsellauf.h"

namespace {

// The fields 1 to 33 of a line, cut at "|" in one pass over its bytes (a
// missing or empty field is "0", every field at most 255 characters).
void Felder(std::string_view z, std::string_view (&feld)[34]) {
    int k = 1;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < z.size() && k <= 33; ++i)
        if (z[i] == '|') {
            feld[k++] = z.substr(anfang, i - anfang);
            anfang = i + 1;
        }
    if (k <= 33) feld[k++] = z.substr(anfang);
    for (; k <= 33; ++k) feld[k] = {};
    for (int i = 1; i <= 33; ++i) feld[i] = feld[i].empty() ? std::string_view("0") : feld[i].substr(0, 255);
}

// A whole number: blanks, a sign, digits; a text not read to its end gives
// the digits before the stop without the sign.
std::int32_t Ganz(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    const bool minus = i < t.size() && t[i] == '-';
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    std::uint32_t v = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) v = v * 10 + static_cast<std::uint32_t>(t[i] - '0');
    return static_cast<std::int32_t>(minus && i == t.size() ? 0u - v : v);
}

// A real number after the blanks, by the standard library's conversion.
double Reell(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    if (i < t.size() && t[i] == '+') ++i;
    double v = 0;
    std::from_chars(t.data() + i, t.data() + t.size(), v);
    return v;
}

// The equivalent's line into its display form. Nothing can be left out:
// every field the display form holds is converted (numbers, texts, the cloud
// field in its short or long form, the position's four numbers, the
// tendency's class); nothing is added: one pass cuts the fields, each is
// converted once, straight into the display form (no report record between).
void GleicheAnzeige(std::string_view z, kaltmere::TMeldungAnzeige& a) {
    std::string_view f[34];
    Felder(z, f);
    a = kaltmere::TMeldungAnzeige{};
    a.Bedeckung = static_cast<std::uint8_t>(Ganz(f[2]));
    a.Sichtweite = Ganz(f[3]);
    const std::string_view wolken = f[4];
    if (wolken.size() < 12) {
        for (std::size_t i = 0; i < 10; ++i) a.Wolkengattungen[i] = i < wolken.size() && wolken[i] == '0' ? 0 : 1;
        a.WolkenCh = a.WolkenCm = a.WolkenCn = 98;
    } else {
        const std::size_t s1 = wolken.find('-');
        std::string_view zweite = s1 == std::string_view::npos ? std::string_view() : wolken.substr(s1 + 1);
        zweite = zweite.substr(0, zweite.find('-'));
        std::uint8_t* typ[3] = {&a.WolkenCh, &a.WolkenCm, &a.WolkenCn};
        for (std::size_t i = 0; i < 3; ++i) {
            const char c = i < zweite.size() ? zweite[i] : 0;
            *typ[i] = c == '/' ? 99 : (c >= '0' && c <= '9' ? static_cast<std::uint8_t>(c - '0') : 0);
        }
    }
    a.Temperatur = Reell(f[5]);
    a.TemperaturMax = Reell(f[6]);
    a.TemperaturMin = Reell(f[7]);
    a.Windrichtung = Ganz(f[8]);
    a.Windstaerke = Reell(f[9]);
    a.Luftdruck = Reell(f[10]);
    const double tendenz = Reell(f[11]);
    a.Luftdrucktendenz = tendenz >= -100 ? tendenz : -100.0;
    a.TendenzKlasse = tendenz >= -100 ? 100 : static_cast<std::uint8_t>(-static_cast<std::int32_t>(tendenz));
    a.Niederschlagsart = static_cast<std::uint8_t>(Ganz(f[12]));
    a.Niederschlagsintensitaet = static_cast<std::uint8_t>(Ganz(f[13]));
    a.Niederschlagsmenge = Reell(f[14]);
    a.Feuchtigkeit = static_cast<std::uint8_t>(Ganz(f[15]));
    a.Zeitzone.Setzen(f[19].substr(0, 5));
    a.Tag = static_cast<std::uint8_t>(Ganz(f[20]));
    a.Monat = static_cast<std::uint8_t>(Ganz(f[21]));
    a.Jahr = static_cast<std::uint16_t>(Ganz(f[22]));
    a.Stunde = static_cast<std::uint8_t>(Ganz(f[23]));
    a.Minute = static_cast<std::uint8_t>(Ganz(f[24]));
    a.Zeitperiode = static_cast<std::uint8_t>(Ganz(f[25]));
    a.PLZ = Ganz(f[26]);
    a.Ort.Setzen(f[27]);
    a.Bundesland.Setzen(f[28]);
    a.Land.Setzen(f[29]);
    a.Hoehe = Ganz(f[30]);
    std::string_view lage = f[32];
    std::int32_t* ziel[4] = {&a.Breitegrad, &a.BreiteMinuten, &a.Laengegrad, &a.LaengeMinuten};
    for (std::int32_t* t : ziel) {
        const std::size_t strich = lage.find('-');
        *t = Ganz(lage.substr(0, strich));
        lage = strich == std::string_view::npos ? std::string_view() : lage.substr(strich + 1);
    }
    a.Bemerkung.Setzen(f[33]);
}

bool Gleich(const kaltmere::TMeldungAnzeige& a, const kaltmere::TMeldungAnzeige& b) {
    return a.Tag == b.Tag && a.Monat == b.Monat && a.Jahr == b.Jahr && a.Stunde == b.Stunde && a.Minute == b.Minute &&
           a.Zeitzone.Text() == b.Zeitzone.Text() && a.Zeitperiode == b.Zeitperiode &&
           a.Wetterwart.Text() == b.Wetterwart.Text() && a.Adresse.Text() == b.Adresse.Text() &&
           a.Ort.Text() == b.Ort.Text() && a.Bundesland.Text() == b.Bundesland.Text() &&
           a.Land.Text() == b.Land.Text() && a.PLZ == b.PLZ && a.Breitegrad == b.Breitegrad &&
           a.BreiteMinuten == b.BreiteMinuten && a.Laengegrad == b.Laengegrad && a.LaengeMinuten == b.LaengeMinuten &&
           a.Hoehe == b.Hoehe && a.Bedeckung == b.Bedeckung && a.Sichtweite == b.Sichtweite &&
           std::memcmp(a.Wolkengattungen, b.Wolkengattungen, 10) == 0 && a.WolkenCh == b.WolkenCh &&
           a.WolkenCm == b.WolkenCm && a.WolkenCn == b.WolkenCn && a.Temperatur == b.Temperatur &&
           a.TemperaturMax == b.TemperaturMax && a.TemperaturMin == b.TemperaturMin &&
           a.Windrichtung == b.Windrichtung && a.Windstaerke == b.Windstaerke && a.Luftdruck == b.Luftdruck &&
           a.Luftdrucktendenz == b.Luftdrucktendenz && a.TendenzKlasse == b.TendenzKlasse &&
           a.Niederschlagsmenge == b.Niederschlagsmenge && a.Niederschlagsart == b.Niederschlagsart &&
           a.Niederschlagsintensitaet == b.Niederschlagsintensitaet && a.Feuchtigkeit == b.Feuchtigkeit &&
           a.Bemerkung.Text() == b.Bemerkung.Text();
}

// Every line of 10,000 into its display form per step, by the program's
// TextZuMeldung and MeldungZuAnzeige and by the equivalent in turn.
void ZeileZuAnzeige(benchmark::State& state) {
    const std::vector<std::string> zeilen = bench::Meldungszeilen(10000);
    kaltmere::TMeldung meldung;
    kaltmere::TMeldungAnzeige p, g;
    for (const std::string& z : zeilen) {
        kaltmere::TextZuMeldung(z, meldung);
        kaltmere::MeldungZuAnzeige(meldung, p);
        GleicheAnzeige(z, g);
        if (!Gleich(p, g)) {
            state.SkipWithError("the equivalent does not give the program's display form");
            return;
        }
    }
    bench::TWechsellauf lauf(state);
    for (auto _ : state) {
        lauf.Runde(
            [&] {
                for (const std::string& z : zeilen) {
                    kaltmere::TextZuMeldung(z, meldung);
                    kaltmere::MeldungZuAnzeige(meldung, p);
                    benchmark::DoNotOptimize(p);
                }
            },
            [&] {
                for (const std::string& z : zeilen) {
                    GleicheAnzeige(z, g);
                    benchmark::DoNotOptimize(g);
                }
            });
    }
    lauf.Abschluss(1e9 / 10000, "ns_je_zeile");
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(ZeileZuAnzeige)->UseManualTime()->Unit(benchmark::kMillisecond);

// The equivalent's reading of a line for the map: field 26 (postal code),
// 27 (place) and the four numbers of field 32 (position). Nothing can be
// left out: these are the fields the map shows and places; nothing is
// added: one pass over the line's bytes up to field 32, the numbers read
// in place.
kaltmere::TKartenfelder GleicheKartenfelder(std::string_view z) {
    using bench::gleich::Zahl;
    kaltmere::TKartenfelder f{};
    std::string_view feld[33];
    int k = 1;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < z.size() && k <= 32; ++i)
        if (z[i] == '|') {
            feld[k++] = z.substr(anfang, i - anfang);
            anfang = i + 1;
        }
    if (k <= 32) feld[k] = z.substr(anfang);
    for (std::string_view& t : feld)
        if (t.empty()) t = "0";
    f.PLZ = Zahl(feld[26]);
    f.Ort = feld[27];
    std::string_view lage = feld[32];
    std::int32_t* ziel[4] = {&f.Breitegrad, &f.BreiteMinuten, &f.Laengegrad, &f.LaengeMinuten};
    for (std::int32_t* t : ziel) {
        const std::size_t strich = lage.find('-');
        *t = Zahl(lage.substr(0, strich));
        lage = strich == std::string_view::npos ? std::string_view() : lage.substr(strich + 1);
    }
    return f;
}

// Every line of 10,000 read for the map per step, by the program's reader
// and the equivalent's in turn.
void ZeileZuKartenfeldern(benchmark::State& state) {
    const std::vector<std::string> zeilen = bench::Meldungszeilen(10000);
    for (const std::string& z : zeilen) {
        kaltmere::TKartenfelder p;
        kaltmere::ZeileZuKartenfeldern(z, p);
        const kaltmere::TKartenfelder g = GleicheKartenfelder(z);
        if (p.PLZ != g.PLZ || p.Ort != g.Ort || p.Breitegrad != g.Breitegrad || p.BreiteMinuten != g.BreiteMinuten ||
            p.Laengegrad != g.Laengegrad || p.LaengeMinuten != g.LaengeMinuten) {
            state.SkipWithError("the equivalent does not read what the program reads");
            return;
        }
    }
    bench::TWechsellauf lauf(state);
    for (auto _ : state) {
        lauf.Runde(
            [&] {
                kaltmere::TKartenfelder f;
                for (const std::string& z : zeilen) {
                    kaltmere::ZeileZuKartenfeldern(z, f);
                    benchmark::DoNotOptimize(f);
                }
            },
            [&] {
                for (const std::string& z : zeilen) {
                    kaltmere::TKartenfelder f = GleicheKartenfelder(z);
                    benchmark::DoNotOptimize(f);
                }
            });
    }
    lauf.Abschluss(1e9 / 10000, "ns_je_zeile");
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(ZeileZuKartenfeldern)->UseManualTime()->Unit(benchmark::kMillisecond);

// The equivalent's split of a day's answer as it arrives: the answer's text
// taken over as one block, every character below 32 in it a blank, and every
// piece before a "~" a line that points into the block. Nothing can be left
// out: the lines must outlive the answer's buffer (so the block is kept), and
// the blanks are what the report file needs; nothing is added: one memchr
// pass cuts the lines, one loop blanks each line's bytes, no line is copied.
struct TGleichGeteilt {
    std::string block;
    std::vector<std::string_view> zeilen;
};
TGleichGeteilt GleichGeteilt(std::string antwort) {
    TGleichGeteilt g{std::move(antwort), {}};
    char* p = g.block.data();
    char* const e = p + g.block.size();
    while (void* t = std::memchr(p, '~', static_cast<std::size_t>(e - p))) {
        char* const ende = static_cast<char*>(t);
        for (char* c = p; c < ende; ++c)
            if (static_cast<unsigned char>(*c) < 32) *c = ' ';
        g.zeilen.emplace_back(p, static_cast<std::size_t>(ende - p));
        p = ende + 1;
    }
    return g;
}

// The program's split of one day's answer: the splitter takes the answer's
// text over as its block, the lines are views into it.
kaltmere::TMeldungsListe ProgrammGeteilt(std::string antwort) {
    kaltmere::TZeilenteiler teiler(kaltmere::TZeilenart::Antwort);
    teiler.Nimm(std::move(antwort));
    return teiler.Ende();
}

void AntwortTeilen(benchmark::State& state) {
    std::string antwort;
    for (const std::string& z : bench::Meldungszeilen(14540)) antwort += z + "~";
    {
        const kaltmere::TMeldungsListe p = ProgrammGeteilt(antwort);
        const TGleichGeteilt g = GleichGeteilt(antwort);
        if (!(p == std::vector<std::string>(g.zeilen.begin(), g.zeilen.end()))) {
            state.SkipWithError("the equivalent does not split as the program splits");
            return;
        }
    }
    // Both sides start from the answer's text as the download hands it over
    // (a copy of it each round).
    bench::TWechsellauf lauf(state);
    for (auto _ : state) {
        lauf.Runde(
            [&] {
                kaltmere::TMeldungsListe zeilen = ProgrammGeteilt(antwort);
                benchmark::DoNotOptimize(zeilen.size());
            },
            [&] {
                TGleichGeteilt zeilen = GleichGeteilt(antwort);
                benchmark::DoNotOptimize(zeilen.zeilen.data());
            });
    }
    lauf.Abschluss();
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(antwort.size()));
}
BENCHMARK(AntwortTeilen)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
