// The send page: the rules box, "Jetzt melden!" with its preparations, the
// connection question and the two link buttons, against a local archive.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest/QTest>
#include <cstddef>
#include <filesystem>
#include <sys/stat.h>

#include "Archivserver.h"
#include "Dateien.h"
#include "HttpKomponente.h"
#include "Meldungsspeicher.h"
#include "QtText.h"
#include "Anmeldedaten.h"
#include "Statusfenster.h"
#include "Textbausteine.h"
#include "Stationsseiten.h"

using namespace kaltmere;
using namespace stationstest;
using testarchiv::TAntwort;

namespace {

// The fixture sends every exchange to the local test archive through HALVORA_ARCHIV_BASIS, caps
// network waits at 2000 ms and fixes today's date so the reports do not depend on the clock.
// TearDown runs the base teardown first and only then frees the date and the variables.
class Senden : public Assistent {
protected:
    void SetUp() override {
        Assistent::SetUp();
        ::setenv("HALVORA_ARCHIV_BASIS", server.Basis().c_str(), 1);
        ::setenv("HALVORA_NETZ_ZEITLIMIT_MS", "2000", 1);
        SetzeHeuteDatum(&heute);
    }
    void TearDown() override {
        Assistent::TearDown();
        SetzeHeuteDatum(nullptr);
        ::unsetenv("HALVORA_ARCHIV_BASIS");
        ::unsetenv("HALVORA_NETZ_ZEITLIMIT_MS");
    }
    // A window with login data and the rules accepted.
    TForm1& Bereit(const char* passwort = "geheim") {
        // Login name and password go into the global Meldung before CheckBox1 is ticked. The first
        // test shows that ticking it is what enables SpeedButton2.
        TForm1& f = Neu();
        Meldung.Loginname.Setzen("anna");
        Meldung.Passwort.Setzen(passwort);
        f.CheckBox1->click();
        return f;
    }
    // Rereads the cache file on every call and cuts one slot out of it. The default 256 bytes is
    // one string slot: a length byte followed by 255 characters.
    std::string Feld(std::size_t offset, std::size_t laenge = 256) const {
        return plattform::LiesDatei(Cache()).substr(offset, laenge);
    }
    // Builds a slot's expected prefix: the length as one byte, then the text. For example "Pirna"
    // becomes "\x05Pirna", six bytes, which is why the Ort slot is read with a length of 6.
    static std::string Gezaehlt(const std::string& s) { return std::string(1, char(s.size())) + s; }
    // Counts only POST requests. The other tests expect one exchange to log six requests, of which
    // one is the POST.
    std::size_t Posts() const {
        std::size_t n = 0;
        for (const auto& a : server.Anfragen()) n += a.Methode == "POST";
        return n;
    }

    testarchiv::TArchivServer server;
    const TKalenderDatum heute{2, 1, 2002};
};

}  // namespace

// Each fresh window starts with the box clear and the button disabled, and the button then follows
// every click of the box.
TEST_F(Senden, RegelboxSchaltetDenSendeknopf) {
    for (int lauf = 0; lauf < 2; ++lauf) {
        TForm1& f = Neu();
        EXPECT_FALSE(f.CheckBox1->isChecked()) << lauf;
        EXPECT_FALSE(f.SpeedButton2->isEnabled()) << lauf;
        f.CheckBox1->click();
        EXPECT_TRUE(f.SpeedButton2->isEnabled());
        f.CheckBox1->click();
        EXPECT_FALSE(f.SpeedButton2->isEnabled());
        f.CheckBox1->click();  // left ticked: the next window starts clear all the same
    }
}

// An empty password opens TForm4 during the send. The hook checks the moment of that question: the
// summary grid already shows the new observer, the cache does not yet hold him, and nothing has
// been requested.
TEST_F(Senden, LeeresPasswortFragtNachDerZusammenfassungUndVorDemCache) {
    TForm1& f = Bereit("");
    f.Edit1->setText("Neuer Wetterwart");
    const std::size_t wetterwart = offsetof(TMeldung, Wetterwart);
    bool gefragt = false;
    BeimDialog<TForm4>([&](TForm4* d) {
        gefragt = true;
        EXPECT_TRUE(f.StringGrid1->item(1, 0) &&
                    f.StringGrid1->item(1, 0)->text().contains("Neuer Wetterwart")) << "summary first";
        // A full slot would be the length byte and 16 characters, then 256 - 17 zero bytes.
        EXPECT_NE(Feld(wetterwart), Gezaehlt("Neuer Wetterwart").append(256 - 17, '\0')) << "cache later";
        EXPECT_TRUE(server.Anfragen().empty());
        d->Button2->click();  // Abbrechen: sent all the same
    });
    f.SpeedButton2->click();
    EXPECT_TRUE(gefragt);
    EXPECT_EQ(Feld(wetterwart, 17), Gezaehlt("Neuer Wetterwart"));
    EXPECT_EQ(Posts(), 1u);
    // A send that goes ahead logs six requests with one POST. It sets Kennzahl to 104 and the
    // report address to the test server's base plus the CGI path.
    EXPECT_EQ(server.Anfragen().size(), 6u);
    EXPECT_EQ(Meldung.Kennzahl, 104);
    EXPECT_EQ(Meldung.MeldeAdresse.Str(), server.Basis() + "/cgi-bin/softwareinput.cgi");
    EXPECT_FALSE(Form6.isNull());
    EXPECT_TRUE(f.SpeedButton2->isEnabled()) << "follows the rules box again";
}

// The seam reports no connection and answers the warning box with Abbrechen.
TEST_F(Senden, OhneVerbindungFragtDieBoxUndAbbrechenSendetNichts) {
    TForm1& f = Bereit();
    seam.online = false;
    seam.antwort = plattform::IdAbbrechen;
    f.Edit4->setText("Pirna");
    f.SpeedButton2->click();
    ASSERT_EQ(seam.nachrichten.size(), 1u);
    EXPECT_EQ(seam.nachrichten[0].text, GetTextNr(801));
    EXPECT_EQ(seam.nachrichten[0].titel, "Keine aktive Internetverbindung!");
    EXPECT_EQ(seam.nachrichten[0].knoepfe, plattform::TKnoepfe::OkAbbrechen);
    EXPECT_EQ(seam.nachrichten[0].symbol, plattform::TSymbol::Warnung);
    EXPECT_TRUE(server.Anfragen().empty());
    EXPECT_TRUE(Form6.isNull());
    // Prepared all the same: cache written (password slot empty), address and number set.
    EXPECT_EQ(Feld(offsetof(TMeldung, Ort), 6), Gezaehlt("Pirna"));
    // The password slot in the file is all zero bytes, while Meldung in memory still holds
    // "geheim".
    EXPECT_EQ(Feld(offsetof(TMeldung, Passwort)), std::string(256, '\0'));
    EXPECT_EQ(Meldung.Passwort.Str(), "geheim");
    EXPECT_EQ(Meldung.Kennzahl, 104);
    EXPECT_EQ(Meldung.MeldeAdresse.Str(), server.Basis() + "/cgi-bin/softwareinput.cgi");

    // With OK, the same offline state leads to exactly one POST.
    seam.antwort = plattform::IdOk;  // OK sends anyway
    f.SpeedButton2->click();
    EXPECT_EQ(Posts(), 1u);
}

// A postcode that is not an integer stops the send before anything is stored. The only message is
// the conversion error, the cache file stays byte for byte the same, and the button stays usable.
TEST_F(Senden, FalschePostleitzahlSendetUndSchreibtNichts) {
    TForm1& f = Bereit();
    const std::string vorher = plattform::LiesDatei(Cache());
    f.Edit3->setText("12a");
    f.SpeedButton2->click();
    ASSERT_EQ(seam.Texte(), std::vector<std::string>{"'12a' ist kein g\xFCltiger Integerwert"});
    EXPECT_EQ(plattform::LiesDatei(Cache()), vorher);
    EXPECT_TRUE(server.Anfragen().empty());
    EXPECT_TRUE(f.SpeedButton2->isEnabled());
}

// An answer paced with 10 ms pauses keeps the exchange running, so the 60 ms timer fires inside
// it. At that point both a direct SpeedButton2Click and toggling the box must leave the button
// disabled and start no second POST.
TEST_F(Senden, KeinZweiterAustauschWaehrendEinerLaeuft) {
    TForm1& f = Bereit();
    TAntwort langsam = TAntwort::Von(TAntwort::TArt::Troepfeln, "SUCCESS");
    langsam.PauseMs = 10;
    server.Reihe({langsam});
    bool gesperrt = false;
    QTimer::singleShot(60, [&] {
        gesperrt = f.AustauschLaeuft() && !f.SpeedButton2->isEnabled();
        f.SpeedButton2Click();  // starts nothing
        f.CheckBox1->click();
        f.CheckBox1->click();   // the rules box does not unlock it meanwhile
        gesperrt = gesperrt && !f.SpeedButton2->isEnabled();
    });
    f.SpeedButton2->click();
    EXPECT_TRUE(gesperrt);
    EXPECT_EQ(Posts(), 1u);
    EXPECT_EQ(server.Anfragen().size(), 6u);
    EXPECT_TRUE(f.SpeedButton2->isEnabled());
    f.SpeedButton2->click();  // once it has ended, the next click sends again
    EXPECT_EQ(Posts(), 2u);
    EXPECT_TRUE(seam.nachrichten.empty());
}

// The host variables set only the button captions. The opened addresses use the server base. The
// login name and the password are percent-encoded: "an na&x" becomes "an%20na%26x" and "p=1"
// becomes "p%3D1".
TEST_F(Senden, VerweiseOeffnenStartseiteUndPersoenlicheSeite) {
    ::setenv("HALVORA_ARCHIV_HOST", "archiv.test", 1);
    ::setenv("HALVORA_ARCHIV_LOGIN_HOST", "login.archiv.test", 1);
    TForm1& f = Neu();
    EXPECT_EQ(f.SpeedButton10->text(), "archiv.test");
    EXPECT_EQ(f.SpeedButton5->text(), "login.archiv.test");
    Meldung.Loginname.Setzen("anna");
    f.SpeedButton10->click();
    f.SpeedButton5->click();
    Meldung.Loginname.Setzen("an na&x");
    Meldung.Passwort.Setzen("p=1");
    f.SpeedButton5->click();
    const std::string login = server.Basis() + "/cgi-bin/login.cgi?benutzername=";
    EXPECT_EQ(seam.adressen, (std::vector<std::string>{server.Basis(), login + "anna&passwort=",
                                                       login + "an%20na%26x&passwort=p%3D1"}));
    ::unsetenv("HALVORA_ARCHIV_HOST");
    ::unsetenv("HALVORA_ARCHIV_LOGIN_HOST");
}

// Text that Windows-1252 cannot hold is folded as it is typed. "Ł" and "ź" lose their marks, Greek
// letters and the emoji vanish but their blanks stay, "e" plus a combining accent becomes "é", and
// "€" stays. The field, page 3, the cache and the POST body must all carry that same form.
TEST_F(Senden, WasDasFeldZeigtIstWasSeite3DerCacheUndDasArchivBekommen) {
    TForm1& f = Bereit("");
    const QString getippt = QString::fromUtf8("Łódź Ελλάδα 😀 é e\u0301 € Ende");
    const QString gezeigt = QString::fromUtf8("Lódz   é é € Ende");
    const std::string cp = "L\xF3" "dz   \xE9 \xE9 \x80 Ende";
    f.Edit4->insert(getippt);  // pasted into the place field
    f.ComboBox1->lineEdit()->insert(QString::fromUtf8("Małopolskie"));
    // 404 characters are cut to 255 in the field. The cache slot then starts with the length byte
    // 0xFF, followed by 255 'S'.
    f.Edit2->insert(QString(404, 'S'));  // a street longer than its slot
    EXPECT_EQ(f.Edit4->text(), gezeigt);
    EXPECT_EQ(f.ComboBox1->currentText(), QString::fromUtf8("Malopolskie"));
    EXPECT_EQ(f.Edit2->text(), QString(255, 'S'));
    BeimDialog<TForm4>([&](TForm4* d) {
        d->Edit1->insert(QString::fromUtf8("Łukasz"));
        d->Edit2->insert(QString::fromUtf8("hasło"));
        EXPECT_EQ(d->Edit1->text(), QString::fromUtf8("Lukasz"));
        d->Button1->click();
    });
    f.SpeedButton2->click();
    // page 3
    ASSERT_TRUE(f.StringGrid1->item(3, 0));
    EXPECT_TRUE(f.StringGrid1->item(3, 0)->text().endsWith(gezeigt)) << f.StringGrid1->item(3, 0)->text().toStdString();
    // the cache
    EXPECT_EQ(Feld(offsetof(TMeldung, Ort), cp.size() + 1), Gezaehlt(cp));
    EXPECT_EQ(Feld(offsetof(TMeldung, Loginname), 7), Gezaehlt("Lukasz"));
    EXPECT_EQ(Feld(offsetof(TMeldung, Adresse), 256), std::string(1, '\xFF') + std::string(255, 'S'));
    EXPECT_EQ(Meldung.Passwort.Str(), "haslo");
    // the archive: every blank as "%20", then form-encoded
    ASSERT_FALSE(server.Anfragen().empty());
    std::string ort;
    // The body carries each blank as "%20" before form encoding. A "%3F" anywhere would mean some
    // character was turned into "?".
    for (char c : cp) ort += c == ' ' ? std::string("%20") : std::string(1, c);
    EXPECT_NE(server.Anfragen()[0].Rumpf.find(plattform::FormKodiert(ort)), std::string::npos);
    EXPECT_NE(server.Anfragen()[0].Rumpf.find(plattform::FormKodiert("Malopolskie")), std::string::npos);
    EXPECT_EQ(server.Anfragen()[0].Rumpf.find("%3F"), std::string::npos) << "no character became a \"?\"";
}

// With umask 022, a new cache would be created 0644, yet it must be 0600. A send must also take a
// 0644 cache back to 0600. When the cache is a symbolic link, the mode goes to the target, the
// link stays, and the target holds exactly one TMeldungCache. WetterMeldungen.wmd keeps whatever
// mode it was given.
TEST_F(Senden, KaltmereCacheIstNurFuerDenEigentuemerAuchWennEineAeltereFassungIhnOffenSchrieb) {
    auto modus = [](const std::string& p) {
        struct stat st;
        return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0u;
    };
    const mode_t vorher = ::umask(022);
    TForm1& f = Bereit();  // the first run writes the defaults into a new file
    EXPECT_EQ(modus(Cache()), 0600u);
    // A file of an older version, readable by everyone: the store makes it
    // the owner's only again.
    ::chmod(Cache().c_str(), 0644);
    f.SpeedButton2->click();
    EXPECT_EQ(modus(Cache()), 0600u);
    EXPECT_EQ(modus(dir.datei("WetterMeldungen.wmd")), 0644u);  // other files follow the umask
    // ... also behind a symbolic link: its target gets the mode, the link stays.
    const std::string ziel = dir.datei("echt.dat");
    std::filesystem::rename(Cache(), ziel);
    ::chmod(ziel.c_str(), 0644);
    std::filesystem::create_symlink(ziel, Cache());
    ::chmod(dir.datei("WetterMeldungen.wmd").c_str(), 0640);
    f.SpeedButton2->click();
    ::umask(vorher);
    EXPECT_TRUE(std::filesystem::is_symlink(Cache()));
    EXPECT_EQ(modus(ziel), 0600u);
    EXPECT_EQ(std::filesystem::file_size(ziel), sizeof(kaltmere::TMeldungCache));
    EXPECT_EQ(modus(dir.datei("WetterMeldungen.wmd")), 0640u);  // every other file keeps its mode
}

// After the exchange the keyboard is on "Schließen" of the status window,
// and once that is closed (Escape, as "Schließen") back on "Jetzt melden!",
// never on a link button; a second run from the keys alone ends the same way.
TEST_F(Senden, NachDemAustauschIstDieTastaturWoDerBenutzerSieErwartet) {
    // The window is shown and really active, so the focus checks reflect real keyboard focus. The
    // first run presses Return on "Jetzt melden!" and the second presses Space.
    TForm1& f = Bereit();
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    ASSERT_TRUE(f.SeiteWechseln(3));
    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE(lauf);
        server.Reihe({TAntwort::Von(TAntwort::TArt::Normal, "SUCCESS")});
        f.SpeedButton2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.SpeedButton2, lauf == 0 ? Qt::Key_Return : Qt::Key_Space);
        ASSERT_FALSE(f.AustauschLaeuft());
        ASSERT_TRUE(Form6 && Form6->isVisible());
        EXPECT_EQ(Form6->focusWidget(), Form6->Button1);
        EXPECT_EQ(f.focusWidget(), f.SpeedButton2) << "the wizard's keyboard waits on \"Jetzt melden!\"";
        QPointer<TForm6> status = Form6.data();
        QTest::keyClick(Form6->Button1, Qt::Key_Escape);
        // The closed status window is deleted through a deferred delete. Flushing those events
        // here lets the QPointer become null inside the test.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(status.isNull());
        EXPECT_EQ(f.focusWidget(), f.SpeedButton2);
        EXPECT_NE(f.focusWidget(), f.SpeedButton10);
    }
    EXPECT_EQ(Posts(), 2u);
    EXPECT_TRUE(seam.adressen.empty()) << "no link was opened";
}
