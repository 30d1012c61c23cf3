// The login-data dialog and the rules window, opened from the send page.
//
// HALVORA_BILDSCHIRMFOTOS=<folder> saves a picture of both dialogs there.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QToolButton>

#include "Einstellungen.h"
#include "QtText.h"
#include "Anmeldedaten.h"
#include "Regeln.h"
#include "Stationsseiten.h"

using namespace kaltmere;
using namespace stationstest;
using plattform::ZuQ;

namespace {

// Saves a PNG of the widget, named by the second argument, into the folder from
// HALVORA_BILDSCHIRMFOTOS; when the variable is unset it does nothing, so normal runs write no
// files.
void Foto(QWidget* w, const char* name) {
    if (const char* ordner = std::getenv("HALVORA_BILDSCHIRMFOTOS"))
        w->grab().save(QString("%1/%2.png").arg(ordner, name));
}

// Fills the four login fields of the shared record Meldung, which the dialog reads when it opens
// and writes back on Ok.
void Anmeldedaten(const char* login, const char* passwort, const char* email, const char* homepage) {
    Meldung.Loginname.Setzen(login);
    Meldung.Passwort.Setzen(passwort);
    Meldung.Email.Setzen(email);
    Meldung.Homepage.Setzen(homepage);
}

}  // namespace

TEST_F(Assistent, AnmeldedatenZeigenUndUebernehmen) {
    ::setenv("HALVORA_ARCHIV_LOGIN_HOST", "mein.archiv.test", 1);
    TForm1& f = Neu();
    Anmeldedaten("anna", "geheim", "anna@example.org", "http://anna.example.org");

    // Ok after editing: the fields as typed, cut to 255 characters.
    bool gezeigt = false;
    // The callback runs while the dialog is shown and must end it with one of its buttons; gezeigt
    // lets the test prove afterwards that it ran at all.
    BeimDialog<TForm4>([&](TForm4* d) {
        gezeigt = true;
        EXPECT_EQ(Form4, d);
        EXPECT_EQ(d->parentWidget(), &f);
        EXPECT_EQ(d->windowTitle(), "Anmeldedaten festlegen...");
        EXPECT_EQ(d->size(), QSize(400, 289));
        // Without a close box or system menu, only Ok and Abbrechen can end the dialog.
        EXPECT_FALSE(d->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(d->windowFlags().testFlag(Qt::WindowSystemMenuHint));
        EXPECT_EQ(d->Edit1->text(), "anna");
        EXPECT_EQ(d->Edit2->text(), "geheim");
        EXPECT_EQ(d->Edit2->displayText(), "******");
        EXPECT_EQ(d->Edit11->text(), "anna@example.org");
        EXPECT_EQ(d->Edit12->text(), "http://anna.example.org");
        // The host name comes from HALVORA_ARCHIV_LOGIN_HOST, which is set at the start of this
        // test.
        EXPECT_TRUE(d->Label3->text().contains(" mein.archiv.test mit Ihrer Benutzernummer"));
        EXPECT_TRUE(d->Label5->text().contains("durch \"_\" ersetzen!)"));
        EXPECT_EQ(d->Button1->text(), "Ok");
        EXPECT_EQ(d->Button2->text(), "Abbrechen");
        EXPECT_EQ(d->Button1->geometry(), QRect(320, 260, 75, 25));
        EXPECT_EQ(d->Edit1->parentWidget(), d->GroupBox1);
        Foto(d, "anmeldedaten");
        // Neither Enter nor Escape closes it.
        d->Edit1->setFocus();
        Taste(d->Edit1, Qt::Key_Return);
        Taste(d->Edit1, Qt::Key_Escape);
        Taste(d, Qt::Key_Enter);
        EXPECT_TRUE(d->isVisible());
        // Three hundred characters are typed, but the record is expected to keep only the first
        // 255; the emptied password is expected to leave a length of 0.
        d->Edit1->setText(QString(300, 'L'));
        d->Edit2->setText("");
        d->Edit11->setText("neu@example.org");
        // ZuQ turns the byte string into a QString, and the homepage is expected back in the
        // record as the same bytes.
        d->Edit12->setText(ZuQ("http://b\xFCro.example.org"));
        d->Button1->click();
    });
    f.SpeedButton3->click();
    EXPECT_TRUE(gezeigt);
    // After Ok the global pointer is cleared and no TForm4 child is left, so the dialog was
    // deleted, not merely hidden.
    EXPECT_EQ(Form4, nullptr);
    EXPECT_TRUE(f.findChildren<TForm4*>().isEmpty()) << "released";
    EXPECT_EQ(Meldung.Loginname.Str(), std::string(255, 'L'));
    EXPECT_EQ(Meldung.Passwort.Laenge, 0);
    EXPECT_EQ(Meldung.Email.Str(), "neu@example.org");
    EXPECT_EQ(Meldung.Homepage.Str(), "http://b\xFCro.example.org");

    // Abbrechen after editing everything changes nothing.
    Anmeldedaten("anna", "geheim", "anna@example.org", "http://anna.example.org");
    // This byte-for-byte snapshot is compared with memcmp after Abbrechen, so any change to the
    // record, padding included, fails the test.
    const TMeldung vorher = Meldung;
    BeimDialog<TForm4>([&](TForm4* d) {
        for (QLineEdit* e : {d->Edit1, d->Edit2, d->Edit11, d->Edit12}) e->setText("anders");
        d->Button2->click();
    });
    f.SpeedButton3->click();
    EXPECT_EQ(std::memcmp(&vorher, &Meldung, sizeof Meldung), 0);
    // Both dialogs must have run without raising any message.
    EXPECT_TRUE(seam.nachrichten.empty());
    ::unsetenv("HALVORA_ARCHIV_LOGIN_HOST");
}

TEST_F(Assistent, RegelnZeigenImmerDenRegeltext) {
    TForm1& f = Neu();
    // The rules text is compared with its CRLF pairs turned into LF, matching the line ends that
    // toPlainText returns.
    const QString regeln = ZuQ(RegelText()).replace("\r\n", "\n");
    // The first run closes by Button1 and the second by the window's close, and both must show the
    // unedited rules, not the line typed in before.
    for (int lauf = 0; lauf < 2; ++lauf) {
        bool gezeigt = false;
        BeimDialog<TForm5>([&](TForm5* d) {
            gezeigt = true;
            EXPECT_EQ(Form5, d);
            EXPECT_EQ(d->windowTitle(), "KALTMERE Regeln");
            EXPECT_EQ(d->size(), QSize(547, 392));
            EXPECT_TRUE(d->windowFlags().testFlag(Qt::Tool));
            EXPECT_FALSE(d->Memo1->isReadOnly());
            EXPECT_EQ(d->Memo1->toPlainText(), regeln) << "run " << lauf;
            if (lauf == 0) Foto(d, "regeln");
            // Typed in, then closed: the next window shows the rules again.
            d->Memo1->appendPlainText("Eigener Zusatz");
            if (lauf == 0) d->Button1->click();
            else d->close();
        });
        f.SpeedButton4->click();
        EXPECT_TRUE(gezeigt);
        EXPECT_EQ(Form5, nullptr);
    }

    // 33 lines, the last empty; three sections with their headings.
    QPlainTextEdit memo;
    memo.setPlainText(regeln);
    // Splitting the text this way gives 33 blocks, the last of them empty because the text ends in
    // a line break.
    ASSERT_EQ(memo.blockCount(), 33);
    EXPECT_TRUE(memo.document()->lastBlock().text().isEmpty());
    QStringList ueberschriften;
    for (QTextBlock b = memo.document()->begin(); b.isValid(); b = b.next())
        if (b.text().startsWith(QChar(0xA7))) ueberschriften << b.text();
    EXPECT_EQ(ueberschriften, (QStringList{ZuQ("\xA7 Leistung"), ZuQ("\xA7 Datenschutz"),
                                           ZuQ("\xA7 Leistungsunterbrechung")}));
    EXPECT_TRUE(regeln.contains("KALTMERE"));
}
