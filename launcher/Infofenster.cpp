/*
 * Builds the about box, a fixed-size white modal dialog whose children sit at absolute pixel
 * positions: logo, wrapped information texts, three green underlined links and a close button. The
 * constructor creates every child, makes the three addresses keyboard links in tab order, moves
 * each link to the end of its text's last line, and then calls FormCreate to colour the texts.
 * ZeigeModal centres the box on the primary screen, binds it to the active window and blocks in
 * exec until Button1Click rejects it. Each link opens a configured homepage through the platform
 * interface.
 */
#include "Infofenster.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <utility>

#include "Anwendung.h"
#include "Bilder.h"
#include "Einstellungen.h"
#include "Farbgruppen.h"
#include "QtText.h"
#include "Schnittstelle.h"
#include "Zugang.h"

namespace halvora {

// Global instance pointer; it stays null until some code creates the box.
TForm5* Form5 = nullptr;

namespace {

QFont Schrift(bool fett = false, bool unterstrichen = false) { return plattform::Schrift(11, fett, unterstrichen); }

QLabel* Text(QWidget* eltern, const char* text, int links, int oben, int breite, int hoehe,
             bool fett = false) {
    auto* l = new QLabel(plattform::ZuQ(text), eltern);
    l->setFont(Schrift(fett));
    l->setWordWrap(breite > 0);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (breite > 0) {
        l->setGeometry(links, oben, breite, hoehe);
    } else {
        l->move(links, oben);
        l->adjustSize();
    }
    return l;
}

// An underlined green label sized to its text; the given position is only a start, since
// AnsTextende may move it.
TKlickLabel* Verweis(QWidget* eltern, const std::string& text, int links, int oben) {
    auto* l = new TKlickLabel(plattform::ZuQ(text), eltern);
    l->setFont(Schrift(false, true));
    QPalette pal = l->palette();
    plattform::SetzeText(pal, QPalette::WindowText, QColor(0, 128, 0));
    l->setPalette(pal);
    l->setCursor(Qt::PointingHandCursor);
    l->move(links, oben);
    l->adjustSize();
    return l;
}

// A link that ends a text: it stands on the baseline of the text's last
// line, at its own place or, when the line reaches it, one blank behind it.
void AnsTextende(TKlickLabel* verweis, const QLabel* text) {
    // The contents rect leaves out the label's margins, so the layout wraps at the same width as
    // the label.
    const QRect innen = text->contentsRect();
    QTextLayout satz(text->text(), text->font());
    QTextOption umbruch;
    umbruch.setWrapMode(QTextOption::WordWrap);
    satz.setTextOption(umbruch);
    QTextLine letzte;
    qreal oben = 0;
    satz.beginLayout();
    for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
        zeile.setLineWidth(innen.width());
        zeile.setLeadingIncluded(true);  // lines as a label sets them
        zeile.setPosition(QPointF(0, oben));
        oben += zeile.height();
        letzte = zeile;
    }
    satz.endLayout();
    // An empty text yields no line, so the link keeps its place.
    if (!letzte.isValid()) return;
    const QPoint anfang = text->pos() + innen.topLeft();
    const int grundlinie = anfang.y() + qRound(letzte.y() + letzte.ascent());
    // The x where the last line ends, in the parent's coordinates, plus one blank's width.
    const int zeilenende = anfang.x() + qCeil(letzte.naturalTextWidth()) + text->fontMetrics().horizontalAdvance(' ');
    // The link only ever moves right of its given x; subtracting its own ascent puts its baseline
    // on the text's baseline.
    verweis->move(std::max(verweis->x(), zeilenende), grundlinie - verweis->fontMetrics().ascent());
}

// A sunken rule from x 4 to x 381 across the 384-wide box.
QFrame* Linie(QWidget* eltern, int oben) {
    auto* f = new QFrame(eltern);
    f->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    f->setGeometry(4, oben, 377, 2);
    return f;
}

}  // namespace

TForm5::TForm5(QWidget* eltern) : TFenster(eltern) {
    setWindowFlags(Qt::Dialog | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(plattform::ZuQ("Info \xFC" "ber halvora 1.5"));
    setModal(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(Schrift());
    // The size is fixed, so the absolute coordinates below stay valid.
    setFixedSize(384, 419);

    Image1 = new QLabel(this);
    Image1->setGeometry(32, 4, 277, 121);
    Image1->setPixmap(bilder::Pixmap(":/halvora/logo.svg"));

    Label1 = Text(this, "Willkommen bei halvora 1.5, dem kostenlosen Wetterprogramm f\xFCr Hobby-Wetterbeobachter!",
                  104, 56, 249, 57, true);
    Label2 = Text(this,
                  "Das Programm unterst\xFCtzt jetzt den Wetterarchiv-Dienst KALTMERE: Ihre "
                  "Wettermeldungen senden Sie damit schnell und einfach an das Archiv.",
                  8, 132, 369, 41);
    Label4 = Text(this,
                  "KALTMERE ist eine Plattform f\xFCr den Austausch von Wettermeldungen: Beobachter "
                  "aus Deutschland, \xD6sterreich und der Schweiz melden dort ihr Wetter und sehen die "
                  "Meldungen der anderen Stationen. Mehr dazu auf der Seite",
                  8, 180, 369, 53);
    Label6 = Verweis(this, einstellungen::ArchivHostName(), 236, 224);
    Label6->OnClick = [this] { Label6Click(); };
    Bevel2 = Linie(this, 244);
    Label7 = Text(this,
                  "Mehr Informationen zu dieser Software und Kontaktm\xF6glichkeiten bei Fehlern finden "
                  "Sie unter:",
                  8, 252, 373, 29);
    Label5 = Verweis(this, einstellungen::ProduktHostName(), 248, 268);
    Label5->OnClick = [this] { Label5Click(); };
    Bevel3 = Linie(this, 292);
    Label9 = Text(this, "halvora ist ein Programm von KOLVANE. Unsere anderen Projekte finden Sie unter:",
                  7, 300, 373, 29);
    Label10 = Verweis(this, einstellungen::HerstellerHostName(), 260, 316);
    Label10->OnClick = [this] { Label10Click(); };
    // The three addresses are links in the order they stand, then "Schließen".
    for (TKlickLabel* l : {Label6, Label5, Label10}) l->AlsVerweis();
    // Tab then runs Label6, Label5, Label10 and finally Button1.
    setTabOrder(Label6, Label5);
    setTabOrder(Label5, Label10);
    Label8 = new QLabel(plattform::ZuQ(einstellungen::HerstellerEmail()), this);
    Label8->move(132, 356);
    Label8->adjustSize();
    Label3 = Text(this, "\xA9 2002 KOLVANE", 140, 368, 0, 0, true);
    Bevel1 = Linie(this, 384);
    Button1 = new QPushButton(plattform::ZuQ("Schlie\xDF" "en"), this);
    Button1->setGeometry(304, 390, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    setTabOrder(Label10, Button1);

    // This must run after every label has its text, font and geometry, because it reads their
    // layout.
    for (auto [verweis, text] : {std::pair{Label6, Label4}, std::pair{Label5, Label7}, std::pair{Label10, Label9}})
        AnsTextende(verweis, text);

    // FormCreate recolours only the plain texts, so the links keep their green.
    FormCreate();
}

void TForm5::FormCreate() {
    for (QLabel* l : {Label1, Label2, Label3, Label4, Label7, Label8, Label9}) {
        QPalette pal = l->palette();
        plattform::SetzeText(pal, QPalette::WindowText, plattform::Akzent);
        l->setPalette(pal);
    }
}

void TForm5::ZeigeModal() {
    // Without a primary screen the box keeps its current position.
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        QRect r = s->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
    // Centred on the screen, but it stays with the window it was opened from.
    plattform::AnBesitzerBinden(this, plattform::AktivesFenster());
    // exec blocks here until the box is closed.
    exec();
}

// reject closes the box and ends the exec in ZeigeModal.
void TForm5::Button1Click() { reject(); }

// A link opens its homepage setting, not the host name it shows.
void TForm5::Label5Click() { plattform::Schnittstelle().OeffneAdresse(einstellungen::ProduktHomepage()); }
void TForm5::Label6Click() { plattform::Schnittstelle().OeffneAdresse(einstellungen::ArchivHomepage()); }
void TForm5::Label10Click() { plattform::Schnittstelle().OeffneAdresse(einstellungen::HerstellerHomepage()); }

}  // namespace halvora
