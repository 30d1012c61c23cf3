#include "Meldungsformat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Textteiler.h"

namespace kaltmere {

namespace {

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

int HexWert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

template <std::size_t N>
void Kopiere(TShortString<N>& ziel, const TShortString<N>& quelle) {
    ziel.Setzen(quelle.Text());
}

}  // namespace

std::int32_t ZeileGanzzahl(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    std::uint32_t wert = 0;  // wraps like a 32-bit register
    if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X' ||
                         (s[i] == '0' && i + 1 < s.size() && (s[i + 1] == 'x' || s[i + 1] == 'X')))) {
        i += s[i] == '0' ? 2 : 1;
        for (int h; i < s.size() && (h = HexWert(s[i])) >= 0; ++i) wert = wert * 16u + static_cast<std::uint32_t>(h);
        return static_cast<std::int32_t>(wert);
    }
    bool negativ = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativ = s[i++] == '-';
    for (; i < s.size() && Ziffer(s[i]); ++i) wert = wert * 10u + static_cast<std::uint32_t>(s[i] - '0');
    return static_cast<std::int32_t>(negativ ? 0u - wert : wert);
}

double ZeileReal(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negativ = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativ = s[i++] == '-';
    const std::size_t anfang = i;
    std::size_t ziffern = 0;
    for (; i < s.size() && Ziffer(s[i]); ++i) ++ziffern;
    if (i < s.size() && s[i] == '.') {
        ++i;
        for (; i < s.size() && Ziffer(s[i]); ++i) ++ziffern;
    }
    if (ziffern == 0) return 0.0;
    std::size_t ende = i;
    bool exponentNegativ = false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponentNegativ = s[j++] == '-';
        if (j < s.size() && Ziffer(s[j])) {
            while (j < s.size() && Ziffer(s[j])) ++j;
            ende = j;
        } else {
            exponentNegativ = false;  // an incomplete exponent is not part of the number
        }
    }
    double wert = 0.0;
    const auto [p, fehler] = std::from_chars(s.data() + anfang, s.data() + ende, wert);
    (void)p;
    if (fehler == std::errc::result_out_of_range)
        wert = exponentNegativ ? 0.0 : std::numeric_limits<double>::infinity();
    return negativ ? -wert : wert;
}

void MeldungZuAnzeige(const TMeldung& Meldung, TMeldungAnzeige& Anzeige) {
    TMeldungAnzeige& a = Anzeige;
    std::memset(&a, 0, sizeof a);
    a.Tag = static_cast<std::uint8_t>(Meldung.Tag);
    a.Monat = static_cast<std::uint8_t>(Meldung.Monat);
    a.Jahr = Meldung.Jahr;
    a.Stunde = Meldung.Stunde;
    a.Minute = Meldung.Minute;
    Kopiere(a.Zeitzone, Meldung.Zeitzone);
    a.Zeitperiode = Meldung.Zeitperiode;
    Kopiere(a.Wetterwart, Meldung.Wetterwart);
    Kopiere(a.Adresse, Meldung.Adresse);
    Kopiere(a.Ort, Meldung.Ort);
    Kopiere(a.Bundesland, Meldung.Bundesland);
    Kopiere(a.Land, Meldung.Land);
    a.PLZ = Meldung.PLZ;
    a.Breitegrad = Meldung.Breitegrad;
    a.BreiteMinuten = Meldung.BreiteMinuten;
    a.Laengegrad = Meldung.Laengegrad;
    a.LaengeMinuten = Meldung.LaengeMinuten;
    a.Hoehe = Meldung.Hoehe;
    a.Bedeckung = Meldung.Bedeckung;
    a.Sichtweite = Meldung.Sichtweite;
    std::memcpy(a.Wolkengattungen, Meldung.Wolkengattungen, sizeof a.Wolkengattungen);
    a.WolkenCh = Meldung.WolkenCh;
    a.WolkenCm = Meldung.WolkenCm;
    a.WolkenCn = Meldung.WolkenCn;
    a.Temperatur = Meldung.Temperatur;
    a.TemperaturMax = Meldung.TemperaturMax;
    a.TemperaturMin = Meldung.TemperaturMin;
    a.Windrichtung = Meldung.Windrichtung;
    a.Windstaerke = Meldung.Windstaerke;
    a.Luftdruck = Meldung.Luftdruck;

    const double v = Meldung.Luftdrucktendenz;
    if (v >= Code::TendenzKeinWert) {
        a.Luftdrucktendenz = v;
        a.TendenzKlasse = 100;
    } else {
        a.Luftdrucktendenz = Code::TendenzKeinWert;
        // low 8 bits of -Trunc(v); exact for every finite value, 0 for the rest
        const double klasse = std::isfinite(v) ? std::fmod(-std::trunc(v), 256.0) : 0.0;
        a.TendenzKlasse = static_cast<std::uint8_t>(klasse);
    }

    a.Niederschlagsmenge = Meldung.Niederschlagsmenge;
    a.Niederschlagsart = Meldung.Niederschlagsart;
    a.Niederschlagsintensitaet = Meldung.Niederschlagsintensitaet;
    a.Feuchtigkeit = Meldung.Feuchtigkeit;
    Kopiere(a.Bemerkung, Meldung.Bemerkung);
}

namespace {

constexpr int Felder = 33;

std::uint8_t Wolkentyp(std::string_view teil, std::size_t k) {
    if (k >= teil.size()) return 0;
    if (teil[k] == '/') return Code::WolkenNichtBeobachtbar;
    return Ziffer(teil[k]) ? static_cast<std::uint8_t>(teil[k] - '0') : 0;
}

void Wolkenfeld(std::string_view feld, TMeldung& m) {
    if (feld.size() < 12) {
        for (std::size_t k = 0; k < 10; ++k) m.Wolkengattungen[k] = k < feld.size() && feld[k] == '0' ? 0 : 1;
        m.WolkenCh = m.WolkenCm = m.WolkenCn = Code::WolkenNichtAngegeben;
        return;
    }
    std::string_view typen;
    FuerTeile(feld, '-', 2, [&](int i, std::string_view teil) {
        if (i == 2) typen = teil;
        return true;
    });
    m.WolkenCh = Wolkentyp(typen, 0);
    m.WolkenCm = Wolkentyp(typen, 1);
    m.WolkenCn = Wolkentyp(typen, 2);
}

}  // namespace

// The fields of a line, found in one pass over it.
struct Felder33 {
    struct Feld {
        const char* p;
        std::size_t n;
    };
    Feld feld[Felder + 1];  // filled by Teilen, 1 to 33

    std::string_view operator[](int k) const { return std::string_view(feld[k].p, feld[k].n); }

    void Setze(int k, const char* p, std::size_t n) {
        if (n == 0) {
            feld[k] = {"0", 1};
        } else {
            feld[k] = {p, std::min(n, TTeilListe::MaxLaenge)};
        }
    }

    // Finds the fields 1 to `bis` (at most 33) in one pass over the line, 16
    // or 8 bytes at a time; what lies behind the last of them is not read.
    // Only the fields whose bit is set in `gesucht` (bit k for field k) are
    // filled.
    void Teilen(std::string_view zeile, int bis = Felder, std::uint64_t gesucht = ~std::uint64_t{0}) {
        const char* const text = zeile.data();
        const std::size_t n = zeile.size();
        // The separators that matter: those that end a field looked for, come
        // before one, or end the last field read; the others are only counted.
        const std::uint64_t wichtig = gesucht | (gesucht >> 1) | (std::uint64_t{1} << bis);
        int k = 1;
        std::size_t anfang = 0;  // of field k, when it matters
        // A separator at `pos` ends field k; true once field `bis` has ended.
        auto trenner = [&](std::size_t pos) {
            if ((wichtig >> k) & 1u) {
                if ((gesucht >> k) & 1u) Setze(k, text + anfang, pos - anfang);
                anfang = pos + 1;
            }
            return ++k > bis;
        };
        std::size_t i = 0;
#if defined(__SSE2__)
        const __m128i strich = _mm_set1_epi8('|');
        for (; i + 16 <= n; i += 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
            unsigned t = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, strich)));
            // The block's separators end the fields k to k + c - 1; when none
            // of them matters they are only counted.
            const int c = Bits16(t);
            if (((wichtig >> k) & ((std::uint64_t{1} << c) - 1)) == 0) {
                k += c;
                continue;
            }
            for (; t != 0; t &= t - 1)
                if (trenner(i + static_cast<std::size_t>(std::countr_zero(t)))) return;
        }
#endif
        if constexpr (std::endian::native == std::endian::little) {
            for (; i + 8 <= n; i += 8) {
                std::uint64_t wort;
                std::memcpy(&wort, text + i, sizeof wort);
                for (std::uint64_t t = Trennerbits(wort); t != 0; t &= t - 1)
                    if (trenner(i + static_cast<std::size_t>(std::countr_zero(t) >> 3))) return;
            }
        }
        for (; i < n; ++i)
            if (text[i] == '|' && trenner(i)) return;
        if ((gesucht >> k) & 1u) Setze(k, text + anfang, n - anfang);
        ++k;
        while (k <= bis) feld[k++] = {"0", 1};
    }

private:
    // The number of set bits of a 16-bit mask.
    static int Bits16(unsigned v) {
        v = v - ((v >> 1) & 0x5555u);
        v = (v & 0x3333u) + ((v >> 2) & 0x3333u);
        v = (v + (v >> 4)) & 0x0F0Fu;
        return static_cast<int>((v + (v >> 8)) & 0x1Fu);
    }
    // Bit 7 of every byte of the word that is a "|", exactly (no carry runs
    // from one byte into the next).
    static std::uint64_t Trennerbits(std::uint64_t wort) {
        constexpr std::uint64_t Muster = 0x7C7C7C7C7C7C7C7Cull;  // "|" in every byte
        constexpr std::uint64_t Sieben = 0x7F7F7F7F7F7F7F7Full;
        const std::uint64_t x = wort ^ Muster;  // 0 where the byte is "|"
        return ~(((x & Sieben) + Sieben) | x | Sieben);
    }
};

// The position field "degrees-minutes-degrees-minutes" into the four
// position fields of `ziel`; a missing part is 0.
template <typename T>
static void LiesPosition(std::string_view feld, T& ziel) {
    std::int32_t position[4] = {0, 0, 0, 0};
    FuerTeile(feld, '-', 4, [&](int i, std::string_view teil) {
        position[i - 1] = ZeileGanzzahl(teil);
        return true;
    });
    ziel.Breitegrad = position[0];
    ziel.BreiteMinuten = position[1];
    ziel.Laengegrad = position[2];
    ziel.LaengeMinuten = position[3];
}

void TextZuMeldung(std::string_view Zeile, TMeldung& Meldung) {
    // A line that lies inside the target record itself is read from a copy.
    const auto anfang = reinterpret_cast<std::uintptr_t>(Zeile.data());
    const auto ziel = reinterpret_cast<std::uintptr_t>(&Meldung);
    if (!Zeile.empty() && anfang + Zeile.size() > ziel && anfang < ziel + sizeof(TMeldung)) {
        const std::string kopie(Zeile);
        TextZuMeldung(kopie, Meldung);
        return;
    }

    // The fields 1 to 33 in one pass; each cut to 255 characters, a missing
    // or empty one read as "0".
    Felder33 f;
    f.Teilen(Zeile);

    TMeldung& m = Meldung;
    std::memset(&m, 0, sizeof m);
    m.Kennzahl = ZeileGanzzahl(f[1]);
    m.Bedeckung = static_cast<std::uint8_t>(ZeileGanzzahl(f[2]));
    m.Sichtweite = ZeileGanzzahl(f[3]);
    Wolkenfeld(f[4], m);
    m.Temperatur = ZeileReal(f[5]);
    m.TemperaturMax = ZeileReal(f[6]);
    m.TemperaturMin = ZeileReal(f[7]);
    m.Windrichtung = ZeileGanzzahl(f[8]);
    m.Windstaerke = ZeileReal(f[9]);
    m.Luftdruck = ZeileReal(f[10]);
    m.Luftdrucktendenz = ZeileReal(f[11]);
    m.Niederschlagsart = static_cast<std::uint8_t>(ZeileGanzzahl(f[12]));
    m.Niederschlagsintensitaet = static_cast<std::uint8_t>(ZeileGanzzahl(f[13]));
    m.Niederschlagsmenge = ZeileReal(f[14]);
    m.Feuchtigkeit = static_cast<std::uint8_t>(ZeileGanzzahl(f[15]));
    // fields 16 to 18 are not read
    m.Zeitzone.Setzen(f[19]);
    m.Tag = static_cast<std::uint16_t>(ZeileGanzzahl(f[20]));
    m.Monat = static_cast<std::uint16_t>(ZeileGanzzahl(f[21]));
    m.Jahr = static_cast<std::uint16_t>(ZeileGanzzahl(f[22]));
    m.Stunde = static_cast<std::uint8_t>(ZeileGanzzahl(f[23]));
    m.Minute = static_cast<std::uint8_t>(ZeileGanzzahl(f[24]));
    m.Zeitperiode = static_cast<std::uint8_t>(ZeileGanzzahl(f[25]));
    m.PLZ = ZeileGanzzahl(f[26]);
    m.Ort.Setzen(f[27]);
    m.Bundesland.Setzen(f[28]);
    m.Land.Setzen(f[29]);
    m.Hoehe = ZeileGanzzahl(f[30]);
    // field 31 is not read
    LiesPosition(f[32], m);
    m.Bemerkung.Setzen(f[33]);
}

namespace {

constexpr std::uint64_t Feldbit(int k) { return std::uint64_t{1} << k; }

void Kartenfelder(std::string_view Zeile, TKartenfelder& Felder, bool mitOrt) {
    Felder33 f;
    f.Teilen(Zeile, 32, Feldbit(32) | (mitOrt ? Feldbit(26) | Feldbit(27) : 0));
    if (mitOrt) {
        Felder.PLZ = ZeileGanzzahl(f[26]);
        Felder.Ort = f[27];
    }
    LiesPosition(f[32], Felder);
}

}  // namespace

void ZeileZuKartenfeldern(std::string_view Zeile, TKartenfelder& Felder) { Kartenfelder(Zeile, Felder, true); }

void ZeileZuPosition(std::string_view Zeile, TKartenfelder& Felder) { Kartenfelder(Zeile, Felder, false); }

void ZeileZuStationsfeldern(std::string_view Zeile, TStationsfelder& Felder) {
    Felder33 f;
    f.Teilen(Zeile, 29, Feldbit(26) | Feldbit(27) | Feldbit(29));
    Felder.PLZ = ZeileGanzzahl(f[26]);
    Felder.Ort = f[27];
    Felder.Land = f[29];
}

void ZeileZuAnzeige(std::string_view Zeile, TMeldung& Meldung, TMeldungAnzeige& Anzeige) {
    TextZuMeldung(Zeile, Meldung);
    MeldungZuAnzeige(Meldung, Anzeige);
}

std::string Stationsschluessel(const TMeldungAnzeige& Anzeige) { return Stationsschluessel(Anzeige.PLZ, Anzeige.Ort.Text()); }

std::string Stationsschluessel(std::int32_t PLZ, std::string_view Ort) {
    std::string schluessel = std::to_string(PLZ) + "  ";
    schluessel += Ort;
    if (schluessel.size() > 255) schluessel.resize(255);
    return schluessel;
}

}  // namespace kaltmere
