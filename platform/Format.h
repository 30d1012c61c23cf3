// Text formatting in the manner of the platform's Format routine: "%s", "%d",
// "%u", "%x", "%f"/"%.nf" and "%%", with optional "-" flag, width and precision.
// Arguments are taken in order; a missing argument formats as empty / 0.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace plattform {

using FormatArg = std::variant<long long, double, std::string>;

std::string Format(std::string_view fmt, std::initializer_list<FormatArg> args);

}  // namespace plattform
