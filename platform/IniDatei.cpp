/*
 * Reads and rewrites ini text line by line. NaechsteZeile splits the text at CR LF, CR or LF, and
 * IstSektion and IstSchluessel sort each line into a section header, a key or neither. IniWert and
 * IniMitWert walk those lines and track whether they are inside the wanted section, comparing
 * names with GleichOhneFall. TIniDatei applies them to the file at pfad_: reading gives the
 * default when the file is missing or LiesDatei throws Ausnahme. Writing reads the whole old text,
 * rebuilds it and writes it back with one SchreibDatei call, turning any Ausnahme into EIniFehler.
 */
#include "IniDatei.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "Dateien.h"
#include "Fehler.h"
#include "Zeichensatz.h"

namespace plattform {
namespace {

// Trims the bytes that std::isspace counts as white space from both ends; an all-blank string
// gives an empty one.
std::string Getrimmt(const std::string& s) {
    std::size_t a = 0, e = s.size();
    while (a < e && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (e > a && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(a, e - a);
}

// Compares byte by byte after std::tolower, so only letters the current locale folds match across
// case; strings of different length never match.
bool GleichOhneFall(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The next line of `text` from `anfang` (ended by CR LF, CR or LF) into
// `zeile`; `anfang` moves behind its end. False at the end of the text (a
// last line without an end counts unless it is empty).
bool NaechsteZeile(const std::string& text, std::size_t& anfang, std::string& zeile) {
    // An empty text gives no line at all, so IniMitWert on "" writes only the new section and key.
    if (anfang >= text.size()) return false;
    const std::size_t ende = text.find_first_of("\r\n", anfang);
    if (ende == std::string::npos) {
        zeile.assign(text, anfang, std::string::npos);
        anfang = text.size();
        return true;
    }
    zeile.assign(text, anfang, ende - anfang);
    // A CR directly followed by LF counts as one line end, a lone CR or LF as one each. Example:
    // "a\r\n\r\nb" gives "a", "" and "b", while "a\n" gives only "a".
    anfang = ende + (text[ende] == '\r' && ende + 1 < text.size() && text[ende + 1] == '\n' ? 2 : 1);
    return true;
}

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::size_t anfang = 0;
    for (std::string zeile; NaechsteZeile(text, anfang, zeile);) z.push_back(zeile);
    return z;
}

bool IstSektion(const std::string& zeile, std::string& name) {
    std::string t = Getrimmt(zeile);
    // Text after the first "]" is ignored, so "[Main] ; note" is the section "Main"; "[]" gives an
    // empty name.
    if (t.size() < 2 || t.front() != '[') return false;
    std::size_t zu = t.find(']');
    if (zu == std::string::npos) return false;
    name = Getrimmt(t.substr(1, zu - 1));
    return true;
}

bool IstSchluessel(const std::string& zeile, std::string& name, std::string& wert) {
    std::size_t gleich = zeile.find('=');
    if (gleich == std::string::npos) return false;
    name = Getrimmt(zeile.substr(0, gleich));
    wert = Getrimmt(zeile.substr(gleich + 1));
    // Splits at the first "=", so a value may hold more "=" signs. A name starting with ";" marks
    // a comment and is no key, and neither is "=x", which has no name.
    return !name.empty() && name[0] != ';';
}

}  // namespace

std::string TextIniSchreibFehler(const std::string& pfad) {
    return "nach " + PfadImText(pfad) + " kann nicht geschrieben werden";
}

std::string IniWert(const std::string& text, const std::string& sektion, const std::string& schluessel,
                    const std::string& vorgabe) {
    bool drin = false;
    std::size_t anfang = 0;
    for (std::string z; NaechsteZeile(text, anfang, z);) {
        std::string name, wert;
        // Each header decides anew whether the following lines count, so a section named twice is
        // searched in both parts and the first matching key wins.
        if (IstSektion(z, name)) { drin = GleichOhneFall(name, sektion); continue; }
        if (drin && IstSchluessel(z, name, wert) && GleichOhneFall(name, schluessel)) {
            // a value in quotes is given without them
            if (wert.size() >= 2 && ((wert.front() == '"' && wert.back() == '"') ||
                                     (wert.front() == '\'' && wert.back() == '\'')))
                wert = wert.substr(1, wert.size() - 2);
            return wert;
        }
    }
    return vorgabe;
}

std::string IniMitWert(const std::string& text, const std::string& sektion, const std::string& schluessel,
                       const std::string& wert) {
    std::vector<std::string> z = Zeilen(text);
    const std::string neu = schluessel + "=" + wert;
    // sektionsZeile is the section's header and letzteZeile its last non-blank line. A new key
    // therefore goes behind the last entry, before any blank lines that lead to the next section.
    // Only the first part of a section named twice is changed, and IniWert reads that part first.
    long sektionsZeile = -1, letzteZeile = -1;
    bool erledigt = false;
    for (std::size_t i = 0; i < z.size() && !erledigt; ++i) {
        std::string name, w;
        if (IstSektion(z[i], name)) {
            if (sektionsZeile >= 0) break;  // end of our section
            if (GleichOhneFall(name, sektion)) { sektionsZeile = static_cast<long>(i); letzteZeile = sektionsZeile; }
            continue;
        }
        if (sektionsZeile < 0) continue;
        if (!Getrimmt(z[i]).empty()) letzteZeile = static_cast<long>(i);
        if (IstSchluessel(z[i], name, w) && GleichOhneFall(name, schluessel)) {
            // The whole line is replaced, so blanks and quotes around the old value are not kept.
            z[i] = neu;
            erledigt = true;
        }
    }
    if (!erledigt) {
        if (sektionsZeile >= 0) {
            z.insert(z.begin() + letzteZeile + 1, neu);
        } else {
            // A blank line separates the new section from a last line that is not blank.
            if (!z.empty() && !Getrimmt(z.back()).empty()) z.push_back("");
            z.push_back("[" + sektion + "]");
            z.push_back(neu);
        }
    }
    std::string ergebnis;
    // Every line, the last one too, ends in CR LF, whatever endings the old text had.
    for (const std::string& zeile : z) ergebnis += zeile + "\r\n";
    return ergebnis;
}

std::string TIniDatei::LiesString(const std::string& sektion, const std::string& schluessel,
                                  const std::string& vorgabe) const {
    if (!DateiExistiert(pfad_)) return vorgabe;
    std::string text;
    try {
        text = LiesDatei(pfad_);
    } catch (const Ausnahme&) {
        return vorgabe;
    }
    return IniWert(text, sektion, schluessel, vorgabe);
}

int TIniDatei::LiesInteger(const std::string& sektion, const std::string& schluessel, int vorgabe) const {
    // An empty default makes a missing key and an empty value both give vorgabe.
    std::string s = LiesString(sektion, schluessel, "");
    if (s.empty()) return vorgabe;
    const char* anfang = s.c_str();
    char* ende = nullptr;
    errno = 0;
    long long v = std::strtoll(anfang, &ende, 10);
    // The whole value must be a base-10 number that fits in int. "12" gives 12, while "12x" and
    // "99999999999" (above INT_MAX) give vorgabe.
    if (ende == anfang || *ende != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return vorgabe;
    return static_cast<int>(v);
}

void TIniDatei::SchreibString(const std::string& sektion, const std::string& schluessel,
                              const std::string& wert) {
    std::string alt;
    // A missing file starts from empty text and is created. An existing file that cannot be read
    // is left as it is.
    if (DateiExistiert(pfad_)) {
        try {
            alt = LiesDatei(pfad_);
        } catch (const Ausnahme&) {
            throw EIniFehler(TextIniSchreibFehler(pfad_));
        }
    }
    try {
        SchreibDatei(pfad_, IniMitWert(alt, sektion, schluessel, wert));
    } catch (const Ausnahme&) {
        throw EIniFehler(TextIniSchreibFehler(pfad_));
    }
}

void TIniDatei::SchreibInteger(const std::string& sektion, const std::string& schluessel, int wert) {
    SchreibString(sektion, schluessel, std::to_string(wert));
}

}  // namespace plattform
