// Our HTTP/1.0 client: one GET or POST per call, one TCP connection per
// request, the reply body in `Body`. While it waits (name lookup, connection,
// data) it keeps the thread's events flowing in waits of about 2 ms, and
// while data keeps arriving it lets them run between reads at least every
// 10 ms, so the windows stay drawn and take clicks; a wait ends after `TimeOut` ms of
// silence, a request after its total limit or at its size limit.
//
// Plain http runs on non-blocking BSD sockets of our own (so that a reset by
// the peer is told apart from a normal end); https runs on QSslSocket with
// certificate verification against the system's trusted certificates.
//
// All texts are Windows-1252 bytes; requests are sent byte for byte as built.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Fehler.h"
#include "HttpAntwort.h"

namespace plattform {

// A failed name lookup, connection or transfer. The text is what the error
// box shows: "Null Externe Adresse", "Verbindung fehlgeschlagen" or
// "<number>:<description>" of a Windows Sockets error number. An https peer
// whose certificate is not trusted gives "Verbindung fehlgeschlagen" and a
// second line with the certificate's errors.
struct ENetzFehler : Ausnahme {
    ENetzFehler(const std::string& text, int nummer) : Ausnahme(text), Nummer(nummer) {}
    int Nummer;  // Windows Sockets error number, 0 for lookup/connect failures
};

// Windows Sockets error numbers that this layer reports.
namespace wsa {
constexpr int Unterbrochen = 10004;       // EINTR
constexpr int KeinZugriff = 10013;        // EACCES
constexpr int ZuVieleDateien = 10024;     // EMFILE
constexpr int NetzAus = 10050;            // ENETDOWN
constexpr int NetzUnerreichbar = 10051;   // ENETUNREACH
constexpr int NetzZurueckgesetzt = 10052; // ENETRESET
constexpr int Abgebrochen = 10053;        // ECONNABORTED
constexpr int Zurueckgesetzt = 10054;     // ECONNRESET
constexpr int KeinPuffer = 10055;         // ENOBUFS
constexpr int NichtVerbunden = 10057;     // ENOTCONN
constexpr int Geschlossen = 10058;        // EPIPE / ESHUTDOWN
constexpr int Zeitueberschreitung = 10060;  // ETIMEDOUT
constexpr int Abgewiesen = 10061;         // ECONNREFUSED
constexpr int HostAus = 10064;            // EHOSTDOWN
constexpr int HostUnerreichbar = 10065;   // EHOSTUNREACH
}  // namespace wsa

// "10054:Connection reset by peer"; "Unbekannte Fehlernummer <n>" for a
// number without a description.
std::string SocketFehlerText(int nummer);
// The Windows Sockets number of a POSIX errno value; the value itself when
// there is none (it then has no description).
int WsaNummer(int posixFehler);

// The error texts of the two bounds of one request: the whole request took
// longer than the total limit; the answer grew beyond the size limit.
std::string GesamtlimitText(long long ms);
std::string GroessenlimitText(long long bytes);

// Form encoding of POST data: letters and digits stay, a blank becomes "+",
// every other byte "%" and two upper-case hexadecimal digits.
std::string FormKodiert(std::string_view daten);

// The clock of the waits, the time slice between event runs and the time
// limits: the system's steady clock, or one that a test sets (nullptr
// restores the system's). Set only while no request runs.
using TUhr = std::chrono::steady_clock::time_point (*)();
void SetzeUhr(TUhr uhr);

class TNMHTTP {
public:
    TNMHTTP();
    TNMHTTP(const TNMHTTP&) = delete;
    TNMHTTP& operator=(const TNMHTTP&) = delete;

    struct THeaderInfo {
        std::string Referer;       // sent as "Referer: "
        std::string LocalProgram;  // sent as "From: "
    } HeaderInfo;

    // Off: the reply body arrives in `Body`. On: the reply body is written to
    // the file that `Body` names when the call starts, and `Body` keeps the name.
    bool InputFileMode = false;
    // Off: the data of Post is the text to send. On: it names the file whose
    // bytes are sent.
    bool OutputFileMode = false;
    // Limit of the silence in every wait in milliseconds (name lookup,
    // connecting, waiting for data): only time in which the peer sent nothing
    // while we could read counts, not the time of a modal window opened
    // meanwhile. 0 or less takes the setting einstellungen::NetzZeitlimitMs().
    // Besides, a whole request ends with an error once it has taken longer
    // than einstellungen::AnfrageGesamtlimitMs() or its answer has grown
    // beyond einstellungen::AntwortGrenzeBytes().
    int TimeOut;

    std::string Body;    // the reply body of the last request
    std::string Header;  // status line and header lines of the last reply
    int Status = 0;      // status code of the last reply (0 when none could be read)
    // The last reply was whole: a status line, the end of the header and at
    // least the body bytes that its Content-Length announced.
    bool Vollstaendig = false;
    // The last reply named a transfer or content coding (chunked, gzip, ...):
    // its body is not the content as it stands.
    bool Kodiert = false;
    // The last reply had a header line that cannot be read with certainty
    // (folded, a blank before the colon, no colon): its framing is unknown.
    bool KopfUnklar = false;
    // The Content-Length of the last reply, -1 when it sent none (or none
    // that could be used).
    long long InhaltLaenge = -1;
    // What the status line and the header of the last reply told of its body.
    THttpRahmen Rahmen() const { return {Status, Vollstaendig, Kodiert, KopfUnklar, InhaltLaenge}; }

    // One request each; errors raise ENetzFehler (or a file error in the file
    // modes). A status of 400 or more is no error.
    void Get(const std::string& adresse);
    void Post(const std::string& adresse, const std::string& daten);

    // The six socket information lines, gathered when the client is created.
    const std::vector<std::string>& SocketInfo() const { return socketInfo_; }
    // The local computer's address (first IPv4 address of its host name, in
    // dotted decimal); "unbekannt" when it cannot be determined.
    std::string LocalIP();
    // The address of the host of the last request; empty before the first.
    const std::string& RemoteIP() const { return remoteIP_; }

    // The limit in effect (TimeOut, or the setting when TimeOut is 0 or less).
    int Zeitlimit() const;

private:
    void Anfrage(bool post, const std::string& adresse, const std::string& daten);

    std::vector<std::string> socketInfo_;
    std::string remoteIP_;
};

}  // namespace plattform
