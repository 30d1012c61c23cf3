#include "HttpKomponente.h"

#include "Prozentkodierung.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QHostInfo>
#include <QPointer>
#include <QSslError>
#include <QSslSocket>
#include <QTimer>
#include <QtGlobal>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <thread>
#include <unistd.h>

#include "Dateien.h"
#include "Einstellungen.h"
#include "HttpAdresse.h"
#include "HttpAntwort.h"
#include "QtText.h"

namespace plattform {

// ---------------------------------------------------------------------------
// Error numbers and texts

namespace {

struct TWsaText {
    int nummer;
    const char* text;
};

// The standard English descriptions of the Windows Sockets errors.
constexpr TWsaText WsaTexte[] = {
    {10004, "Interrupted function call"},
    {10009, "Bad file descriptor"},
    {10013, "Permission denied"},
    {10014, "Bad address"},
    {10022, "Invalid argument"},
    {10024, "Too many open files"},
    {10035, "Resource temporarily unavailable"},
    {10036, "Operation now in progress"},
    {10037, "Operation already in progress"},
    {10038, "Socket operation on nonsocket"},
    {10039, "Destination address required"},
    {10040, "Message too long"},
    {10041, "Protocol wrong type for socket"},
    {10042, "Bad protocol option"},
    {10043, "Protocol not supported"},
    {10044, "Socket type not supported"},
    {10045, "Operation not supported"},
    {10046, "Protocol family not supported"},
    {10047, "Address family not supported by protocol family"},
    {10048, "Address already in use"},
    {10049, "Cannot assign requested address"},
    {10050, "Network is down"},
    {10051, "Network is unreachable"},
    {10052, "Network dropped connection on reset"},
    {10053, "Software caused connection abort"},
    {10054, "Connection reset by peer"},
    {10055, "No buffer space available"},
    {10056, "Socket is already connected"},
    {10057, "Socket is not connected"},
    {10058, "Cannot send after socket shutdown"},
    {10060, "Connection timed out"},
    {10061, "Connection refused"},
    {10064, "Host is down"},
    {10065, "No route to host"},
    {10067, "Too many processes"},
    {11001, "Host not found"},
    {11002, "Nonauthoritative host not found"},
    {11003, "This is a nonrecoverable error"},
    {11004, "Valid name, no data record of requested type"},
};

struct TErrnoWsa {
    int posix;
    int wsa;
};

constexpr TErrnoWsa ErrnoWsa[] = {
    {EINTR, 10004},        {EBADF, 10009},         {EACCES, 10013},       {EFAULT, 10014},
    {EINVAL, 10022},       {EMFILE, 10024},        {EAGAIN, 10035},       {EINPROGRESS, 10036},
    {EALREADY, 10037},     {ENOTSOCK, 10038},      {EDESTADDRREQ, 10039}, {EMSGSIZE, 10040},
    {EPROTOTYPE, 10041},   {ENOPROTOOPT, 10042},   {EPROTONOSUPPORT, 10043},
    {ESOCKTNOSUPPORT, 10044}, {EOPNOTSUPP, 10045}, {EPFNOSUPPORT, 10046}, {EAFNOSUPPORT, 10047},
    {EADDRINUSE, 10048},   {EADDRNOTAVAIL, 10049}, {ENETDOWN, 10050},     {ENETUNREACH, 10051},
    {ENETRESET, 10052},    {ECONNABORTED, 10053},  {ECONNRESET, 10054},   {ENOBUFS, 10055},
    {EISCONN, 10056},      {ENOTCONN, 10057},      {EPIPE, 10058},        {ESHUTDOWN, 10058},
    {ETIMEDOUT, 10060},    {ECONNREFUSED, 10061},  {EHOSTDOWN, 10064},    {EHOSTUNREACH, 10065},
};

[[noreturn]] void WirfSocketFehler(int wsaNummer) { throw ENetzFehler(SocketFehlerText(wsaNummer), wsaNummer); }
[[noreturn]] void WirfZeitueberschreitung() { WirfSocketFehler(wsa::Zeitueberschreitung); }
[[noreturn]] void WirfNamensfehler() { throw ENetzFehler("Null Externe Adresse", 0); }
[[noreturn]] void WirfVerbindungsfehler() { throw ENetzFehler("Verbindung fehlgeschlagen", 0); }

}  // namespace

std::string SocketFehlerText(int nummer) {
    for (const TWsaText& t : WsaTexte)
        if (t.nummer == nummer) return std::to_string(nummer) + ":" + t.text;
    return "Unbekannte Fehlernummer " + std::to_string(nummer);
}

int WsaNummer(int posixFehler) {
    for (const TErrnoWsa& e : ErrnoWsa)
        if (e.posix == posixFehler) return e.wsa;
    return posixFehler;
}

std::string FormKodiert(std::string_view daten) { return ProzentKodiert(daten, "", true); }

// ---------------------------------------------------------------------------
// Waiting with the events flowing

namespace {

using Uhr = std::chrono::steady_clock;

std::atomic<TUhr> UhrInGebrauch{nullptr};
Uhr::time_point Jetzt() {
    const TUhr u = UhrInGebrauch.load(std::memory_order_relaxed);
    return u ? u() : Uhr::now();
}

// An event step that takes longer than this was a nested event loop (a
// modal window or message box opened meanwhile): no time to count, since
// nothing could be read while it ran.
constexpr auto Verschachtelt = std::chrono::milliseconds(100);

// The clock of one request: the time in which we were able to read, from
// the name lookup to the last byte, against the total limit; and the size
// limit of the answer.
struct TAnfrageUhr {
    long long gesamtMs;
    long long grenzeBytes;
    Uhr::duration gezaehlt{};
    Uhr::time_point marke = Jetzt();
    // When the thread's events last ran: while data keeps arriving, the
    // reading lets them run again after every time slice.
    Uhr::time_point ereignisse = Jetzt();

    // Counts the time since the last mark.
    void Weiter() {
        const Uhr::time_point jetzt = Jetzt();
        gezaehlt += jetzt - marke;
        marke = jetzt;
    }
    // The time since the last mark does not count.
    void Ueberspringe() { marke = Jetzt(); }
    void Pruefe() const {
        if (std::chrono::duration_cast<std::chrono::milliseconds>(gezaehlt).count() >= gesamtMs)
            throw ENetzFehler(GesamtlimitText(gesamtMs), 0);
    }
    // Appends received bytes to the answer; the size-limit error when it
    // would grow beyond the limit.
    static void Nimm(TAntwortPuffer& antwort, const char* daten, std::size_t n) {
        if (!antwort.Anhaengen(daten, n)) throw ENetzFehler(GroessenlimitText(antwort.Grenze()), 0);
    }
};

// The longest time that reading goes on without letting the thread's
// events run, however fast the data comes.
constexpr auto Zeitscheibe = std::chrono::milliseconds(10);

// Lets the thread's events run once the last time they ran lies a time
// slice back. A step that took longer than
// `Verschachtelt` was a nested event loop: its time does not count.
void LassEreignisse(TAnfrageUhr& uhr) {
    const Uhr::time_point t1 = Jetzt();
    if (t1 - uhr.ereignisse < Zeitscheibe) return;
    uhr.Weiter();
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
    const Uhr::time_point t2 = Jetzt();
    uhr.ereignisse = t2;
    if (t2 - t1 < Verschachtelt) uhr.Weiter();
    else uhr.Ueberspringe();
}

// Waits until `fertig()` holds; keeps the thread's events flowing in steps of
// about 2 ms. With `fd` >= 0 the wait is for `ereignisse` on that socket
// (poll) instead. False when `limitMs` of silence passed first; the silence
// counts only time in which we could have read, and after every event step
// the socket (or `fertig`) is looked at again before the limit is judged.
// Raises the total-limit error when the request's time is up.
bool Warte(const std::function<bool()>& fertig, int fd, short ereignisse, int limitMs, TAnfrageUhr& uhr) {
    QCoreApplication* app = QCoreApplication::instance();
    QTimer takt;  // wakes the event loop, so the step never blocks longer
    if (app && fd < 0) takt.start(2);
    const auto limit = std::chrono::milliseconds(limitMs);
    Uhr::duration still{};
    for (;;) {
        const Uhr::time_point t0 = Jetzt();
        if (fd >= 0) {
            pollfd p{fd, ereignisse, 0};
            const int r = ::poll(&p, 1, 2);
            still += Jetzt() - t0;
            uhr.Weiter();
            if (r > 0 || (r < 0 && errno != EINTR)) {
                // Ready at once again and again (data that keeps coming):
                // the events still run after every time slice.
                LassEreignisse(uhr);
                return true;  // the caller sees an error itself
            }
        } else if (fertig()) {
            uhr.Weiter();
            return true;
        }
        uhr.Weiter();
        uhr.Pruefe();
        if (still >= limit) return false;
        const Uhr::time_point t1 = Jetzt();
        if (app)
            QCoreApplication::processEvents(fd >= 0 ? QEventLoop::AllEvents
                                                    : QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        else if (fd < 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        uhr.ereignisse = Jetzt();
        const Uhr::duration d = Jetzt() - t1;
        if (d < Verschachtelt) {
            still += d;
            uhr.Weiter();
        } else {
            uhr.Ueberspringe();
        }
    }
}

}  // namespace

void SetzeUhr(TUhr uhr) { UhrInGebrauch.store(uhr); }

std::string GesamtlimitText(long long ms) {
    return "Anfrage dauerte zu lange (mehr als " + std::to_string(ms) + " ms)";
}

std::string GroessenlimitText(long long bytes) {
    return "Antwort zu gro\xDF (mehr als " + std::to_string(bytes) + " Bytes)";
}

namespace {

// The parts of the address, or the error that it gives.
THttpAdresse Adressteile(const std::string& adresse) {
    THttpAdresse a;
    switch (ZerlegeAdresse(adresse, a)) {
        case TAdressFehler::Keiner: return a;
        case TAdressFehler::Name: WirfNamensfehler();
        case TAdressFehler::Verbindung: WirfVerbindungsfehler();
    }
    WirfVerbindungsfehler();
}

// The addresses of `host`, IPv4 first.
QList<QHostAddress> LoeseAuf(const std::string& host, int limitMs, TAnfrageUhr& uhr) {
    QHostAddress literal;
    if (literal.setAddress(QString::fromStdString(host))) return {literal};
    bool fertig = false;
    QHostInfo info;
    QObject kontext;
    const int id = QHostInfo::lookupHost(QString::fromStdString(host), &kontext, [&](const QHostInfo& i) {
        info = i;
        fertig = true;
    });
    bool beantwortet = false;
    try {
        beantwortet = Warte([&] { return fertig; }, -1, 0, limitMs, uhr);
    } catch (...) {
        QHostInfo::abortHostLookup(id);
        throw;
    }
    if (!beantwortet) {
        QHostInfo::abortHostLookup(id);
        WirfZeitueberschreitung();
    }
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) WirfNamensfehler();
    QList<QHostAddress> v4, v6;
    for (const QHostAddress& a : info.addresses())
        (a.protocol() == QAbstractSocket::IPv4Protocol ? v4 : v6).append(a);
    return v4 + v6;
}

std::string AlsText(const QHostAddress& a) {
    bool ok = false;
    const quint32 v4 = a.toIPv4Address(&ok);
    if (ok) return QHostAddress(v4).toString().toStdString();
    return a.toString().toStdString();
}

struct TSocket {
    int fd = -1;
    ~TSocket() {
        if (fd >= 0) ::close(fd);
    }
};

// Plain http on a non-blocking socket: connect, send everything, read until
// the peer closes.
std::string UebertrageOffen(const QList<QHostAddress>& ziele, quint16 port, const std::string& anfrage,
                            int limitMs, TAnfrageUhr& uhr, std::string& remoteIP) {
    TSocket s;
    bool zeitAus = false;
    for (const QHostAddress& ziel : ziele) {
        sockaddr_storage sa{};
        socklen_t laenge = 0;
        bool ok = false;
        const quint32 v4 = ziel.toIPv4Address(&ok);
        if (ok) {
            auto* a = reinterpret_cast<sockaddr_in*>(&sa);
            a->sin_family = AF_INET;
            a->sin_port = htons(port);
            a->sin_addr.s_addr = htonl(v4);
            laenge = sizeof(sockaddr_in);
        } else {
            auto* a = reinterpret_cast<sockaddr_in6*>(&sa);
            a->sin6_family = AF_INET6;
            a->sin6_port = htons(port);
            const Q_IPV6ADDR b = ziel.toIPv6Address();
            std::memcpy(&a->sin6_addr, &b, 16);
            laenge = sizeof(sockaddr_in6);
        }
        TSocket versuch;
        versuch.fd = ::socket(sa.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (versuch.fd < 0) continue;
        int r = ::connect(versuch.fd, reinterpret_cast<sockaddr*>(&sa), laenge);
        if (r < 0 && errno != EINPROGRESS && errno != EINTR) continue;
        if (r < 0) {
            if (!Warte({}, versuch.fd, POLLOUT, limitMs, uhr)) {
                zeitAus = true;
                continue;
            }
            int fehler = 0;
            socklen_t fl = sizeof fehler;
            if (::getsockopt(versuch.fd, SOL_SOCKET, SO_ERROR, &fehler, &fl) < 0 || fehler != 0) continue;
        }
        remoteIP = AlsText(ziel);
        s.fd = versuch.fd;
        versuch.fd = -1;
        break;
    }
    if (s.fd < 0) {
        if (zeitAus) WirfZeitueberschreitung();
        WirfVerbindungsfehler();
    }

    std::size_t gesendet = 0;
    while (gesendet < anfrage.size()) {
        const ssize_t n = ::send(s.fd, anfrage.data() + gesendet, anfrage.size() - gesendet, MSG_NOSIGNAL);
        if (n >= 0) {
            gesendet += static_cast<std::size_t>(n);
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!Warte({}, s.fd, POLLOUT, limitMs, uhr)) WirfZeitueberschreitung();
        } else if (errno != EINTR) {
            WirfSocketFehler(WsaNummer(errno));
        }
    }

    TAntwortPuffer antwort(uhr.grenzeBytes);
    std::vector<char> puffer(65536);
    for (;;) {
        const ssize_t n = ::recv(s.fd, puffer.data(), puffer.size(), 0);
        if (n > 0) {
            TAnfrageUhr::Nimm(antwort, puffer.data(), static_cast<std::size_t>(n));
            uhr.Weiter();
            uhr.Pruefe();
            // Read in chunks of the buffer's size; between them the events
            // run once a time slice has passed.
            LassEreignisse(uhr);
        } else if (n == 0) {
            break;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!Warte({}, s.fd, POLLIN, limitMs, uhr)) WirfZeitueberschreitung();
        } else if (errno != EINTR) {
            WirfSocketFehler(WsaNummer(errno));
        }
    }
    return antwort.Nimm();
}

int QtWsaNummer(QAbstractSocket::SocketError e) {
    switch (e) {
        case QAbstractSocket::ConnectionRefusedError: return wsa::Abgewiesen;
        case QAbstractSocket::SocketAccessError: return wsa::KeinZugriff;
        case QAbstractSocket::SocketResourceError: return wsa::KeinPuffer;
        case QAbstractSocket::SocketTimeoutError: return wsa::Zeitueberschreitung;
        case QAbstractSocket::NetworkError: return wsa::NetzUnerreichbar;
        default: return static_cast<int>(e);
    }
}

// https on QSslSocket: the peer's certificate must be valid for `host`.
std::string ZertifikatFehlerText(const QList<QSslError>& fehler) {
    QStringList gruende;
    for (const QSslError& f : fehler)
        if (!gruende.contains(f.errorString())) gruende.append(f.errorString());
    return "Verbindung fehlgeschlagen\nZertifikat nicht vertrauensw\xFCrdig: " + VonQ(gruende.join("; "));
}

std::string UebertrageTls(const QList<QHostAddress>& ziele, quint16 port, const std::string& host,
                          const std::string& anfrage, int limitMs, TAnfrageUhr& uhr, std::string& remoteIP) {
    if (!QSslSocket::supportsSsl()) WirfVerbindungsfehler();
    QSslSocket s;
    bool fehler = false;
    QAbstractSocket::SocketError fehlerArt = QAbstractSocket::UnknownSocketError;
    QObject::connect(&s, &QAbstractSocket::errorOccurred, [&](QAbstractSocket::SocketError e) {
        if (e == QAbstractSocket::RemoteHostClosedError) return;
        if (!fehler) fehlerArt = e;
        fehler = true;
    });
    // What was wrong with the peer's certificate, for the error box.
    QList<QSslError> zertifikatFehler;
    QObject::connect(&s, &QSslSocket::sslErrors, [&](const QList<QSslError>& l) { zertifikatFehler = l; });
    // Bytes wait in the socket, not in memory, until they are taken.
    s.setReadBufferSize(256 * 1024);
    const QHostAddress ziel = ziele.first();
    s.connectToHostEncrypted(ziel.toString(), port, QString::fromStdString(host));
    if (!Warte([&] { return fehler || s.isEncrypted(); }, -1, 0, limitMs, uhr)) WirfZeitueberschreitung();
    if (!s.isEncrypted()) {
        if (fehlerArt == QAbstractSocket::SocketTimeoutError) WirfZeitueberschreitung();
        if (!zertifikatFehler.isEmpty()) throw ENetzFehler(ZertifikatFehlerText(zertifikatFehler), 0);
        WirfVerbindungsfehler();
    }
    remoteIP = AlsText(ziel);

    s.write(anfrage.data(), static_cast<qint64>(anfrage.size()));
    TAntwortPuffer antwort(uhr.grenzeBytes);
    auto lies = [&] {
        const QByteArray b = s.readAll();
        TAnfrageUhr::Nimm(antwort, b.constData(), static_cast<std::size_t>(b.size()));
    };
    for (;;) {
        const bool zu = s.state() == QAbstractSocket::UnconnectedState;
        lies();
        if (fehler) WirfSocketFehler(QtWsaNummer(fehlerArt));
        if (zu) break;
        if (!Warte([&] { return fehler || s.bytesAvailable() > 0 || s.state() == QAbstractSocket::UnconnectedState; },
                   -1, 0, limitMs, uhr))
            WirfZeitueberschreitung();
    }
    return antwort.Nimm();
}

std::vector<std::string> SammleSocketInfo() {
    std::vector<std::string> z;
    const std::string gebaut = std::to_string(QT_VERSION_MAJOR) + "." + std::to_string(QT_VERSION_MINOR);
    std::string laufend = qVersion();
    const std::size_t p1 = laufend.find('.');
    const std::size_t p2 = p1 == std::string::npos ? p1 : laufend.find('.', p1 + 1);
    if (p2 != std::string::npos) laufend.resize(p2);
    utsname u{};
    std::string system = "Linux";
    if (::uname(&u) == 0) system = std::string(u.sysname) + " " + u.release;
    rlimit grenze{};
    std::string maxSockets = "unbekannt";
    if (::getrlimit(RLIMIT_NOFILE, &grenze) == 0)
        maxSockets = grenze.rlim_cur == RLIM_INFINITY ? "unbegrenzt" : std::to_string(grenze.rlim_cur);
    z.push_back("Version= " + gebaut);
    z.push_back("Hauptversion= " + laufend);
    z.push_back("Beschreibung= BSD-Sockets, TLS mit Qt Network");
    z.push_back("System= Bereit (" + system + ")");
    z.push_back("Max Sockets= " + maxSockets);
    z.push_back("Max Upd Pack.-Gr\xF6\xDF" "e= 65507");
    return z;
}

}  // namespace

// ---------------------------------------------------------------------------
// The client

TNMHTTP::TNMHTTP() : TimeOut(einstellungen::NetzZeitlimitMs()), socketInfo_(SammleSocketInfo()) {}

int TNMHTTP::Zeitlimit() const { return TimeOut > 0 ? TimeOut : einstellungen::NetzZeitlimitMs(); }

std::string TNMHTTP::LocalIP() {
    try {
        const QString name = QHostInfo::localHostName();
        TAnfrageUhr uhr{einstellungen::AnfrageGesamtlimitMs(Zeitlimit()), einstellungen::AntwortGrenzeBytes()};
        for (const QHostAddress& a : LoeseAuf(name.toStdString(), Zeitlimit(), uhr))
            if (a.protocol() == QAbstractSocket::IPv4Protocol) return AlsText(a);
    } catch (const ENetzFehler&) {
    }
    return "unbekannt";
}

void TNMHTTP::Get(const std::string& adresse) { Anfrage(false, adresse, {}); }

void TNMHTTP::Post(const std::string& adresse, const std::string& daten) { Anfrage(true, adresse, daten); }

void TNMHTTP::Anfrage(bool post, const std::string& adresse, const std::string& daten) {
    const std::string zielDatei = InputFileMode ? Body : std::string();
    const THttpAdresse a = Adressteile(adresse);
    std::string rumpf;
    if (post) rumpf = FormKodiert(OutputFileMode ? LiesDatei(daten) : daten);

    std::string anfrage = (post ? "POST " : "GET ") + a.Pfad + " HTTP/1.0\r\n";
    anfrage += "Host: " + a.HostKopf + "\r\n";
    anfrage += "Accept: www/source, text/html, video/mpeg, image/jpeg, image/x-tiff\r\n";
    anfrage += "Accept: image/x-rgb, image/x-xbm, image/gif, */*, application/postscript\r\n";
    if (!HeaderInfo.LocalProgram.empty()) anfrage += "From: " + HeaderInfo.LocalProgram + "\r\n";
    if (!HeaderInfo.Referer.empty()) anfrage += "Referer: " + HeaderInfo.Referer + "\r\n";
    anfrage += "Content-type: application/x-www-form-urlencoded\r\n";
    if (post) anfrage += "Content-Length: " + std::to_string(rumpf.size()) + "\r\n";
    anfrage += "\r\n";
    anfrage += rumpf;

    Body.clear();
    Header.clear();
    Status = 0;
    Vollstaendig = false;
    Kodiert = false;
    KopfUnklar = false;
    InhaltLaenge = -1;
    const int limit = Zeitlimit();
    TAnfrageUhr uhr{einstellungen::AnfrageGesamtlimitMs(limit), einstellungen::AntwortGrenzeBytes()};
    const QList<QHostAddress> ziele = LoeseAuf(a.Host, limit, uhr);
    std::string antwort = a.Tls ? UebertrageTls(ziele, a.Port, a.Host, anfrage, limit, uhr, remoteIP_)
                                : UebertrageOffen(ziele, a.Port, anfrage, limit, uhr, remoteIP_);

    THttpAntwort teile = ZerlegeAntwort(std::move(antwort));
    Header = std::move(teile.Header);
    Status = teile.Status;
    Vollstaendig = teile.Vollstaendig();
    Kodiert = teile.Kodiert;
    KopfUnklar = teile.KopfUnklar;
    InhaltLaenge = teile.InhaltLaenge;
    std::string body = std::move(teile.Body);
    if (InputFileMode) {
        SchreibDatei(zielDatei, body);
        Body = zielDatei;
    } else {
        Body = std::move(body);
    }
}

}  // namespace plattform
