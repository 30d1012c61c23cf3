/*
 * Builds the rules window. RegelText joins the fixed rule lines into one text. The constructor
 * converts that text to a QString, turns each CR LF into LF and puts it into an editable text box
 * above a close button. The window is centred on the primary screen, and Button1Click closes it by
 * accepting the dialog.
 */
#include "Regeln.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "Anwendung.h"
#include "Gestaltung.h"
#include "QtText.h"
#include "Zugang.h"

namespace kaltmere {

// Starts null, and the constructor below never stores itself here.
TForm5* Form5 = nullptr;

namespace {

// The archive service's rules: three sections, blank lines between the
// paragraphs, the last line empty.
const char* const Regeln[] = {
    "\xA7 Leistung",
    "",
    "KALTMERE ist eine Plattform zum Austausch von Wettermeldungen. Hier k\xF6nnen die Nutzer "
    "weltweit und kostenlos Wetterinformationen pr\xE4sentieren.",
    "",
    "Die Betreiber \xFC" "bernehmen keine Verantwortung f\xFCr Inhalt, Richtigkeit und Form der "
    "einzelnen Meldungen.",
    "",
    "Jeder Autor ist f\xFCr den Inhalt seiner Meldung selbst verantwortlich. Er darf nichts "
    "Rechtswidriges ver\xF6" "ffentlichen und nichts, was durch Rechte Dritter gesch\xFCtzt ist.",
    "",
    "Inhalte, die gegen gesetzliche oder sittliche Normen oder gegen die Wahrheit versto\xDF" "en, "
    "werden umgehend gel\xF6scht. Zug\xE4nge k\xF6nnen zeitweise oder auf Dauer gesperrt werden.",
    "",
    "Die Meldeplattform wird von einem eingebauten Zensurprogramm \xFC" "berwacht, das "
    "Schimpfw\xF6rter und \xE4hnliche Begriffe herausfiltert, bevor sie angezeigt werden.",
    "",
    "\xA7 Datenschutz",
    "",
    "Pers\xF6nliche Daten dienen ausschlie\xDFlich der Verwaltung Ihres Benutzerkontos, vor allem "
    "der Kontaktaufnahme bei Beschwerden und vergessenen Passw\xF6rtern.",
    "",
    "Die Daten des Autors (Name, Vorname, Stra\xDF" "e, Hausnummer und E-Mail) werden gem\xE4\xDF "
    "den Datenschutzgesetzen gespeichert.",
    "",
    "Sie werden weder an Dritte weitergegeben noch f\xFCr Spam-Listen verwendet, es sei denn, ein "
    "Gesetz oder eine gerichtliche Anordnung verpflichtet die Betreiber, sie an berechtigte "
    "Stellen herauszugeben.",
    "",
    "Anonymisierte Daten k\xF6nnen statistisch ausgewertet werden.",
    "",
    "\xA7 Leistungsunterbrechung",
    "",
    "KALTMERE \xFC" "bernimmt keine Gew\xE4hr daf\xFCr, dass die Plattform technisch verf\xFC" "gbar ist.",
    "",
    "Zeitweilige Einschr\xE4nkungen, ein langsamer Betrieb, fehlgeschlagene Verbindungen, "
    "Datenverluste und andere M\xE4ngel gehen zu Lasten des Nutzers; KALTMERE kann daf\xFCr "
    "nicht haftbar gemacht werden.",
    "",
    "Bitte legen Sie von den Daten, die Sie senden, Sicherungskopien an.",
    "",
    "Die Daten des Servers werden regelm\xE4\xDFig gesichert.",
    "Nach einem Datenverlust ist KALTMERE jedoch nicht verpflichtet, die Daten erneut aufzuspielen.",
    "",
};

}  // namespace

// Separators go only between entries, so n entries give n - 1 CR LF, and the trailing empty entry
// adds nothing after the last one. For example, the entries "a", "" and "" give "a\r\nblank\r\n"
// with nothing after the final separator, that is "a" + CR LF + CR LF.
std::string RegelText() {
    std::string text;
    // The entry count comes from the array itself, so adding or removing a rule line needs no
    // other change.
    const std::size_t n = sizeof Regeln / sizeof Regeln[0];
    for (std::size_t i = 0; i < n; ++i) {
        text += Regeln[i];
        if (i + 1 < n) text += "\r\n";
    }
    return text;
}

TForm5::TForm5(QWidget* owner) : TFenster(owner) {
    setObjectName("Form5");
    setWindowTitle("KALTMERE Regeln");
    // Tool window: small title bar with a close box, fixed size.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The text box (545 x 357) and the button at (472, 364) are placed by hand inside this fixed
    // size, so changing it means moving both.
    setFixedSize(547, 392);
    setFont(Schrift(11));
    Hintergrund(this, Silber);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(0, 0, 545, 357);
    Memo1->setAccessibleName("Regeln");
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);  // Tab goes on to "Schließen"
    // Editable, but every window shows the rules afresh: nothing typed is kept.
    QString text = plattform::ZuQ(RegelText());
    // Each table entry becomes one paragraph of the text box, and an empty entry becomes a blank
    // paragraph between two others.
    text.replace("\r\n", "\n");
    Memo1->setPlainText(text);

    Button1 = new QPushButton(plattform::ZuQ("Schlie\xDF" "en"), this);
    Button1->setGeometry(472, 364, 75, 25);
    Button1->setAutoDefault(false);  // Enter in the text is a new line
    // The click is not bound to Button1Click directly; it passes through
    // plattform::Anwendung().Behandle.
    connect(Button1, &QPushButton::clicked, this,
            [this] { plattform::Anwendung().Behandle([this] { Button1Click(); }); });
    setTabOrder(Memo1, Button1);

    // Centring uses the screen's available area, which leaves out task bars. With an area of 1920
    // x 1040 at (0, 0), the window moves to (960 - 273, 520 - 196) = (687, 324). Without a primary
    // screen, the window keeps its default position.
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
}

// accept() closes the dialog with the Accepted result, so a caller of exec() sees
// QDialog::Accepted.
void TForm5::Button1Click() { accept(); }

}  // namespace kaltmere
