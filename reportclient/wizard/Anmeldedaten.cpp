/*
 * Builds and runs the login-data dialog TForm4 over the shared Meldung. The constructor lays out
 * fixed-position fields and buttons and caps each edit at the capacity of the Meldung field it
 * fills. Each non-spontaneous show calls FormShow, which loads the four fields from Meldung;
 * Button1Click writes them back only for "Ok" and then closes the dialog. Button clicks and the
 * show handling are routed through plattform::Anwendung().Behandle.
 */
#include "Anmeldedaten.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "Anwendung.h"
#include "Einstellungen.h"
#include "Gestaltung.h"
#include "Eingabefilter.h"
#include "QtText.h"
#include "Trennlinie.h"
#include "Meldung.h"
#include "Zugang.h"

namespace kaltmere {

// Starts null; nothing in this file assigns it.
TForm4* Form4 = nullptr;

namespace {

// Every edit of the dialog shares the height of 21; only position and width vary, and the parent
// owns the new edit through Qt's object tree.
QLineEdit* Eingabe(QWidget* eltern, int links, int oben, int breite) {
    auto* e = new QLineEdit(eltern);
    e->setGeometry(links, oben, breite, 21);
    return e;
}

}  // namespace

TForm4::TForm4(QWidget* owner) : TFenster(owner) {
    setObjectName("Form4");
    setWindowTitle(plattform::ZuQ("Anmeldedaten festlegen..."));
    // Dialog border without a system menu or close box: only the buttons close it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The size holds the group box (253 high at the top) and the buttons at y 260 with height 25,
    // ending at 285, inside 289.
    setFixedSize(400, 289);
    setFont(Schrift(11));
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    setPalette(p);
    setAutoFillBackground(true);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setGeometry(2, 0, 395, 253);

    // Built as a std::string because the host name comes from the settings at run time and cannot
    // be joined into a literal.
    const std::string einleitung =
        "F\xFCr die Nutzung bestimmter KALTMERE - Leistungen m\xFCssen Sie sich unter " +
        einstellungen::ArchivLoginHostName() +
        " mit Ihrer Benutzernummer und Ihrem Passwort anmelden. Hier k\xF6nnen Sie den "
        "Benutzername und das Passwort festlegen.";
    Label3 = Textfeld(GroupBox1, 12, 16, 377, 41, einleitung.c_str(), Schrift(11));
    const QFont fett = Schrift(11, true);
    Label1 = Beschriftung(GroupBox1, 19, 68, "Loginname", fett);
    Edit1 = Eingabe(GroupBox1, 96, 64, 189);
    Label2 = Beschriftung(GroupBox1, 28, 92, "Passwort", fett);
    Edit2 = Eingabe(GroupBox1, 96, 88, 189);
    Edit2->setEchoMode(QLineEdit::Password);
    Edit2->setStyleSheet("QLineEdit { lineedit-password-character: 42; }");  // one "*" per character
    Label4 = Textfeld(GroupBox1, 24, 112, 357, 41,
                      "Der Benutzername und das Passwort sind frei w\xE4hlbar. Sie m\xFCssen aus "
                      "mindestens 5 Zeichen bestehen. Bitte beachten Sie, dass die Software zwischen "
                      "Gross- und Kleinbuchstaben unterscheidet.",
                      Schrift(11));
    Label5 = Textfeld(GroupBox1, 24, 156, 365, 25,
                      "Verwenden Sie bitte nur ein Wort (Leerzeichen k\xF6nnen Sie durch \"_\" ersetzen!). "
                      "Der Benutzername ist f\xFCr die anderen Anwender sichtbar!",
                      Schrift(11));
    Bevel1 = new TTrennlinie(GroupBox1, 16, 188, 373, 2);
    Label27 = Beschriftung(GroupBox1, 46, 204, "Email", fett);
    Edit11 = Eingabe(GroupBox1, 96, 200, 249);
    Label28 = Beschriftung(GroupBox1, 15, 228, "Homepage", fett);
    Edit12 = Eingabe(GroupBox1, 96, 224, 249);
    // What the fields show is what the report holds (Windows-1252, one slot each).
    plattform::SetzeEingabefilter(Edit1, static_cast<int>(decltype(Meldung.Loginname)::Kapazitaet));
    plattform::SetzeEingabefilter(Edit2, static_cast<int>(decltype(Meldung.Passwort)::Kapazitaet));
    plattform::SetzeEingabefilter(Edit11, static_cast<int>(decltype(Meldung.Email)::Kapazitaet));
    plattform::SetzeEingabefilter(Edit12, static_cast<int>(decltype(Meldung.Homepage)::Kapazitaet));

    Button1 = new QPushButton("Ok", this);
    Button1->setGeometry(320, 260, 75, 25);
    Button2 = new QPushButton("Abbrechen", this);
    Button2->setGeometry(244, 260, 75, 25);
    // With neither autoDefault nor default, Enter in an edit presses no button. Both buttons call
    // Button1Click with themselves as sender, which tells "Ok" from "Abbrechen".
    for (QPushButton* b : {Button1, Button2}) {
        b->setAutoDefault(false);
        b->setDefault(false);
        connect(b, &QPushButton::clicked, this,
                [this, b] { plattform::Anwendung().Behandle([this, b] { Button1Click(b); }); });
    }
    // Tab order: the group box's fields, then "Ok", then "Abbrechen".
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit11);
    setTabOrder(Edit11, Edit12);
    setTabOrder(Edit12, Button1);
    setTabOrder(Button1, Button2);
    Benennen(Edit1, Label1);
    Benennen(Edit2, Label2);
    Benennen(Edit11, Label27);
    Benennen(Edit12, Label28);

    // Centres on the available area of the primary screen: an area of 1920 by 1040 puts the
    // top-left near (760, 376). Without a primary screen the position stays as Qt chose it.
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
}

// Spontaneous shows, such as a restore by the system, are skipped so that FormShow does not reload
// the fields and throw away what the user has typed.
void TForm4::showEvent(QShowEvent* e) {
    TFenster::showEvent(e);
    if (!e->spontaneous()) plattform::Anwendung().Behandle([this] { FormShow(); });
}

void TForm4::setVisible(bool visible) {
    TFenster::setVisible(visible);
    // Opening gives the login name the focus with its text selected; its
    // beginning stays in view.
    if (visible) AnfangZeigen(Edit1);
}

void TForm4::keyPressEvent(QKeyEvent* e) {
    // Neither button is bound to Enter or Escape; Enter presses only the
    // button that has the focus (the kit's rule).
    if (plattform::Tastenregel(this, e)) return;
    // Not calling the base handler for these keys keeps QDialog from rejecting on Escape or
    // pressing a default button on Enter.
    switch (e->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter: e->ignore(); return;
        default: TFenster::keyPressEvent(e);
    }
}

// Reloading on each show discards edits from an earlier opening that ended with "Abbrechen", since
// those never reached Meldung.
void TForm4::FormShow() {
    SetzeFeldtext(Edit1, plattform::ZuQ(Meldung.Loginname.Str()));
    SetzeFeldtext(Edit2, plattform::ZuQ(Meldung.Passwort.Str()));
    SetzeFeldtext(Edit11, plattform::ZuQ(Meldung.Email.Str()));
    SetzeFeldtext(Edit12, plattform::ZuQ(Meldung.Homepage.Str()));
    // The login name takes the focus on every show.
    Edit1->setFocus();
}

void TForm4::Button1Click(QObject* Sender) {
    // Meldung changes only here, and only for "Ok"; any other sender counts as a cancel.
    if (Sender == Button1) {
        Meldung.Loginname.Setzen(plattform::VonQ(Edit1->text()));
        Meldung.Passwort.Setzen(plattform::VonQ(Edit2->text()));
        Meldung.Email.Setzen(plattform::VonQ(Edit11->text()));
        Meldung.Homepage.Setzen(plattform::VonQ(Edit12->text()));
    }
    // done ends the modal loop with the result, so the caller of exec can tell whether the fields
    // were taken.
    done(Sender == Button1 ? QDialog::Accepted : QDialog::Rejected);
}

}  // namespace kaltmere
