// The archive exchange and the downloaded report store of the wizard window.
#include <QCoreApplication>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <string>
#include <vector>

#include "Anwendung.h"
#include "Archivdienst.h"
#include "Dateien.h"
#include "Einstellungen.h"
#include "Format.h"
#include "Kalendertage.h"
#include "Meldetext.h"
#include "Meldungsspeicher.h"
#include "HttpKomponente.h"
#include "Statusfenster.h"
#include "Tagesantwort.h"
#include "Textbausteine.h"
#include "Zeichensatz.h"
#include "Fehler.h"
#include "Assistentenfenster.h"

namespace kaltmere {

void TForm1::NewWetterMeldungTeilen(const std::vector<std::string_view>& Antwort) {
    std::vector<std::string> zeilen = TeileMeldungen(Antwort);
    if (!MeldungsListe) return;
    *MeldungsListe = std::move(zeilen);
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
        plattform::SchreibDatei(pfad, MeldungszeilenText(*MeldungsListe));
    }
    MeldungenGeladen = true;
    AnzeigeIndex = static_cast<std::int32_t>(MeldungsListe->size()) - 1;
    SpeedButton9Click(this);  // the newest report on the last-report page
}

void TForm1::NetSache() {
    if (austauschLaeuft_) return;
    austauschLaeuft_ = true;
    // The waits keep the events flowing: the user may close the wizard (and
    // with it the status window) while one of them runs. "Schließen" and the
    // close box are carried out once the exchange has returned.
    QPointer<TForm1> selbst(this);
    struct TNachAustausch {
        QPointer<TForm1>& f;
        ~TNachAustausch() {
            if (!f) return;
            f->austauschLaeuft_ = false;
            if (!f->schliessenVorgemerkt_) return;
            f->schliessenVorgemerkt_ = false;
            f->done(f->vorgemerktesErgebnis_);
        }
    } nachAustausch{selbst};
    QPointer<TForm6> status = new TForm6(this);
    Form6 = status;

    auto zeile = [&](const std::string& text) {
        if (status) status->Zeile(text);
    };
    auto text = [&](std::int32_t nr) { zeile(GetTextNr(nr)); };
    auto waehle = [&] {
        if (status) status->LetzteWaehlen();
    };
    auto fortschritt = [&](int wert) {
        if (status) status->ProgressBar1->setValue(wert);
    };
    auto ende = [&] {
        if (status) status->Button1->setEnabled(true);
        austauschLaeuft_ = false;
    };
    // The status window stands in front of the wizard while it is up, also
    // once a box of the exchange has closed.
    auto vorn = [&] {
        if (!status || !status->isVisible()) return;
        status->raise();
        status->activateWindow();
    };

    // 1. the status window
    status->show();
    vorn();
    status->Button1->setEnabled(false);
    fortschritt(0);

    plattform::TNMHTTP NMHTTP1;
    try {
        // 2., 3. what the socket layer is, the time-out and the local address
        for (const std::string& z : NMHTTP1.SocketInfo()) zeile(z);
        zeile(plattform::Format(GetTextNr(648), {static_cast<long long>(NMHTTP1.Zeitlimit())}));
        const std::string lokal = NMHTTP1.LocalIP();
        if (!selbst) return;
        zeile(plattform::Format(GetTextNr(657), {lokal}));
        zeile("");
        zeile("");

        // 4. to 8. the upload
        fortschritt(10);
        text(650);
        waehle();
        NMHTTP1.InputFileMode = false;
        NMHTTP1.HeaderInfo.Referer = std::string(archiv::ProgrammKennung);
        NMHTTP1.HeaderInfo.LocalProgram = std::string(archiv::ProgrammKennung);
        std::string rumpf;
        for (char c : MeldungZuText(Meldung)) {
            if (c == ' ') rumpf += "%20";
            else rumpf += c;
        }
        fortschritt(20);
        text(651);
        waehle();
        NMHTTP1.Post(Meldung.MeldeAdresse.Str(), rumpf);
        if (!selbst) return;
        const std::string upload = NMHTTP1.Body;

        // 9., 10. the answer of the archive
        fortschritt(25);
        zeile(plattform::Format(GetTextNr(656), {NMHTTP1.RemoteIP()}));
        const bool angenommen = upload == archiv::Erfolgsantwort;
        text(angenommen ? 652 : 665);
        zeile(upload);
        waehle();

        // 11., 12. the five days ending today, oldest first
        NMHTTP1.InputFileMode = false;
        std::vector<std::string> tage;  // the bodies of the days that are joined
        int gueltigeTage = 0;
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
            fortschritt(stand);
            zeile(plattform::Format(GetTextNr(653), {static_cast<long long>(tag.Tag), GetTextNr(1000 + tag.Monat),
                                                     static_cast<long long>(tag.Jahr)}));
            waehle();
            NMHTTP1.Get(adresse);
            if (!selbst) return;
            zusammen += static_cast<long long>(NMHTTP1.Body.size());
            if (zusammen > grenze) throw plattform::ENetzFehler(plattform::GroessenlimitText(grenze), 0);
            // Only an answer is joined in: an error page, a redirect, a login
            // page of the network, a chunked or compressed body, an answer
            // without a status line or one cut off before its Content-Length
            // holds no reports, and its text would become the start of the
            // next day's first report line.
            if (IstTagesantwort(NMHTTP1.Rahmen(), NMHTTP1.Body)) {
                tage.push_back(std::move(NMHTTP1.Body));
                ++gueltigeTage;
            }
        }
        // Split as one joined answer, without a copy of them joined.
        std::vector<std::string_view> antwort(tage.begin(), tage.end());

        // 13. to 17. store the reports and show them; when no day came
        // back whole, the reports stay as they were. The download counts as
        // done only once the file holds the new reports: when it cannot be
        // written, list and file keep the old ones and the status window
        // says so; the upload's own result is still shown below.
        fortschritt(80);
        int stationsboxAnsicht = -1;  // the view the station box was rebuilt for
        if (gueltigeTage == 0) {
            text(655);
        } else {
            std::vector<std::string> alt;
            if (MeldungsListe) alt = std::move(*MeldungsListe);
            NewWetterMeldungTeilen(antwort);
            std::vector<std::string_view>().swap(antwort);
            std::vector<std::string>().swap(tage);
            bool gespeichert = false;
            auto nichtGespeichert = [&] {
                if (MeldungsListe) *MeldungsListe = std::move(alt);
                if (status) status->Meldungszeile(plattform::Format(GetTextNr(658), {plattform::PfadImText(MeldungsDatei())}));
            };
            try {
                CacheWettermeldungen(2);
                gespeichert = true;
            } catch (const plattform::EDateiErstellenFehler&) {
                if (!selbst) return;
                nichtGespeichert();
            } catch (const plattform::ESchreibFehler&) {
                if (!selbst) return;
                nichtGespeichert();
            }
            if (!selbst) return;
            if (gespeichert) {
                text(654);
                // The store is on disk: the window's events run before the
                // map and the station box are rebuilt ("Schließen" and the
                // close box still wait; a view change chosen now builds from
                // the new reports, and the view change below follows it).
                QCoreApplication::processEvents();
                if (!selbst) return;
                if (Ansicht == 3) ZeichneLogo();
                else ZeichneEnd();
                GetStationenListe();
                stationsboxAnsicht = Ansicht;
            }
        }

        // 18. to 21. the end
        fortschritt(100);
        text(663);
        text(661);
        zeile("");
        zeile("");
        zeile("");
        if (angenommen) {
            text(662);
            text(667);
        } else {
            text(665);
            text(666);
            zeile(upload);
        }
        waehle();
        ende();
        // No event runs between the rebuild above and this view change, so
        // the station box, rebuilt from the same reports for the same view,
        // cannot differ and is not built a second time; for another view it
        // is.
        ComboBox4Change(stationsboxAnsicht);
    } catch (const std::exception& e) {
        if (!selbst) return;
        ende();
        plattform::Anwendung().ZeigeFehler(e);
        vorn();
    } catch (...) {
        if (!selbst) return;
        ende();
        plattform::Anwendung().ZeigeFehlerText("Unbekannter Fehler");
        vorn();
    }
}

}  // namespace kaltmere
