// A help file is a file beside the program: finding its topics and the
// text of each takes any bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Hilfethemen.h"

namespace {
void Pruefe(bool bedingung) {
    if (!bedingung) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view html(reinterpret_cast<const char*>(daten), groesse);
    const auto themen = plattform::Hilfethemen(html);
    std::size_t vorher = 0;
    for (std::size_t i = 0; i < themen.size(); ++i) {
        const auto& t = themen[i];
        Pruefe(t.Anfang < html.size() && (i == 0 || t.Anfang > vorher));
        Pruefe(html[t.Anfang] == '<');
        Pruefe(html.substr(t.Anfang).find(t.Id) != std::string_view::npos);
        vorher = t.Anfang;
        // The first topic of a name is the one found.
        const long k = plattform::HilfethemaIndex(themen, t.Id);
        Pruefe(k >= 0 && static_cast<std::size_t>(k) <= i);
        const std::string_view text = plattform::HilfethemaText(html, themen, i);
        Pruefe(text.data() == html.data() + t.Anfang);
        Pruefe(i + 1 == themen.size() || t.Anfang + text.size() <= themen[i + 1].Anfang);
    }
    Pruefe(plattform::HilfethemaText(html, themen, themen.size()).empty());
    return 0;
}
