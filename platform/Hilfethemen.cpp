/*
 * Finds the help anchors in an HTML text by a hand-written scan and cuts out the text between
 * them. Hilfethemen records each anchor's id and the offset of its "<". HilfethemaIndex looks up
 * an id in that list. HilfethemaText takes the bytes from one recorded offset to the next, so it
 * expects the list that Hilfethemen built from the same html. Case is folded only for ASCII
 * letters.
 */
#include "Hilfethemen.h"

namespace plattform {

namespace {

char Klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool Leer(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// `wort` (lower case) at `i` without regard to case.
bool Wort(std::string_view text, std::size_t i, std::string_view wort) {
    if (i > text.size() || text.size() - i < wort.size()) return false;
    for (std::size_t k = 0; k < wort.size(); ++k)
        if (Klein(text[i + k]) != wort[k]) return false;
    return true;
}

std::size_t UeberLeer(std::string_view text, std::size_t i) {
    while (i < text.size() && Leer(text[i])) ++i;
    return i;
}

std::size_t FindeOhneFall(std::string_view text, std::string_view wort, std::size_t ab) {
    for (std::size_t i = ab; i < text.size(); ++i)
        if (Wort(text, i, wort)) return i;
    return std::string_view::npos;
}

}  // namespace

std::vector<THilfethema> Hilfethemen(std::string_view html) {
    std::vector<THilfethema> themen;
    std::size_t p = 0;
    while ((p = html.find('<', p)) != std::string_view::npos) {
        std::size_t i = p + 1;
        // The "a" must be followed by white space, so "<abbr" and "<a>" are skipped. Every failed
        // step moves the scan on by one byte from the "<".
        if (!Wort(html, i, "a") || i + 1 >= html.size() || !Leer(html[i + 1])) {
            ++p;
            continue;
        }
        i = UeberLeer(html, i + 1);
        if (!Wort(html, i, "name")) {
            ++p;
            continue;
        }
        i = UeberLeer(html, i + 4);
        if (i >= html.size() || html[i] != '=') {
            ++p;
            continue;
        }
        i = UeberLeer(html, i + 1);
        if (i >= html.size() || html[i] != '"') {
            ++p;
            continue;
        }
        const std::size_t zu = html.find('"', i + 1);
        if (zu == std::string_view::npos) break;  // no later anchor can close either
        // The first ">" after the closing quote ends the tag, so further attributes may stand
        // between them.
        const std::size_t tagEnde = html.find('>', zu + 1);
        if (tagEnde == std::string_view::npos) break;
        const std::size_t ende = UeberLeer(html, tagEnde + 1);
        if (!Wort(html, ende, "</a>")) {
            ++p;
            continue;
        }
        // Anfang is the "<" of the opening tag. Scanning resumes behind "</a>", so recorded
        // anchors never overlap.
        themen.push_back({std::string(html.substr(i + 1, zu - i - 1)), p});
        p = ende + 4;
    }
    return themen;
}

long HilfethemaIndex(const std::vector<THilfethema>& themen, std::string_view id) {
    for (std::size_t i = 0; i < themen.size(); ++i) {
        const std::string& t = themen[i].Id;
        if (t.size() != id.size()) continue;
        bool gleich = true;
        // Ids of equal length are compared letter by letter, and when ids repeat, the first match
        // wins.
        for (std::size_t k = 0; k < t.size() && gleich; ++k) gleich = Klein(t[k]) == Klein(id[k]);
        if (gleich) return static_cast<long>(i);
    }
    return -1;
}

std::string_view HilfethemaText(std::string_view html, const std::vector<THilfethema>& themen, std::size_t index) {
    if (index >= themen.size() || themen[index].Anfang > html.size()) return {};
    const std::size_t anfang = themen[index].Anfang;
    std::size_t ende = index + 1 < themen.size() ? themen[index + 1].Anfang : html.size();
    // Offsets that are out of order or lie beyond html fall back to the end of the text.
    if (ende < anfang || ende > html.size()) ende = html.size();
    std::string_view teil = html.substr(anfang, ende - anfang);
    // Only the first "</body>" inside the slice cuts it, so the last topic drops the closing
    // markup.
    const std::size_t body = FindeOhneFall(teil, "</body>", 0);
    if (body != std::string_view::npos) teil = teil.substr(0, body);
    return teil;
}

}  // namespace plattform
