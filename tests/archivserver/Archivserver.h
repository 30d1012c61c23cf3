// A real HTTP server on 127.0.0.1 that plays the weather-report archive for
// the tests: started and stopped by the test itself on a free port, it
// records every request's raw bytes and answers as the test scripts it.
// It runs on a thread of its own, so a client that waits on the test's
// thread is served.
#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testarchiv {

struct TAntwort {
    enum class TArt {
        Normal,       // status line, "Content-type", empty line, body; then close
        Nie,          // reads the request and never answers (keeps the connection open)
        ResetMitten,  // sends the first half of the reply, then resets the connection
        Troepfeln,    // sends the reply byte by byte with a pause after each byte
        Roh,          // sends `Body` as it stands (no status line, no header), then closes
        Endlos,       // status line and header, then body bytes without end until the client goes
        Strom,        // status line and header, then `Body` in blocks of `Block` bytes, a pause after each
    };
    TArt Art = TArt::Normal;
    int Status = 200;
    std::string Body;
    int PauseMs = 20;  // Troepfeln: pause after each byte; Endlos, Strom: after each block (0: none)
    std::size_t Block = 4096;  // Strom: bytes per block
    int PauseUs = 0;           // Strom: a further pause after each block in microseconds (waited out exactly)

    static TAntwort Text(std::string body, int status = 200) {
        TAntwort a;
        a.Body = std::move(body);
        a.Status = status;
        return a;
    }
    static TAntwort Von(TArt art, std::string body = "SUCCESS") {
        TAntwort a;
        a.Art = art;
        a.Body = std::move(body);
        return a;
    }
    // The whole reply as sent.
    std::string Roh() const;
};

struct TAnfrage {
    std::string Roh;      // every byte received
    std::string Methode;  // "GET", "POST"
    std::string Pfad;     // as in the request line
    std::vector<std::string> Kopfzeilen;  // header lines without CR LF
    std::string Rumpf;    // the bytes after the empty line
    // The query of the path ("tag=1&monat=3&jahr=2001"), empty when none.
    std::string Abfrage() const;
};

class TArchivServer {
public:
    // Listens on 127.0.0.1 on a free port (or on `port`), answering like the
    // archive: an upload (POST to /cgi-bin/softwareinput.cgi) gets
    // `Eingabe` ("SUCCESS"), a day query (GET /cgi-bin/softwareoutput.cgi?...)
    // gets the body set for its query with SetzeTag (else an empty body),
    // anything else 404.
    // With `ipv6` it listens on ::1 instead (and throws when there is none).
    explicit TArchivServer(int port = 0, bool ipv6 = false);
    ~TArchivServer();
    TArchivServer(const TArchivServer&) = delete;
    TArchivServer& operator=(const TArchivServer&) = delete;

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" ("http://[::1]:<port>"), the base address to point the client at.
    std::string Basis() const;

    // Answer to an upload (default "SUCCESS").
    void SetzeEingabe(TAntwort a);
    // Answer to the day query `abfrage` ("tag=26&monat=2&jahr=2001").
    void SetzeTag(const std::string& abfrage, TAntwort a);
    // Answers for the next requests, in order, before any other rule.
    void Reihe(std::vector<TAntwort> antworten);
    // A rule of one's own (consulted after the queue); nullptr restores the archive.
    void SetzeRegel(std::function<TAntwort(const TAnfrage&)> regel);

    // Requests received so far, in order.
    std::vector<TAnfrage> Anfragen() const;

    // Stops listening and closes every open connection; the port is closed afterwards.
    void Stopp();

private:
    void Lauf();
    void Bediene(int fd);
    TAntwort Antwort(const TAnfrage& a);

    int lauscher_ = -1;
    int port_ = 0;
    bool ipv6_ = false;
    std::atomic<bool> stopp_{false};
    std::thread faden_;
    mutable std::mutex m_;
    std::vector<TAnfrage> anfragen_;
    std::deque<TAntwort> reihe_;
    std::function<TAntwort(const TAnfrage&)> regel_;
    TAntwort eingabe_ = TAntwort::Text("SUCCESS");
    std::map<std::string, TAntwort> tage_;
    std::vector<int> gehalten_;  // connections that never get an answer
};

}  // namespace testarchiv
