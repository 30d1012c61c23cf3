// Reading a date text the way a German system writes its short date: day,
// month and year separated by ".", whatever the locale of this machine.
#pragma once

#include <string_view>

namespace plattform {

struct TDatum {
    int Tag;
    int Monat;
    int Jahr;
};

// Reads `text` as a date: blanks may stand around the numbers; day, month
// and year are separated by "."; a "." after the year is allowed. Without a
// year the date lies in `aktuellesJahr`; a year of one or two digits lies in
// the hundred years that start 50 years before `aktuellesJahr`. The date must
// exist in the Gregorian calendar (year 1 to 9999). On success `datum` is
// written and true is returned; otherwise `datum` is left alone.
bool VersucheTextZuDatum(std::string_view text, int aktuellesJahr, TDatum& datum);

// The same with the current year of the system clock; a text that is no date
// raises EKonvertFehler "'<text>' ist kein gültiges Datum".
TDatum TextZuDatum(std::string_view text);

}  // namespace plattform
