#include "Eingabefilter.h"

#include <QComboBox>
#include <QLineEdit>
#include <limits>

#include "Zeichensatz.h"

namespace plattform {

namespace {

// A printable character of Windows-1252 (its control codes are refused).
bool InCp1252(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;
    if (c < 0x100) return true;
    if (c > 0xFFFF) return false;
    const QString s(QChar(static_cast<char16_t>(c)));
    return Utf8ZuCp1252(s.toStdString()) != "?";
}

// Letters with a stroke or without a dot, whose base letter Unicode gives
// no decomposition.
char32_t OhneZeichen(char32_t c) {
    switch (c) {
        case 0x0141: return 'L';  // Ł
        case 0x0142: return 'l';  // ł
        case 0x0110: return 'D';  // Đ
        case 0x0111: return 'd';  // đ
        case 0x0126: return 'H';  // Ħ
        case 0x0127: return 'h';  // ħ
        case 0x0131: return 'i';  // ı
        case 0x013F: return 'L';  // Ŀ
        case 0x0140: return 'l';  // ŀ
        case 0x0166: return 'T';  // Ŧ
        case 0x0167: return 't';  // ŧ
        case 0x0180: return 'b';  // ƀ
        case 0x0197: return 'I';  // Ɨ
        case 0x0237: return 'j';  // ȷ
        case 0x0243: return 'B';  // Ƀ
        case 0x0268: return 'i';  // ɨ
        default: return 0;
    }
}

QString AlsText(char32_t c) { return QString::fromUcs4(&c, 1); }

// The character as the field takes it: itself, its base letter (with those
// of its marks that Windows-1252 still holds: ǖ -> ü), or nothing.
QString Zeichen(char32_t c) {
    if (InCp1252(c)) return AlsText(c);
    if (const char32_t b = OhneZeichen(c)) return AlsText(b);
    const QList<uint> zerlegt = AlsText(c).normalized(QString::NormalizationForm_D).toUcs4();
    if (zerlegt.size() < 2 || !QChar::isLetter(zerlegt[0])) return {};
    for (qsizetype i = 1; i < zerlegt.size(); ++i)
        if (QChar::category(zerlegt[i]) != QChar::Mark_NonSpacing) return {};
    // Drop the marks from the last until what is left is a character of
    // Windows-1252.
    for (qsizetype n = zerlegt.size() - 1; n >= 1; --n) {
        const QString teil = QString::fromUcs4(reinterpret_cast<const char32_t*>(zerlegt.constData()), n)
                                 .normalized(QString::NormalizationForm_C);
        const QList<uint> z = teil.toUcs4();
        if (z.size() == 1 && InCp1252(z[0])) return teil;
    }
    return {};
}

}  // namespace

QString Eingabetext(const QString& text, int hoechstens) {
    QString ergebnis;
    for (const uint c : text.normalized(QString::NormalizationForm_C).toUcs4()) ergebnis += Zeichen(c);
    if (hoechstens >= 0 && ergebnis.size() > hoechstens) ergebnis.truncate(hoechstens);
    return ergebnis;
}

TEingabefilter::TEingabefilter(int hoechstens, QObject* eltern) : QValidator(eltern), hoechstens_(hoechstens) {}

QValidator::State TEingabefilter::validate(QString& text, int& pos) const {
    QString neu = Eingabetext(text);
    int vorne = static_cast<int>(Eingabetext(text.left(pos)).size());
    // Beyond the limit: what was just typed or pasted (it ends at the
    // cursor) is cut at its end, as far as needed; the text that stood there
    // before stays. Counted in characters that the filter kept, so that
    // refused ones never take the place of kept ones.
    if (hoechstens_ >= 0 && neu.size() > hoechstens_) {
        const int zuviel = static_cast<int>(neu.size()) - hoechstens_;
        if (vorne >= zuviel) {
            neu.remove(vorne - zuviel, zuviel);
            vorne -= zuviel;
        } else {
            neu.truncate(hoechstens_);
        }
    }
    if (neu != text) {
        text = neu;
        pos = std::min(vorne, static_cast<int>(neu.size()));
    }
    return Acceptable;
}

void TEingabefilter::fixup(QString& text) const { text = Eingabetext(text, hoechstens_); }

void SetzeEingabefilter(QLineEdit* feld, int hoechstens) {
    feld->setValidator(new TEingabefilter(hoechstens, feld));
    // The field itself cuts nothing: its own maximum length would count what
    // was pasted before the filter has dropped what it refuses.
    feld->setMaxLength(std::numeric_limits<int>::max());
}

void SetzeEingabefilter(QComboBox* feld, int hoechstens) {
    if (QLineEdit* zeile = feld->lineEdit()) SetzeEingabefilter(zeile, hoechstens);
}

}  // namespace plattform
