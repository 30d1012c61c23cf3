/*
 * Parses German short-date text such as " 3. 12. 24 " into day, month and year. A small Leser
 * cursor skips spaces before each number and each separator, so blanks may stand between the
 * parts. VersucheTextZuDatum then checks that the cursor reached the text's end and that the date
 * exists, all against a year passed in. TextZuDatum supplies the local clock's year and turns a
 * failure into EKonvertFehler.
 */
#include "Datum.h"

#include <ctime>
#include <string>

#include "Fehler.h"

namespace plattform {

namespace {

struct Leser {
    std::string_view s;
    std::size_t pos = 0;

    void Blanks() {
        while (pos < s.size() && s[pos] == ' ') ++pos;
    }
    // Up to four digits after optional blanks; `stellen` receives their count.
    bool Zahl(int& wert, int& stellen) {
        Blanks();
        std::size_t i = pos;
        int n = 0;
        // The n < 1000 guard stops after a fourth digit. A longer run of digits leaves the cursor
        // on a digit, and the date is then rejected.
        while (i < s.size() && s[i] >= '0' && s[i] <= '9' && n < 1000) {
            n = n * 10 + (s[i] - '0');
            ++i;
        }
        if (i == pos) return false;
        stellen = static_cast<int>(i - pos);
        pos = i;
        wert = n;
        return true;
    }
    bool Zeichen(char c) {
        Blanks();
        if (pos < s.size() && s[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
};

bool Schaltjahr(int j) { return (j % 4 == 0 && j % 100 != 0) || j % 400 == 0; }

int TageImMonat(int monat, int jahr) {
    static const int tage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The caller has already checked that monat lies between 1 and 12, so the table index stays in
    // range.
    return monat == 2 && Schaltjahr(jahr) ? 29 : tage[monat - 1];
}

int JahrDerUhr() {
    std::time_t jetzt = std::time(nullptr);
    std::tm ortszeit{};
    localtime_r(&jetzt, &ortszeit);
    return ortszeit.tm_year + 1900;
}

}  // namespace

bool VersucheTextZuDatum(std::string_view text, int aktuellesJahr, TDatum& datum) {
    constexpr char Trenner = '.';
    constexpr int Jahrhundertfenster = 50;
    Leser l{text};
    int tag = 0, monat = 0, jahr = 0, stellen = 0, jahrStellen = 0;
    if (!(l.Zahl(tag, stellen) && l.Zeichen(Trenner) && l.Zahl(monat, stellen))) return false;
    if (l.Zeichen(Trenner)) {
        if (!l.Zahl(jahr, jahrStellen)) return false;
        if (jahrStellen <= 2) {
            const int basis = aktuellesJahr - Jahrhundertfenster;
            // Example with aktuellesJahr 2024: basis is 1974, so "80" becomes 1980, and "05"
            // becomes 1905, which is raised past basis to 2005; one- and two-digit years thus land
            // in 1974 to 2073.
            jahr += basis / 100 * 100;
            if (jahr < basis) jahr += 100;
        }
        l.Zeichen(Trenner);
    } else {
        jahr = aktuellesJahr;
    }
    l.Blanks();
    // Only spaces are skipped, so anything else left over, such as a tab or a letter, fails the
    // parse.
    if (l.pos != text.size()) return false;
    if (jahr < 1 || jahr > 9999 || monat < 1 || monat > 12) return false;
    if (tag < 1 || tag > TageImMonat(monat, jahr)) return false;
    datum = TDatum{tag, monat, jahr};
    return true;
}

TDatum TextZuDatum(std::string_view text) {
    TDatum d{};
    if (!VersucheTextZuDatum(text, JahrDerUhr(), d))
        throw EKonvertFehler("'" + std::string(text) + "' ist kein g\xFCltiges Datum");
    return d;
}

}  // namespace plattform
