// The topics of a help file: HTML in which `<a name="ID"></a>` starts the
// topic of each jump id. Plain C++ on the file's bytes (UTF-8).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plattform {

struct THilfethema {
    std::string Id;       // the jump id as the anchor names it
    std::size_t Anfang;   // byte offset of the anchor in the file
};

// Every anchor `<a name="ID" ...></a>` (names and the tag without regard to
// case, blanks allowed around "=" and between the tags), in file order.
std::vector<THilfethema> Hilfethemen(std::string_view html);

// The index of the topic `id` (compared without regard to ASCII case), -1 when
// the file has none.
long HilfethemaIndex(const std::vector<THilfethema>& themen, std::string_view id);

// The text of topic `index`: from its anchor to the next anchor or the end of
// the file, cut before a "</body>".
std::string_view HilfethemaText(std::string_view html, const std::vector<THilfethema>& themen, std::size_t index);

}  // namespace plattform
