// Ini files in the private-profile form: "[Section]" lines and "Key=Value"
// lines. Section and key names compare without regard to case. Writing a key
// keeps every other line of the file; the file is created when missing.
#pragma once

#include <string>

namespace plattform {

class TIniDatei {
public:
    explicit TIniDatei(std::string pfad) : pfad_(std::move(pfad)) {}
    const std::string& Dateiname() const { return pfad_; }

    // The value, or `vorgabe` when the file, section or key is missing.
    std::string LiesString(const std::string& sektion, const std::string& schluessel,
                           const std::string& vorgabe) const;
    // The value as a decimal integer, or `vorgabe` when it is missing or no number.
    int LiesInteger(const std::string& sektion, const std::string& schluessel, int vorgabe) const;

    // Raises EIniFehler "nach %s kann nicht geschrieben werden" (with the
    // file name) when the file cannot be written.
    void SchreibString(const std::string& sektion, const std::string& schluessel,
                       const std::string& wert);
    void SchreibInteger(const std::string& sektion, const std::string& schluessel, int wert);

private:
    std::string pfad_;
};

// The same on the text of an ini file in memory: a key's value (`vorgabe`
// when the section or key is missing), and the text with the key set, every
// other line kept (lines end in CR LF).
std::string IniWert(const std::string& text, const std::string& sektion, const std::string& schluessel,
                    const std::string& vorgabe);
std::string IniMitWert(const std::string& text, const std::string& sektion, const std::string& schluessel,
                       const std::string& wert);

// Text of the write error.
std::string TextIniSchreibFehler(const std::string& pfad);

}  // namespace plattform
