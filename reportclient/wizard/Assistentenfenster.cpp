#include "Assistentenfenster.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

#include "Anwendung.h"
#include "Bilder.h"
#include "Gestaltung.h"
#include "QtText.h"
#include "Systempfade.h"
#include "Textbausteine.h"
#include "Zugang.h"
#include "Meldung.h"

namespace kaltmere {

TForm1* Form1 = nullptr;
TMeldungAnzeige AktuelleMeldung{};
TMeldungsListe* MeldungsListe = nullptr;
bool MeldungenGeladen = false;
std::int32_t AnzeigeIndex = 0;
int SucheAktiv = 0;
int Ansicht = 0;
int KartenId = 0;


// ---------------------------------------------------------------- window

TForm1::TForm1(QWidget* owner) : TFenster(owner) {
    BaueFenster();
    plattform::Anwendung().Behandle([this] { FormCreate(); });
}

TForm1::~TForm1() {
    // The pages go with the window: that is no page change any more.
    disconnect(TabbedNotebook1, nullptr, this, nullptr);
    // The page change's event filter looks at this window: it stops before
    // the window is taken apart.
    delete TabbedNotebook1->findChild<QObject*>("Seitenwahl", Qt::FindDirectChildrenOnly);
    plattform::Anwendung().Behandle([this] { FormDestroy(); });
}

void TForm1::BaueFenster() {
    setObjectName("Form1");
    setWindowTitle("[ kaltmere ]");
    // Dialog border: fixed size, a close box, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(456, 294);
    setFont(Schrift(11));
    Fenstergrund(this, Silber);

    // The hidden pictures are bitmaps: opaque, on the window colour.
    Image2 = bilder::Bitmap(":/kaltmere/seitensymbole.svg", Silber);
    Image3 = bilder::Bitmap(":/kaltmere/dienstlogo.svg", Silber);
    Image4 = bilder::Bitmap(":/kaltmere/wettersymbole.svg", Silber);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(3, 28, 124, 234);
    Image1->setPixmap(QPixmap::fromImage(bilder::Bitmap(":/kaltmere/seitenbild.svg", Silber)));

    TabbedNotebook1 = new QTabWidget(this);
    TabbedNotebook1->setObjectName("TabbedNotebook1");
    TabbedNotebook1->setGeometry(132, 0, 321, 257);
    TabbedNotebook1->tabBar()->setFont(Schrift(11));
    TabbedNotebook1->setUsesScrollButtons(false);
    for (int i = 0; i < 6; ++i) {
        Seite[i] = new QWidget();
        Seite[i]->setObjectName(QString("Seite%1").arg(i + 1));
        Hintergrund(Seite[i], Silber);
        TabbedNotebook1->addTab(Seite[i], QString::number(i + 1));
    }

    BaueKopf(1, PaintBoxTB1, LabelTB1a, LabelTB1b, SpeedButtonTB1, "Pers\xF6nliche Angaben",
             "...Informationen \xFC" "ber Wetterwart und Station");
    BaueKopf(2, PaintBoxTB2, LabelTB2a, LabelTB2b, SpeedButtonTB2, "Stationseigenschaften",
             "...Position und H\xF6he des Beobachtungsortes");
    BaueKopf(3, PaintBox2, Label5, Label6, SpeedButton6, "Zusammenfassung",
             "...Ihre Wettermeldung auf einen Blick");
    BaueKopf(4, PaintBoxTB4, LabelTB4a, LabelTB4b, SpeedButtonTB4, "Wettermeldung",
             "...das Senden der Meldung zur Zentrale");
    BaueKopf(5, PaintBox1, Label4, Label7, SpeedButton7, "Stationen\xFC" "bersicht",
             "...die Position der Stationen auf der Karte");
    BaueKopf(6, PaintBox3, Label8, Label9, SpeedButton8, "Wetterdaten",
             "...die letzte Meldung der ausgew\xE4hlten Station");
    BaueSeite1();
    BaueSeite2();
    BaueSeite3();
    BaueSeite4();
    BaueSeite5();
    BaueSeite6();

    Label1 = Beschriftung(this, 136, 260, plattform::ZuQ("Alle Angaben ohne Gew\xE4hr!"), Schrift(11));
    Label1->setObjectName("Label1");
    Schriftfarbe(Label1, Grau);

    Button1 = new QPushButton(plattform::ZuQ("Schlie\xDF" "en"), this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(376, 264, 75, 25);
    // No default button: Enter in a field of a page must not close the wizard.
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this,
            [this] { plattform::Anwendung().Behandle([this] { Button1Click(); }); });

    // Tab order: the notebook, each page's controls, then "Schließen"; on a
    // page first the fields in the order of their tab order values, then the
    // buttons the keyboard reaches as well (the help button top right first)
    // as they stand on the page. Tab passes only the controls of the page shown.
    const std::initializer_list<QWidget*> reihe = {
        TabbedNotebook1, Edit1, Edit2, Edit3, Edit4, ComboBox1, ComboBox2, SpeedButtonTB1,
        Edit5, Edit6, Edit7, Edit8, SpinEdit1, SpeedButtonTB2, SpeedButton1,
        SpeedButton6, StringGrid1,
        CheckBox1, SpeedButtonTB4, SpeedButton4, SpeedButton3, SpeedButton2, SpeedButton10, SpeedButton5,
        SpeedButton7, ComboBox4, ComboBox5, SpeedButton9,
        SpeedButton8, Button1};
    for (auto vor = reihe.begin(), nach = vor + 1; nach != reihe.end(); ++vor, ++nach) setTabOrder(*vor, *nach);
    TabbedNotebook1->setCurrentIndex(0);
    TabbedNotebook1->tabBar()->setAccessibleName("Seiten");

    // Centred on the screen (not over the host's window).
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        const QRect flaeche = bildschirm->availableGeometry();
        move(flaeche.center() - QPoint(width() / 2, height() / 2));
    }
}

void TForm1::BaueKopf(int Seitennummer, TPaintBox*& Feld, QLabel*& Titel, QLabel*& Untertitel,
                      QToolButton*& Knopf, const char* TitelText, const char* UntertitelText) {
    QWidget* seite = Seite[Seitennummer - 1];
    Feld = new TPaintBox(seite, 4, 8, 32, 32, Silber);
    Feld->OnPaint = [this](TPaintBox* sender) {
        plattform::Anwendung().Behandle([this, sender] { PaintBoxTB1Paint(sender); });
    };
    Titel = Beschriftung(seite, 44, 8, plattform::ZuQ(TitelText), Schrift(13, true));
    // The page is named by its header's title (its tab says so to assistive tools).
    seite->setAccessibleName(Titel->text());
    Untertitel = Beschriftung(seite, 44, 24, plattform::ZuQ(UntertitelText), Schrift(11));

    Knopf = new TKnopf(seite);
    Knopf->setGeometry(288, 0, 24, 24);
    Knopf->setIcon(QIcon(bilder::Pixmap(":/kaltmere/knopf_hilfe.svg")));
    Knopf->setIconSize(QSize(20, 20));
    Knopf->setToolTip("Hilfe");
    Knopf->setAccessibleName("Hilfe");
    connect(Knopf, &QToolButton::clicked, this,
            [this] { plattform::Anwendung().Behandle([this] { SpeedButtonTB1Click(); }); });
}




TPaintBox* TForm1::Symbolfeld(int Seitennummer) const {
    TPaintBox* const felder[6] = {PaintBoxTB1, PaintBoxTB2, PaintBox2, PaintBoxTB4, PaintBox1, PaintBox3};
    return Seitennummer >= 1 && Seitennummer <= 6 ? felder[Seitennummer - 1] : nullptr;
}

QToolButton* TForm1::Hilfeknopf(int Seitennummer) const {
    QToolButton* const knoepfe[6] = {SpeedButtonTB1, SpeedButtonTB2, SpeedButton6,
                                     SpeedButtonTB4, SpeedButton7, SpeedButton8};
    return Seitennummer >= 1 && Seitennummer <= 6 ? knoepfe[Seitennummer - 1] : nullptr;
}

void TForm1::showEvent(QShowEvent* e) {
    TFenster::showEvent(e);
    // A window that the system shows again (restored) is no new show.
    if (!e->spontaneous()) plattform::Anwendung().Behandle([this] { FormShow(); });
}

void TForm1::keyPressEvent(QKeyEvent* e) {
    // Escape and Enter are the pages' keys; only "Schließen" and the close box
    // end the wizard. Enter on a button presses it (the kit's rule).
    if (plattform::Tastenregel(this, e)) return;
    switch (e->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter: QWidget::keyPressEvent(e); return;
        default: TFenster::keyPressEvent(e);
    }
}

// ---------------------------------------------------------------- events

void TForm1::FormCreate() {
    SucheAktiv = 0;
    Ansicht = 0;
    KartenId = 0;
    MeldungenGeladen = false;
    MeldungsListe = new TMeldungsListe();
    Hintergrund(StringGrid1->viewport(), Akzent);
    {
        QPalette p = StringGrid1->palette();
        p.setColor(QPalette::Base, Akzent);
        StringGrid1->setPalette(p);
    }
    // A step that fails is shown and does not stop the later ones.
    plattform::Anwendung().Behandle([this] { WetterlageCache(1); });
    plattform::Anwendung().Behandle([this] { StationInit(); });
    for (QImage* bild : {&Kartenbild, &Landmaske, &Stationsbild}) {
        *bild = QImage(500, 500, QImage::Format_RGB32);
        bild->fill(Qt::white);
    }
    Rahmenbild = QImage(1000, 1000, QImage::Format_RGB32);
    Rahmenbild.fill(Qt::white);
}

void TForm1::FormShow() {
    for (QLabel* l : {LabelT1, LabelT3, LabelT4, LabelT5, LabelT6, LabelT7, LabelT8, LabelT9})
        Hintergrund(l, Akzent);
    Schriftfarbe(Label10, Akzent);
    Schriftfarbe(Label17, Akzent);
    Label17->setText(plattform::ZuQ(GetTextNr(682)));
    CacheWettermeldungen(1);
    ComboBox4->setCurrentIndex(0);
    ComboBox4Change();
}

void TForm1::FormDestroy() {
    delete MeldungsListe;
    MeldungsListe = nullptr;
    Kartenbild = Landmaske = Stationsbild = Rahmenbild = QImage();
}

void TForm1::Button1Click() { reject(); }

void TForm1::done(int r) {
    if (austauschLaeuft_) {
        vorgemerktesErgebnis_ = r;
        return;
    }
    TFenster::done(r);
}

void TForm1::PaintBoxTB1Paint(QWidget* Sender) {
    for (int n = 1; n <= 6; ++n) {
        TPaintBox* feld = Symbolfeld(n);
        if (Sender != feld) continue;
        QPainter p(&feld->Leinwand);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(0, 0), Image2, QRect(32 * (n - 1), 0, 32, 32));
        return;
    }
}

void TForm1::SpeedButtonTB1Click() {
    plattform::TAnwendung& anwendung = plattform::Anwendung();
    anwendung.SetzeHilfeDatei(plattform::Bibliotheksverzeichnis() + "KALTMERE.HLP");
    anwendung.HilfeSprung("KALTMERE" + std::to_string(TabbedNotebook1->currentIndex() + 1));
}

// ---------------------------------------------------------------- settings cache

void TForm1::WetterlageCache(std::uint8_t Modus) {
    plattform::TSanduhr sanduhr;
    const std::string pfad = plattform::Datenverzeichnis() + "KaltmereCache.dat";
    if (Modus == 1) MeldungCacheLaden(pfad);
    else if (Modus == 2) MeldungCacheSchreiben(pfad);
}

}  // namespace kaltmere
