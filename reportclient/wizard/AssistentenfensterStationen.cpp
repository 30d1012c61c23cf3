// Pages 1, 2 and 4 of the wizard: station data, page flow and sending.
#include "Assistentenfenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QPointer>
#include <QShortcut>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <climits>
#include <string>
#include <utility>

#include "Anwendung.h"
#include "Archivdienst.h"
#include "Einstellungen.h"
#include "Ganzzahl.h"
#include "Gestaltung.h"
#include "Eingabefilter.h"
#include "QtText.h"
#include "Schnittstelle.h"
#include "Trennlinie.h"
#include "Koordinatenfinder.h"
#include "Anmeldedaten.h"
#include "Regeln.h"
#include "Statusfenster.h"
#include "WetterlageZuMeldung.h"
#include "Textbausteine.h"
#include "Wetterlagekopie.h"

namespace kaltmere {

namespace {

// Every change of the shown page that the user asks for on the tab bar
// (click, arrow keys) or on the notebook (Ctrl+Tab, Ctrl+PgUp/PgDn) goes
// through the window's page change, which may refuse it. The tab bar itself
// never changes the page.
class TSeitenWahl : public QObject {
public:
    // Parented to the notebook, so the notebook deletes it and no pointer to it is kept. It
    // watches both the notebook, for the Ctrl keys, and its tab bar, for clicks and arrow keys. f_
    // is only read and never deleted here.
    explicit TSeitenWahl(TForm1* fenster) : QObject(fenster->TabbedNotebook1), f_(fenster) {
        // The window deletes the filter by this name before it is destroyed.
        setObjectName("Seitenwahl");
        f_->TabbedNotebook1->installEventFilter(this);
        f_->TabbedNotebook1->tabBar()->installEventFilter(this);
    }

protected:
    // Works out a target page `ziel` from the event, or leaves it at -1. Every event it handles is
    // swallowed, whether or not a change follows. The change itself is posted through Behandle to
    // SeiteWechseln, which runs TabbedNotebook1Change and may refuse it. The tab bar therefore
    // never moves on its own.
    bool eventFilter(QObject* o, QEvent* e) override {
        QTabWidget* buch = f_->TabbedNotebook1;
        QTabBar* leiste = buch->tabBar();
        const int aktuell = buch->currentIndex();
        const int anzahl = buch->count();
        int ziel = -1;
        if (o == leiste) {
            switch (e->type()) {
                case QEvent::MouseButtonPress:
                case QEvent::MouseButtonDblClick: {
                    auto* m = static_cast<QMouseEvent*>(e);
                    // Presses of other buttons go on to the tab bar unchanged.
                    if (m->button() != Qt::LeftButton) return false;
                    const int i = leiste->tabAt(m->position().toPoint());
                    // A press beside every tab, or on the tab already shown, is passed on because
                    // there is nothing to change.
                    if (i < 0 || i == aktuell) return false;
                    // A double click's second press changes nothing of its own.
                    if (e->type() == QEvent::MouseButtonPress) ziel = i;
                    // Both press kinds end up at the common tail below: the first with a target,
                    // the double click's second press with -1, which is swallowed with no change.
                    break;
                }
                // Swallowed so that scrolling over the tabs can never change the page.
                case QEvent::Wheel: return true;
                case QEvent::KeyPress: {
                    auto* k = static_cast<QKeyEvent*>(e);
                    // Targets may fall outside the pages. On page 0, Left gives -1, which the
                    // range check below rejects; the key is still swallowed, so nothing moves. End
                    // gives anzahl - 1.
                    if (k->key() == Qt::Key_Left) ziel = aktuell - 1;
                    else if (k->key() == Qt::Key_Right) ziel = aktuell + 1;
                    else if (k->key() == Qt::Key_Home) ziel = 0;
                    else if (k->key() == Qt::Key_End) ziel = anzahl - 1;
                    else return false;
                    break;
                }
                default: return false;
            }
        } else if (o == buch && e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Without Ctrl, or with fewer than two pages, the key goes on to the notebook's child.
            if (!(k->modifiers() & Qt::ControlModifier) || anzahl < 2) return false;
            int schritt = 0;
            if (k->key() == Qt::Key_Backtab || k->key() == Qt::Key_PageUp ||
                (k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ShiftModifier)))
                schritt = -1;
            else if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_PageDown)
                schritt = 1;
            else
                return false;
            // Wraps round both ends. With 6 pages: aktuell 0 and schritt -1 gives (0 - 1 + 6) % 6
            // = 5; aktuell 5 and schritt 1 gives 0.
            ziel = (aktuell + schritt + anzahl) % anzahl;
        } else {
            return false;
        }
        // The change is posted rather than made inside the filter, so SeiteWechseln runs after
        // this event is done. It captures the window pointer, not the filter.
        if (ziel >= 0 && ziel < anzahl && ziel != aktuell) {
            TForm1* f = f_;
            plattform::Anwendung().Behandle([f, ziel] { f->SeiteWechseln(ziel); });
        }
        // Consumed even when no change was posted, for example Right on the last page.
        return true;
    }

private:
    // The window this filter serves; it is not owned here.
    TForm1* f_;
};

// A line edit of height 21 at the given place. Object name and filter are set by the caller.
QLineEdit* Eingabe(QWidget* eltern, int links, int oben, int breite) {
    auto* e = new QLineEdit(eltern);
    e->setGeometry(links, oben, breite, 21);
    return e;
}

// Editable, so a value outside the list can be typed. StationGet reads currentText(), not the
// index.
QComboBox* Auswahl(QWidget* eltern, int links, int oben, int breite, std::initializer_list<const char*> eintraege) {
    auto* c = new QComboBox(eltern);
    c->setGeometry(links, oben, breite, 21);
    c->setEditable(true);
    // The text is taken as typed: no completion, no items added by Enter.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    for (const char* e : eintraege) c->addItem(plattform::ZuQ(e));
    return c;
}

QToolButton* Knopf(QWidget* eltern, int links, int oben, int breite, int hoehe, const QString& text) {
    auto* k = new TKnopf(eltern);
    k->setGeometry(links, oben, breite, hoehe);
    k->setText(text);
    return k;
}

// The field's text converted by VonQ, the counterpart of the ZuQ used when filling it.
std::string Text(const QLineEdit* e) { return plattform::VonQ(e->text()); }
QString Zahl(std::int32_t wert) { return QString::number(wert); }

// Creates the dialog owned by `besitzer` into `global`, shows it modally and
// releases it, also when an error ends the caller.
template <class TDialog>
void ZeigeModal(QWidget* besitzer, TDialog*& global) {
    // QPointer turns null if the dialog is destroyed while exec runs, for example with its owner.
    // The delete in freigabe then gets a null pointer, which does nothing. `global` is reset on
    // every way out, so other code never sees a dialog that is gone.
    QPointer<TDialog> dialog = new TDialog(besitzer);
    global = dialog;
    const plattform::TAmEnde freigabe([&dialog, &global] {
        delete dialog.data();
        global = nullptr;
    });
    dialog->exec();
}

}  // namespace

// ---------------------------------------------------------------- page 1

void TForm1::BaueSeite1() {
    // Its parent is the notebook, so the return value needs no keeping.
    new TSeitenWahl(this);
    // The page SeiteGezeigt goes back to when a change has not been allowed. It must be set before
    // the signal below is connected.
    gezeigteSeite_ = TabbedNotebook1->currentIndex();
    // Every page change, from any source, reaches SeiteGezeigt, which checks whether it was
    // allowed.
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this, [this](int seite) { SeiteGezeigt(seite); });
    BaueSeitentasten();

    QWidget* seite = Seite[0];
    GroupBox9 = new QGroupBox(plattform::ZuQ("Pers\xF6nliche Daten"), seite);
    GroupBox9->setObjectName("GroupBox9");
    GroupBox9->setGeometry(4, 64, 305, 161);
    const QFont schrift = Schrift(11);
    Label11 = Beschriftung(GroupBox9, 8, 28, "Vorname / Name", schrift);
    Label12 = Beschriftung(GroupBox9, 8, 52, plattform::ZuQ("Stra\xDF" "e / Nr."), schrift);
    Label13 = Beschriftung(GroupBox9, 8, 76, "Postleitzahl / Ort", schrift);
    Label14 = Beschriftung(GroupBox9, 8, 112, "Bundesland", schrift);
    Label15 = Beschriftung(GroupBox9, 8, 136, "Land", schrift);
    Edit1 = Eingabe(GroupBox9, 113, 20, 185);
    Edit2 = Eingabe(GroupBox9, 113, 44, 185);
    Edit3 = Eingabe(GroupBox9, 113, 68, 41);
    Edit4 = Eingabe(GroupBox9, 160, 68, 137);
    ComboBox1 = Auswahl(GroupBox9, 113, 108, 185,
                        {"Baden - W\xFCrttemberg", "Bayern", "Berlin", "Brandenburg", "Bremen",
                         "Hamburg", "Hessen", "Mecklenburg - Vorp.", "Niedersachsen",
                         "Nordrhein - Westfalen", "Rheinland - Pfalz", "Saarland", "Sachsen",
                         "Sachsen - Anhalt", "Schleswig - Holstein", "Th\xFCringen"});
    ComboBox2 = Auswahl(GroupBox9, 113, 132, 185, {"Deutschland", "\xD6sterreich", "Schweiz"});
    // What the fields show is what the report holds: Windows-1252, at most
    // what the record's slot takes (the numbers have no slot of text).
    plattform::SetzeEingabefilter(Edit1, static_cast<int>(decltype(Meldung.Wetterwart)::Kapazitaet));
    plattform::SetzeEingabefilter(Edit2, static_cast<int>(decltype(Meldung.Adresse)::Kapazitaet));
    // Postal code field: filtered without a length, because the value is stored as a number.
    plattform::SetzeEingabefilter(Edit3);
    plattform::SetzeEingabefilter(Edit4, static_cast<int>(decltype(Meldung.Ort)::Kapazitaet));
    plattform::SetzeEingabefilter(ComboBox1, static_cast<int>(decltype(Meldung.Bundesland)::Kapazitaet));
    plattform::SetzeEingabefilter(ComboBox2, static_cast<int>(decltype(Meldung.Land)::Kapazitaet));
    Edit1->setObjectName("Edit1");
    Edit2->setObjectName("Edit2");
    Edit3->setObjectName("Edit3");
    Edit4->setObjectName("Edit4");
    ComboBox1->setObjectName("ComboBox1");
    ComboBox2->setObjectName("ComboBox2");
    // Tab order follows the form's reading order: name, street, postal code, place, state,
    // country.
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, Edit4);
    setTabOrder(Edit4, ComboBox1);
    setTabOrder(ComboBox1, ComboBox2);
    Benennen(Edit1, Label11);
    Benennen(Edit2, Label12);
    // Label13 covers both the postal code and the place field, so each gets its own accessible
    // name; Edit4 has no label of its own.
    Benennen(Edit3, Label13, "Postleitzahl");
    Benennen(Edit4, nullptr, "Ort");
    Benennen(ComboBox1, Label14);
    Benennen(ComboBox2, Label15);
}

// ---------------------------------------------------------------- page 2

void TForm1::BaueSeite2() {
    QWidget* seite = Seite[1];
    GroupBox10 = new QGroupBox(" Koordinaten ", seite);
    GroupBox10->setObjectName("GroupBox10");
    GroupBox10->setGeometry(4, 72, 305, 153);
    const QFont schrift = Schrift(11);
    Label19 = Beschriftung(GroupBox10, 24, 28, "Breitegrad", schrift);
    Edit5 = Eingabe(GroupBox10, 156, 20, 29);
    Label21 = Beschriftung(GroupBox10, 188, 24, plattform::ZuQ("\xB0"), schrift);
    Edit6 = Eingabe(GroupBox10, 204, 20, 29);
    Label23 = Beschriftung(GroupBox10, 236, 24, "min. Nord", schrift);
    Label20 = Beschriftung(GroupBox10, 24, 52, plattform::ZuQ("L\xE4ngegrad"), schrift);
    Edit7 = Eingabe(GroupBox10, 156, 44, 29);
    Label22 = Beschriftung(GroupBox10, 188, 48, plattform::ZuQ("\xB0"), schrift);
    Edit8 = Eingabe(GroupBox10, 204, 44, 29);
    Label24 = Beschriftung(GroupBox10, 236, 48, "min. Ost", schrift);
    SpeedButton1 = Knopf(GroupBox10, 156, 72, 141, 25, "Finde Koordinaten!");
    SpeedButton1->setObjectName("SpeedButton1");
    Bevel1 = new TTrennlinie(GroupBox10, 8, 108, 289, 2);
    Label16 = Beschriftung(GroupBox10, 20, 128, plattform::ZuQ("H\xF6he \xFC" "ber Nullniveau (in Meter)"),
                           schrift);
    SpinEdit1 = new QSpinBox(GroupBox10);
    SpinEdit1->setObjectName("SpinEdit1");
    SpinEdit1->setGeometry(240, 124, 57, 22);
    // Read and written in the C locale whatever the system locale. StationGet parses cleanText()
    // with this in mind.
    SpinEdit1->setLocale(QLocale::c());
    SpinEdit1->setRange(INT_MIN, INT_MAX);  // no bounds
    SpinEdit1->setSingleStep(1);
    SpinEdit1->setValue(0);
    // The four coordinate fields are filtered without a length; StationGet reads them as whole
    // numbers.
    for (QLineEdit* e : {Edit5, Edit6, Edit7, Edit8}) plattform::SetzeEingabefilter(e);
    Edit5->setObjectName("Edit5");
    Edit6->setObjectName("Edit6");
    Edit7->setObjectName("Edit7");
    Edit8->setObjectName("Edit8");
    setTabOrder(Edit5, Edit6);
    setTabOrder(Edit6, Edit7);
    setTabOrder(Edit7, Edit8);
    setTabOrder(Edit8, SpinEdit1);
    Benennen(Edit5, Label19);
    Benennen(Edit6, Label23);
    Benennen(Edit7, Label20);
    Benennen(Edit8, Label24);
    Benennen(SpinEdit1, Label16);

    // Like every handler here, the click runs through Behandle, not directly in the signal.
    connect(SpeedButton1, &QToolButton::clicked, this,
            [this] { plattform::Anwendung().Behandle([this] { SpeedButton1Click(SpeedButton1); }); });
}

// ---------------------------------------------------------------- page 4

void TForm1::BaueSeite4() {
    QWidget* seite = Seite[3];
    SpeedButton4 = Knopf(seite, 232, 48, 77, 27, "Regeln");
    SpeedButton4->setObjectName("SpeedButton4");
    CheckBox1 = new QCheckBox(plattform::ZuQ("Ich habe die Regeln gelesen und stimme zu"), seite);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setGeometry(4, 56, 229, 17);
    {
        // The caption is laid out for the narrower system font: a touch condensed it
        // fits beside "Regeln".
        QFont schmal = Schrift(11);
        schmal.setStretch(95);
        CheckBox1->setFont(schmal);
    }
    CheckBox1->setChecked(false);
    Bevel2 = new TTrennlinie(seite, 0, 80, 309, 5);
    Label2 = Textfeld(seite, 4, 88, 177, 69,
                      "Bevor Sie die Schaltfl\xE4" "che >Jetzt melden< anklicken, stellen Sie sicher, "
                      "dass eine Internetverbindung bereits besteht.",
                      Schrift(11, true));
    SpeedButton3 = Knopf(seite, 188, 104, 121, 25, plattform::ZuQ("Kennwort \xE4ndern..."));
    SpeedButton3->setObjectName("SpeedButton3");
    SpeedButton2 = Knopf(seite, 188, 132, 121, 25, "Jetzt melden!");
    SpeedButton2->setObjectName("SpeedButton2");
    // Stays disabled until CheckBox1Click finds the rules box checked and no exchange running.
    SpeedButton2->setEnabled(false);
    Bevel3 = new TTrennlinie(seite, 0, 160, 309, 5);
    Label3 = Textfeld(seite, 4, 172, 177, 41,
                      "Um alle Wettermeldungen und pers\xF6nliche Informationen zu sehen, besuchen Sie bitte:",
                      Schrift(11));
    SpeedButton10 = Knopf(seite, 188, 172, 121, 25, plattform::ZuQ(einstellungen::ArchivHostName()));
    SpeedButton10->setObjectName("SpeedButton10");
    SpeedButton5 = Knopf(seite, 188, 200, 121, 25, plattform::ZuQ(einstellungen::ArchivLoginHostName()));
    SpeedButton5->setObjectName("SpeedButton5");
    // The two host names may be the same: what each opens, for assistive tools.
    SpeedButton10->setAccessibleDescription(plattform::ZuQ("\xD6" "ffnet die Startseite des Wetterarchivs im Browser"));
    SpeedButton5->setAccessibleDescription(
        plattform::ZuQ("\xD6" "ffnet Ihre pers\xF6nlichen Seiten beim Wetterarchiv im Browser"));

    // Both buttons go to SpeedButton1Click, which chooses the dialog by the sender.
    for (QToolButton* k : {SpeedButton3, SpeedButton4})
        connect(k, &QToolButton::clicked, this,
                [this, k] { plattform::Anwendung().Behandle([this, k] { SpeedButton1Click(k); }); });
    // Button2Click chooses the address to open by the sender.
    for (QToolButton* k : {SpeedButton10, SpeedButton5})
        connect(k, &QToolButton::clicked, this,
                [this, k] { plattform::Anwendung().Behandle([this, k] { Button2Click(k); }); });
    connect(CheckBox1, &QCheckBox::toggled, this,
            [this] { plattform::Anwendung().Behandle([this] { CheckBox1Click(); }); });
    connect(SpeedButton2, &QToolButton::clicked, this,
            [this] { plattform::Anwendung().Behandle([this] { SpeedButton2Click(); }); });
}

// ---------------------------------------------------------------- station data

void TForm1::StationInit() {
    // The inverse of StationGet: each field shows what Meldung holds, with numbers as decimal
    // text. Calling StationGet right after gives back the same values, as far as the fields'
    // filters keep them.
    SetzeFeldtext(Edit1, plattform::ZuQ(Meldung.Wetterwart.Text()));
    SetzeFeldtext(Edit2, plattform::ZuQ(Meldung.Adresse.Text()));
    SetzeFeldtext(Edit4, plattform::ZuQ(Meldung.Ort.Text()));
    SetzeFeldtext(ComboBox1, plattform::ZuQ(Meldung.Bundesland.Text()));
    SetzeFeldtext(ComboBox2, plattform::ZuQ(Meldung.Land.Text()));
    SetzeFeldtext(Edit3, Zahl(Meldung.PLZ));
    SetzeFeldtext(Edit5, Zahl(Meldung.Breitegrad));
    SetzeFeldtext(Edit6, Zahl(Meldung.BreiteMinuten));
    SetzeFeldtext(Edit7, Zahl(Meldung.Laengegrad));
    SetzeFeldtext(Edit8, Zahl(Meldung.LaengeMinuten));
    SpinEdit1->setValue(Meldung.Hoehe);
}

// The text fields are stored first, so they are kept even if one of the numbers below fails to
// convert.
void TForm1::StationGet() {
    Meldung.Wetterwart.Setzen(Text(Edit1));
    Meldung.Adresse.Setzen(Text(Edit2));
    Meldung.Ort.Setzen(Text(Edit4));
    Meldung.Bundesland.Setzen(plattform::VonQ(ComboBox1->currentText()));
    Meldung.Land.Setzen(plattform::VonQ(ComboBox2->currentText()));
    // Each number is stored before the next is read: a failure stops there.
    Meldung.PLZ = plattform::TextZuInt(Text(Edit3));
    Meldung.Breitegrad = plattform::TextZuInt(Text(Edit5));
    Meldung.BreiteMinuten = plattform::TextZuInt(Text(Edit6));
    Meldung.Laengegrad = plattform::TextZuInt(Text(Edit7));
    Meldung.LaengeMinuten = plattform::TextZuInt(Text(Edit8));
    // The height box never fails: a text that is no whole number is 0.
    std::int32_t hoehe = 0;
    // cleanText() drops any prefix, suffix and spaces. With the C locale it is the plain digits
    // and sign.
    if (!plattform::VersucheTextZuInt(plattform::VonQ(SpinEdit1->cleanText()), hoehe)) hoehe = 0;
    Meldung.Hoehe = hoehe;
}

// ---------------------------------------------------------------- page flow

void TForm1::TabbedNotebook1Change(QObject*, int NewTab, bool& AllowChange) {
    // Every page change starts by taking the fields and the weather situation into Meldung, so the
    // new page sees the current values. A refusal is reported only through AllowChange.
    AllowChange = true;
    StationGet();
    WetterlageZuMeldung(Wetterlage, Meldung, Meldung);
    // The summary is rebuilt just before page index 2 is shown.
    if (NewTab == 2) ErstelleZusammenfassung();
    // Entering page index 5 is refused, with the text numbered 502, until MeldungenGeladen is set.
    if (NewTab == 5 && !MeldungenGeladen) {
        plattform::Schnittstelle().Nachricht(GetTextNr(502), plattform::Anwendung().Titel(),
                                             plattform::TKnoepfe::Ok, plattform::TSymbol::Keins);
        AllowChange = false;
    }
}

// Returns false for a page outside the notebook or a refused change, and true when the page is
// already shown. TabbedNotebook1Change may show a modal message, during which the window can be
// destroyed. The QPointer check stops any touch of a deleted window.
bool TForm1::SeiteWechseln(int NeueSeite) {
    if (NeueSeite < 0 || NeueSeite >= TabbedNotebook1->count()) return false;
    if (NeueSeite == TabbedNotebook1->currentIndex()) return true;
    QPointer<TForm1> selbst(this);
    bool erlaubt = true;
    TabbedNotebook1Change(TabbedNotebook1, NeueSeite, erlaubt);
    if (!selbst) return false;
    if (erlaubt) {
        // Saved and restored rather than cleared, so a nested change keeps an outer allowance.
        const bool vorher = seiteFreigegeben_;
        seiteFreigegeben_ = true;
        // Raises currentChanged synchronously; with the flag set, SeiteGezeigt only records the
        // page.
        TabbedNotebook1->setCurrentIndex(NeueSeite);
        seiteFreigegeben_ = vorher;
    }
    return erlaubt;
}

// Receives every page change. One made inside SeiteWechseln, one with no page (-1), or one before
// a page was recorded is just recorded. Any other change is undone and then requested again
// through SeiteWechseln.
void TForm1::SeiteGezeigt(int Seite) {
    if (seiteFreigegeben_ || Seite < 0 || gezeigteSeite_ < 0) {
        gezeigteSeite_ = Seite;
        return;
    }
    if (Seite == gezeigteSeite_) return;
    // Back to the page that was shown (nothing has been drawn in between),
    // then the change as the page change allows it.
    seiteFreigegeben_ = true;
    // The nested currentChanged sees the flag and only records gezeigteSeite_, so this revert does
    // not loop.
    TabbedNotebook1->setCurrentIndex(gezeigteSeite_);
    seiteFreigegeben_ = false;
    // Posted, so the check for the page the user chose runs after this signal has returned.
    plattform::Anwendung().Behandle([this, Seite] { SeiteWechseln(Seite); });
}

void TForm1::BaueSeitentasten() {
    // Shortcuts of the window: they reach the notebook also from a control
    // that has keys of its own for them (the summary grid, the view box).
    const std::pair<QKeyCombination, int> tasten[] = {
        {Qt::CTRL | Qt::Key_Tab, 1},      {Qt::CTRL | Qt::Key_PageDown, 1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1}, {Qt::CTRL | Qt::Key_PageUp, -1}};
    // Each shortcut steps the page by schritt, with wraparound as in TSeitenWahl. A window-wide
    // shortcut also fires when the focused control would use these keys itself.
    for (const auto& [taste, schritt] : tasten) {
        auto* kuerzel = new QShortcut(QKeySequence(taste), this);
        kuerzel->setContext(Qt::WindowShortcut);
        connect(kuerzel, &QShortcut::activated, this, [this, schritt = schritt] {
            const int anzahl = TabbedNotebook1->count();
            if (anzahl < 2) return;
            // With 6 pages on page 5 and schritt 1: (5 + 1 + 6) % 6 = 0.
            const int ziel = (TabbedNotebook1->currentIndex() + schritt + anzahl) % anzahl;
            plattform::Anwendung().Behandle([this, ziel] { SeiteWechseln(ziel); });
        });
    }
}

// ---------------------------------------------------------------- dialogs

void TForm1::SpeedButton1Click(QObject* Sender) {
    // The three ifs choose the dialog by the sender; only SpeedButton1 takes values back.
    if (Sender == SpeedButton1) {
        QPointer<TForm1> selbst(this);
        // exec runs an event loop during which this window may be destroyed; `selbst` shows
        // whether it still exists.
        ZeigeModal(this, Form3);
        // Only the four coordinates are taken over; Meldung gets them at the next read.
        if (selbst && Fundort.Name.Laenge > 0) {
            Edit5->setText(Zahl(Fundort.Breitegrad));
            Edit6->setText(Zahl(Fundort.BreiteMinuten));
            Edit7->setText(Zahl(Fundort.Laengegrad));
            Edit8->setText(Zahl(Fundort.LaengeMinuten));
        }
    }
    if (Sender == SpeedButton3) ZeigeModal(this, Form4);
    if (Sender == SpeedButton4) ZeigeModal(this, Form5);
}

// ---------------------------------------------------------------- sending

void TForm1::CheckBox1Click() {
    // Also called after an exchange, so the button follows both the rules box and whether an
    // exchange runs.
    SpeedButton2->setEnabled(CheckBox1->isChecked() && !AustauschLaeuft());
}

void TForm1::SpeedButton2Click() {
    // A second click while an exchange runs is ignored.
    if (AustauschLaeuft()) return;
    StationGet();
    WetterlageZuMeldung(Wetterlage, Meldung, Meldung);
    ErstelleZusammenfassung();
    // Without a login name or a password, the password dialog is shown first. The send still goes
    // on afterwards, unless the window was destroyed meanwhile.
    if (Meldung.Loginname.Laenge == 0 || Meldung.Passwort.Laenge == 0) {
        QPointer<TForm1> selbst(this);
        SpeedButton1Click(SpeedButton3);
        if (!selbst) return;
    }
    WetterlageCache(2);
    Meldung.MeldeAdresse.Setzen(archiv::EingabeAdresse());
    Meldung.Kennzahl = 104;
    // Without a connection, the user is asked; only OK goes on to the exchange.
    if (!InternetVerbindung() &&
        plattform::Schnittstelle().Nachricht(GetTextNr(801), GetTextNr(802), plattform::TKnoepfe::OkAbbrechen,
                                             plattform::TSymbol::Warnung) != plattform::IdOk)
        return;

    // While the exchange runs the button shows disabled; afterwards it follows
    // the rules box, and the keyboard comes back to it (to "Schließen" of the
    // status window while that is open, and to this button after it).
    QPointer<TForm1> selbst(this);
    // Disabled before NetSache. The TAmEnde below re-evaluates the button, also when NetSache ends
    // with an error.
    SpeedButton2->setEnabled(false);
    const plattform::TAmEnde nachher([&selbst] {
        if (!selbst) return;
        selbst->CheckBox1Click();
        selbst->SpeedButton2->setFocus(Qt::OtherFocusReason);
        // Focus goes to the button first, then moves to the status window's button while that
        // window is shown and that button is enabled.
        if (Form6 && Form6->isVisible() && Form6->Button1->isEnabled()) Form6->Button1->setFocus(Qt::OtherFocusReason);
    });
    // Runs the exchange with Meldung as prepared above.
    NetSache();
}

bool TForm1::InternetVerbindung() { return plattform::Schnittstelle().InternetVerbunden(); }

void TForm1::Button2Click(QObject* Sender) {
    // The two ifs choose by the sender. The login address is built from the current Meldung, which
    // is not read from the fields here.
    if (Sender == SpeedButton10) plattform::Schnittstelle().OeffneAdresse(archiv::Homepage());
    if (Sender == SpeedButton5) plattform::Schnittstelle().OeffneAdresse(LoginAdresse(Meldung));
}

}  // namespace kaltmere
