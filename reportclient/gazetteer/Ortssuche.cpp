#include "Ortssuche.h"

namespace kaltmere {

namespace {

constexpr unsigned char Gross(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
    // à to þ without the division sign ÷; ß (0xDF) lies below and stays.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
    if (c == 0x9A) return 0x8A;  // š
    if (c == 0x9C) return 0x8C;  // œ
    if (c == 0x9E) return 0x8E;  // ž
    if (c == 0xFF) return 0x9F;  // ÿ
    return c;
}

// The capital of every Windows-1252 character, looked up by its byte.
struct TGrossTabelle {
    unsigned char zeichen[256];
    constexpr TGrossTabelle() : zeichen() {
        for (int c = 0; c < 256; ++c) zeichen[c] = Gross(static_cast<unsigned char>(c));
    }
    char operator[](char c) const { return static_cast<char>(zeichen[static_cast<unsigned char>(c)]); }
};
constexpr TGrossTabelle GrossTabelle;

}  // namespace

char AnsiGross(char Zeichen) { return GrossTabelle[Zeichen]; }

std::string AnsiGross(std::string_view Text) {
    std::string r(Text);
    for (char& c : r) c = AnsiGross(c);
    return r;
}

std::optional<std::uint16_t> ErsterOrt(std::string_view Anfang) {
    if (Anfang.size() > 255) Anfang = Anfang.substr(0, 255);
    char Schluessel[255];
    const std::size_t n = Anfang.size();
    for (std::size_t i = 0; i < n; ++i) Schluessel[i] = GrossTabelle[Anfang[i]];

    // One pass over the table in the order of the place numbers.
    for (std::uint32_t Nr = 0; Nr < CityAnzahl; ++Nr) {
        const TCityRec Ort = CityGet(static_cast<std::uint16_t>(Nr));
        const std::string_view Name = Ort.Name.Text();
        if (Name.size() < n) continue;
        // Only as many characters as typed are upper-cased and compared.
        std::size_t i = 0;
        while (i < n && GrossTabelle[Name[i]] == Schluessel[i]) ++i;
        if (i == n) return static_cast<std::uint16_t>(Nr);
    }
    return std::nullopt;
}

std::string PostleitzahlText(const TCityRec& Ort) {
    std::string t = std::to_string(Ort.PLZ);
    if (Ort.PLZBis != 0) t += " - " + std::to_string(Ort.PLZBis);
    return t;
}

std::string KoordinatenText(const TCityRec& Ort) {
    // The straight double quote stands in the place of the minute sign.
    return std::to_string(Ort.Breitegrad) + "\xB0" + std::to_string(Ort.BreiteMinuten) + "\" N   " +
           std::to_string(Ort.Laengegrad) + "\xB0" + std::to_string(Ort.LaengeMinuten) + "\" E   ";
}

}  // namespace kaltmere
