/*
 * Converts between Windows-1252 and UTF-8. Bytes below 0x80 and from 0xA0 up map to the code point
 * of the same value. Bytes 0x80..0x9F go through Bereich80, which the reverse direction searches.
 * NachrichtZuUtf8 also finds paths that PfadImText wrapped in ESC "{" and ESC "}" and copies their
 * bytes unconverted.
 */
#include "Zeichensatz.h"

#include <cstdint>

namespace plattform {
namespace {

// Code points of 0x80..0x9F; 0 where Windows-1252 has no character.
constexpr char16_t Bereich80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Uses one UTF-8 byte below 0x80, two below 0x800, three below 0x10000 and four above. Example:
// 0xE9 gives C3 A9.
void HaengeUtf8An(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

constexpr char Esc = '\x1B';
constexpr char PfadAnfang = '{';
constexpr char PfadEnde = '}';

// Copies the marked path that starts at `i` (behind ESC '{') to `s` and
// returns the index behind its closing mark; npos when it is not closed (the
// scan stops at the next mark, so every byte is looked at about once).
std::size_t KopiereMarkiertenPfad(std::string_view text, std::size_t i, std::string& s, bool& amEnde) {
    std::string pfad;
    while (i < text.size()) {
        char c = text[i];
        if (c != Esc) {
            pfad += c;
            ++i;
            continue;
        }
        // An ESC as the very last byte leaves the path unclosed.
        if (i + 1 >= text.size()) break;
        // ESC ESC is an ESC inside the path. ESC followed by anything else ends the attempt
        // without output, and the caller then converts the opening ESC and the following bytes as
        // ordinary text.
        if (text[i + 1] == Esc) pfad += Esc;
        else if (text[i + 1] == PfadEnde) {
            s += pfad;
            return i + 2;
        } else {
            return std::string_view::npos;
        }
        i += 2;
    }
    amEnde = true;
    return std::string_view::npos;
}

}  // namespace

std::string PfadImText(std::string_view pfad) {
    std::string s;
    // Adds four bytes for the two marks. Each ESC in the path is doubled so it cannot be taken for
    // the closing mark: "a", ESC, "b" becomes ESC { a ESC ESC b ESC }.
    s.reserve(pfad.size() + 4);
    s += Esc;
    s += PfadAnfang;
    for (char c : pfad) {
        if (c == Esc) s += Esc;
        s += c;
    }
    s += Esc;
    s += PfadEnde;
    return s;
}

namespace {

std::string NachUtf8(std::string_view cp1252, bool mitPfaden) {
    std::string s;
    s.reserve(cp1252.size() + cp1252.size() / 4);
    bool ohneEnde = false;  // a mark was left open up to the end: no later one closes
    for (std::size_t i = 0; i < cp1252.size(); ++i) {
        if (mitPfaden && cp1252[i] == Esc && !ohneEnde && i + 1 < cp1252.size() && cp1252[i + 1] == PfadAnfang) {
            std::size_t weiter = KopiereMarkiertenPfad(cp1252, i + 2, s, ohneEnde);
            if (weiter != std::string_view::npos) {
                // weiter points behind the closing mark; minus one because the loop's ++i follows.
                i = weiter - 1;
                continue;
            }
        }
        const unsigned char b = static_cast<unsigned char>(cp1252[i]);
        char32_t c = b;
        // A byte in 0x80..0x9F whose table entry is 0 keeps its own value as code point.
        // Utf8ZuCp1252 turns that back into the same byte.
        if (b >= 0x80 && b < 0xA0) c = Bereich80[b - 0x80] ? Bereich80[b - 0x80] : b;
        HaengeUtf8An(s, c);
    }
    return s;
}

}  // namespace

std::string Cp1252ZuUtf8(std::string_view cp1252) { return NachUtf8(cp1252, false); }

char16_t Cp1252Zeichen(unsigned char b) {
    // Maps one byte the same way NachUtf8 does: the table entry where it is non-zero, else the
    // byte's own value.
    return b >= 0x80 && b < 0xA0 && Bereich80[b - 0x80] ? Bereich80[b - 0x80] : char16_t{b};
}

std::string NachrichtZuUtf8(std::string_view cp1252) { return NachUtf8(cp1252, true); }

std::string Utf8ZuCp1252(std::string_view utf8) {
    std::string s;
    s.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        unsigned char b = static_cast<unsigned char>(utf8[i]);
        char32_t c;
        std::size_t n;
        // The lead byte gives the length n and its payload bits. A stray continuation byte or a
        // byte from 0xF8 up becomes "?", and only that byte is skipped.
        if (b < 0x80) { c = b; n = 1; }
        else if ((b & 0xE0) == 0xC0) { c = b & 0x1F; n = 2; }
        else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; n = 3; }
        else if ((b & 0xF8) == 0xF0) { c = b & 0x07; n = 4; }
        else { s += '?'; ++i; continue; }
        // A sequence cut off by the end of the text gives one "?" and ends the conversion.
        if (i + n > utf8.size()) { s += '?'; break; }
        bool gut = true;
        for (std::size_t k = 1; k < n; ++k) {
            unsigned char f = static_cast<unsigned char>(utf8[i + k]);
            if ((f & 0xC0) != 0x80) { gut = false; break; }
            c = (c << 6) | (f & 0x3F);
        }
        // Resumes at the next byte: C3 41 gives "?A".
        if (!gut) { s += '?'; ++i; continue; }
        i += n;
        // These code points are the same byte in Windows-1252.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) { s += static_cast<char>(c); continue; }
        if (c >= 0x80 && c < 0xA0) {  // control codes without a character of their own
            // When the table fills this slot, that byte stands for another character, so the code
            // point gives "?".
            bool belegt = Bereich80[c - 0x80] != 0;
            s += belegt ? '?' : static_cast<char>(c);
            continue;
        }
        // The table index k of a matching code point gives the byte 0x80 + k; a code point the
        // table lacks gives "?".
        char ersatz = '?';
        for (int k = 0; k < 32; ++k)
            if (Bereich80[k] == c) { ersatz = static_cast<char>(0x80 + k); break; }
        s += ersatz;
    }
    return s;
}

}  // namespace plattform
