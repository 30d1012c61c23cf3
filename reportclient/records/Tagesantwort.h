// Whether the answer to a day query is the archive's answer: the reports of
// that day and nothing else. Only such an answer is joined into the download;
// anything else is a failed day.
#pragma once

#include <string_view>

#include "HttpAntwort.h"

namespace kaltmere {

// The field of a report line up to which every line of a day carries its
// fields (the country); the archive's lines carry all 33.
inline constexpr int TagesantwortMindestFelder = 29;

// Whether `rumpf` holds report lines only: every piece before a "~" is empty
// (an empty line) or has at least the fields up to the country, separated by
// "|"; the text after the last "~" is nothing but blanks and line breaks (a
// day without reports has no "~" at all). A line cut short by the end of the
// connection, or a page that merely contains a "~", is no such body.
bool HaeltNurMeldungszeilen(std::string_view rumpf);

// Whether an answer counts as a day: whole (status line, end of the header,
// every header line read with certainty), its body exactly the bytes of its
// Content-Length where it sent one, neither transfer nor content coding, a
// status that delivers a whole body (200 to 299 but not 206), and a body of
// report lines only. Anything else (a redirect, an error page, a login page
// of the network, a partial or cut answer, framing that cannot be read) is a
// failed day.
bool IstTagesantwort(const plattform::THttpRahmen& rahmen, std::string_view rumpf);
// The same for an answer split by plattform::ZerlegeAntwort.
bool IstTagesantwort(const plattform::THttpAntwort& antwort);

}  // namespace kaltmere
