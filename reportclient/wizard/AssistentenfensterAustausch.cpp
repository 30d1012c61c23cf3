// The archive exchange and the downloaded report store of the wizard window.
#include <QCoreApplication>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "Anwendung.h"
#include "Archivdienst.h"
#include "Dateien.h"
#include "Einstellungen.h"
#include "Format.h"
#include "Hintergrund.h"
#include "Kalendertage.h"
#include "Meldetext.h"
#include "Meldungsspeicher.h"
#include "HttpKomponente.h"
#include "Statusfenster.h"
#include "Steuerelemente.h"
#include "Tagesantwort.h"
#include "Textbausteine.h"
#include "Zeichensatz.h"
#include "Fehler.h"
#include "Assistentenfenster.h"

namespace kaltmere {

void TForm1::NewWetterMeldungTeilen(TZeilenteiler& Zeilen, std::string Antwort) {
    // The answers split as one joined answer, without a copy of them joined.
    Zeilen.Nimm(std::move(Antwort));
}

void TForm1::MeldungenGespeichert() {
    MeldungenGeladen = true;
    AnzeigeIndex = static_cast<std::int32_t>(MeldungsListe->size()) - 1;
    SpeedButton9Click(this);  // the newest report on the last-report page
}

void TForm1::CacheWettermeldungen(std::uint8_t Modus) {
    plattform::TSanduhr sanduhr;
    if (!MeldungsListe || (Modus != 1 && Modus != 2)) return;
    const std::string pfad = MeldungsDatei();
    if (Modus == 1) {
        if (!plattform::DateiExistiert(pfad)) return;
        MeldungsListe->clear();
        *MeldungsListe = LiesMeldungsdatei(pfad);
    } else {
        SchreibMeldungsdatei(pfad, *MeldungsListe);
    }
    MeldungenGespeichert();
}

namespace {

// The wizard window went away during a wait of the exchange.
struct TFensterFort {};

}  // namespace

// What one exchange's steps share. The waits keep the events flowing: the
// user may close the wizard (and with it the status window) while one of
// them runs; after each wait Weiter() ends the exchange, in NetSache, when
// the window has gone, before anything of it is touched.
struct TForm1::TAustausch {
    QPointer<TForm1> fenster;
    QPointer<TForm6> status;
    plattform::TNMHTTP NMHTTP1;
    std::string upload;       // the upload reply
    bool angenommen = false;  // it was exactly "SUCCESS"
    int gueltigeTage = 0;     // day answers that were joined in
    TMeldungsListe neu;       // their report lines
    bool gespeichert = false; // the file holds them, and so does the list

    void Weiter() const {
        if (!fenster) throw TFensterFort{};
    }
    // The window's events run once between two stretches of work.
    void Ereignisse() const {
        QCoreApplication::processEvents();
        Weiter();
    }
    void Zeile(const std::string& text) {
        if (status) status->Zeile(text);
    }
    void Text(std::int32_t nr) { Zeile(GetTextNr(nr)); }
    void Waehle() {
        if (status) status->LetzteWaehlen();
    }
    void Fortschritt(int wert) {
        if (status) status->ProgressBar1->setValue(wert);
    }
    void Ende() {
        if (status) status->Button1->setEnabled(true);
        if (fenster) fenster->austauschLaeuft_ = false;
    }
    // The status window stands in front of the wizard while it is up, also
    // once a box of the exchange has closed.
    void Vorn() {
        if (!status || !status->isVisible()) return;
        status->raise();
        status->activateWindow();
    }
};

void TForm1::NetSache() {
    if (austauschLaeuft_) return;
    austauschLaeuft_ = true;
    TAustausch a;
    a.fenster = this;
    // "Schließen" and the close box are carried out once the exchange has returned.
    const plattform::TAmEnde nachAustausch([&f = a.fenster] {
        if (!f) return;
        f->austauschLaeuft_ = false;
        if (const std::optional<int> r = std::exchange(f->vorgemerktesErgebnis_, std::nullopt)) f->done(*r);
    });
    try {
        Hochladen(a);
        Tagesantworten(a);
        Speichern(a);
        Zeigen(a);
    } catch (const TFensterFort&) {
        return;
    } catch (const std::exception& e) {
        if (!a.fenster) return;
        a.Ende();
        plattform::Anwendung().ZeigeFehler(e);
        a.Vorn();
    } catch (...) {
        if (!a.fenster) return;
        a.Ende();
        plattform::Anwendung().ZeigeFehlerText("Unbekannter Fehler");
        a.Vorn();
    }
}

// Steps 1 to 10: the status window, what the socket layer is, the upload and
// the archive's answer to it.
void TForm1::Hochladen(TAustausch& a) {
    a.status = new TForm6(this);
    Form6 = a.status;
    a.status->show();
    a.Vorn();
    a.status->Button1->setEnabled(false);
    a.Fortschritt(0);

    plattform::TNMHTTP& NMHTTP1 = a.NMHTTP1;
    for (const std::string& z : NMHTTP1.SocketInfo()) a.Zeile(z);
    a.Zeile(plattform::Format(GetTextNr(648), {static_cast<long long>(NMHTTP1.Zeitlimit())}));
    const std::string lokal = NMHTTP1.LocalIP();
    a.Weiter();
    a.Zeile(plattform::Format(GetTextNr(657), {lokal}));
    a.Zeile("");
    a.Zeile("");

    a.Fortschritt(10);
    a.Text(650);
    a.Waehle();
    NMHTTP1.InputFileMode = false;
    NMHTTP1.HeaderInfo.Referer = std::string(archiv::ProgrammKennung);
    NMHTTP1.HeaderInfo.LocalProgram = std::string(archiv::ProgrammKennung);
    std::string rumpf;
    for (char c : MeldungZuText(Meldung)) {
        if (c == ' ') rumpf += "%20";
        else rumpf += c;
    }
    a.Fortschritt(20);
    a.Text(651);
    a.Waehle();
    NMHTTP1.Post(Meldung.MeldeAdresse.Str(), rumpf);
    a.Weiter();
    a.upload = NMHTTP1.Body;

    a.Fortschritt(25);
    a.Zeile(plattform::Format(GetTextNr(656), {NMHTTP1.RemoteIP()}));
    a.angenommen = a.upload == archiv::Erfolgsantwort;
    a.Text(a.angenommen ? 652 : 665);
    a.Zeile(a.upload);
    a.Waehle();
}

// Steps 11 and 12: the five days ending today, oldest first. Each day's
// answer is split into report lines as it comes (step 14, into the new
// lines only).
void TForm1::Tagesantworten(TAustausch& a) {
    plattform::TNMHTTP& NMHTTP1 = a.NMHTTP1;
    NMHTTP1.InputFileMode = false;
    TZeilenteiler tage(TZeilenart::Antwort);  // the days that are joined
    TKalenderDatum heute;
    HeuteDatum(heute);
    const double n = DatumZuJulian(heute.Tag, heute.Monat, heute.Jahr) + 0.5;
    int stand = 25;
    // The five answers together stay within the bound of one answer.
    const long long grenze = einstellungen::AntwortGrenzeBytes();
    long long zusammen = 0;
    for (int zurueck = archiv::AbfrageTage - 1; zurueck >= 0; --zurueck) {
        TKalenderDatum tag;
        JulianZuDatum(n - zurueck, tag);
        const std::string adresse = DatumsAbfrage(archiv::AusgabePraefix(), tag.Tag, tag.Monat, tag.Jahr);
        stand += 10;
        a.Fortschritt(stand);
        a.Zeile(plattform::Format(GetTextNr(653), {static_cast<long long>(tag.Tag), GetTextNr(1000 + tag.Monat),
                                                   static_cast<long long>(tag.Jahr)}));
        a.Waehle();
        NMHTTP1.Get(adresse);
        a.Ereignisse();
        zusammen += static_cast<long long>(NMHTTP1.Body.size());
        if (zusammen > grenze) throw plattform::ENetzFehler(plattform::GroessenlimitText(grenze), 0);
        // Only the archive's answer is joined in (Tagesantwort): an error
        // page, a redirect, a login page of the network, framing that cannot
        // be read or a day cut short holds no reports, and its text would
        // become the start of the next day's first report line. A day left
        // out says so under its own line.
        if (IstTagesantwort(NMHTTP1.Rahmen(), NMHTTP1.Body)) {
            NewWetterMeldungTeilen(tage, std::move(NMHTTP1.Body));
            ++a.gueltigeTage;
            a.Ereignisse();
        } else {
            a.Text(655);
            a.Waehle();
        }
    }
    a.neu = tage.Ende();
}

// Steps 13 to 15: the new reports stored. When no day came back whole, the
// reports stay as they were. The download counts as done only once the file
// holds the new reports: only then do they replace the list; when the file
// cannot be written, list and file keep the old ones and the status window
// says so (the upload's own result is still shown by the next step). The
// file is written and synced on a thread of its own while the window's
// events run, and the progress bar moves with the bytes written.
void TForm1::Speichern(TAustausch& a) {
    a.Fortschritt(80);
    if (a.gueltigeTage == 0) {
        a.Text(655);
        return;
    }
    const std::string pfad = MeldungsDatei();
    try {
        plattform::TSanduhr sanduhr;
        std::atomic<std::size_t> geschrieben{0}, ganz{1};
        plattform::ImHintergrund(
            [&pfad, &a, &geschrieben, &ganz] {
                SchreibMeldungsdatei(pfad, a.neu, [&](std::size_t g, std::size_t n) {
                    ganz.store(n > 0 ? n : 1, std::memory_order_relaxed);
                    geschrieben.store(g, std::memory_order_relaxed);
                });
            },
            [&a, &geschrieben, &ganz] {
                const std::size_t g = geschrieben.load(std::memory_order_relaxed), n = ganz.load(std::memory_order_relaxed);
                a.Fortschritt(80 + static_cast<int>(15.0 * static_cast<double>(g) / static_cast<double>(n)));
            });
    } catch (const plattform::EDateiErstellenFehler&) {
        a.Weiter();
        if (a.status) a.status->Meldungszeile(plattform::Format(GetTextNr(658), {plattform::PfadImText(pfad)}));
        return;
    } catch (const plattform::ESchreibFehler&) {
        a.Weiter();
        if (a.status) a.status->Meldungszeile(plattform::Format(GetTextNr(658), {plattform::PfadImText(pfad)}));
        return;
    }
    a.Weiter();
    // The events run once more before the new lines take the old ones' place.
    a.Ereignisse();
    *MeldungsListe = std::move(a.neu);
    a.gespeichert = true;
    MeldungenGespeichert();
    // Called a success only when every day came back whole.
    if (a.gueltigeTage == archiv::AbfrageTage) a.Text(654);
}

// Steps 16 to 21: the new reports shown (map box and station box), the
// closing lines, and the view set and drawn again. The station box is built
// in stretches with the events running between them.
void TForm1::Zeigen(TAustausch& a) {
    if (a.gespeichert) {
        // The store is on disk: the window's events run before the map and
        // the station box are rebuilt ("Schließen" and the close box still
        // wait; a view change chosen now builds from the new reports).
        a.Ereignisse();
        if (Ansicht == 3) ZeichneLogo();
        else ZeichneEnd();
        const int ansicht = Ansicht;
        const std::uint64_t stand = MeldungsListe->Stand();
        // A view chosen meanwhile has built the box itself.
        auto gefragt = [&] { return Ansicht == ansicht && MeldungsListe->Stand() == stand; };
        const std::optional<QStringList> eintraege = Stationseintraege(*MeldungsListe, ansicht, [&] {
            a.Ereignisse();
            return gefragt();
        });
        if (eintraege) a.Ereignisse();
        if (eintraege && gefragt()) FuelleStationsbox(*eintraege, stand, ansicht);
    }

    a.Fortschritt(100);
    a.Text(663);
    a.Text(661);
    a.Zeile("");
    a.Zeile("");
    a.Zeile("");
    if (a.angenommen) {
        a.Text(662);
        a.Text(667);
    } else {
        a.Text(665);
        a.Text(666);
        a.Zeile(a.upload);
    }
    a.Waehle();
    // The events run once more before the view is drawn again.
    a.Ereignisse();
    a.Ende();
    // The station box built above from the same reports for the same view
    // keeps its entries.
    ComboBox4Change();
}

}  // namespace kaltmere
