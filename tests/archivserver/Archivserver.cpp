/*
 * Runs the scripted archive server. The constructor binds a loopback listener and starts Lauf on a
 * thread of its own, which accepts one connection at a time and serves it through Bediene. Bediene
 * reads a request with LiesAnfrage, splits it with Zerlege and asks Antwort, which records it and
 * takes the reply from the queue, the test's rule or the archive defaults. The setters and
 * Anfragen share that state with the server thread under m_. Stopp ends the thread first and only
 * then closes the listener and the held connections.
 */
#include "Archivserver.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace testarchiv {

namespace {

// Any code not listed gets "Status", so the status line stays well formed.
std::string StatusText(int status) {
    switch (status) {
        case 200: return "OK";
        case 302: return "Found";
        case 400: return "Bad Request";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

// False when the client went away.
bool SendeAlles(int fd, const char* daten, std::size_t n) {
    while (n > 0) {
        // send may take only part of the bytes, hence the loop; MSG_NOSIGNAL turns a closed peer
        // into an error return rather than SIGPIPE, and a return of 0 also counts as gone.
        const ssize_t r = ::send(fd, daten, n, MSG_NOSIGNAL);
        if (r <= 0) {
            if (r < 0 && errno == EINTR) continue;
            return false;
        }
        daten += r;
        n -= static_cast<std::size_t>(r);
    }
    return true;
}

// Reads one request: up to the empty line, then "Content-Length" bytes.
// Gives up after a few seconds of silence or when the client closes.
std::string LiesAnfrage(int fd) {
    std::string roh;
    // npos until the header's empty line is seen; then the total length the request must reach.
    std::size_t erwartet = std::string::npos;
    char puffer[8192];
    for (;;) {
        if (erwartet == std::string::npos) {
            const std::size_t ende = roh.find("\r\n\r\n");
            if (ende != std::string::npos) {
                std::size_t laenge = 0;
                // 18 is the length of "\r\nContent-Length: ", and k < ende keeps a match inside
                // the body from counting. The match is case-sensitive, and a missing or unreadable
                // length gives 0. Example: the header ends at 100 and the length is 12, so
                // erwartet = 100 + 4 + 12 = 116.
                const std::size_t k = roh.find("\r\nContent-Length: ");
                if (k != std::string::npos && k < ende) laenge = std::strtoul(roh.c_str() + k + 18, nullptr, 10);
                erwartet = ende + 4 + laenge;
            }
        }
        if (erwartet != std::string::npos && roh.size() >= erwartet) return roh;
        pollfd p{fd, POLLIN, 0};
        // After 5000 ms without data, what has arrived so far is returned, possibly partial or
        // empty.
        if (::poll(&p, 1, 5000) <= 0) return roh;
        const ssize_t n = ::recv(fd, puffer, sizeof puffer, 0);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) continue;
            return roh;
        }
        roh.append(puffer, static_cast<std::size_t>(n));
    }
}

// With no empty line the whole input is taken as header and Rumpf stays empty. The loop runs while
// pos <= size so that a last line without CR LF is still read.
TAnfrage Zerlege(const std::string& roh) {
    TAnfrage a;
    a.Roh = roh;
    const std::size_t ende = roh.find("\r\n\r\n");
    const std::string kopf = roh.substr(0, ende);
    if (ende != std::string::npos) a.Rumpf = roh.substr(ende + 4);
    std::size_t pos = 0;
    bool erste = true;
    while (pos <= kopf.size()) {
        std::size_t z = kopf.find("\r\n", pos);
        if (z == std::string::npos) z = kopf.size();
        const std::string zeile = kopf.substr(pos, z - pos);
        if (erste) {
            const std::size_t b1 = zeile.find(' ');
            const std::size_t b2 = zeile.rfind(' ');
            a.Methode = zeile.substr(0, b1);
            // The path is what lies between the first and the last space: "GET /a?b HTTP/1.0"
            // gives "/a?b". A line with a single space leaves Pfad empty.
            if (b1 != std::string::npos && b2 > b1) a.Pfad = zeile.substr(b1 + 1, b2 - b1 - 1);
            erste = false;
        } else if (!zeile.empty()) {
            a.Kopfzeilen.push_back(zeile);
        }
        pos = z + 2;
    }
    return a;
}

}  // namespace

// No Content-Length is sent, so the client reads the body until the connection closes.
std::string TAntwort::Roh() const {
    return "HTTP/1.0 " + std::to_string(Status) + " " + StatusText(Status) +
           "\r\nContent-type: text/html\r\n\r\n" + Body;
}

std::string TAnfrage::Abfrage() const {
    const std::size_t f = Pfad.find('?');
    return f == std::string::npos ? std::string() : Pfad.substr(f + 1);
}

// SO_REUSEADDR lets a port just released by an earlier server be bound again. With port 0 the
// system picks a free port, which getsockname reads back.
TArchivServer::TArchivServer(int port, bool ipv6) : ipv6_(ipv6) {
    lauscher_ = ::socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (lauscher_ < 0) throw std::runtime_error("archivserver: socket");
    const int eins = 1;
    ::setsockopt(lauscher_, SOL_SOCKET, SO_REUSEADDR, &eins, sizeof eins);
    sockaddr_storage ss{};
    socklen_t l = 0;
    if (ipv6) {
        auto* sa = reinterpret_cast<sockaddr_in6*>(&ss);
        sa->sin6_family = AF_INET6;
        sa->sin6_addr = in6addr_loopback;
        sa->sin6_port = htons(static_cast<uint16_t>(port));
        l = sizeof *sa;
    } else {
        auto* sa = reinterpret_cast<sockaddr_in*>(&ss);
        sa->sin_family = AF_INET;
        sa->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        sa->sin_port = htons(static_cast<uint16_t>(port));
        l = sizeof *sa;
    }
    if (::bind(lauscher_, reinterpret_cast<sockaddr*>(&ss), l) < 0 || ::listen(lauscher_, 16) < 0) {
        ::close(lauscher_);
        // The listener is closed here because a throwing constructor runs no destructor; the
        // thread has not been started yet.
        throw std::runtime_error("archivserver: port " + std::to_string(port) + " not free");
    }
    ::getsockname(lauscher_, reinterpret_cast<sockaddr*>(&ss), &l);
    port_ = ntohs(ipv6 ? reinterpret_cast<sockaddr_in6*>(&ss)->sin6_port : reinterpret_cast<sockaddr_in*>(&ss)->sin_port);
    // Started last, once lauscher_ and port_ are set, since Lauf uses the listener.
    faden_ = std::thread([this] { Lauf(); });
}

TArchivServer::~TArchivServer() { Stopp(); }

std::string TArchivServer::Basis() const {
    return (ipv6_ ? "http://[::1]:" : "http://127.0.0.1:") + std::to_string(port_);
}

void TArchivServer::SetzeEingabe(TAntwort a) {
    std::lock_guard<std::mutex> l(m_);
    eingabe_ = std::move(a);
}

void TArchivServer::SetzeTag(const std::string& abfrage, TAntwort a) {
    std::lock_guard<std::mutex> l(m_);
    tage_[abfrage] = std::move(a);
}

// Appends behind any answers still queued, so earlier ones are used first.
void TArchivServer::Reihe(std::vector<TAntwort> antworten) {
    std::lock_guard<std::mutex> l(m_);
    for (TAntwort& a : antworten) reihe_.push_back(std::move(a));
}

// An empty function makes Antwort fall back to the archive defaults.
void TArchivServer::SetzeRegel(std::function<TAntwort(const TAnfrage&)> regel) {
    std::lock_guard<std::mutex> l(m_);
    regel_ = std::move(regel);
}

// Returns a copy taken under the lock, because the server thread appends while the test reads.
std::vector<TAnfrage> TArchivServer::Anfragen() const {
    std::lock_guard<std::mutex> l(m_);
    return anfragen_;
}

void TArchivServer::Stopp() {
    // exchange makes every call after the first return at once, so the destructor's call after an
    // explicit Stopp does nothing.
    if (stopp_.exchange(true)) return;
    // Joining before closing keeps Lauf from polling a closed listener. After the join only this
    // thread touches gehalten_, so it needs no lock.
    if (faden_.joinable()) faden_.join();
    ::close(lauscher_);
    for (int fd : gehalten_) ::close(fd);
    gehalten_.clear();
}

void TArchivServer::Lauf() {
    while (!stopp_) {
        pollfd p{lauscher_, POLLIN, 0};
        // The 20 ms poll bounds how long Stopp waits for the loop to see stopp_.
        if (::poll(&p, 1, 20) <= 0) continue;
        const int fd = ::accept4(lauscher_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        // Connections are served one after another, so a slow reply delays the next accept.
        Bediene(fd);
    }
}

// Every request is recorded first, even one answered from the queue. The rule runs while m_ is
// held, so it must not call the setters or Anfragen, which lock m_ again.
TAntwort TArchivServer::Antwort(const TAnfrage& a) {
    std::lock_guard<std::mutex> l(m_);
    anfragen_.push_back(a);
    if (!reihe_.empty()) {
        TAntwort r = std::move(reihe_.front());
        reihe_.pop_front();
        return r;
    }
    if (regel_) return regel_(a);
    const std::string pfad = a.Pfad.substr(0, a.Pfad.find('?'));
    if (a.Methode == "POST" && pfad == "/cgi-bin/softwareinput.cgi") return eingabe_;
    if (a.Methode == "GET" && pfad == "/cgi-bin/softwareoutput.cgi") {
        // The query is looked up as exact text, so the same fields in another order find nothing
        // and get an empty body.
        const auto t = tage_.find(a.Abfrage());
        return t == tage_.end() ? TAntwort::Text("") : t->second;
    }
    return TAntwort::Text("<html><body>Not Found</body></html>", 404);
}

void TArchivServer::Bediene(int fd) {
    const TAnfrage anfrage = Zerlege(LiesAnfrage(fd));
    const TAntwort a = Antwort(anfrage);
    const std::string roh = a.Roh();
    switch (a.Art) {
        case TAntwort::TArt::Normal:
            SendeAlles(fd, roh.data(), roh.size());
            break;
        case TAntwort::TArt::Nie:
            // The descriptor is kept and the early return skips the close below; Stopp closes it.
            gehalten_.push_back(fd);
            return;
        case TAntwort::TArt::ResetMitten: {
            // A 60-byte reply sends its first 30 bytes. The 100 ms pause lets them reach the
            // client before SO_LINGER with a zero timeout makes the close a reset.
            SendeAlles(fd, roh.data(), roh.size() / 2);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const linger hart{1, 0};  // close with a reset instead of an orderly end
            ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &hart, sizeof hart);
            break;
        }
        case TAntwort::TArt::Troepfeln:
            for (char c : roh) {
                // Each byte is followed by PauseMs; sending stops early on Stopp or when the
                // client leaves.
                if (stopp_ || !SendeAlles(fd, &c, 1)) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(a.PauseMs));
            }
            break;
        case TAntwort::TArt::Roh:
            SendeAlles(fd, a.Body.data(), a.Body.size());
            break;
        case TAntwort::TArt::Endlos: {
            // The header is the reply without its last Body.size() bytes; after it come 16384-byte
            // blocks of 'x' until Stopp or a send error.
            const std::string kopf = roh.substr(0, roh.size() - a.Body.size());
            SendeAlles(fd, kopf.data(), kopf.size());
            const std::string block(16384, 'x');
            while (!stopp_) {
                const ssize_t r = ::send(fd, block.data(), block.size(), MSG_NOSIGNAL);
                if (r < 0 && errno != EINTR) break;  // the client went away
                if (a.PauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(a.PauseMs));
            }
            break;
        }
        case TAntwort::TArt::Strom: {
            const std::size_t rumpf = roh.size() - a.Body.size();
            if (!SendeAlles(fd, roh.data(), rumpf)) break;
            // Example: a 10000-byte Body with Block 4096 goes out as 4096, 4096 and 1808 bytes,
            // and min trims the last block.
            for (std::size_t i = rumpf; i < roh.size() && !stopp_; i += a.Block) {
                if (!SendeAlles(fd, roh.data() + i, std::min(a.Block, roh.size() - i))) break;
                if (a.PauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(a.PauseMs));
                // Waited out without sleeping: the next block comes on time, however busy the machine.
                const auto bis = std::chrono::steady_clock::now() + std::chrono::microseconds(a.PauseUs);
                while (a.PauseUs > 0 && std::chrono::steady_clock::now() < bis) {
                }
            }
            break;
        }
    }
    ::close(fd);
}

}  // namespace testarchiv
