// What a text field takes, as it is typed or pasted: text in composed form
// (NFC) of characters that Windows-1252 holds, so that what the field shows
// is what our core stores and sends. A letter outside Windows-1252 becomes
// its base letter where it has one (ź -> z, Ł -> L, ő -> o); every other
// character (Greek and other scripts, symbols, emoji, control characters, a
// combining mark that joins nothing) is refused. A field of a record's
// counted string takes no more characters than the slot holds, counted after
// the filter (every character it keeps is one Windows-1252 character).
#pragma once

#include <QValidator>

class QComboBox;
class QLineEdit;

namespace plattform {

// The text as a field takes it: the rules above, then cut to `hoechstens`
// characters (negative: no limit).
QString Eingabetext(const QString& text, int hoechstens = -1);

// The rules as a validator: every change of the field's text is brought to
// Eingabetext at once (the cursor stays behind what was typed).
class TEingabefilter : public QValidator {
public:
    explicit TEingabefilter(int hoechstens, QObject* eltern = nullptr);
    State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;

private:
    int hoechstens_;
};

// Puts the filter on the field (its own child). The limit counts the
// characters that the filter keeps; what goes beyond it is cut from the end of
// what was typed or pasted. The field's own maximum length is lifted, since it
// would count a paste before the filter.
void SetzeEingabefilter(QLineEdit* feld, int hoechstens = -1);
void SetzeEingabefilter(QComboBox* feld, int hoechstens = -1);

}  // namespace plattform
