// Windows-1252 <-> UTF-8. Text inside our core is Windows-1252; these are the
// only conversions, used where text meets a widget, a file name or a test.
#pragma once

#include <string>
#include <string_view>

namespace plattform {

std::string Cp1252ZuUtf8(std::string_view cp1252);
// Characters without a Windows-1252 form become '?'.
std::string Utf8ZuCp1252(std::string_view utf8);

}  // namespace plattform
