#include "Schnittstelle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "Anwendung.h"
#include "Hilfe.h"
#include "QtText.h"
#include "Zeichensatz.h"

namespace plattform {
namespace {

// An IPv4 address (host order) that leads nowhere outside this machine:
// loopback (127/8) or link-local (169.254/16).
bool NurHiesigV4(std::uint32_t a) { return (a >> 24) == 127 || (a >> 16) == 0xA9FE; }

// Whether an interface that is up and running, and no loopback, has an
// address that is neither loopback nor link-local. Read from the system's
// own interface list, so that the programs need no network library for it
// (the launcher never goes online).
bool HatOeffentlicheAdresse() {
    ifaddrs* liste = nullptr;
    if (::getifaddrs(&liste) != 0) return false;
    bool gefunden = false;
    for (const ifaddrs* i = liste; i && !gefunden; i = i->ifa_next) {
        if (!i->ifa_addr || !(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING) ||
            (i->ifa_flags & IFF_LOOPBACK))
            continue;
        if (i->ifa_addr->sa_family == AF_INET) {
            const auto* a = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
            gefunden = !NurHiesigV4(ntohl(a->sin_addr.s_addr));
        } else if (i->ifa_addr->sa_family == AF_INET6) {
            const in6_addr& a = reinterpret_cast<const sockaddr_in6*>(i->ifa_addr)->sin6_addr;
            if (IN6_IS_ADDR_V4MAPPED(&a)) {
                std::uint32_t v4 = 0;
                std::memcpy(&v4, a.s6_addr + 12, 4);
                gefunden = !NurHiesigV4(ntohl(v4));
            } else {
                gefunden = !IN6_IS_ADDR_LOOPBACK(&a) && !IN6_IS_ADDR_LINKLOCAL(&a);
            }
        }
    }
    ::freeifaddrs(liste);
    return gefunden;
}

class TQtSchnittstelle : public TSchnittstelle {
public:
    int Nachricht(const std::string& text, const std::string& titel, TKnoepfe knoepfe,
                  TSymbol symbol) override {
        // The box belongs to the window that was active: it stands over it and
        // stays with it. Should that window go while the box is open, the box
        // goes with it and counts as cancelled.
        QPointer<QMessageBox> box = new QMessageBox(AktivesFenster());
        box->setWindowTitle(NachrichtZuQ(titel));
        box->setTextFormat(Qt::PlainText);  // a file name like "<b>x" is no markup
        // A line break of the texts is CR LF; the box and its reader get a plain line feed.
        QString zeilen = NachrichtZuQ(text);
        zeilen.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        zeilen.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        box->setText(zeilen);
        switch (symbol) {
            case TSymbol::Information: box->setIcon(QMessageBox::Information); break;
            case TSymbol::Frage: box->setIcon(QMessageBox::Question); break;
            case TSymbol::Warnung: box->setIcon(QMessageBox::Warning); break;
            case TSymbol::Fehler: box->setIcon(QMessageBox::Critical); break;
            case TSymbol::Keins: break;
        }
        QMessageBox::StandardButtons b = QMessageBox::Ok;
        switch (knoepfe) {
            case TKnoepfe::Ok: b = QMessageBox::Ok; break;
            case TKnoepfe::OkAbbrechen: b = QMessageBox::Ok | QMessageBox::Cancel; break;
            case TKnoepfe::JaNein: b = QMessageBox::Yes | QMessageBox::No; break;
            case TKnoepfe::JaNeinAbbrechen: b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
        }
        box->setStandardButtons(b);
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->setText("OK");
        if (QAbstractButton* ab = box->button(QMessageBox::Cancel)) ab->setText("Abbrechen");
        if (QAbstractButton* ja = box->button(QMessageBox::Yes)) ja->setText("&Ja");
        if (QAbstractButton* nein = box->button(QMessageBox::No)) nein->setText("&Nein");
        const int gedrueckt = box->exec();
        if (!box) return IdAbbrechen;
        delete box.data();
        switch (gedrueckt) {
            case QMessageBox::Ok: return IdOk;
            case QMessageBox::Yes: return IdJa;
            case QMessageBox::No: return IdNein;
            default: return IdAbbrechen;
        }
    }

    bool DateiDialog(const TDateiDialog& d, std::string& gewaehlt) override {
        // "Description|*.ext|..." becomes "Description (*.ext);;..."
        QStringList teile = ZuQ(d.Filter).split('|');
        QStringList filter;
        for (int i = 0; i + 1 < teile.size(); i += 2)
            filter << teile[i] + " (" + QString(teile[i + 1]).replace(';', ' ') + ")";
        QFileDialog dialog(QApplication::activeWindow());
        // Qt's own dialog, German by its translation whatever the desktop
        // and the session's language (a desktop's native chooser follows LANG).
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        if (!d.Titel.empty()) dialog.setWindowTitle(ZuQ(d.Titel));
        dialog.setNameFilters(filter);
        dialog.setDefaultSuffix(ZuQ(d.Standardendung));
        if (!d.Verzeichnis.empty()) dialog.setDirectory(QFile::decodeName(d.Verzeichnis.c_str()));
        if (d.Speichern) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
            dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        } else {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::AnyFile);  // the typed name is not checked
        }
        if (!d.Dateiname.empty()) dialog.selectFile(QFile::decodeName(d.Dateiname.c_str()));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
        gewaehlt = QFile::encodeName(QFileInfo(dialog.selectedFiles().first()).absoluteFilePath()).toStdString();
        return true;
    }

    void OeffneAdresse(const std::string& adresse) override {
        QDesktopServices::openUrl(QUrl(ZuQ(adresse)));
    }

    void HilfeZeigen(const std::string& datei, const std::string& sprungId) override {
        HilfeViewerZeigen(datei, sprungId);
    }
    void HilfeBeenden() override { HilfeViewerBeenden(); }

    bool InternetVerbunden() override { return HatOeffentlicheAdresse(); }
};

TSchnittstelle* Ersatz = nullptr;

TSchnittstelle& Vorgabe() {
    static std::unique_ptr<TSchnittstelle> vorgabe = [] {
        const char* p = std::getenv("HALVORA_SEAM_PROTOKOLL");
        if (p && *p) return std::unique_ptr<TSchnittstelle>(new TProtokollSchnittstelle(p));
        return std::unique_ptr<TSchnittstelle>(new TQtSchnittstelle());
    }();
    return *vorgabe;
}

// One field of a protocol line: UTF-8 with CR, LF and tab escaped.
std::string Feld(const std::string& utf8) {
    std::string s;
    for (char c : utf8) {
        if (c == '\r') s += "\\r";
        else if (c == '\n') s += "\\n";
        else if (c == '\t') s += "\\t";
        else s += c;
    }
    return s;
}

// A text field: as a message box shows it.
std::string Maskiert(const std::string& cp1252) { return Feld(NachrichtZuUtf8(cp1252)); }

}  // namespace

TSchnittstelle& Schnittstelle() { return Ersatz ? *Ersatz : Vorgabe(); }
void SetzeSchnittstelle(TSchnittstelle* ersatz) { Ersatz = ersatz; }

// A call whose line were lost would leave the test that reads the file
// believing it never happened: a line that cannot be written ends the process.
void TProtokollSchnittstelle::Zeile(const std::string& zeile) {
    bool gut = false;
    int fehler = 0;
    if (FILE* f = std::fopen(datei_.c_str(), "ab")) {
        gut = std::fwrite(zeile.data(), 1, zeile.size(), f) == zeile.size() &&
              std::fputc('\n', f) != EOF && std::fflush(f) == 0;
        if (!gut) fehler = errno;
        if (std::fclose(f) != 0) {
            if (gut) fehler = errno;
            gut = false;
        }
    } else {
        fehler = errno;
    }
    if (gut) return;
    std::fprintf(stderr, "HALVORA_SEAM_PROTOKOLL: Zeile nicht geschrieben in %s: %s\n", datei_.c_str(),
                 std::strerror(fehler));
    std::fflush(stderr);
    std::_Exit(ProtokollFehlerAusgang);
}

int TProtokollSchnittstelle::Nachricht(const std::string& text, const std::string& titel, TKnoepfe,
                                       TSymbol) {
    Zeile("NACHRICHT\t" + Maskiert(titel) + "\t" + Maskiert(text));
    const char* a = std::getenv("HALVORA_SEAM_ANTWORT");
    return a && *a ? std::atoi(a) : IdOk;
}

bool TProtokollSchnittstelle::DateiDialog(const TDateiDialog& d, std::string& gewaehlt) {
    Zeile(std::string("DATEIDIALOG\t") + (d.Speichern ? "SPEICHERN" : "OEFFNEN") + "\t" +
          Feld(d.Dateiname));
    const char* p = std::getenv("HALVORA_SEAM_DATEI");
    if (!p || !*p) return false;
    gewaehlt = p;
    return true;
}

void TProtokollSchnittstelle::OeffneAdresse(const std::string& adresse) {
    Zeile("ADRESSE\t" + Maskiert(adresse));
}

void TProtokollSchnittstelle::HilfeZeigen(const std::string& datei, const std::string& sprungId) {
    Zeile("HILFE\t" + Feld(datei) + "\t" + Maskiert(sprungId));
}

void TProtokollSchnittstelle::HilfeBeenden() { Zeile("HILFEENDE"); }

bool TProtokollSchnittstelle::InternetVerbunden() {
    Zeile("VERBINDUNG");
    const char* o = std::getenv("HALVORA_SEAM_ONLINE");
    return !(o && std::string(o) == "0");
}

}  // namespace plattform
