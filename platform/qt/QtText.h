// Where Windows-1252 text of our core meets a widget. ZuQ takes every byte
// as its character; NachrichtZuQ is for the program's messages, where a
// marked path (PfadImText) keeps its own bytes.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace plattform {

QString ZuQ(std::string_view cp1252);
QString NachrichtZuQ(std::string_view cp1252);
std::string VonQ(const QString& text);

}  // namespace plattform
