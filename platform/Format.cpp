/*
 * Expands printf-like specifications in one left-to-right pass, copying literal text and replacing
 * each recognised conversion with its formatted argument. Arguments are copied into a vector and
 * consumed by a running index. A recognised conversion always consumes one argument, even one of
 * the wrong type. An unknown conversion letter is copied verbatim and consumes none, so later
 * arguments shift to earlier specifications.
 */
#include "Format.h"

#include <charconv>
#include <cstdio>
#include <vector>

namespace plattform {

std::string Format(std::string_view fmt, std::initializer_list<FormatArg> args) {
    std::vector<FormatArg> a(args);
    std::size_t next = 0;
    std::string out;
    out.reserve(fmt.size() + 16);
    for (std::size_t i = 0; i < fmt.size(); ++i) {
        char c = fmt[i];
        if (c != '%') { out += c; continue; }
        if (i + 1 < fmt.size() && fmt[i + 1] == '%') { out += '%'; ++i; continue; }
        std::size_t j = i + 1;
        bool links = false;
        if (j < fmt.size() && fmt[j] == '-') { links = true; ++j; }
        int breite = 0;
        while (j < fmt.size() && fmt[j] >= '0' && fmt[j] <= '9') breite = breite * 10 + (fmt[j++] - '0');
        int praezision = -1;
        if (j < fmt.size() && fmt[j] == '.') {
            ++j;
            praezision = 0;
            while (j < fmt.size() && fmt[j] >= '0' && fmt[j] <= '9') praezision = praezision * 10 + (fmt[j++] - '0');
        }
        // A specification cut off by the end of fmt, such as a trailing "%5", is copied as it
        // stands, and the pass ends.
        if (j >= fmt.size()) { out.append(fmt.substr(i)); break; }
        char art = fmt[j];
        std::string teil;
        // This is null once the arguments run out, and the conversions below then yield empty text
        // or 0.
        const FormatArg* arg = next < a.size() ? &a[next] : nullptr;
        auto alsZahl = [&]() -> long long {
            if (!arg) return 0;
            if (auto p = std::get_if<long long>(arg)) return *p;
            // A double given to %d, %u or %x is truncated toward zero, so 2.9 prints as 2.
            if (auto d = std::get_if<double>(arg)) return static_cast<long long>(*d);
            return 0;
        };
        auto alsReal = [&]() -> double {
            if (!arg) return 0.0;
            if (auto d = std::get_if<double>(arg)) return *d;
            if (auto p = std::get_if<long long>(arg)) return static_cast<double>(*p);
            return 0.0;
        };
        char puffer[512];
        switch (art) {
            case 's':
                // A string or a whole number prints as text here; a double gives empty text.
                if (arg) {
                    if (auto s = std::get_if<std::string>(arg)) teil = *s;
                    else if (auto p = std::get_if<long long>(arg)) teil = std::to_string(*p);
                }
                // A precision on %s truncates: "%.3s" with "abcdef" gives "abc".
                if (praezision >= 0 && teil.size() > static_cast<std::size_t>(praezision)) teil.resize(praezision);
                break;
            case 'd':
                std::snprintf(puffer, sizeof puffer, "%lld", alsZahl());
                teil = puffer;
                break;
            case 'u':
                std::snprintf(puffer, sizeof puffer, "%llu", static_cast<unsigned long long>(alsZahl()));
                teil = puffer;
                break;
            case 'x':
                std::snprintf(puffer, sizeof puffer, "%llX", static_cast<unsigned long long>(alsZahl()));
                teil = puffer;
                break;
            case 'f': {
                // "." as the decimal point, whatever the process locale
                const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, alsReal(),
                                                          std::chars_format::fixed, praezision < 0 ? 2 : praezision);
                // Without a precision, two decimals are used. If to_chars reports an error, the
                // piece stays empty.
                teil.assign(puffer, fehler == std::errc() ? ende : puffer);
                break;
            }
            default:
                out.append(fmt.substr(i, j - i + 1));
                i = j;
                continue;
        }
        ++next;
        // Width pads with spaces, on the right when "-" is given: "%-5d" with 42 gives "42   " and
        // "%5d" gives "   42". Longer text is never cut.
        if (static_cast<int>(teil.size()) < breite) {
            std::string fuell(breite - teil.size(), ' ');
            teil = links ? teil + fuell : fuell + teil;
        }
        out += teil;
        i = j;
    }
    return out;
}

}  // namespace plattform
