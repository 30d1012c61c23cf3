// Where Windows-1252 text of our core meets a widget (a marked path in it,
// PfadImText, keeps its own bytes).
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace plattform {

QString ZuQ(std::string_view cp1252);
std::string VonQ(const QString& text);

}  // namespace plattform
