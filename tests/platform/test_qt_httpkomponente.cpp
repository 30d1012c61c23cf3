#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QTimer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "Archivserver.h"
#include "Dateien.h"
#include "HttpKomponente.h"
#include "Testverzeichnis.h"

using plattform::ENetzFehler;
using plattform::TNMHTTP;
using testarchiv::TAntwort;
using testarchiv::TArchivServer;

namespace {

void App() {
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;
}

std::string Fehler(TNMHTTP& http, const std::string& adresse) {
    try {
        http.Get(adresse);
    } catch (const ENetzFehler& e) {
        return e.what();
    }
    return "kein Fehler";
}

const std::string Kopf =
    "Host: 127.0.0.1\r\n"
    "Accept: www/source, text/html, video/mpeg, image/jpeg, image/x-tiff\r\n"
    "Accept: image/x-rgb, image/x-xbm, image/gif, */*, application/postscript\r\n"
    "From: HALVORA1PUNKT5\r\n"
    "Referer: HALVORA1PUNKT5\r\n"
    "Content-type: application/x-www-form-urlencoded\r\n";

}  // namespace

TEST(NMHTTP, GetSendsTheRequestByteForByteAndKeepsEveryBodyByte) {
    App();
    TArchivServer server;
    // A Content-Length of the reply does not shorten the body; an error status is no error.
    server.SetzeRegel([](const testarchiv::TAnfrage&) {
        TAntwort a = TAntwort::Text("Seite fehlt~\r\nzweite Zeile", 404);
        return a;
    });
    TNMHTTP http;
    http.HeaderInfo.Referer = "HALVORA1PUNKT5";
    http.HeaderInfo.LocalProgram = "HALVORA1PUNKT5";
    http.Get(server.Basis() + "/cgi-bin/softwareoutput.cgi?tag=2&monat=3&jahr=2001");
    EXPECT_EQ(http.Body, "Seite fehlt~\r\nzweite Zeile");
    EXPECT_EQ(http.Status, 404);
    EXPECT_EQ(http.RemoteIP(), "127.0.0.1");
    const auto anfragen = server.Anfragen();
    ASSERT_EQ(anfragen.size(), 1u);
    EXPECT_EQ(anfragen[0].Roh, "GET /cgi-bin/softwareoutput.cgi?tag=2&monat=3&jahr=2001 HTTP/1.0\r\n" + Kopf + "\r\n");

    // Without a path the request asks for "/".
    server.SetzeRegel([](const testarchiv::TAnfrage&) { return TAntwort::Text("x"); });
    http.Get(server.Basis());
    EXPECT_EQ(server.Anfragen().back().Pfad, "/");
}

TEST(NMHTTP, AnIpv6LiteralIsLookedUpWithoutAndNamedWithItsBrackets) {
    App();
    std::unique_ptr<TArchivServer> server;
    try {
        server = std::make_unique<TArchivServer>(0, true);
    } catch (const std::exception& e) {
        GTEST_SKIP() << "no IPv6 loopback on this machine: " << e.what();
    }
    server->SetzeRegel([](const testarchiv::TAnfrage&) { return TAntwort::Text("L1~"); });
    TNMHTTP http;
    http.HeaderInfo.Referer = "HALVORA1PUNKT5";
    http.HeaderInfo.LocalProgram = "HALVORA1PUNKT5";
    ASSERT_EQ(server->Basis().rfind("http://[::1]:", 0), 0u);
    http.Get(server->Basis() + "/cgi-bin/softwareoutput.cgi?tag=2");
    EXPECT_EQ(http.Body, "L1~");
    EXPECT_EQ(http.RemoteIP(), "::1");
    ASSERT_EQ(server->Anfragen().size(), 1u);
    std::string kopf = Kopf;
    kopf.replace(0, std::string("Host: 127.0.0.1").size(), "Host: [::1]");
    EXPECT_EQ(server->Anfragen()[0].Roh, "GET /cgi-bin/softwareoutput.cgi?tag=2 HTTP/1.0\r\n" + kopf + "\r\n");
    // broken forms
    EXPECT_EQ(Fehler(http, "http://[::1/x"), "Null Externe Adresse");
    EXPECT_EQ(Fehler(http, "http://[::1]x:80/x"), "Null Externe Adresse");
    EXPECT_EQ(Fehler(http, "http://[]:80/x"), "Null Externe Adresse");
    EXPECT_EQ(Fehler(http, "http://[::1]:0/x"), "Verbindung fehlgeschlagen");
}

TEST(NMHTTP, PostFormEncodesTheDataAndCountsItsBytes) {
    App();
    TArchivServer server;
    TNMHTTP http;
    http.HeaderInfo.Referer = "HALVORA1PUNKT5";
    http.HeaderInfo.LocalProgram = "HALVORA1PUNKT5";
    const std::string daten = "Berlin%20Mitte&12.5&-3&\xE4 ~|";
    http.Post(server.Basis() + "/cgi-bin/softwareinput.cgi", daten);
    EXPECT_EQ(http.Body, "SUCCESS");
    const std::string rumpf = "Berlin%2520Mitte%2612%2E5%26%2D3%26%E4+%7E%7C";
    const auto anfragen = server.Anfragen();
    ASSERT_EQ(anfragen.size(), 1u);
    EXPECT_EQ(anfragen[0].Roh, "POST /cgi-bin/softwareinput.cgi HTTP/1.0\r\n" + Kopf + "Content-Length: " +
                                   std::to_string(rumpf.size()) + "\r\n\r\n" + rumpf);
}

TEST(NMHTTP, FileModesReadTheDataAndWriteTheBodyToFiles) {
    App();
    TArchivServer server;
    TTestverzeichnis dir;
    plattform::SchreibDatei(dir.datei("daten.txt"), "a.b");
    TNMHTTP http;
    http.OutputFileMode = true;
    http.InputFileMode = true;
    http.Body = dir.datei("antwort.txt");
    http.Post(server.Basis() + "/cgi-bin/softwareinput.cgi", dir.datei("daten.txt"));
    EXPECT_EQ(server.Anfragen().at(0).Rumpf, "a%2Eb");
    EXPECT_EQ(http.Body, dir.datei("antwort.txt"));
    EXPECT_EQ(plattform::LiesDatei(dir.datei("antwort.txt")), "SUCCESS");
}

// A clock for the client in which every reading is one millisecond after the
// one before, however fast or slowly the machine runs: its time slice and
// its time-out pass after the same work on every machine.
std::atomic<long long> TestUhrMs{0};
std::chrono::steady_clock::time_point TestUhr() {
    return std::chrono::steady_clock::time_point(std::chrono::milliseconds(++TestUhrMs));
}
struct TMitTestUhr {
    TMitTestUhr() { plattform::SetzeUhr(TestUhr); }
    ~TMitTestUhr() { plattform::SetzeUhr(nullptr); }
};

TEST(NMHTTP, FailuresEndWithTheirTextsWithinTheTimeOut) {
    App();
    TArchivServer server;
    const std::string basis = server.Basis() + "/cgi-bin/softwareoutput.cgi?tag=1&monat=1&jahr=2024";
    TNMHTTP http;
    http.TimeOut = 400;

    EXPECT_EQ(Fehler(http, "http://nicht..vorhanden/x"), "Null Externe Adresse");

    server.Reihe({TAntwort::Von(TAntwort::TArt::ResetMitten, std::string(2000, 'x'))});
    EXPECT_EQ(Fehler(http, basis), "10054:Connection reset by peer");

    // A peer that never answers: on the client's own clock the wait ends
    // once the time-out has passed, not before and not much later, with the
    // events flowing all the while.
    server.Reihe({TAntwort::Von(TAntwort::TArt::Nie)});
    int runden = 0;
    QTimer runde;
    QObject::connect(&runde, &QTimer::timeout, [&] { ++runden; });
    long long gewartet = 0;
    {
        TMitTestUhr uhr;
        runde.start(0);
        const long long beginn = TestUhrMs.load();
        EXPECT_EQ(Fehler(http, basis), "10060:Connection timed out");
        gewartet = TestUhrMs.load() - beginn;
        runde.stop();
    }
    EXPECT_GE(gewartet, 400);
    EXPECT_LT(gewartet, 2000);
    EXPECT_GE(runden, 50);

    const std::string zu = server.Basis();
    server.Stopp();
    EXPECT_EQ(Fehler(http, zu + "/"), "Verbindung fehlgeschlagen");
}

TEST(NMHTTP, TheTimeOutLimitsEachWaitNotTheWholeReply) {
    App();
    TArchivServer server;
    TAntwort langsam = TAntwort::Von(TAntwort::TArt::Troepfeln, "L1~L2~L3~");
    langsam.PauseMs = 15;  // about 80 bytes: more than one time-out in all
    server.Reihe({langsam});
    TNMHTTP http;
    http.TimeOut = 400;
    http.Get(server.Basis() + "/cgi-bin/softwareoutput.cgi?tag=1&monat=1&jahr=2024");
    EXPECT_EQ(http.Body, "L1~L2~L3~");
}

TEST(NMHTTP, EventsRunWhileTheAnswerKeepsStreaming) {
    App();
    // A block every millisecond, a block every half millisecond (the socket
    // is ready again before a wait of 2 ms has passed), and one answer as
    // fast as loopback carries it.
    struct TFall {
        int pauseMs, pauseUs;
        std::size_t block, groesse;
    } faelle[] = {{1, 0, 4096, 2 << 20}, {0, 500, 4096, 8 << 20}, {0, 0, 65536, 24 << 20}};
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.pauseMs * 1000 + fall.pauseUs);
        TArchivServer server;
        std::string body(fall.groesse, 'x');
        for (std::size_t i = 0; i < body.size(); i += 97) body[i] = '~';
        TAntwort strom = TAntwort::Von(TAntwort::TArt::Strom, body);
        strom.PauseMs = fall.pauseMs;
        strom.PauseUs = fall.pauseUs;
        strom.Block = fall.block;
        server.Reihe({strom});

        // Every turn of the event loop (a zero timer fires once per turn),
        // on the client's clock.
        long long letzter = 0, groessteLuecke = 0;
        int runden = 0;
        QTimer runde;
        QObject::connect(&runde, &QTimer::timeout, [&] {
            const long long jetzt = TestUhrMs.load();
            groessteLuecke = std::max(groessteLuecke, jetzt - letzter);
            letzter = jetzt;
            ++runden;
        });
        TNMHTTP http;
        long long beginn = 0;
        {
            TMitTestUhr uhr;
            runde.start(0);
            beginn = letzter = TestUhrMs.load();
            http.Get(server.Basis() + "/cgi-bin/softwareoutput.cgi?tag=1&monat=1&jahr=2024");
            groessteLuecke = std::max(groessteLuecke, TestUhrMs.load() - letzter);
            runde.stop();
        }
        const long long dauer = TestUhrMs.load() - beginn;
        EXPECT_EQ(http.Body.size(), body.size());
        EXPECT_TRUE(http.Body == body);
        // The events ran again once the client's 10 ms slice had passed,
        // all through the transfer (a few readings of the clock lie between
        // the slice's end and the next look at it).
        EXPECT_LE(groessteLuecke, 20) << "of " << dauer << " ms on the client's clock, " << runden
                                      << " turns of the event loop";
        EXPECT_GE(runden, dauer / 20) << "of " << dauer << " ms on the client's clock";
    }
}

TEST(NMHTTP, HttpsVerifiesThePeerAndSendsNothingInTheClear) {
    App();
    TArchivServer server;  // speaks plain http only
    TNMHTTP http;
    http.TimeOut = 8000;
    http.HeaderInfo.Referer = "HALVORA1PUNKT5";
    std::string basis = server.Basis();
    basis.replace(0, 4, "https");
    try {
        http.Post(basis + "/cgi-bin/softwareinput.cgi", "passwort=geheim");
        FAIL() << "no error";
    } catch (const ENetzFehler& e) {
        EXPECT_STREQ(e.what(), "Verbindung fehlgeschlagen");
    }
    for (const auto& a : server.Anfragen()) EXPECT_EQ(a.Roh.find("geheim"), std::string::npos);
}

// A TLS peer for "localhost" with a self-signed certificate made for this
// test only (no other use; it protects nothing).
const char TestZertifikat[] =
    "-----BEGIN CERTIFICATE-----\n"
    "MIIBlDCCATugAwIBAgIUWuAeZ3LperdGb8XqWPZt6TyXDd8wCgYIKoZIzj0EAwIw\n"
    "FDESMBAGA1UEAwwJbG9jYWxob3N0MCAXDTI2MTIxNTE5MDk0MVoYDzIxMjYxMTIx\n"
    "MTkwOTQxWjAUMRIwEAYDVQQDDAlsb2NhbGhvc3QwWTATBgcqhkjOPQIBBggqhkjO\n"
    "PQMBBwNCAASfVQZsS8vOsWKzEpkdKQ3CDJCrmlsbk0hPyBP+g50ClYX57nlZYRVc\n"
    "EuzzYdWuan0GuPYoNLMvAAmvalRsv0yxo2kwZzAdBgNVHQ4EFgQUqi4srstDlC5I\n"
    "zjMqlEZqESL1IqowHwYDVR0jBBgwFoAUqi4srstDlC5IzjMqlEZqESL1IqowDwYD\n"
    "VR0TAQH/BAUwAwEB/zAUBgNVHREEDTALgglsb2NhbGhvc3QwCgYIKoZIzj0EAwID\n"
    "RwAwRAIgVENTvXOqUfQminJKDiWfwj6WSe5si88CDN5XGvF27EMCIFgtZOUz3Tvh\n"
    "DPV2DJZEeeLNimwiBIEACAW23WbK/PzF\n"
    "-----END CERTIFICATE-----\n";
const char TestSchluessel[] =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgLdR7DC/BzQGw9yvX\n"
    "oAoXLqvb1z4KUgdyj4rmvewqcymhRANCAASfVQZsS8vOsWKzEpkdKQ3CDJCrmlsb\n"
    "k0hPyBP+g50ClYX57nlZYRVcEuzzYdWuan0GuPYoNLMvAAmvalRsv0yx\n"
    "-----END PRIVATE KEY-----\n";

// A TLS server on 127.0.0.1 with the test certificate and its key.
static bool LauschtMitTestzertifikat(QSslServer& server, const QSslCertificate& zertifikat) {
    QSslConfiguration eigene = QSslConfiguration::defaultConfiguration();
    eigene.setLocalCertificate(zertifikat);
    eigene.setPrivateKey(QSslKey(QByteArray(TestSchluessel), QSsl::Ec));
    server.setSslConfiguration(eigene);
    return server.listen(QHostAddress::LocalHost);
}

TEST(NMHTTP, HttpsSendsTheSameRequestOverVerifiedTls) {
    App();
    const QSslCertificate zertifikat{QByteArray(TestZertifikat)};
    QSslConfiguration vertraut = QSslConfiguration::defaultConfiguration();
    vertraut.addCaCertificate(zertifikat);
    QSslConfiguration::setDefaultConfiguration(vertraut);
    if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend";

    QSslServer server;
    ASSERT_TRUE(LauschtMitTestzertifikat(server, zertifikat));
    QByteArray empfangen;
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [&] {
        QTcpSocket* s = server.nextPendingConnection();
        QObject::connect(s, &QIODevice::readyRead, [&, s] {
            empfangen += s->readAll();
            if (!empfangen.contains("\r\n\r\n")) return;
            s->write("HTTP/1.0 200 OK\r\n\r\nSUCCESS");
            s->disconnectFromHost();
        });
    });
    TNMHTTP http;
    http.TimeOut = 5000;
    http.Get("https://localhost:" + std::to_string(server.serverPort()) + "/cgi-bin/softwareoutput.cgi?tag=1");
    EXPECT_EQ(http.Body, "SUCCESS");
    EXPECT_EQ(empfangen.toStdString(),
              "GET /cgi-bin/softwareoutput.cgi?tag=1 HTTP/1.0\r\nHost: localhost\r\n"
                  "Accept: www/source, text/html, video/mpeg, image/jpeg, image/x-tiff\r\n"
                  "Accept: image/x-rgb, image/x-xbm, image/gif, */*, application/postscript\r\n"
                  "Content-type: application/x-www-form-urlencoded\r\n\r\n");
}

TEST(NMHTTP, AnUntrustedCertificateSaysWhyTheConnectionFailed) {
    App();
    if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend";
    const QSslCertificate zertifikat{QByteArray(TestZertifikat)};
    QSslServer server;
    ASSERT_TRUE(LauschtMitTestzertifikat(server, zertifikat));
    QByteArray empfangen;
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [&] {
        QTcpSocket* s = server.nextPendingConnection();
        QObject::connect(s, &QIODevice::readyRead, [&, s] { empfangen += s->readAll(); });
    });
    TNMHTTP http;
    http.TimeOut = 5000;
    const std::string port = std::to_string(server.serverPort());
    // self-signed: trusted by nobody here
    const std::string text = Fehler(http, "https://localhost:" + port + "/cgi-bin/softwareinput.cgi?passwort=geheim");
    EXPECT_EQ(text.substr(0, text.find('\n')), "Verbindung fehlgeschlagen");
    const std::string grund = "\nZertifikat nicht vertrauensw\xFCrdig: ";
    ASSERT_NE(text.find(grund), std::string::npos) << text;
    EXPECT_NE(text.find("self-signed"), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    // trusted, but for another name
    QSslConfiguration vertraut = QSslConfiguration::defaultConfiguration();
    vertraut.addCaCertificate(zertifikat);
    QSslConfiguration::setDefaultConfiguration(vertraut);
    const std::string anderer = Fehler(http, "https://127.0.0.1:" + port + "/");
    EXPECT_EQ(anderer.rfind("Verbindung fehlgeschlagen" + grund, 0), 0u) << anderer;
    EXPECT_NE(anderer.find("host name"), std::string::npos) << anderer;
    EXPECT_FALSE(empfangen.contains("geheim"));
}

TEST(NMHTTP, SocketErrorTextsAndInformationLines) {
    EXPECT_EQ(plattform::SocketFehlerText(10054), "10054:Connection reset by peer");
    EXPECT_EQ(plattform::SocketFehlerText(10060), "10060:Connection timed out");
    EXPECT_EQ(plattform::SocketFehlerText(10061), "10061:Connection refused");
    EXPECT_EQ(plattform::SocketFehlerText(12345), "Unbekannte Fehlernummer 12345");
    EXPECT_EQ(plattform::WsaNummer(ECONNRESET), 10054);

    App();
    TNMHTTP http;
    const auto& z = http.SocketInfo();
    ASSERT_EQ(z.size(), 6u);
    const char* anfang[] = {"Version= ", "Hauptversion= ", "Beschreibung= ", "System= ", "Max Sockets= ",
                            "Max Upd Pack.-Gr\xF6\xDF" "e= "};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(z[i].rfind(anfang[i], 0), 0u) << z[i];
    EXPECT_FALSE(http.LocalIP().empty());
}
