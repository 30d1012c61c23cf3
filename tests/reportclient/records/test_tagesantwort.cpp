// Whether a day query's answer is the archive's: judged on the answer as it
// arrives (status line, header, body), split as the HTTP client splits it.
#include <gtest/gtest.h>

#include <string>

#include "HttpAntwort.h"
#include "Tagesantwort.h"

namespace {

// A report line as the archive sends it (33 fields), and the same cut after
// its country (29 fields) and before it (28).
const std::string L = "104|6|-10|0001000100|12.0|12.0|-0.5|270|-3|1013.0|-103|2|6|2.3|75|x|x|x|MEZ|7|3|2001|9|5|1|"
                      "1067|Dresden|Sachsen|Deutschland|113|0|51-3-13-44|-";
const std::string L29 = "104|6|-10|0001000100|12.0|12.0|-0.5|270|-3|1013.0|-103|2|6|2.3|75|x|x|x|MEZ|7|3|2001|9|5|1|"
                        "1067|Dresden|Sachsen|Deutschland";
const std::string L28 = "104|6|-10|0001000100|12.0|12.0|-0.5|270|-3|1013.0|-103|2|6|2.3|75|x|x|x|MEZ|7|3|2001|9|5|1|"
                        "1067|Dresden|Sachsen";

std::string Ok(const std::string& rumpf, const std::string& kopf = "Content-type: text/html\r\n") {
    return "HTTP/1.0 200 OK\r\n" + kopf + "\r\n" + rumpf;
}
std::string Laenge(std::size_t n) { return "Content-Length: " + std::to_string(n) + "\r\n"; }

}  // namespace

TEST(Tagesantwort, OnlyAWholeAnswerOfReportLinesIsADay) {
    const std::string tage = L + "~" + L + "~";
    const struct {
        const char* fall;
        std::string roh;
        bool tag;
    } faelle[] = {
        // the body
        {"reports", Ok(tage), true},
        {"reports, line breaks after the last", Ok(tage + "\r\n"), true},
        {"a line break before each report", Ok("\r\n" + L + "~\r\n" + L + "~"), true},
        {"a line up to the country", Ok(L29 + "~"), true},
        {"a line without the country", Ok(L28 + "~"), false},
        {"an empty line between two", Ok(L + "~~" + L + "~"), true},
        {"a blank line is no empty line", Ok(L + "~ ~"), false},
        {"empty", Ok(""), true},
        {"blanks and line breaks", Ok(" \r\n\n \r"), true},
        {"a tab is no blank", Ok("\t"), false},
        {"a rest after the last report", Ok(tage + "Rest"), false},
        {"the last line cut by the close", Ok(L + "~" + L.substr(0, 40)), false},
        {"a page without ~", Ok("<html>Anmeldung</html>"), false},
        {"a page with a ~ in a link", Ok("<html><a href=\"/~user/\">Anmeldung</a></html>"), false},
        {"a page ending in ~", Ok("<html>Anmeldung</html>~"), false},
        // the status
        {"204", "HTTP/1.0 204 No Content\r\n\r\n", true},
        {"299", "HTTP/1.0 299 x\r\n\r\n" + tage, true},
        {"206", "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-99/500\r\n\r\n" + tage, false},
        {"100", "HTTP/1.1 100 Continue\r\n\r\n" + tage, false},
        {"199", "HTTP/1.0 199 x\r\n\r\n" + tage, false},
        {"300", "HTTP/1.0 300 Multiple Choices\r\n\r\n" + tage, false},
        {"301", "HTTP/1.0 301 Moved Permanently\r\nLocation: http://x/\r\n\r\n", false},
        {"302", "HTTP/1.0 302 Found\r\n\r\n<html>moved</html>", false},
        {"404", "HTTP/1.0 404 Not Found\r\n\r\n" + tage, false},
        {"no status line", tage, false},
        {"LF only", "HTTP/1.0 200 OK\nContent-type: text/html\n\n" + tage, true},
        // the length
        {"exactly its Content-Length", Ok(tage, Laenge(tage.size())), true},
        {"cut before its Content-Length", Ok(tage, Laenge(tage.size() + 1)), false},
        {"bytes after its Content-Length", Ok(tage + "JUNK-AFTER-LENGTH|<html>", Laenge(tage.size())), false},
        {"reports after its Content-Length", Ok(tage + L + "~", Laenge(tage.size())), false},
        {"a Content-Length that is no number", Ok(tage, "Content-Length: 1x\r\n"), false},
        // the framing
        {"identity", Ok(tage, "Transfer-Encoding: identity\r\n"), true},
        {"chunked", Ok("57\r\n" + tage + "\r\n0\r\n\r\n", "Transfer-Encoding: chunked\r\n"), false},
        {"gzip", Ok(tage, "Content-Encoding: gzip\r\n"), false},
        // framing that cannot be read with certainty, around a body that
        // would pass on its own
        {"a blank before the colon", Ok(tage, "Transfer-Encoding : chunked\r\n"), false},
        {"a tab before the colon", Ok(tage, "Content-Encoding\t: gzip\r\n"), false},
        {"a length with a blank before the colon", Ok(tage + L + "~", "Content-Length : " +
                                                       std::to_string(tage.size()) + "\r\n"), false},
        {"a folded coding", Ok(tage, "Transfer-Encoding:\r\n chunked\r\n"), false},
        {"a folded line of another header", Ok(tage, "Server: archiv\r\n\tTransfer-Encoding: gzip\r\n"), false},
        {"a line without a colon", Ok(tage, "Transfer-Encoding chunked\r\n"), false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        EXPECT_EQ(kaltmere::IstTagesantwort(plattform::ZerlegeAntwort(f.roh)), f.tag);
    }
}

TEST(Tagesantwort, TheBodyRuleAlone) {
    using kaltmere::HaeltNurMeldungszeilen;
    EXPECT_TRUE(HaeltNurMeldungszeilen(""));
    EXPECT_TRUE(HaeltNurMeldungszeilen("~"));  // one empty line
    EXPECT_TRUE(HaeltNurMeldungszeilen(std::string(28, '|') + "~"));
    EXPECT_FALSE(HaeltNurMeldungszeilen(std::string(27, '|') + "~"));
    EXPECT_FALSE(HaeltNurMeldungszeilen(std::string(28, '|') + "~|"));
    // the count of fields belongs to each line, not to the body
    EXPECT_FALSE(HaeltNurMeldungszeilen(std::string(40, '|') + "~" + std::string(20, '|') + "~"));
}
