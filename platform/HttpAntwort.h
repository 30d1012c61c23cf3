// The parts of an HTTP/1.0 answer as the peer sent it: status line and
// header lines up to the first empty line, the body every byte after it (up
// to the end of the connection; a Content-Length does not shorten it).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plattform {

// What the status line and the header lines of an answer tell of its body:
// enough to judge whether the body is the whole content as it stands.
struct THttpRahmen {
    int Status = 0;               // 0 without a status line
    bool Vollstaendig = false;    // THttpAntwort::Vollstaendig()
    bool Kodiert = false;         // a transfer or content coding
    bool KopfUnklar = false;      // a header line that cannot be read with certainty
    long long InhaltLaenge = -1;  // the Content-Length, -1 when none or not usable
};

struct THttpAntwort {
    std::string Header;   // status line and header lines, without the empty line
    std::string Body;     // every byte after the empty line
    int Status = 0;       // status code; 0 without a status line "HTTP/x.y nnn"
    bool KopfEnde = false;        // the empty line after the header arrived
    long long InhaltLaenge = -1;  // the Content-Length, -1 when none or not usable
    bool LaengeUngueltig = false; // a Content-Length that is no number, or two that disagree
    // A Transfer-Encoding or Content-Encoding other than "identity" (chunked,
    // gzip, ...): the body is not the bytes of the content as they stand.
    bool Kodiert = false;
    // A header line that cannot be read with certainty: a folded
    // continuation line (it begins with a blank or a tab), a name with a
    // blank or tab before its colon ("Transfer-Encoding : chunked"), a line
    // without a colon. Such a line may frame the body (a coding, a length)
    // in a way that a peer reads and we would not.
    bool KopfUnklar = false;
    // A whole answer: status line, end of the header, and at least as many
    // body bytes as the Content-Length (when there is one) announced.
    bool Vollstaendig() const {
        return Status != 0 && KopfEnde && !LaengeUngueltig &&
               (InhaltLaenge < 0 || static_cast<long long>(Body.size()) >= InhaltLaenge);
    }
    // A whole answer with a status of 200 to 299 whose body is the content
    // itself (no transfer or content coding, every header line read).
    bool Erfolgreich() const {
        return Vollstaendig() && Status >= 200 && Status < 300 && !Kodiert && !KopfUnklar;
    }
    THttpRahmen Rahmen() const { return {Status, Vollstaendig(), Kodiert, KopfUnklar, InhaltLaenge}; }
};

// The bytes of an answer as they arrive, up to a size limit: once the answer
// would grow beyond it, nothing more is taken and the answer is over the limit.
class TAntwortPuffer {
public:
    explicit TAntwortPuffer(long long grenzeBytes);
    // Appends the bytes; false (and nothing appended) when the answer would
    // then be larger than the limit.
    bool Anhaengen(const char* daten, std::size_t n);
    bool UeberGrenze() const { return ueber_; }
    long long Grenze() const { return grenze_; }
    const std::string& Text() const { return text_; }
    std::string Nimm() { return std::move(text_); }

private:
    long long grenze_;
    bool ueber_ = false;
    std::string text_;
};

// Splits the bytes received. The header ends at the first CR LF CR LF or
// LF LF, whichever comes first; without either, everything is header.
THttpAntwort ZerlegeAntwort(std::string_view roh);
// The same, the body taken out of `roh` instead of copied.
THttpAntwort ZerlegeAntwort(std::string&& roh);

}  // namespace plattform
