/*
 * Tests how the wizard form `TForm1` runs an exchange through `NetSache` against a local
 * `TArchivServer`: one POST upload, then five daily GET downloads, with each step written to the
 * status window `Form6`. Each test gets a fresh form, a temporary program directory, a fixed date
 * of 2 January 2002 and a recording seam, so message boxes are only collected as texts. The tests
 * check the requests, the status lines, the progress values, and how the downloaded reports reach
 * the shared `MeldungsListe` and the report file through `CacheWettermeldungen`. Timers fire
 * inside the event processing of a running exchange, so clicks, a second exchange, a modal window
 * or destroying the form can happen mid-run.
 */
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../platform/TestSchnittstelle.h"
#include "../../platform/Testverzeichnis.h"
#include "Anwendung.h"
#include "Archivserver.h"
#include "Dateien.h"
#include "Fehler.h"
#include "Meldungsspeicher.h"
#include "Schnittstelle.h"
#include "Statusfenster.h"
#include "Meldung.h"
#include "Assistentenfenster.h"

using kaltmere::Form6;
using kaltmere::TForm1;
using testarchiv::TAntwort;
using testarchiv::TArchivServer;
using Zeilen = std::vector<std::string>;

namespace {

using TAttrappe = TTestSchnittstelle;

// Records the progress values of the status window that the form makes.
struct TFortschritt : QObject {
    // Holds the bar value seen when the status window is first polished, then every later value in
    // the order it changed.
    std::vector<int> werte;
    bool eventFilter(QObject*, QEvent* e) override {
        // The filter sits on the form, so `ChildPolished` arrives for its child widgets. Only the
        // first status window gets hooked, because later ones find `werte` no longer empty.
        if (e->type() == QEvent::ChildPolished) {
            auto* f = qobject_cast<kaltmere::TForm6*>(static_cast<QChildEvent*>(e)->child());
            if (f && f->ProgressBar1 && werte.empty()) {
                werte.push_back(f->ProgressBar1->value());
                QObject::connect(f->ProgressBar1, &QProgressBar::valueChanged, [this](int v) { werte.push_back(v); });
            }
        }
        // Returning false lets the event reach the form as usual.
        return false;
    }
};

// Two pipe-separated report lines that the archive's fake answers use, each ended by `~` in a day
// answer. The store writes each one on its own line ending in CR LF.
const std::string Zeile1 = "104|6|-10|0001000100|12.0|14.0|3.5|270|4.5|1013.0|-103|2|6|2.3|75|0|0|0|MEZ|1|1|2002"
                           "|9|5|1|1067|Dresden|Sachsen|Deutschland|113|0|51-3-13-44|-";
const std::string Zeile2 = "104|2|50|0000000000|15.5|18.0|6.0|180|2.0|1020.0|-101|0|0|0.0|60|0|0|0|MEZ|2|1|2002"
                           "|12|0|1|8001|Z\xFCrich|Z\xFCrich|Schweiz|408|0|47-22-8-32|Sonnig";

// Fixture that each test starts from: environment, seam, date and a new form are set up before the
// test body and taken down afterwards.
class Austausch : public ::testing::Test {
protected:
    // A single `QApplication` serves the whole suite. `argc` and `argv` are static because
    // `QApplication` keeps references to them for as long as it lives.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "test";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    void SetUp() override {
        // The trailing slash matters because the program directory is used as a prefix. The report
        // file from `Datei()` lives in this temporary directory.
        setenv("HALVORA_PROGRAMMVERZEICHNIS", (dir.pfad.string() + "/").c_str(), 1);
        setenv("HALVORA_ARCHIV_BASIS", server.Basis().c_str(), 1);
        // Per-read time-out of 500 ms. The first test reads it back from the status window as
        // "Verbindungszeit : 500 ".
        setenv("HALVORA_NETZ_ZEITLIMIT_MS", "500", 1);
        // Message boxes go to the recording seam, which lets tests compare their texts in
        // `seam.nachrichten` instead of waiting for a user.
        plattform::SetzeSchnittstelle(&seam);
        // With today set to 2 January 2002, the five days fetched run from 29 December 2001 to 2
        // January 2002, across the year end.
        const kaltmere::TKalenderDatum heute{2, 1, 2002};
        kaltmere::SetzeHeuteDatum(&heute);
        form = std::make_unique<TForm1>();
        // The filter must be in place before `NetSache` creates the status window, or the first
        // progress values would be lost.
        form->installEventFilter(&fortschritt);
        // The blank in the place name shows up in the POST body as `%2520`: it is percent-encoded
        // once, and then the `%` is encoded again.
        kaltmere::Meldung.Ort.Setzen("Berlin Mitte");
        kaltmere::Meldung.Temperatur = 12.5;
        // Points the upload at the local server's CGI path. Tests that need another host or a
        // closed port change this address.
        kaltmere::Meldung.MeldeAdresse.Setzen(server.Basis() + "/cgi-bin/softwareinput.cgi");
        kaltmere::Meldung.Kennzahl = 104;
    }
    void TearDown() override {
        // The form is destroyed while the seam and the date are still installed, so anything it
        // does while closing still finds them.
        form.reset();
        // The seam is a fixture member, so the global pointer is cleared before that member goes
        // away.
        plattform::SetzeSchnittstelle(nullptr);
        kaltmere::SetzeHeuteDatum(nullptr);
    }
    std::string Datei() const { return dir.datei("WetterMeldungen.wmd"); }

    // One exchange that must fail: the store holds `alt` before, the archive
    // answers with `antworten`, `einstellen` prepares the run. Afterwards
    // exactly `text` was shown after `anfragen` requests, and list, file and
    // status window are as a failed exchange leaves them.
    void FehlschlagOhneAenderung(const std::string& alt, const std::vector<TAntwort>& antworten,
                                 const std::function<void()>& einstellen, const std::string& text,
                                 std::size_t anfragen) {
        // Writes the old store and loads it (mode 1), so that `MeldungsListe` and the file agree
        // before the failing run.
        plattform::SchreibDatei(Datei(), alt);
        form->CacheWettermeldungen(1);
        // Counting from here ignores requests made by earlier cases in the same test.
        const std::size_t vorher = server.Anfragen().size();
        seam.nachrichten.clear();
        // The queued answers are served in the order the requests arrive.
        server.Reihe(antworten);
        // Runs after loading and before the exchange, so a case can change the address or an
        // environment variable for this run only.
        einstellen();
        form->NetSache();
        // Exactly one message box, with exactly this text.
        EXPECT_EQ(seam.Texte(), Zeilen{text});
        EXPECT_EQ(server.Anfragen().size() - vorher, anfragen);
        // The expected list is fixed to `Zeile1`, so callers must pass `Zeile1` plus CR LF as
        // `alt`.
        EXPECT_EQ(*kaltmere::MeldungsListe, Zeilen{Zeile1});
        EXPECT_EQ(plattform::LiesDatei(Datei()), alt);
        // After a failure the status window stays open with its first button enabled, and the form
        // no longer counts as exchanging.
        ASSERT_FALSE(Form6.isNull());
        EXPECT_TRUE(Form6->Button1->isEnabled());
        EXPECT_FALSE(form->AustauschLaeuft());
    }

    // Created once in `SetUpTestSuite` and never deleted, so it outlives every test.
    static QApplication* app_;
    TTestverzeichnis dir;
    TArchivServer server;
    TAttrappe seam;
    TFortschritt fortschritt;
    // Held in a `unique_ptr` so that tests can destroy the form from inside a running exchange and
    // then see it as null.
    std::unique_ptr<TForm1> form;
};
// Definition of the static member declared in the fixture.
QApplication* Austausch::app_ = nullptr;

}  // namespace

// Covers the full successful path: upload, five downloads across the year end, one day that fails,
// status lines, progress and the store.
TEST_F(Austausch, ASuccessfulRunSendsPostsAndFiveDaysAndReportsEveryStep) {
    // Day answers across the year end; an error page is no report: that day
    // says so under its own line, and the download is not called a success.
    server.SetzeTag("tag=29&monat=12&jahr=2001", TAntwort::Text(Zeile1 + "~" + Zeile2 + "~"));
    // A 500 status with an HTML body counts as a failed day. The 31st and the 1st have no day set
    // here and add no reports, as the final list shows.
    server.SetzeTag("tag=30&monat=12&jahr=2001", TAntwort::Text("<html>Fehler</html>", 500));
    server.SetzeTag("tag=2&monat=1&jahr=2002", TAntwort::Text(Zeile2 + "~"));
    int fuellungen = 0;
    // Counts row insertions into the station box's model. The test expects one fill, even though
    // the view is drawn again at the end.
    QObject::connect(form->ComboBox5->model(), &QAbstractItemModel::rowsInserted, [&] { ++fuellungen; });
    form->NetSache();
    // gtest evaluates the streamed message only when the check fails, so `front()` is reached only
    // when the list is not empty.
    EXPECT_TRUE(seam.nachrichten.empty()) << seam.nachrichten.front().text;
    // The station box is filled once; the view drawn again at the end keeps it.
    EXPECT_EQ(fuellungen, 1);

    // A copy of the request log: one POST followed by one GET for each of the five days, six in
    // all.
    const auto anfragen = server.Anfragen();
    ASSERT_EQ(anfragen.size(), 6u);
    const testarchiv::TAnfrage& post = anfragen[0];
    EXPECT_EQ(post.Methode, "POST");
    EXPECT_EQ(post.Pfad, "/cgi-bin/softwareinput.cgi");
    // The header lines are compared in exact order, and Content-Length must equal the size of the
    // body actually sent.
    EXPECT_EQ(post.Kopfzeilen, (Zeilen{"Host: 127.0.0.1",
                                       "Accept: www/source, text/html, video/mpeg, image/jpeg, image/x-tiff",
                                       "Accept: image/x-rgb, image/x-xbm, image/gif, */*, application/postscript",
                                       "From: HALVORA1PUNKT5", "Referer: HALVORA1PUNKT5",
                                       "Content-type: application/x-www-form-urlencoded",
                                       "Content-Length: " + std::to_string(post.Rumpf.size())}));
    EXPECT_NE(post.Rumpf.find("Berlin%2520Mitte"), std::string::npos);
    // The body starts with the `Kennzahl` 104 followed by an encoded `&` (`%26`).
    EXPECT_EQ(post.Rumpf.find("104%26"), 0u);
    // The temperature 12.5 appears with its point encoded as `%2E`, between two encoded `&`.
    EXPECT_NE(post.Rumpf.find("%2612%2E5%26"), std::string::npos);
    // The five day queries, oldest first, with day and month written without leading zeros.
    const char* tage[] = {"tag=29&monat=12&jahr=2001", "tag=30&monat=12&jahr=2001", "tag=31&monat=12&jahr=2001",
                          "tag=1&monat=1&jahr=2002", "tag=2&monat=1&jahr=2002"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(anfragen[i + 1].Methode, "GET");
        EXPECT_EQ(anfragen[i + 1].Abfrage(), tage[i]);
        // A GET carries the same headers as the POST except Content-Length: six lines, the last of
        // them the content type.
        EXPECT_EQ(anfragen[i + 1].Kopfzeilen.size(), 6u);  // no Content-Length
        EXPECT_EQ(anfragen[i + 1].Kopfzeilen.back(), "Content-type: application/x-www-form-urlencoded");
    }

    ASSERT_FALSE(Form6.isNull());
    const Zeilen z = Form6->Zeilen();
    // 28 lines in all: eight information lines (indices 0 to 7), then the 20 lines of the run
    // compared below.
    ASSERT_EQ(z.size(), 28u);
    EXPECT_EQ(z[0].rfind("Version= ", 0), 0u);
    EXPECT_EQ(z[5].rfind("Max Upd Pack.-Gr\xF6\xDF" "e= ", 0), 0u);
    EXPECT_EQ(z[6], "Verbindungszeit : 500 ");
    EXPECT_EQ(z[7].rfind("IP-Adresse des lokalen Computers: ", 0), 0u);
    const Zeilen rest(z.begin() + 8, z.end());
    const std::string home = server.Basis();
    // The failure line follows directly after the 30 December line. There is no "Download
    // erfolgreich" line, because one day failed.
    EXPECT_EQ(rest, (Zeilen{"", "", "Initializierung der Daten...", "Meldung der Wetterlage... " + home,
                            "IP-Adresse des Remote-Host: 127.0.0.1 ", "Erfolgreiches Senden der Daten...", "SUCCESS",
                            "Download der Wetterlagen f\xFCr 29 Dezember 2001... ",
                            "Download der Wetterlagen f\xFCr 30 Dezember 2001... ",
                            "Download fehlgeschlagen: keine g\xFCltige Antwort des Archivs...",
                            "Download der Wetterlagen f\xFCr 31 Dezember 2001... ",
                            "Download der Wetterlagen f\xFCr 1 Januar 2002... ",
                            "Download der Wetterlagen f\xFCr 2 Januar 2002... ",
                            "\xDC" "bertragung ist beendet...", "Danke f\xFCr Ihre Wettermeldung!", "", "", "", " :-)",
                            "Alle Wettermeldungen: " + home}));
    // The list selects its last row; with 28 lines that is index 27.
    EXPECT_EQ(Form6->ListBox1->currentRow(), 27);
    EXPECT_TRUE(Form6->Button1->isEnabled());
    EXPECT_FALSE(form->AustauschLaeuft());
    // As the steps begin, 0 to 80; through the store the bar moves on with
    // the bytes written (never back, below 100); at the end 100.
    const std::vector<int>& werte = fortschritt.werte;
    // At least ten step values plus the final 100. Between 80 and 100 the store's writing adds
    // further values.
    ASSERT_GE(werte.size(), 11u);
    EXPECT_EQ(std::vector<int>(werte.begin(), werte.begin() + 10), (std::vector<int>{0, 10, 20, 25, 35, 45, 55, 65, 75, 80}));
    EXPECT_EQ(werte.back(), 100);
    EXPECT_TRUE(std::is_sorted(werte.begin(), werte.end()));
    // The value just before the last one is below 100, so 100 is only set at the very end.
    EXPECT_LT(werte[werte.size() - 2], 100);

    // Day 29 gives two reports and day 2 gives one, kept in the order of the days. The file holds
    // the same lines, each ended by CR LF.
    EXPECT_EQ(*kaltmere::MeldungsListe, (Zeilen{Zeile1, Zeile2, Zeile2}));
    EXPECT_EQ(plattform::LiesDatei(Datei()), Zeile1 + "\r\n" + Zeile2 + "\r\n" + Zeile2 + "\r\n");
    EXPECT_TRUE(kaltmere::MeldungenGeladen);
    // `AnzeigeIndex` is the last index of the loaded list, here 2 for three lines; it is -1 when
    // the list is empty.
    EXPECT_EQ(kaltmere::AnzeigeIndex, 2);
}

// Only an answer that is exactly "SUCCESS" counts as an upload success. With a trailing CR LF the
// upload fails, yet the downloads still run.
TEST_F(Austausch, AnUploadAnswerOtherThanSuccessIsAFailedUploadButTheDownloadsRun) {
    const kaltmere::TKalenderDatum heute{2, 3, 2001};
    // Today is 2 March 2001. 2001 is not a leap year, so the five days are 26, 27 and 28 February
    // and 1 and 2 March.
    kaltmere::SetzeHeuteDatum(&heute);
    server.SetzeEingabe(TAntwort::Text("SUCCESS\r\n"));
    form->NetSache();
    const auto anfragen = server.Anfragen();
    ASSERT_EQ(anfragen.size(), 6u);
    EXPECT_EQ(anfragen[1].Abfrage(), "tag=26&monat=2&jahr=2001");
    EXPECT_EQ(anfragen[5].Abfrage(), "tag=2&monat=3&jahr=2001");
    const Zeilen z = Form6->Zeilen();
    ASSERT_GE(z.size(), 14u);
    // Index 13 is the line that says "Erfolgreiches Senden der Daten..." in a successful run. On
    // failure it holds the failure text, and the raw answer follows at index 14.
    EXPECT_EQ(z[13], "Meldung der Wetterlage ist fehlgeschlagen!");
    EXPECT_EQ(z[14], "SUCCESS\r\n");
    // The status window ends by repeating the failure, the line "Diese Fehlermeldung wurde
    // empfangen:" and the answer as it was received.
    EXPECT_EQ(Zeilen(z.end() - 3, z.end()),
              (Zeilen{"Meldung der Wetterlage ist fehlgeschlagen!", "Diese Fehlermeldung wurde empfangen:", "SUCCESS\r\n"}));
    // no report came: an empty list and an empty file
    EXPECT_TRUE(kaltmere::MeldungsListe->empty());
    EXPECT_EQ(plattform::LiesDatei(Datei()), "");
    EXPECT_EQ(kaltmere::AnzeigeIndex, -1);
}

// Each case must end with its single message text after the given number of requests: an
// unresolvable name sends none; a reset during the first day answer (after 3000 bytes) ends after
// two; an archive that never answers ends after one, once the 500 ms time-out has passed.
TEST_F(Austausch, EachFailureEndsWithItsTextAndLeavesListAndFileAlone) {
    const std::string alt = Zeile1 + "\r\n";
    const struct {
        const char* fall;
        std::string basis;
        std::vector<TAntwort> antworten;
        const char* text;
        std::size_t anfragen;
    } faelle[] = {
        {"Name", "http://nicht..vorhanden", {}, "Null Externe Adresse", 0},
        {"Reset", server.Basis(), {TAntwort{}, TAntwort::Von(TAntwort::TArt::ResetMitten, std::string(3000, 'x'))},
         "10054:Connection reset by peer", 2},
        {"Stille", server.Basis(), {TAntwort::Von(TAntwort::TArt::Nie)}, "10060:Connection timed out", 1},
    };
    // Every case rewrites and reloads `alt`, and points both the upload address and the archive
    // base at the case's `basis`.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        FehlschlagOhneAenderung(alt, f.antworten, [&f] {
            kaltmere::Meldung.MeldeAdresse.Setzen(f.basis + "/cgi-bin/softwareinput.cgi");
            setenv("HALVORA_ARCHIV_BASIS", f.basis.c_str(), 1);
        }, f.text, f.anfragen);
    }
    // a name that cannot be resolved: the lines end with text 651
    // (checked on the first case's window, which stays open)

    // a refused connection
    const std::string zu = server.Basis();
    // With the server stopped its port refuses connections. The run shows "Verbindung
    // fehlgeschlagen" and adds no status line after the upload's own line.
    server.Stopp();
    kaltmere::Meldung.MeldeAdresse.Setzen(zu + "/cgi-bin/softwareinput.cgi");
    seam.nachrichten.clear();
    form->NetSache();
    EXPECT_EQ(seam.Texte(), Zeilen{"Verbindung fehlgeschlagen"});
    EXPECT_EQ(Form6->Zeilen().back().rfind("Meldung der Wetterlage... ", 0), 0u);
    EXPECT_TRUE(Form6->Button1->isEnabled());
    // The file still holds `alt` from the last case of the table.
    EXPECT_EQ(plattform::LiesDatei(Datei()), alt);
}

// The upload answer trickles out with 10 ms between pieces, so the timer 150 ms later fires while
// the first exchange is still running, as `zweiterVersuch` confirms.
TEST_F(Austausch, NoSecondExchangeWhileOneRunsAndClosingTheWizardDuringAWaitIsSafe) {
    TAntwort langsam = TAntwort::Von(TAntwort::TArt::Troepfeln, "SUCCESS");
    langsam.PauseMs = 10;
    server.Reihe({langsam});
    kaltmere::TForm6* erstes = nullptr;
    bool zweiterVersuch = false;
    QTimer::singleShot(150, [&] {
        erstes = Form6.data();
        zweiterVersuch = form->AustauschLaeuft();
        form->NetSache();  // "Jetzt melden!" again: starts nothing
    });
    form->NetSache();
    EXPECT_TRUE(zweiterVersuch);
    // The second call neither replaces the status window nor sends anything: still six requests
    // and a single `TForm6` child.
    EXPECT_EQ(erstes, Form6.data());
    EXPECT_EQ(server.Anfragen().size(), 6u);
    EXPECT_EQ(form->findChildren<kaltmere::TForm6*>().size(), 1u);

    // The wizard window goes away while the exchange waits for the archive.
    server.Reihe({TAntwort::Von(TAntwort::TArt::Nie)});
    // The form is destroyed from inside the event processing of the exchange, while it waits for
    // an answer that never comes.
    QTimer::singleShot(100, [&] { form.reset(); });
    // The raw pointer is taken before the call, because `form.reset()` clears the `unique_ptr`
    // while `NetSache` is still running on that object.
    TForm1* f = form.get();
    f->NetSache();
    // After returning, the form and the status window are gone and no message box was shown.
    EXPECT_FALSE(form);
    EXPECT_TRUE(Form6.isNull());
    EXPECT_TRUE(seam.nachrichten.empty());
}

// Once the store is on disk the window's events run before the map and the
// station box are rebuilt; the wizard may go away right then.
TEST_F(Austausch, EventsRunOnceTheStoreIsWrittenAndTheWizardMayGoThen) {
    // Only day 2 is set here; it gives one `Zeile1` report, which becomes the whole new store.
    server.SetzeTag("tag=2&monat=1&jahr=2002", TAntwort::Text(Zeile1 + "~"));
    for (bool schliessen : {false, true}) {
        SCOPED_TRACE(schliessen ? "wizard destroyed" : "wizard stays");
        // Each pass starts again from a one-line store holding `Zeile2`.
        plattform::SchreibDatei(Datei(), Zeile2 + "\r\n");
        form->CacheWettermeldungen(1);
        bool danachGelaufen = false;
        QTimer takt;
        // A zero-interval timer polls on every pass of the event loop. It fires once the file
        // already holds the new store while the exchange still runs, which proves that events are
        // processed after the write.
        QObject::connect(&takt, &QTimer::timeout, [&] {
            // `form` is checked first, so after it has been reset in the destroying pass nothing
            // is dereferenced.
            if (!form || !form->AustauschLaeuft() || plattform::LiesDatei(Datei()) != Zeile1 + "\r\n") return;
            danachGelaufen = true;
            takt.stop();
            if (schliessen) form.reset();
        });
        takt.start(0);
        TForm1* f = form.get();
        f->NetSache();
        EXPECT_TRUE(danachGelaufen);
        EXPECT_TRUE(seam.nachrichten.empty());
        if (!schliessen) {
            EXPECT_EQ(*kaltmere::MeldungsListe, Zeilen{Zeile1});
            EXPECT_FALSE(form->AustauschLaeuft());
            EXPECT_TRUE(Form6->Button1->isEnabled());
        } else {
            EXPECT_FALSE(form);
            EXPECT_TRUE(Form6.isNull());
        }
    }
}

namespace {

// Holds the store on its thread once its temporary file is made, until the
// test lets it go on.
std::atomic<bool> speicherHaelt{false}, speicherWeiter{false};
// Called on the store's thread once its temporary file exists. It sets the flag, then waits at
// most 10000 × 1 ms, about ten seconds, for the test to release it. Both flags are atomic because
// two threads touch them.
void HalteSpeicher(const std::string&) {
    speicherHaelt = true;
    for (int i = 0; i < 10000 && !speicherWeiter; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

// The store is written on a thread of its own while the window's events
// run. While it is under way the old reports are still shown and the file
// still holds them; a second "Jetzt melden!" starts nothing, "Schließen"
// and the close box wait for the exchange, and the wizard may be destroyed;
// the file is replaced all the same.
TEST_F(Austausch, TheStoreRunsWhileTheEventsFlowAndEveryClickMeanwhileIsSafe) {
    // Every request is answered by this rule: the POST gets "SUCCESS" and each day gets one
    // `Zeile1` report, so the new store holds five lines.
    server.SetzeRegel([](const testarchiv::TAnfrage& a) {
        return TAntwort::Text(a.Methode == "POST" ? "SUCCESS" : Zeile1 + "~");
    });
    std::string neu;
    for (int i = 0; i < 5; ++i) neu += Zeile1 + "\r\n";
    enum class TTat { Nichts, NochmalMelden, Schliessen, Schliessfeld, Zerstoeren };
    // The same run is repeated with each action taken while the store is held: none, a second
    // exchange, the "Schließen" button, the close box, and destroying the form.
    for (TTat tat : {TTat::Nichts, TTat::NochmalMelden, TTat::Schliessen, TTat::Schliessfeld, TTat::Zerstoeren}) {
        SCOPED_TRACE(static_cast<int>(tat));
        plattform::SchreibDatei(Datei(), Zeile2 + "\r\n");
        form->CacheWettermeldungen(1);
        form->show();
        speicherHaelt = speicherWeiter = false;
        // The hook is installed only for the exchange and removed again right after it, so the
        // next pass's loading is not held up.
        plattform::SetzeNachTempDateiFuerTests(&HalteSpeicher);
        bool unterwegs = false;
        QTimer takt;
        // Polls every millisecond. It acts only once, when the store is held, and first checks
        // that the old list and file are still in place.
        QObject::connect(&takt, &QTimer::timeout, [&] {
            if (!speicherHaelt || unterwegs) return;
            unterwegs = true;
            EXPECT_TRUE(form->AustauschLaeuft());
            EXPECT_EQ(*kaltmere::MeldungsListe, Zeilen{Zeile2});
            EXPECT_EQ(plattform::LiesDatei(Datei()), Zeile2 + "\r\n");
            switch (tat) {
                case TTat::Nichts: break;
                case TTat::NochmalMelden: form->NetSache(); break;
                case TTat::Schliessen: form->Button1->click(); break;
                case TTat::Schliessfeld: form->close(); break;
                case TTat::Zerstoeren: form.reset(); break;
            }
            // The store is released only after the action, so every action happens while the store
            // thread is blocked.
            speicherWeiter = true;
        });
        takt.start(1);
        const std::size_t vorher = server.Anfragen().size();
        // A raw pointer, because the destroying action resets `form` during the call.
        TForm1* f = form.get();
        f->NetSache();
        plattform::SetzeNachTempDateiFuerTests(nullptr);
        EXPECT_TRUE(unterwegs);
        EXPECT_EQ(server.Anfragen().size() - vorher, 6u);
        // The file is replaced in every pass, including the one where the form was destroyed.
        EXPECT_EQ(plattform::LiesDatei(Datei()), neu);
        EXPECT_TRUE(seam.nachrichten.empty());
        if (tat == TTat::Zerstoeren) {
            EXPECT_FALSE(form);
            EXPECT_TRUE(Form6.isNull());
            continue;
        }
        EXPECT_EQ(*kaltmere::MeldungsListe, Zeilen(5, Zeile1));
        EXPECT_FALSE(form->AustauschLaeuft());
        EXPECT_TRUE(Form6->Button1->isEnabled());
        const bool geschlossen = tat == TTat::Schliessen || tat == TTat::Schliessfeld;
        // "Schließen" and the close box hide the form only after the exchange has finished, and
        // the dialog result is Rejected.
        EXPECT_EQ(form->isVisible(), !geschlossen);
        if (geschlossen) {
            EXPECT_EQ(form->result(), QDialog::Rejected);
        }
    }
}

// Mode 1 loads the report file, mode 2 saves the list, and any other mode does nothing.
TEST_F(Austausch, TheStoreLoadsAndSavesTheReportFile) {
    // no file: nothing changes
    form->CacheWettermeldungen(1);
    // Without a file, loading leaves `MeldungenGeladen` false and does not create the file.
    EXPECT_FALSE(kaltmere::MeldungenGeladen);
    EXPECT_FALSE(plattform::DateiExistiert(Datei()));

    // an empty list writes 0 bytes and loads as an empty list
    kaltmere::MeldungsListe->clear();
    // Saving an empty list writes zero bytes, and loading that file gives an empty list with
    // `AnzeigeIndex` at -1.
    form->CacheWettermeldungen(2);
    EXPECT_EQ(plattform::LiesDatei(Datei()), "");
    kaltmere::MeldungenGeladen = false;
    form->CacheWettermeldungen(1);
    EXPECT_TRUE(kaltmere::MeldungenGeladen);
    EXPECT_EQ(kaltmere::AnzeigeIndex, -1);

    // LF lines load like CR LF lines and are saved with CR LF; short lines go
    plattform::SchreibDatei(Datei(), Zeile1 + "\n012345678\n0123456789\n\n" + Zeile2 + "\n");
    form->CacheWettermeldungen(1);
    EXPECT_EQ(*kaltmere::MeldungsListe, (Zeilen{Zeile1, "0123456789", Zeile2}));
    EXPECT_EQ(kaltmere::AnzeigeIndex, 2);
    form->CacheWettermeldungen(2);
    EXPECT_EQ(plattform::LiesDatei(Datei()), Zeile1 + "\r\n0123456789\r\n" + Zeile2 + "\r\n");
    // The hourglass nesting is back at zero after a save, and also after a failed save further
    // down.
    EXPECT_EQ(plattform::TSanduhr::Tiefe(), 0);

    // other modes do nothing
    form->CacheWettermeldungen(3);
    EXPECT_EQ(kaltmere::MeldungsListe->size(), 3u);

    // a file that cannot be written: the error, the list keeps its lines
    *kaltmere::MeldungsListe = Zeilen{Zeile1, "0123456789", Zeile2, Zeile2};
    std::filesystem::remove(Datei());
    // A directory with the file's name makes the save fail with `plattform::Ausnahme`. The list
    // keeps its four lines, and `AnzeigeIndex` stays at 2 from the last load.
    std::filesystem::create_directory(Datei());
    EXPECT_THROW(form->CacheWettermeldungen(2), plattform::Ausnahme);
    EXPECT_EQ(kaltmere::MeldungsListe->size(), 4u);
    EXPECT_EQ(kaltmere::AnzeigeIndex, 2);
    EXPECT_EQ(plattform::TSanduhr::Tiefe(), 0);
}

TEST_F(Austausch, AModalWindowDuringTheWaitIsNoSilenceOfThePeer) {
    // A slow but steady upload answer; the rules window stays open for
    // longer than the time-out while it arrives.
    setenv("HALVORA_NETZ_ZEITLIMIT_MS", "300", 1);
    // "SUCCESS" trickles out 15 ms per piece. Bytes keep arriving, so the 300 ms time-out for
    // silence never passes while the answer comes in.
    TAntwort langsam = TAntwort::Von(TAntwort::TArt::Troepfeln, "SUCCESS");
    langsam.PauseMs = 15;
    server.Reihe({langsam});
    server.SetzeTag("tag=2&monat=1&jahr=2002", TAntwort::Text(Zeile1 + "~"));
    bool offen = false;
    // Opens the modal rules window 100 ms into the exchange. The inner timer closes it 1200 ms
    // later, well past the 300 ms time-out, and the upload must still count as a success.
    QTimer::singleShot(100, [&] {
        QTimer::singleShot(1200, [&] {
            // Closes whichever modal widget is active at that moment. `offen` records that one was
            // open.
            if (QWidget* w = QApplication::activeModalWidget()) {
                offen = true;
                w->close();
            }
        });
        form->SpeedButton1Click(form->SpeedButton4);  // "Regeln", modal
    });
    form->NetSache();
    EXPECT_TRUE(offen);
    EXPECT_TRUE(seam.nachrichten.empty()) << seam.nachrichten.front().text;
    const Zeilen z = Form6->Zeilen();
    ASSERT_GE(z.size(), 15u);
    EXPECT_EQ(z[13], "Erfolgreiches Senden der Daten...");
    EXPECT_EQ(z[14], "SUCCESS");
    EXPECT_EQ(server.Anfragen().size(), 6u);
    // Only day 2 gives a report, so the store holds just that one line.
    EXPECT_EQ(*kaltmere::MeldungsListe, Zeilen{Zeile1});
    EXPECT_EQ(plattform::LiesDatei(Datei()), Zeile1 + "\r\n");
}

TEST_F(Austausch, BoundsEndTheRequestWithTheirTextAndChangeNothing) {
    const std::string alt = Zeile1 + "\r\n";
    // An endless answer sent with no pause, which can only be ended by the byte bound.
    TAntwort endlos = TAntwort::Von(TAntwort::TArt::Endlos);
    endlos.PauseMs = 0;
    // One byte every 50 ms: never silent for the time-out, but without end.
    TAntwort troepfeln = TAntwort::Von(TAntwort::TArt::Troepfeln, std::string(2000, 'x'));
    troepfeln.PauseMs = 50;
    // Each of these day answers is exactly 30000 bytes: `Zeile2`, a `~` and filler. Three of them
    // make 90000 bytes, within the 100000 bound; the fourth brings the total to 120000, so the
    // fifth request is the last one made.
    const TAntwort tag30k = TAntwort::Text(Zeile2 + "~" + std::string(30000 - Zeile2.size() - 1, 'x'));
    const struct {
        const char* fall;
        const char* variable;
        const char* wert;
        std::vector<TAntwort> antworten;
        std::string text;
        std::size_t anfragen;
    } faelle[] = {
        {"upload too large", "HALVORA_ANTWORT_GRENZE_BYTES", "100000", {endlos},
         "Antwort zu gro\xDF (mehr als 100000 Bytes)", 1},
        {"day answer too large", "HALVORA_ANTWORT_GRENZE_BYTES", "100000", {TAntwort::Text("SUCCESS"), endlos},
         "Antwort zu gro\xDF (mehr als 100000 Bytes)", 2},
        // each day within the bound, but the fourth takes the five past it
        {"days together too large", "HALVORA_ANTWORT_GRENZE_BYTES", "100000",
         {TAntwort::Text("SUCCESS"), tag30k, tag30k, tag30k, tag30k},
         "Antwort zu gro\xDF (mehr als 100000 Bytes)", 5},
        // the total limit's default: 10 times the time-out
        {"upload too long", "HALVORA_NETZ_ZEITLIMIT_MS", "300", {troepfeln},
         "Anfrage dauerte zu lange (mehr als 3000 ms)", 1},
        {"day too long", "HALVORA_ANFRAGE_GESAMTLIMIT_MS", "1500", {TAntwort::Text("SUCCESS"), troepfeln},
         "Anfrage dauerte zu lange (mehr als 1500 ms)", 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // The variable is set after the old store has been loaded, so it affects only the
        // exchange.
        FehlschlagOhneAenderung(alt, f.antworten, [&f] { setenv(f.variable, f.wert, 1); }, f.text, f.anfragen);
        // Each case's variable is removed and the fixture's 500 ms time-out restored, so the next
        // case starts as `SetUp` left things.
        unsetenv(f.variable);
        setenv("HALVORA_NETZ_ZEITLIMIT_MS", "500", 1);
    }
}

TEST_F(Austausch, DaysWithoutAWholeAnswerAreNotJoinedAndNoneLeavesTheStoreAlone) {
    const std::string alt = Zeile1 + "\r\n" + Zeile2 + "\r\n";
    const std::string erfolg = "Download erfolgreich verlaufen...";
    const std::string fehlschlag = "Download fehlgeschlagen: keine g\xFCltige Antwort des Archivs...";
    auto zeigt = [](const std::string& zeile) {
        const Zeilen z = Form6->Zeilen();
        return std::find(z.begin(), z.end(), zeile) != z.end();
    };
    // Installs a rule that answers the POST with "SUCCESS" and each day through `tag`. The day
    // number is read after the four characters "tag=", so "tag=29&monat=12&jahr=2001" gives 29.
    auto tage = [this](std::function<TAntwort(int)> tag) {
        server.SetzeRegel([tag](const testarchiv::TAnfrage& a) {
            if (a.Methode == "POST") return TAntwort::Text("SUCCESS");
            const std::string q = a.Abfrage();
            return tag(std::atoi(q.c_str() + 4));  // "tag=<n>&..."
        });
    };
    // Raw bytes with no status line and no headers.
    const TAntwort kopflos = TAntwort::Von(TAntwort::TArt::Roh, Zeile2 + "~");
    // Announces 500 bytes but sends only one line, so the body stops before its declared length.
    const TAntwort gekuerzt =
        TAntwort::Von(TAntwort::TArt::Roh, "HTTP/1.0 200 OK\r\nContent-Length: 500\r\n\r\n" + Zeile2 + "~");
    // No Content-Length: the connection closes after one whole line and the first 60 characters of
    // another.
    const TAntwort gekuerztOhneLaenge = TAntwort::Von(
        TAntwort::TArt::Roh, "HTTP/1.0 200 OK\r\nContent-type: text/html\r\n\r\n" + Zeile2 + "~" + Zeile1.substr(0, 60));
    // A chunked body: the size of each piece in hexadecimal before it.
    auto Stueckweise = [](const std::string& inhalt) {
        char groesse[16];
        std::snprintf(groesse, sizeof groesse, "%zx", inhalt.size());
        return std::string(groesse) + "\r\n" + inhalt + "\r\n0\r\n\r\n";
    };
    // Every day gets the same broken answer. None of them may count as a download, and the list
    // and the file must stay as they were.
    const struct {
        const char* fall;
        TAntwort antwort;
    } kaputt[] = {
        {"status 500", TAntwort::Text(Zeile2 + "~", 500)},
        {"status 404", TAntwort::Text("<html>Not Found</html>", 404)},
        {"no header", kopflos},
        {"cut before its Content-Length", gekuerzt},
        // answers that are no answers
        {"302 to the same host", TAntwort::Von(TAntwort::TArt::Roh,
                                               "HTTP/1.0 302 Found\r\nLocation: /cgi-bin/softwareoutput.cgi\r\n"
                                               "Content-type: text/html\r\n\r\n<html><a href=\"/\">hier</a></html>")},
        {"301 with an empty body", TAntwort::Von(TAntwort::TArt::Roh,
                                                 "HTTP/1.0 301 Moved Permanently\r\nLocation: http://x/\r\n\r\n")},
        {"100 Continue", TAntwort::Von(TAntwort::TArt::Roh, "HTTP/1.1 100 Continue\r\n\r\n" + Zeile2 + "~")},
        {"a login page of the network", TAntwort::Text("<html><body>Bitte anmelden</body></html>")},
        {"chunked", TAntwort::Von(TAntwort::TArt::Roh, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" +
                                                           std::string("57\r\n") + Zeile2 + "~\r\n0\r\n\r\n")},
        {"gzip", TAntwort::Von(TAntwort::TArt::Roh, std::string("HTTP/1.0 200 OK\r\nContent-Encoding: gzip\r\n\r\n") +
                                                        std::string("\x1F\x8B\x08\x00~\x01\x02", 7))},
        // answers that hold more, or less, than that day's reports
        {"a 200 page with a ~ in a link",
         TAntwort::Text("<html><body>Bitte anmelden: <a href=\"/~portal/login\">hier</a></body></html>")},
        {"a text ended by ~ that is no report", TAntwort::Text("Wartungsarbeiten bis 18 Uhr~")},
        {"a last line cut by a clean close without Content-Length", gekuerztOhneLaenge},
        {"bytes after the Content-Length",
         TAntwort::Von(TAntwort::TArt::Roh, "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(Zeile2.size() + 1) +
                                                "\r\n\r\n" + Zeile2 + "~JUNK-AFTER-LENGTH|<html>" + Zeile1 + "~")},
        {"a blank before the colon of the Content-Length",
         TAntwort::Von(TAntwort::TArt::Roh, "HTTP/1.0 200 OK\r\nContent-Length : " + std::to_string(Zeile2.size() + 1) +
                                                "\r\n\r\n" + Zeile2 + "~" + Zeile1 + "~")},
        {"a blank before the colon", TAntwort::Von(TAntwort::TArt::Roh,
                                                   "HTTP/1.1 200 OK\r\nTransfer-Encoding : chunked\r\n\r\n" +
                                                       Stueckweise(Zeile2 + "~"))},
        {"a folded Transfer-Encoding", TAntwort::Von(TAntwort::TArt::Roh,
                                                     "HTTP/1.1 200 OK\r\nTransfer-Encoding:\r\n chunked\r\n\r\n" +
                                                         Stueckweise(Zeile2 + "~"))},
        {"206", TAntwort::Von(TAntwort::TArt::Roh, "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-" +
                                                       std::to_string(Zeile2.size()) + "/9000\r\n\r\n" + Zeile2 + "~")},
    };
    for (const auto& k : kaputt) {
        SCOPED_TRACE(k.fall);
        plattform::SchreibDatei(Datei(), alt);
        form->CacheWettermeldungen(1);
        // Re-installed for each case. It captures `k` by reference, which is still valid while the
        // exchange runs inside this iteration.
        tage([&k](int) { return k.antwort; });
        form->NetSache();
        EXPECT_TRUE(seam.nachrichten.empty());
        EXPECT_TRUE(zeigt(fehlschlag));
        EXPECT_FALSE(zeigt(erfolg));
        EXPECT_EQ(*kaltmere::MeldungsListe, (Zeilen{Zeile1, Zeile2}));
        EXPECT_EQ(plattform::LiesDatei(Datei()), alt);
        EXPECT_TRUE(Form6->Button1->isEnabled());
    }

    // One whole day among broken ones: only its reports are kept, and the
    // cut text of the day before does not glue onto them.
    tage([&](int tag) {
        if (tag == 30) return TAntwort::Von(TAntwort::TArt::Roh,
                                            "HTTP/1.0 200 OK\r\nContent-Length: 500\r\n\r\nabgeschnitten");
        if (tag == 31) return TAntwort::Text(Zeile2 + "~");
        return TAntwort::Text(Zeile1 + "~", 503);
    });
    form->NetSache();
    EXPECT_FALSE(zeigt(erfolg));
    EXPECT_TRUE(zeigt(fehlschlag));
    EXPECT_EQ(*kaltmere::MeldungsListe, Zeilen{Zeile2});
    EXPECT_EQ(plattform::LiesDatei(Datei()), Zeile2 + "\r\n");

    // A day whose last line the close cut short is left out whole: neither
    // its whole lines nor its half line are kept, and the next day's first
    // report stays as the archive sent it.
    tage([&](int tag) {
        if (tag == 31) return gekuerztOhneLaenge;
        if (tag == 1) return TAntwort::Text(Zeile1 + "~" + Zeile2 + "~");
        return TAntwort::Text("");
    });
    form->NetSache();
    EXPECT_FALSE(zeigt(erfolg));
    EXPECT_TRUE(zeigt(fehlschlag));
    EXPECT_EQ(*kaltmere::MeldungsListe, (Zeilen{Zeile1, Zeile2}));
    EXPECT_EQ(plattform::LiesDatei(Datei()), Zeile1 + "\r\n" + Zeile2 + "\r\n");

    // Five valid empty answers are a successful download of no reports.
    plattform::SchreibDatei(Datei(), alt);
    form->CacheWettermeldungen(1);
    tage([](int) { return TAntwort::Text(""); });
    form->NetSache();
    EXPECT_TRUE(zeigt(erfolg));
    EXPECT_TRUE(kaltmere::MeldungsListe->empty());
    EXPECT_EQ(plattform::LiesDatei(Datei()), "");
}

TEST_F(Austausch, AStoreThatCannotBeWrittenKeepsListAndFileAndSaysSo) {
    const std::string alt = Zeile1 + "\r\n";
    plattform::SchreibDatei(Datei(), alt);
    form->CacheWettermeldungen(1);
    server.SetzeRegel([](const testarchiv::TAnfrage& a) {
        return TAntwort::Text(a.Methode == "POST" ? "SUCCESS" : Zeile2 + "~");
    });
    // A free space of 0 is reported to the store, and -1 afterwards restores the normal behaviour.
    plattform::SetzeFreienPlatzFuerTests(0);  // the disk is full
    form->NetSache();
    plattform::SetzeFreienPlatzFuerTests(-1);
    EXPECT_TRUE(seam.nachrichten.empty());
    EXPECT_EQ(*kaltmere::MeldungsListe, Zeilen{Zeile1});
    EXPECT_EQ(plattform::LiesDatei(Datei()), alt);
    ASSERT_FALSE(Form6.isNull());
    const Zeilen z = Form6->Zeilen();
    auto zeigt = [&z](const std::string& zeile) { return std::find(z.begin(), z.end(), zeile) != z.end(); };
    // the line names the file as it is on disk, the download is not called a success
    const auto fehlt = std::find_if(z.begin(), z.end(), [&](const std::string& l) {
        // The status line names the report file by the same full path that `Datei()` returns.
        return l == "Die Wettermeldungen konnten nicht in " + Datei() + " gespeichert werden!";
    });
    EXPECT_NE(fehlt, z.end());
    EXPECT_FALSE(zeigt("Download erfolgreich verlaufen..."));
    // the upload's own end is still told
    ASSERT_GE(z.size(), 3u);
    EXPECT_TRUE(zeigt("Danke f\xFCr Ihre Wettermeldung!"));
    // The second-to-last line is the upload's closing " :-)", so the upload's end is reported even
    // though the store failed.
    EXPECT_EQ(z[z.size() - 2], " :-)");
    EXPECT_TRUE(Form6->Button1->isEnabled());
    EXPECT_FALSE(form->AustauschLaeuft());

    // with room again the next exchange stores and says so
    form->NetSache();
    EXPECT_EQ(*kaltmere::MeldungsListe, Zeilen(5, Zeile2));
    EXPECT_EQ(plattform::LiesDatei(Datei()).substr(0, Zeile2.size()), Zeile2);
    const Zeilen z2 = Form6->Zeilen();
    EXPECT_NE(std::find(z2.begin(), z2.end(), "Download erfolgreich verlaufen..."), z2.end());
}

TEST_F(Austausch, AnArchiveOnAnIpv6LiteralBaseIsReached) {
    std::unique_ptr<TArchivServer> v6;
    try {
        // A server on the IPv6 loopback. If it cannot be created, the test is skipped instead of
        // failing.
        v6 = std::make_unique<TArchivServer>(0, true);
    } catch (const std::exception& e) {
        GTEST_SKIP() << "no IPv6 loopback on this machine: " << e.what();
    }
    v6->SetzeRegel([](const testarchiv::TAnfrage& a) {
        return TAntwort::Text(a.Methode == "POST" ? "SUCCESS" : Zeile1 + "~");
    });
    // Both the archive base and the upload address point at the IPv6 server, so the IPv4 server
    // must see no request at all.
    setenv("HALVORA_ARCHIV_BASIS", v6->Basis().c_str(), 1);
    kaltmere::Meldung.MeldeAdresse.Setzen(v6->Basis() + "/cgi-bin/softwareinput.cgi");
    form->NetSache();
    EXPECT_TRUE(seam.nachrichten.empty()) << (seam.nachrichten.empty() ? "" : seam.nachrichten[0].text);
    ASSERT_EQ(v6->Anfragen().size(), 6u);
    // The Host header puts the literal address in brackets, while the status line shows it without
    // them.
    for (const auto& a : v6->Anfragen()) EXPECT_EQ(a.Kopfzeilen.at(0), "Host: [::1]");
    EXPECT_EQ(*kaltmere::MeldungsListe, Zeilen(5, Zeile1));
    EXPECT_EQ(plattform::LiesDatei(Datei()), std::string(Zeile1 + "\r\n") + Zeile1 + "\r\n" + Zeile1 + "\r\n" +
                                                 Zeile1 + "\r\n" + Zeile1 + "\r\n");
    const Zeilen z = Form6->Zeilen();
    EXPECT_NE(std::find(z.begin(), z.end(), "IP-Adresse des Remote-Host: ::1 "), z.end());
    EXPECT_TRUE(server.Anfragen().empty());
}

TEST_F(Austausch, SchliessenAndTheCloseBoxWaitForTheExchange) {
    TAntwort langsam = TAntwort::Von(TAntwort::TArt::Troepfeln, "SUCCESS");
    langsam.PauseMs = 10;
    server.SetzeTag("tag=2&monat=1&jahr=2002", TAntwort::Text(Zeile1 + "~"));
    // Runs once with the "Schließen" button and once with the close box. Each pass queues a
    // trickled upload answer, so the click lands while the exchange runs.
    for (bool knopf : {true, false}) {
        SCOPED_TRACE(knopf ? "Schliessen" : "close box");
        server.Reihe({langsam});
        form->show();
        bool sichtbarDanach = false;
        QTimer::singleShot(100, [&] {
            if (knopf) form->Button1->click();
            else form->close();
            // Read right after the click: the form is expected to still be visible, because
            // closing waits for the exchange.
            sichtbarDanach = form->isVisible();
        });
        form->NetSache();
        EXPECT_TRUE(sichtbarDanach);  // still there while the exchange runs
        EXPECT_FALSE(form->isVisible());  // closed once it has returned
        EXPECT_EQ(form->result(), QDialog::Rejected);
        // Day 2's report is stored in both passes, so closing did not stop the exchange.
        EXPECT_EQ(plattform::LiesDatei(Datei()), Zeile1 + "\r\n");
        EXPECT_TRUE(seam.nachrichten.empty());
    }
    // Without an exchange "Schließen" closes at once.
    form->show();
    form->Button1->click();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(Austausch, TheStatusWindowIsInFrontAgainAfterTheErrorBox) {
    // The box hands the activation back to the wizard, as a closed box does.
    struct TBox : TAttrappe {
        QWidget* assistent = nullptr;
        int Nachricht(const std::string& t, const std::string& ti, plattform::TKnoepfe k, plattform::TSymbol s) override {
            assistent->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(assistent));
            return TAttrappe::Nachricht(t, ti, k, s);
        }
    } box;
    box.assistent = form.get();
    // `box` replaces the fixture's seam for the refused connection that follows.
    plattform::SetzeSchnittstelle(&box);
    form->show();
    const std::string zu = server.Basis();
    server.Stopp();
    kaltmere::Meldung.MeldeAdresse.Setzen(zu + "/cgi-bin/softwareinput.cgi");
    form->NetSache();
    ASSERT_EQ(box.Texte(), Zeilen{"Verbindung fehlgeschlagen"});
    ASSERT_FALSE(Form6.isNull());
    // Lets the activation events run before the status window is checked as the active and focused
    // window.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), Form6.data());
    EXPECT_EQ(QGuiApplication::focusWindow(), Form6->windowHandle());
    // `box` is destroyed at the end of the test body, before `TearDown` destroys the form, so the
    // fixture's seam is put back first.
    plattform::SetzeSchnittstelle(&seam);
}
