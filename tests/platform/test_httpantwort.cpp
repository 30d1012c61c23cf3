#include <gtest/gtest.h>

#include <string>

#include "HttpAntwort.h"

using plattform::ZerlegeAntwort;

TEST(HttpAntwort, StatusHeaderBodyAndWhetherTheAnswerIsWhole) {
    const struct {
        const char* fall;
        std::string roh;
        int status;
        std::string header, body;
        long long laenge;
        bool vollstaendig;
    } faelle[] = {
        {"plain", "HTTP/1.0 200 OK\r\nContent-type: text/html\r\n\r\nL1~L2~", 200,
         "HTTP/1.0 200 OK\r\nContent-type: text/html", "L1~L2~", -1, true},
        {"LF only", "HTTP/1.1 404 Not Found\n\nweg", 404, "HTTP/1.1 404 Not Found", "weg", -1, true},
        {"empty body", "HTTP/1.0 200 OK\r\n\r\n", 200, "HTTP/1.0 200 OK", "", -1, true},
        {"length reached", "HTTP/1.0 200 OK\r\nContent-Length: 3\r\n\r\nabc", 200,
         "HTTP/1.0 200 OK\r\nContent-Length: 3", "abc", 3, true},
        // more than announced is kept: the body runs to the end of the connection
        {"longer than length", "HTTP/1.0 200 OK\r\ncontent-length:2 \r\n\r\nabc", 200,
         "HTTP/1.0 200 OK\r\ncontent-length:2 ", "abc", 2, true},
        {"cut before length", "HTTP/1.0 200 OK\r\nContent-Length: 500\r\n\r\nabc", 200,
         "HTTP/1.0 200 OK\r\nContent-Length: 500", "abc", 500, false},
        {"length no number", "HTTP/1.0 200 OK\r\nContent-Length: 5x\r\n\r\nabc", 200,
         "HTTP/1.0 200 OK\r\nContent-Length: 5x", "abc", -1, false},
        {"two lengths", "HTTP/1.0 200 OK\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nabcd", 200,
         "HTTP/1.0 200 OK\r\nContent-Length: 3\r\nContent-Length: 4", "abcd", -1, false},
        {"huge length", "HTTP/1.0 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\n", 200,
         "HTTP/1.0 200 OK\r\nContent-Length: 99999999999999999999", "", -1, false},
        {"no status line", "L1~L2~", 0, "L1~L2~", "", -1, false},
        {"no status line, empty line", "Server: x\r\n\r\nL1~", 0, "Server: x", "L1~", -1, false},
        {"header without end", "HTTP/1.0 200 OK\r\nContent-type: text/html\r\n", 200,
         "HTTP/1.0 200 OK\r\nContent-type: text/html\r\n", "", -1, false},
        {"status not three digits", "HTTP/1.0 20 OK\r\n\r\nx", 0, "HTTP/1.0 20 OK", "x", -1, false},
        {"nothing", "", 0, "", "", -1, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Split from a view, and from the received text handed over whole
        // (the body taken out of it): the same parts.
        for (const plattform::THttpAntwort& a : {ZerlegeAntwort(f.roh), ZerlegeAntwort(std::string(f.roh))}) {
            EXPECT_EQ(a.Status, f.status);
            EXPECT_EQ(a.Header, f.header);
            EXPECT_EQ(a.Body, f.body);
            EXPECT_EQ(a.InhaltLaenge, f.laenge);
            EXPECT_EQ(a.Vollstaendig(), f.vollstaendig);
        }
    }
}

TEST(HttpAntwort, ATransferOrContentCodingMarksTheBodyAsCoded) {
    const struct {
        const char* kopf;
        bool kodiert;
    } faelle[] = {
        {"Content-type: text/html", false},
        {"Transfer-Encoding: identity", false},
        {"content-encoding:  Identity \r", false},
        {"Transfer-Encoding: chunked", true},
        {"TRANSFER-ENCODING: gzip, chunked", true},
        {"Content-Encoding: gzip", true},
        {"Content-Encoding: identity, br", true},
        {"Content-Encoding: identityx", true},
        {"Transfer-Encoding:", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.kopf);
        const plattform::THttpAntwort a = ZerlegeAntwort(std::string("HTTP/1.0 200 OK\r\n") + f.kopf + "\r\n\r\nL1~");
        EXPECT_EQ(a.Kodiert, f.kodiert);
        EXPECT_EQ(a.Erfolgreich(), !f.kodiert);
    }
    // a coding named in the body is no coding of the answer
    EXPECT_FALSE(ZerlegeAntwort(std::string_view("HTTP/1.0 200 OK\r\n\r\nTransfer-Encoding: chunked\r\n")).Kodiert);
    EXPECT_FALSE(ZerlegeAntwort(std::string_view("HTTP/1.0 302 Found\r\n\r\n")).Erfolgreich());
}

TEST(HttpAntwort, TheBufferTakesAnAnswerUpToItsLimit) {
    plattform::TAntwortPuffer p(10);
    EXPECT_TRUE(p.Anhaengen("HTTP/", 5));
    EXPECT_TRUE(p.Anhaengen("1.0 ", 4));
    EXPECT_TRUE(p.Anhaengen("2", 1));  // exactly the limit
    EXPECT_FALSE(p.UeberGrenze());
    EXPECT_FALSE(p.Anhaengen("0", 1));
    EXPECT_TRUE(p.UeberGrenze());
    EXPECT_FALSE(p.Anhaengen("", 0));  // over is over
    EXPECT_EQ(p.Text(), "HTTP/1.0 2");
    plattform::TAntwortPuffer leer(0);
    EXPECT_TRUE(leer.Anhaengen("", 0));
    EXPECT_FALSE(leer.Anhaengen("x", 1));
}

TEST(HttpAntwort, AHeaderLineThatCannotBeReadWithCertaintyIsMarked) {
    const struct {
        const char* kopf;
        bool unklar;
    } faelle[] = {
        {"Content-type: text/html", false},
        {"Content-Length:3", false},
        {"X-Leer:", false},
        {"Transfer-Encoding : chunked", true},
        {"Content-Length\t: 3", true},
        {"Transfer Encoding: chunked", true},
        {"Transfer-Encoding:\r\n chunked", true},
        {"Server: x\r\n\tContent-Encoding: gzip", true},
        {" Transfer-Encoding: chunked", true},
        {"Transfer-Encoding chunked", true},
        {": chunked", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.kopf);
        const plattform::THttpAntwort a = ZerlegeAntwort(std::string("HTTP/1.0 200 OK\r\n") + f.kopf + "\r\n\r\nabc");
        EXPECT_EQ(a.KopfUnklar, f.unklar);
        EXPECT_EQ(a.Rahmen().KopfUnklar, f.unklar);
        EXPECT_EQ(a.Erfolgreich(), !f.unklar);
        EXPECT_EQ(a.Body, "abc");
    }
    // the status line and the body are not header lines
    EXPECT_FALSE(ZerlegeAntwort(std::string_view("HTTP/1.0 200 OK\r\n\r\n chunked\r\nohne Doppelpunkt")).KopfUnklar);
}
