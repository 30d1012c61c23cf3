// Windows-1252 <-> UTF-8. Text inside our core is Windows-1252; these are the
// only conversions, used where text meets a widget, a file name or a test.
//
// Paths are not text: they keep the file system's own bytes (UTF-8 here).
// A message that names a path carries it marked with PfadImText, and the
// conversion to UTF-8 passes the marked bytes through as they are, so the
// path is shown as the file system names it and nothing is converted twice.
#pragma once

#include <string>
#include <string_view>

namespace plattform {

// Every byte as its character: a text of a report or a field is never read
// for path marks.
std::string Cp1252ZuUtf8(std::string_view cp1252);
// The character of one byte (every Windows-1252 character is one UTF-16
// unit; a byte without a character stands for itself, as above).
char16_t Cp1252Zeichen(unsigned char b);
// A message of the program (a message box, the error box, a status line
// naming a file): marked paths (PfadImText) in it are given with their own
// bytes, the rest as Cp1252ZuUtf8 does.
std::string NachrichtZuUtf8(std::string_view cp1252);
// Characters without a Windows-1252 form become '?'.
std::string Utf8ZuCp1252(std::string_view utf8);

// A path (native bytes) to be placed into a Windows-1252 text: the bytes
// framed by ESC '{' and ESC '}', an ESC inside them doubled.
std::string PfadImText(std::string_view pfad);

}  // namespace plattform
