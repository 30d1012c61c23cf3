#include "Hauptfenster.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPointer>
#include <QShowEvent>
#include <cstring>
#include <filesystem>
#include <algorithm>
#include <limits>
#include <system_error>

#include "Anwendung.h"
#include "Assistenten.h"
#include "Bibliothek.h"
#include "Bilder.h"
#include "Dateien.h"
#include "Einstellungen.h"
#include "Farbgruppen.h"
#include "Fehler.h"
#include "IniDatei.h"
#include "QtText.h"
#include "Schnittstelle.h"
#include "Systempfade.h"
#include "AktuelleWetterlage.h"
#include "Infofenster.h"
#include "Zeichensatz.h"
#include "Zugang.h"

namespace halvora {

TForm1* Form1 = nullptr;

namespace {

using plattform::Schrift;
using plattform::Silber;

const char* const WetterlageFilter = "Wetterlagedatei|*.wtr";

// Paths are the file system's own bytes from the dialog or the command line
// to the system call; a message names them marked (PfadImText).
std::string VollerPfad(const std::string& pfad) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(pfad, ec);
    return ec ? pfad : p.lexically_normal().string();
}

void Meldung(const std::string& text) {
    plattform::Schnittstelle().Nachricht(text, plattform::Anwendung().Titel(), plattform::TKnoepfe::Ok,
                                         plattform::TSymbol::Keins);
}

// The picture menu as assistive tools see it: a tool bar of seven push
// buttons named by their status texts; a press chooses the item after the call.
QAccessibleInterface* MenueZugang(TForm1* f, TPaintBox* leiste) {
    return new plattform::TTeileZugang(
        leiste, QAccessible::ToolBar, plattform::ZuQ("Men\xFC"), [] { return MenuePunkte; },
        [f](int i) {
            const TTrefferRechteck& r = f->Rechtecke[i];
            plattform::TTeil t;
            t.Name = plattform::ZuQ(Statustext(i + 1, 0).substr(1));
            t.Rechteck = QRect(r.Left + 1, r.Top + 1, r.Right - r.Left - 1, r.Bottom - r.Top - 1);
            t.Fokussiert = f->PaintBox1->hasFocus() && f->TastenPunkt == i + 1;
            return t;
        },
        [f](int i) { f->MenuePunktWaehlen(i + 1); });
}

}  // namespace

TForm1::TForm1(QWidget* eltern) : TFenster(eltern) {
    Argumente = plattform::Anwendung().Befehlszeile();
    // The start files are written and synced to disk on a thread of their
    // own while the controls are made (a sync can take long on a slow disk);
    // FormCreate takes what they gave at its first step, where they were
    // written before, and shows an error there as before.
    try {
        startdateien_ = std::async(std::launch::async, &TForm1::SchreibeStartdateien);
    } catch (const std::system_error&) {
        // No thread to be had: FormCreate writes them itself.
    }
    ErstelleSteuerelemente();
    FormCreate();
}

TForm1::~TForm1() {
    // The window goes: its menu's loss of the focus draws nothing any more.
    PaintBox1->OnFocusChange = nullptr;
    PaintBox1->OnKeyDown = nullptr;
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::ErstelleSteuerelemente() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle("halvora 1.5 (KOLVANE)");
    plattform::Fenstergrund(this, Silber);
    setFont(Schrift(11));
    setFixedSize(500, 220);
    setMouseTracking(true);

    Image1 = bilder::Bitmap(":/halvora/leiste.svg", Silber);
    Image2 = bilder::Bitmap(":/halvora/symbole.svg", Silber);

    // Banner with version, pointer to the about box and the home-page link.
    Image4 = new TKlickLabel(this);
    Image4->setGeometry(100, 0, 300, 120);
    Image4->setPixmap(bilder::Pixmap(":/halvora/banner.svg"));
    Image4->OnClick = [this] { SpeedButton1Click(); };

    Label2 = new QLabel("Version 1.5", this);
    Label2->setFont(Schrift(11, true));
    Label2->move(296, 60);
    Label2->adjustSize();

    Label3 = new QLabel("Mehr Informationen unter Info...", this);
    Label3->move(200, 92);
    Label3->adjustSize();

    Label1 = new TKlickLabel(plattform::ZuQ(einstellungen::ProduktHostName()), this);
    Label1->setFont(Schrift(11, true, true));
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->move(216, 104);
    Label1->adjustSize();
    Label1->OnClick = [this] { Label1Click(); };
    // The home page's link, by keyboard too (last in the Tab order, below).
    Label1->AlsVerweis();

    auto knopf = [this](int links, const char* bild, const char* hinweis) {
        auto* b = new TBildKnopf(this, bild ? bilder::Pixmap(bild) : QPixmap());
        b->setGeometry(links, 96, 24, 24);
        if (hinweis) {
            b->setToolTip(hinweis);
            b->setAccessibleName(hinweis);  // a picture has no text of its own
        }
        return b;
    };
    SpeedButton3 = knopf(428, nullptr, nullptr);
    SpeedButton3->setVisible(false);
    SpeedButton1 = knopf(452, ":/halvora/knopf_info.svg", "Info...");
    SpeedButton2 = knopf(476, ":/halvora/knopf_hilfe.svg", "Hilfe");
    connect(SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QAbstractButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton3, &QAbstractButton::clicked, this, [this] { SpeedButton3Click(); });

    // The picture menu.
    Image3 = new QLabel(this);
    Image3->setGeometry(0, 122, 500, 80);
    Image3->setPixmap(bilder::Pixmap(":/halvora/rahmen.svg"));

    PaintBox2 = new TPaintBox(this, 2, 126, 68, 70);
    PaintBox1 = new TPaintBox(this, 71, 132, 420, 60);
    PaintBox1->setMouseTracking(true);
    PaintBox1->OnPaint = [this](TPaintBox*) { PaintBox1Paint(); };
    PaintBox1->OnMouseMove = [this](TPaintBox*, int x, int y) { PaintBox1MouseMove(x, y); };
    PaintBox1->OnMouseDown = [this](TPaintBox*, Qt::MouseButton k, int x, int y) { PaintBox1MouseDown(k, x, y); };
    PaintBox1->OnMouseUp = [this](TPaintBox*, Qt::MouseButton k, int x, int y) { PaintBox1MouseUp(k, x, y); };
    PaintBox1->Zugang = [this](TPaintBox* leiste) { return MenueZugang(this, leiste); };
    PaintBox1->setFocusPolicy(Qt::TabFocus);
    PaintBox1->OnKeyDown = [this](TPaintBox*, QKeyEvent* e) {
        if (e->modifiers() & ~Qt::KeypadModifier) return false;
        if (e->isAutoRepeat() && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space))
            return true;
        return PaintBox1KeyDown(e->key());
    };
    PaintBox1->OnFocusChange = [this](TPaintBox*) { PaintBox1FocusChange(); };

    Panel1 = new QLabel(this);
    Panel1->setGeometry(0, 203, 400, 17);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Panel1->setTextFormat(Qt::PlainText);

    CheckBox1 = new QCheckBox("Textanleitung", this);
    CheckBox1->setGeometry(404, 203, 89, 17);
    CheckBox1->setFocusPolicy(Qt::TabFocus);
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });

    // Tab order: "Info...", "Hilfe", the menu, "Textanleitung", the home page's link.
    setTabOrder(SpeedButton1, SpeedButton2);
    setTabOrder(SpeedButton2, PaintBox1);
    setTabOrder(PaintBox1, CheckBox1);
    setTabOrder(CheckBox1, Label1);
    SpeedButton1->setFocus();  // the keyboard starts on "Info..."

    for (QWidget* w : {static_cast<QWidget*>(Image3), static_cast<QWidget*>(PaintBox2),
                       static_cast<QWidget*>(Image4), static_cast<QWidget*>(Panel1),
                       static_cast<QWidget*>(CheckBox1)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

// ---------------------------------------------------------------- start-up

void TForm1::FormCreate() {
    // Each step on its own: one that fails is shown and the window still
    // gets what it needs to work and to be closed.
    plattform::TAnwendung& a = plattform::Anwendung();
    a.Behandle([this] { IniRegistrierung(); });
    a.Behandle([this] { FindPfad(); });
    // The bar is composed in the buffer's top-left 420 x 60 pixels only, so
    // only they are given their colour: the rest of its 1.9 MB is never
    // touched, and filling it would page all of it in at every start.
    Zeichenpuffer = QImage(600, 800, QImage::Format_RGB32);
    for (int y = 0; y < 60; ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(Zeichenpuffer.scanLine(y));
        std::fill(zeile, zeile + 420, Silber.rgb());
    }
    a.Behandle([this] { WetterlageCache(1); });
    for (int i = 0; i < MenuePunkte; ++i) Rechtecke[i] = MenueRechteck(i + 1);
    MausUeber = 0;
    MausGedrueckt = 0;
    MausLosgelassen = 0;
    ZeichneOberflaeche();
}

void TForm1::IniRegistrierung() {
    const TStartdateien s = startdateien_.valid() ? startdateien_.get() : SchreibeStartdateien();
    if (s.gezaehlt) Startzaehler = s.zaehler;
    if (s.fehler) std::rethrow_exception(s.fehler);
}

TForm1::TStartdateien TForm1::SchreibeStartdateien() {
    TStartdateien s;
    try {
        plattform::TIniDatei win(plattform::WindowsVerzeichnis() + "/win.ini");
        win.SchreibString("KOLVANE", "HALVORA1PUNKT5", plattform::Datenverzeichnis());
        plattform::TIniDatei ini(plattform::Datenverzeichnis() + "sysini.bmc");
        int zaehler = ini.LiesInteger("ALLGEMEINES", "Counter", 0);
        if (zaehler < std::numeric_limits<int>::max()) ++zaehler;
        s.zaehler = zaehler;
        s.gezaehlt = true;
        ini.SchreibInteger("ALLGEMEINES", "Counter", zaehler);
    } catch (...) {
        s.fehler = std::current_exception();
    }
    return s;
}

void TForm1::FindPfad() { ProgrammPfad = plattform::Bibliotheksverzeichnis(); }

void TForm1::WetterlageCache(std::uint8_t modus) {
    plattform::TSanduhr sanduhr;
    const std::string pfad = plattform::Datenverzeichnis() + "WetterLageCache.dat";
    if (!plattform::DateiExistiert(pfad)) {
        if (modus == 1) WetterlageVorgaben();
        modus = 2;
    }
    if (modus == 1) {
        try {
            plattform::LiesCache(pfad, &Wetterlage, sizeof Wetterlage, cacheGesperrt_);
        } catch (...) {
            // The record read at start-up stays usable: a cache that cannot be
            // read leaves the defaults, never a half-filled record. A cache
            // that cannot be opened at all is not replaced by them at the end.
            WetterlageVorgaben();
            throw;
        }
    } else if (modus == 2) {
        plattform::SchreibCache(pfad, &Wetterlage, sizeof Wetterlage, cacheGesperrt_);
    }
}

void TForm1::FormClose() { plattform::Anwendung().Behandle([this] { WetterlageCache(2); }); }

void TForm1::closeEvent(QCloseEvent* e) {
    // A running wizard owns the thread's input: the window stays until it returns.
    if (assistentLaeuft_) {
        e->ignore();
        return;
    }
    FormClose();
    e->accept();
    // Closing the main window ends the program, also while the help viewer is open.
    plattform::Anwendung().Beenden();
}

void TForm1::showEvent(QShowEvent* e) {
    TFenster::showEvent(e);
    if (gezeigt_) return;
    gezeigt_ = true;
    FormShow();
}

void TForm1::FormShow() {
    plattform::Anwendung().Behandle([this] {
        if (Argumente.size() < 2) return;
        const std::string& name = Argumente[1];
        if (!plattform::DateiExistiert(name)) {
            Meldung("Kann " + plattform::PfadImText(name) + " nicht finden!");
            return;
        }
        if (!BefehlszeilenEndungGueltig(name)) return;
        plattform::TSanduhr sanduhr;
        plattform::LiesBlock(name, &Wetterlage, sizeof Wetterlage);
    });
}

// ---------------------------------------------------------------- files

bool TForm1::Button4Click() {
    plattform::TDateiDialog d;
    d.Speichern = false;
    d.Filter = WetterlageFilter;
    d.Standardendung = "wtr";
    std::string gewaehlt;
    if (!plattform::Schnittstelle().DateiDialog(d, gewaehlt)) return false;
    const std::string pfad = VollerPfad(gewaehlt);
    plattform::TSanduhr sanduhr;
    plattform::LiesBlock(pfad, &Wetterlage, sizeof Wetterlage);
    return true;
}

bool TForm1::Button5Click() {
    plattform::TDateiDialog d;
    d.Speichern = true;
    d.Filter = WetterlageFilter;
    d.Standardendung = "wtr";
    d.Dateiname = plattform::Cp1252ZuUtf8(DateinameAusDatum(Wetterlage));  // the record's text as a name
    std::string gewaehlt;
    if (!plattform::Schnittstelle().DateiDialog(d, gewaehlt)) return false;
    const std::string pfad = VollerPfad(gewaehlt);
    plattform::TSanduhr sanduhr;
    plattform::SchreibBlock(pfad, &Wetterlage, sizeof Wetterlage);
    return true;
}

// ---------------------------------------------------------------- wizards

void TForm1::RufeAssistent(const char* datei, const char* einsprung,
                           const std::function<void(void*)>& aufruf) {
    // The wizards wait with the events flowing: no second call while one runs,
    // and the window takes no input until it has returned.
    if (assistentLaeuft_) return;
    assistentLaeuft_ = true;
    const bool warAktiv = isEnabled();
    // The keyboard comes back to the control it left (the menu's item).
    QPointer<QWidget> fokus = focusWidget();
    setEnabled(false);
    const plattform::TAmEnde nachher([this, warAktiv, &fokus] {
        assistentLaeuft_ = false;
        setEnabled(warAktiv);
        if (fokus && warAktiv) fokus->setFocus(Qt::OtherFocusReason);
    });
    plattform::TSanduhr sanduhr;
    const std::string pfad = ProgrammPfad + datei;
    if (!plattform::DateiExistiert(pfad)) Meldung("Kann " + plattform::PfadImText(pfad) + " nicht finden!");
    plattform::TBibliothek bibliothek = plattform::LadeBibliothek(pfad);
    if (!bibliothek) return;
    // The error text is taken before the library is freed: the error object
    // may belong to the library.
    std::string fehler;
    bool fehlgeschlagen = false;
    if (void* adresse = plattform::HoleAdresse(bibliothek, einsprung)) {
        try {
            aufruf(adresse);
        } catch (const std::exception& e) {
            fehler = e.what();
            fehlgeschlagen = true;
        } catch (...) {
            fehler = "Unbekannter Fehler in " + plattform::PfadImText(pfad);
            fehlgeschlagen = true;
        }
    }
    plattform::GibBibliothekFrei(bibliothek);
    if (fehlgeschlagen) throw plattform::Ausnahme(fehler);
}

bool TForm1::ErstellAssistentZeigen() {
    TWetterlage kopie;
    std::memcpy(&kopie, &Wetterlage, sizeof kopie);
    kopie.Kennung.Setzen("NE");
    RufeAssistent("ornel.dll", "ErstellAssistent", [&kopie](void* adresse) {
        reinterpret_cast<TErstellAssistent>(adresse)(&Wetterlage, &kopie);
    });
    if (kopie.Kennung.Text() != "FE") return false;
    std::memcpy(&Wetterlage, &kopie, sizeof Wetterlage);
    return true;
}

void TForm1::PrognoseAssistentZeigen() {
    RufeAssistent("tarrow.dll", "WetterPrognose",
                  [](void* adresse) { reinterpret_cast<TWetterAssistent>(adresse)(&Wetterlage); });
}

void TForm1::BiowetterAssistentZeigen() {
    RufeAssistent("semvik.dll", "BioWetter",
                  [](void* adresse) { reinterpret_cast<TWetterAssistent>(adresse)(&Wetterlage); });
}

void TForm1::KaltmereAssistentZeigen() {
    RufeAssistent("kaltmere.dll", "Kaltmere",
                  [](void* adresse) { reinterpret_cast<TWetterAssistent>(adresse)(&Wetterlage); });
}

// ---------------------------------------------------------------- picture menu

void TForm1::Kopiere(QImage& ziel, int zx, int zy, const QImage& quelle, int qx, int qy, int b, int h) {
    QPainter p(&ziel);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(zx, zy), quelle, QRect(qx, qy, b, h));
}

void TForm1::PaintBox1Paint() {
    imMalen_ = true;
    ZeichneOberflaeche();
    imMalen_ = false;
}

void TForm1::PaintBox1MouseMove(int x, int y) {
    MausUeber = Treffer(Rechtecke, x, y);
    ZeichneOberflaeche();
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton, int x, int y) {
    MausGedrueckt = 0;
    MausLosgelassen = 0;
    MausGedrueckt = Treffer(Rechtecke, x, y);
    ZeichneOberflaeche();
}

void TForm1::PaintBox1MouseUp(Qt::MouseButton, int x, int y) {
    MausLosgelassen = Treffer(Rechtecke, x, y);
    ZeichneOberflaeche();
    if (MausLosgelassen == MausGedrueckt) plattform::Anwendung().Behandle([this] { Auswahl(); });
    MausGedrueckt = 0;
    MausLosgelassen = 0;
}

void TForm1::FormMouseMove() {
    MausUeber = 0;
    ZeichneOberflaeche();
}

void TForm1::mouseMoveEvent(QMouseEvent*) { FormMouseMove(); }

bool TForm1::eventFilter(QObject* objekt, QEvent* e) {
    if (e->type() == QEvent::MouseMove) FormMouseMove();
    return TFenster::eventFilter(objekt, e);
}

void TForm1::FormResize() {
    // The client area keeps its size: height first, then width.
    if (height() != 220) resize(width(), 220);
    if (width() != 500) resize(500, height());
}

void TForm1::resizeEvent(QResizeEvent* e) {
    TFenster::resizeEvent(e);
    FormResize();
}

void TForm1::ZeichneOberflaeche() {
    Kopiere(Zeichenpuffer, 0, 0, Image1, 0, 0, 420, 60);
    auto zeile = [this](int punkt, int versatz) {
        if (punkt < 1 || punkt > MenuePunkte) return;
        const TTrefferRechteck& r = Rechtecke[punkt - 1];
        Kopiere(Zeichenpuffer, r.Left, r.Top, Image1, r.Left, r.Top + versatz, r.Right - r.Left,
                r.Bottom - r.Top);
    };
    const int hell = Hervorgehoben();
    if (hell > 0) zeile(hell, 60);
    if (MausGedrueckt > 0) zeile(MausGedrueckt, 120);
    if (MausLosgelassen > 0) zeile(MausLosgelassen, 60);
    Kopiere(PaintBox1->Leinwand, 0, 0, Zeichenpuffer, 0, 0, 420, 60);
    if (!imMalen_) PaintBox1->Zeige();
    ZeichneSymbol();
}

void TForm1::ZeichneSymbol() {
    // The strip holds cells 0..6; item 7 has none and shows the blank cell.
    const int hell = Hervorgehoben();
    int zelle = hell >= 1 && hell <= 6 ? hell : 0;
    Kopiere(PaintBox2->Leinwand, 0, 0, Image2, 70 * zelle + 2, 0, 68, 70);
    if (imMalen_) PaintBox2->update();
    else PaintBox2->Zeige();
    Panel1->setText(plattform::ZuQ(Statustext(hell, Startzaehler)));
}

int TForm1::Hervorgehoben() const {
    if (MausUeber > 0) return MausUeber;
    return PaintBox1 && PaintBox1->hasFocus() ? TastenPunkt : 0;
}

bool TForm1::PaintBox1KeyDown(int taste) {
    int punkt = TastenPunkt;
    switch (taste) {
        case Qt::Key_Left:
        case Qt::Key_Up: punkt = std::max(1, punkt - 1); break;
        case Qt::Key_Right:
        case Qt::Key_Down: punkt = std::min(MenuePunkte, punkt + 1); break;
        case Qt::Key_Home: punkt = 1; break;
        case Qt::Key_End: punkt = MenuePunkte; break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: MenuePunktWaehlen(TastenPunkt); return true;
        default: return false;
    }
    if (punkt != TastenPunkt) {
        TastenPunkt = punkt;
        ZeichneOberflaeche();
        PaintBox1FocusChange();
    }
    return true;
}

void TForm1::PaintBox1FocusChange() {
    ZeichneOberflaeche();
    if (PaintBox1->hasFocus()) {
        QAccessibleEvent e(PaintBox1, QAccessible::Focus);
        e.setChild(TastenPunkt - 1);
        QAccessible::updateAccessibility(&e);
    }
}

void TForm1::MenuePunktWaehlen(int punkt) {
    if (punkt < 1 || punkt > MenuePunkte) return;
    // The middle of the item's rectangle, for the handlers of a click.
    const TTrefferRechteck& r = Rechtecke[punkt - 1];
    const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
    PaintBox1MouseDown(Qt::LeftButton, x, y);
    PaintBox1MouseUp(Qt::LeftButton, x, y);
}

void TForm1::Auswahl() {
    // While a wizard runs the picture menu does nothing.
    if (assistentLaeuft_) return;
    bool ergebnis = true;
    switch (MausLosgelassen) {
        case 1: ergebnis = ErstellAssistentZeigen(); break;
        case 2: ergebnis = Button4Click(); break;
        case 3: ergebnis = Button5Click(); break;
        case 4: PrognoseAssistentZeigen(); break;
        case 5: BiowetterAssistentZeigen(); break;
        case 6: KaltmereAssistentZeigen(); break;
        default: break;
    }
    if (MausLosgelassen >= 1 && MausLosgelassen <= 3 && !ergebnis) MausLosgelassen = 0;
    if (CheckBox1->isChecked() && MausLosgelassen > 0) ContexHilfe();
    if (MausLosgelassen == 7) {
        plattform::Anwendung().Behandle([this] { WetterlageCache(2); });
        plattform::Anwendung().Beenden();
    }
}

// ---------------------------------------------------------------- help, links, about box

void TForm1::SpeedButton1Click() {
    if (Form5) Form5->ZeigeModal();
}

void TForm1::SpeedButton2Click() {
    plattform::Anwendung().SetzeHilfeDatei(ProgrammPfad + "inhalt.hlp");
    plattform::Anwendung().HilfeSprung("INHALT");
}

void TForm1::SpeedButton3Click() {}

void TForm1::CheckBox1Click() {
    if (CheckBox1->isChecked()) {
        plattform::Anwendung().SetzeHilfeDatei(ProgrammPfad + "inhalt.hlp");
        plattform::Anwendung().HilfeSprung("SFS");
    } else {
        plattform::Anwendung().HilfeBeenden();
    }
}

void TForm1::ContexHilfe() { plattform::Anwendung().HilfeSprung(SprungId(MausLosgelassen)); }

void TForm1::Label1Click() { plattform::Schnittstelle().OeffneAdresse(einstellungen::ProduktHomepage()); }

}  // namespace halvora
