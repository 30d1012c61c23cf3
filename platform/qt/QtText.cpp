#include "QtText.h"

#include "Zeichensatz.h"

namespace plattform {

QString ZuQ(std::string_view cp1252) { return QString::fromStdString(Cp1252ZuUtf8(cp1252)); }

QString NachrichtZuQ(std::string_view cp1252) { return QString::fromStdString(NachrichtZuUtf8(cp1252)); }

std::string VonQ(const QString& text) { return Utf8ZuCp1252(text.toStdString()); }

}  // namespace plattform
