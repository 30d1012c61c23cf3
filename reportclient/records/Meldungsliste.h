// The downloaded report lines held once: the bytes of each source (a day's
// answer, the report file) lie in one block, and every line is a view into
// its block. One splitter makes the lines of both sources.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kaltmere {

// The report lines in their order (duplicates and empty lines allowed).
class TMeldungsListe {
public:
    using value_type = std::string_view;
    using const_iterator = std::vector<std::string_view>::const_iterator;
    using iterator = const_iterator;

    TMeldungsListe();
    TMeldungsListe(TMeldungsListe&& andere) noexcept;
    TMeldungsListe& operator=(TMeldungsListe&& andere) noexcept;
    TMeldungsListe(const TMeldungsListe&) = delete;
    TMeldungsListe& operator=(const TMeldungsListe&) = delete;
    // Lines given as texts, taken as they are (no splitting, no cleaning),
    // copied into one block.
    explicit TMeldungsListe(const std::vector<std::string>& zeilen);
    TMeldungsListe& operator=(const std::vector<std::string>& zeilen);

    std::size_t size() const { return zeilen_.size(); }
    bool empty() const { return zeilen_.empty(); }
    std::string_view operator[](std::size_t i) const { return zeilen_[i]; }
    std::string_view back() const { return zeilen_.back(); }
    const_iterator begin() const { return zeilen_.begin(); }
    const_iterator end() const { return zeilen_.end(); }
    void clear();

    // Changes with every change of the list and differs between any two
    // lists of one process: what was built from a list can tell whether it
    // was built from the list as it is.
    std::uint64_t Stand() const { return stand_; }
    // The size of the lines' report file: each line followed by CR LF.
    std::size_t Dateigroesse() const;

private:
    friend class TZeilenteiler;
    std::vector<std::unique_ptr<std::string>> texte_;  // blocks that came as texts
    std::vector<std::unique_ptr<char[]>> roh_;         // blocks read from a file
    std::vector<std::string_view> zeilen_;
    std::uint64_t stand_;
};

bool operator==(const TMeldungsListe& a, const std::vector<std::string>& b);

// How a text is made of lines.
enum class TZeilenart {
    // The archive's joined answer: every line is followed by "~", the text
    // after the last "~" is dropped, two "~" in a row give an empty line;
    // lines are kept whole, however long and however many.
    Antwort,
    // The report file: a line ends at CR LF, a lone CR or a lone LF (the last
    // one also at the end of the text), a zero byte ends the text, lines
    // shorter than 10 characters are dropped.
    Datei,
};

// Splits a text that comes in blocks, in their order, into report lines: a
// line may begin in one block and end in a later one. Every other byte
// below 32 inside a line (a TAB, an ESC, a CR, an LF or a zero byte of a
// downloaded line) becomes a blank, so that a line written to the report
// file is read back the same. The blocks are taken over and the lines are
// views into them; only a line across two blocks is copied, into a block of
// its own.
class TZeilenteiler {
public:
    explicit TZeilenteiler(TZeilenart art) : art_(art) {}
    void Nimm(std::string block);
    void Nimm(std::unique_ptr<char[]> block, std::size_t groesse);
    // A piece that stays the caller's: copied into a block first.
    void NimmKopie(std::string_view stueck);
    std::size_t Anzahl() const { return liste_.zeilen_.size(); }
    // The lines; the splitter starts empty again.
    TMeldungsListe Ende();

private:
    // Splits the block [p, p + n); true when a line points into it.
    bool Teile(char* p, std::size_t n);
    // The line [a, e) of the block (after what began in earlier blocks).
    bool Zeile(const char* a, const char* e);

    TZeilenart art_;
    TMeldungsListe liste_;
    std::string begonnen_;  // a line whose end has not come yet
    bool nachCr_ = false;   // the last block ended with CR: an LF that starts the next belongs to it
    bool aus_ = false;      // a zero byte ended the text
};

}  // namespace kaltmere
