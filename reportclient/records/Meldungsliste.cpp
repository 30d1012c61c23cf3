#include "Meldungsliste.h"

#include <atomic>
#include <cstring>

#include "Archivdienst.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kaltmere {

namespace {

// Every list and every change of one gets a number of its own.
std::uint64_t NeuerStand() {
    static std::atomic<std::uint64_t> zaehler{0};
    return ++zaehler;
}

// The first byte in [p, e) that is below 32 or equals `zeichen`; e when
// there is none. Sixteen bytes are looked at together where the processor
// can (every line is looked at once, and most lines hold no such byte but
// their end).
char* Naechstes(char* p, char* const e, char zeichen) {
#if defined(__SSE2__)
    const __m128i unter32 = _mm_set1_epi8(31), gesucht = _mm_set1_epi8(zeichen);
    for (; e - p >= 16; p += 16) {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // w <= 31 exactly where the unsigned minimum of w and 31 is w
        const __m128i treffer = _mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(w, unter32), w), _mm_cmpeq_epi8(w, gesucht));
        if (const int maske = _mm_movemask_epi8(treffer)) return p + __builtin_ctz(static_cast<unsigned>(maske));
    }
#endif
    for (; p < e; ++p)
        if (static_cast<unsigned char>(*p) < 32 || *p == zeichen) return p;
    return e;
}

}  // namespace

// ---------------------------------------------------------------- the list

TMeldungsListe::TMeldungsListe() : stand_(NeuerStand()) {}

TMeldungsListe::TMeldungsListe(TMeldungsListe&& andere) noexcept
    : texte_(std::move(andere.texte_)),
      roh_(std::move(andere.roh_)),
      zeilen_(std::move(andere.zeilen_)),
      stand_(andere.stand_) {
    andere.clear();
}

TMeldungsListe& TMeldungsListe::operator=(TMeldungsListe&& andere) noexcept {
    if (this == &andere) return *this;
    // The blocks move with their lines: the views stay valid.
    texte_ = std::move(andere.texte_);
    roh_ = std::move(andere.roh_);
    zeilen_ = std::move(andere.zeilen_);
    stand_ = NeuerStand();
    andere.clear();
    return *this;
}

TMeldungsListe::TMeldungsListe(const std::vector<std::string>& zeilen) : TMeldungsListe() { *this = zeilen; }

TMeldungsListe& TMeldungsListe::operator=(const std::vector<std::string>& zeilen) {
    std::size_t laenge = 0;
    for (const std::string& z : zeilen) laenge += z.size();
    auto block = std::make_unique_for_overwrite<char[]>(laenge + 1);
    std::vector<std::string_view> sichten;
    sichten.reserve(zeilen.size());
    char* p = block.get();
    for (const std::string& z : zeilen) {
        if (!z.empty()) std::memcpy(p, z.data(), z.size());
        sichten.emplace_back(p, z.size());
        p += z.size();
    }
    texte_.clear();
    roh_.clear();
    roh_.push_back(std::move(block));
    zeilen_ = std::move(sichten);
    stand_ = NeuerStand();
    return *this;
}

void TMeldungsListe::clear() {
    zeilen_.clear();
    zeilen_.shrink_to_fit();
    texte_.clear();
    roh_.clear();
    stand_ = NeuerStand();
}

std::size_t TMeldungsListe::Dateigroesse() const {
    std::size_t n = 0;
    for (const std::string_view z : zeilen_) n += z.size() + 2;
    return n;
}

bool operator==(const TMeldungsListe& a, const std::vector<std::string>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// ---------------------------------------------------------------- the splitter

bool TZeilenteiler::Zeile(const char* a, const char* e) {
    std::string_view zeile(a, static_cast<std::size_t>(e - a));
    bool imBlock = true;
    if (!begonnen_.empty()) {
        // The line began in an earlier block: it gets a block of its own.
        begonnen_.append(zeile);
        if (art_ == TZeilenart::Datei && begonnen_.size() < 10) {
            begonnen_.clear();
            return false;
        }
        liste_.texte_.push_back(std::make_unique<std::string>(std::move(begonnen_)));
        begonnen_.clear();
        zeile = *liste_.texte_.back();
        imBlock = false;
    } else if (art_ == TZeilenart::Datei && zeile.size() < 10) {
        return false;
    }
    liste_.zeilen_.push_back(zeile);
    return imBlock;
}

bool TZeilenteiler::Teile(char* p, std::size_t n) {
    if (aus_) return false;
    char* a = p;  // where the current line starts
    char* e = p + n;
    if (nachCr_ && n > 0) {
        nachCr_ = false;
        if (*a == '\n') ++a;
    }
    bool genutzt = false;
    const bool antwort = art_ == TZeilenart::Antwort;
    const char ende = antwort ? archiv::MeldungsEnde : '\0';
    for (char* q = a;;) {
        q = Naechstes(q, e, ende);
        if (q == e) break;
        const char c = *q;
        if (antwort && c == ende) {
            genutzt |= Zeile(a, q);
            a = q = q + 1;
        } else if (!antwort && (c == '\n' || c == '\r')) {
            genutzt |= Zeile(a, q);
            a = q = q + 1;
            if (c == '\r') {
                if (a < e && *a == '\n') a = q = a + 1;
                else if (a == e) nachCr_ = true;
            }
        } else if (!antwort && c == '\0') {
            // the text ends here; the line before it is the last one
            aus_ = true;
            e = q;
            break;
        } else {
            // A line break or a zero byte inside a report would not come
            // back from the file as the same line.
            *q++ = ' ';
        }
    }
    begonnen_.append(a, static_cast<std::size_t>(e - a));
    return genutzt;
}

void TZeilenteiler::Nimm(std::string block) {
    if (block.empty()) return;
    liste_.texte_.push_back(std::make_unique<std::string>(std::move(block)));
    const std::size_t stelle = liste_.texte_.size() - 1;
    std::string& text = *liste_.texte_[stelle];
    // A block that no line points into is given back at once.
    if (!Teile(text.data(), text.size())) liste_.texte_.erase(liste_.texte_.begin() + static_cast<std::ptrdiff_t>(stelle));
}

void TZeilenteiler::Nimm(std::unique_ptr<char[]> block, std::size_t groesse) {
    if (groesse == 0) return;
    char* p = block.get();
    liste_.roh_.push_back(std::move(block));
    if (!Teile(p, groesse)) liste_.roh_.pop_back();
}

void TZeilenteiler::NimmKopie(std::string_view stueck) {
    if (stueck.empty()) return;
    auto block = std::make_unique_for_overwrite<char[]>(stueck.size());
    std::memcpy(block.get(), stueck.data(), stueck.size());
    Nimm(std::move(block), stueck.size());
}

TMeldungsListe TZeilenteiler::Ende() {
    // The report file's last line may lack its end; an answer's text after
    // the last "~" is no report.
    if (art_ == TZeilenart::Datei && !begonnen_.empty()) {
        const std::string rest = std::move(begonnen_);
        begonnen_.clear();
        if (rest.size() >= 10) {
            liste_.texte_.push_back(std::make_unique<std::string>(rest));
            liste_.zeilen_.push_back(*liste_.texte_.back());
        }
    }
    begonnen_.clear();
    nachCr_ = aus_ = false;
    TMeldungsListe fertig = std::move(liste_);
    liste_ = TMeldungsListe();
    return fertig;
}

}  // namespace kaltmere
