#include "HttpAntwort.h"

#include <algorithm>

namespace plattform {

namespace {

char Klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool BeginntMitKlein(std::string_view zeile, std::string_view name) {
    if (zeile.size() < name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (Klein(zeile[i]) != name[i]) return false;
    return true;
}

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// "HTTP/" version, blanks, three digits.
int StatusAus(std::string_view zeile) {
    if (zeile.substr(0, 5) != "HTTP/") return 0;
    std::size_t i = 5;
    while (i < zeile.size() && zeile[i] != ' ') ++i;
    while (i < zeile.size() && zeile[i] == ' ') ++i;
    int status = 0, ziffern = 0;
    for (; i < zeile.size() && Ziffer(zeile[i]) && ziffern < 3; ++i, ++ziffern) status = status * 10 + (zeile[i] - '0');
    if (ziffern != 3 || (i < zeile.size() && Ziffer(zeile[i])) || status < 100) return 0;
    return status;
}

// The value of "Content-Length:" (blanks around it allowed); -1 when it is
// not a whole number of at most 18 digits.
long long LaengeAus(std::string_view wert) {
    std::size_t i = 0;
    while (i < wert.size() && (wert[i] == ' ' || wert[i] == '\t')) ++i;
    long long v = 0;
    int ziffern = 0;
    for (; i < wert.size() && Ziffer(wert[i]); ++i) {
        if (++ziffern > 18) return -1;
        v = v * 10 + (wert[i] - '0');
    }
    while (i < wert.size() && (wert[i] == ' ' || wert[i] == '\t' || wert[i] == '\r')) ++i;
    return ziffern > 0 && i == wert.size() ? v : -1;
}

// Whether the value of a Transfer-Encoding or Content-Encoding line names a
// coding: anything but empty or "identity" (a list "gzip, identity" too).
bool NenntKodierung(std::string_view wert) {
    std::size_t anfang = 0;
    while (anfang < wert.size()) {
        std::size_t ende = wert.find(',', anfang);
        if (ende == std::string_view::npos) ende = wert.size();
        std::string_view teil = wert.substr(anfang, ende - anfang);
        while (!teil.empty() && (teil.front() == ' ' || teil.front() == '\t')) teil.remove_prefix(1);
        while (!teil.empty() && (teil.back() == ' ' || teil.back() == '\t' || teil.back() == '\r')) teil.remove_suffix(1);
        if (!teil.empty() && !BeginntMitKlein(teil, "identity")) return true;
        if (teil.size() > 8) return true;  // "identityx"
        anfang = ende + 1;
    }
    return false;
}

// Whether a header line cannot be read with certainty: a continuation of
// the line before (folded), a name that holds a blank or a tab or is empty,
// or no colon at all.
bool Unklar(std::string_view zeile) {
    if (zeile.front() == ' ' || zeile.front() == '\t') return true;
    const std::size_t doppelpunkt = zeile.find(':');
    if (doppelpunkt == std::string_view::npos || doppelpunkt == 0) return true;
    return zeile.substr(0, doppelpunkt).find_first_of(" \t") != std::string_view::npos;
}

}  // namespace

TAntwortPuffer::TAntwortPuffer(long long grenzeBytes) : grenze_(grenzeBytes < 0 ? 0 : grenzeBytes) {
    // Room for an answer at the limit, taken once: the memory is only used
    // as bytes arrive, and the answer is never copied while it grows.
    text_.reserve(static_cast<std::size_t>(std::min<long long>(grenze_, 1LL << 30)));
}

bool TAntwortPuffer::Anhaengen(const char* daten, std::size_t n) {
    if (ueber_ || static_cast<unsigned long long>(n) > static_cast<unsigned long long>(grenze_) - text_.size()) {
        ueber_ = true;
        return false;
    }
    text_.append(daten, n);
    return true;
}

namespace {

// With `eigen` (the text that `roh` views) the body is taken out of it
// instead of copied, once the header has been read.
THttpAntwort Zerlege(std::string_view roh, std::string* eigen) {
    THttpAntwort a;
    const std::size_t crlf = roh.find("\r\n\r\n");
    const std::size_t lf = roh.find("\n\n");
    std::size_t kopfEnde = std::string_view::npos, rumpfAnfang = std::string_view::npos;
    if (crlf != std::string_view::npos && (lf == std::string_view::npos || crlf < lf)) {
        kopfEnde = crlf;
        rumpfAnfang = crlf + 4;
    } else if (lf != std::string_view::npos) {
        kopfEnde = lf;
        rumpfAnfang = lf + 2;
    }
    const std::string_view kopf = kopfEnde == std::string_view::npos ? roh : roh.substr(0, kopfEnde);
    a.Header = std::string(kopf);
    if (kopfEnde != std::string_view::npos) a.KopfEnde = true;

    bool ersteZeile = true;
    bool laengeGesehen = false;
    for (std::size_t anfang = 0; anfang <= kopf.size();) {
        std::size_t ende = kopf.find('\n', anfang);
        if (ende == std::string_view::npos) ende = kopf.size();
        std::string_view zeile = kopf.substr(anfang, ende - anfang);
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        if (ersteZeile) {
            a.Status = StatusAus(zeile);
            ersteZeile = false;
        } else if (!zeile.empty() && Unklar(zeile)) {
            a.KopfUnklar = true;
        } else if (BeginntMitKlein(zeile, "content-length:")) {
            const long long v = LaengeAus(zeile.substr(15));
            // Two lengths that disagree announce nothing that can be trusted.
            if (v < 0 || (laengeGesehen && v != a.InhaltLaenge)) {
                a.LaengeUngueltig = true;
                a.InhaltLaenge = -1;
            } else {
                a.InhaltLaenge = v;
            }
            laengeGesehen = true;
        } else if (BeginntMitKlein(zeile, "transfer-encoding:")) {
            if (NenntKodierung(zeile.substr(18))) a.Kodiert = true;
        } else if (BeginntMitKlein(zeile, "content-encoding:")) {
            if (NenntKodierung(zeile.substr(17))) a.Kodiert = true;
        }
        anfang = ende + 1;
    }
    if (a.KopfEnde) {
        if (eigen) {
            a.Body = std::move(*eigen);
            a.Body.erase(0, rumpfAnfang);
        } else {
            a.Body = std::string(roh.substr(rumpfAnfang));
        }
    }
    return a;
}

}  // namespace

THttpAntwort ZerlegeAntwort(std::string_view roh) { return Zerlege(roh, nullptr); }

THttpAntwort ZerlegeAntwort(std::string&& roh) { return Zerlege(roh, &roh); }

}  // namespace plattform
