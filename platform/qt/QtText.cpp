#include "QtText.h"

#include "Zeichensatz.h"

namespace plattform {

QString ZuQ(std::string_view cp1252) {
    // Byte by byte into the text's own units, without a UTF-8 text between.
    QString q(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
    QChar* z = q.data();
    for (const char c : cp1252) *z++ = QChar(Cp1252Zeichen(static_cast<unsigned char>(c)));
    return q;
}

QString NachrichtZuQ(std::string_view cp1252) { return QString::fromStdString(NachrichtZuUtf8(cp1252)); }

std::string VonQ(const QString& text) { return Utf8ZuCp1252(text.toStdString()); }

}  // namespace plattform
