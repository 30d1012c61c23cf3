// The wizard as assistive tools and the keyboard use it: the tab bar's
// accessibility action, the keyboard page change from every control, Tab
// through the summary and the rules, the names of fields and picture
// buttons; and what the user sees of disabled buttons, restored texts, the
// summary cells and the station box's list.
//
// HALVORA_BILDSCHIRMFOTOS=<folder> saves "Anzeigen..." disabled and enabled there.
#include <QAccessible>
#include <QCheckBox>
#include <QProgressBar>
#include <QListWidget>
#include <QTimer>
#include <set>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest/QTest>
#include <algorithm>

#include "../../platform/Namenspruefung.h"
#include "Kartenseite.h"
#include "Einstellungen.h"
#include "Zugang.h"
#include "QtText.h"
#include "Anmeldedaten.h"
#include "Regeln.h"
#include "Koordinatenfinder.h"
#include "Statusfenster.h"
#include "Textbausteine.h"
#include "Stationsseiten.h"

using namespace kaltmere;
using namespace stationstest;
using plattform::ZuQ;

namespace {

QString Name(QObject* o) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    return i ? i->text(QAccessible::Name) : QString("(none)");
}

// What a screen reader does with tab `i`: the tab bar's child `i`, "Press".
void DrueckeReiter(QTabWidget* buch, int i) {
    QAccessibleInterface* leiste = QAccessible::queryAccessibleInterface(buch->tabBar());
    ASSERT_NE(leiste, nullptr);
    QAccessibleInterface* reiter = leiste->child(i);
    ASSERT_NE(reiter, nullptr);
    ASSERT_EQ(reiter->text(QAccessible::Name), QString::number(i + 1));
    // Beside its caption the tab says which page it opens: the page header's title.
    const char* const titel[] = {"Pers\xF6nliche Angaben", "Stationseigenschaften", "Zusammenfassung",
                                 "Wettermeldung", "Stationen\xFC" "bersicht", "Wetterdaten"};
    ASSERT_EQ(plattform::VonQ(reiter->text(QAccessible::Description)), titel[i]);
    ASSERT_NE(reiter->actionInterface(), nullptr);
    ASSERT_TRUE(reiter->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The press is carried out after the call: the tool gets its reply at once.
    const int vorher = buch->currentIndex();
    reiter->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(buch->currentIndex(), vorher);
    QApplication::processEvents();
}

// The page the window really shows: the notebook's index, its tab bar and
// the visible page must agree.
int GezeigteSeite(const TForm1& f) {
    const int i = f.TabbedNotebook1->currentIndex();
    EXPECT_EQ(f.TabbedNotebook1->tabBar()->currentIndex(), i);
    EXPECT_EQ(f.TabbedNotebook1->currentWidget(), f.Seite[i]);
    return i;
}

// Every way a page change can be asked for apart from the mouse and the
// tab bar's keys (those have their own tests).
struct TWeg {
    const char* name;
    std::function<void(TForm1&, int)> wechsle;
};
const TWeg Wege[] = {
    {"accessibility action", [](TForm1& f, int i) { DrueckeReiter(f.TabbedNotebook1, i); }},
    {"notebook in code", [](TForm1& f, int i) { f.TabbedNotebook1->setCurrentIndex(i); }},
    {"tab bar in code", [](TForm1& f, int i) { f.TabbedNotebook1->tabBar()->setCurrentIndex(i); }},
};

}  // namespace

TEST_F(Assistent, JederWegZurSeiteGehtDurchDenSeitenwechsel) {
    for (const TWeg& weg : Wege) {
        SCOPED_TRACE(weg.name);
        TForm1& f = Neu();
        seam.nachrichten.clear();
        ASSERT_FALSE(MeldungenGeladen);

        // Page 6 without reports: refused with text 502, the fields read all the same.
        f.Edit4->setText("Pirna");
        weg.wechsle(f, 5);
        EXPECT_EQ(GezeigteSeite(f), 0);
        EXPECT_EQ(seam.Texte(), std::vector<std::string>{GetTextNr(502)});
        EXPECT_EQ(Meldung.Ort.Str(), "Pirna");

        // Page 3 shows the summary of the fields as they are now, each time.
        f.Edit1->setText("Erika Muster");
        weg.wechsle(f, 2);
        ASSERT_EQ(GezeigteSeite(f), 2);
        EXPECT_EQ(f.StringGrid1->item(1, 0)->text(), "Wetterwart :   Erika Muster");
        weg.wechsle(f, 0);
        ASSERT_EQ(GezeigteSeite(f), 0);
        f.Edit1->setText("Max Meier");
        weg.wechsle(f, 2);
        ASSERT_EQ(GezeigteSeite(f), 2);
        EXPECT_EQ(f.StringGrid1->item(1, 0)->text(), "Wetterwart :   Max Meier");

        // A field that is no number stops the change with its error.
        weg.wechsle(f, 0);
        f.Edit3->setText("12a");
        weg.wechsle(f, 1);
        EXPECT_EQ(GezeigteSeite(f), 0);
        ASSERT_EQ(seam.nachrichten.size(), 2u);
        EXPECT_EQ(seam.nachrichten[1].text, "'12a' ist kein g\xFCltiger Integerwert");

        // With reports page 6 opens.
        f.Edit3->setText("1067");
        MeldungenGeladen = true;
        weg.wechsle(f, 5);
        EXPECT_EQ(GezeigteSeite(f), 5);
        MeldungenGeladen = false;
        EXPECT_EQ(seam.nachrichten.size(), 2u);
        form.reset();
    }
}

TEST_F(Assistent, SeitenwechselMitTastenAusJedemSteuerelement) {
    TForm1& f = Neu();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    MeldungenGeladen = true;
    struct TFall {
        const char* name;
        int seite;                       // page shown before
        std::function<QWidget*()> feld;  // the control with the focus
        int taste;
        Qt::KeyboardModifiers mod;
        int ziel;
    };
    const auto grid = [&f] { return static_cast<QWidget*>(f.StringGrid1); };
    const auto ansicht = [&f] { return static_cast<QWidget*>(f.ComboBox4); };
    const auto name = [&f] { return static_cast<QWidget*>(f.Edit1); };
    const auto hoehe = [&f] { return static_cast<QWidget*>(f.SpinEdit1); };
    const TFall faelle[] = {
        {"grid Ctrl+Tab", 2, grid, Qt::Key_Tab, Qt::ControlModifier, 3},
        {"grid Ctrl+PgDn", 2, grid, Qt::Key_PageDown, Qt::ControlModifier, 3},
        {"grid Ctrl+PgUp", 2, grid, Qt::Key_PageUp, Qt::ControlModifier, 1},
        {"grid Ctrl+Shift+Tab", 2, grid, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1},
        {"grid Ctrl+Shift+Tab as Tab", 2, grid, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 1},
        {"view box Ctrl+Tab", 4, ansicht, Qt::Key_Tab, Qt::ControlModifier, 5},
        {"view box Ctrl+PgDn", 4, ansicht, Qt::Key_PageDown, Qt::ControlModifier, 5},
        {"view box Ctrl+PgUp", 4, ansicht, Qt::Key_PageUp, Qt::ControlModifier, 3},
        {"view box Ctrl+Shift+Tab", 4, ansicht, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 3},
        {"name Ctrl+Shift+Tab wraps", 0, name, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 5},
        {"height Ctrl+PgDn", 1, hoehe, Qt::Key_PageDown, Qt::ControlModifier, 2},
        {"height Ctrl+PgUp", 1, hoehe, Qt::Key_PageUp, Qt::ControlModifier, 0},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_TRUE(f.SeiteWechseln(fall.seite));
        QWidget* feld = fall.feld();
        feld->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), feld);
        const int ansichtVorher = f.ComboBox4->currentIndex();
        QTest::keyClick(feld, static_cast<Qt::Key>(fall.taste), fall.mod);
        EXPECT_EQ(GezeigteSeite(f), fall.ziel);
        EXPECT_EQ(f.ComboBox4->currentIndex(), ansichtVorher) << "the key is the page change's alone";
    }
    // Refused like every other change.
    MeldungenGeladen = false;
    ASSERT_TRUE(f.SeiteWechseln(4));
    f.ComboBox4->setFocus();
    QTest::keyClick(f.ComboBox4, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(GezeigteSeite(f), 4);
    EXPECT_EQ(seam.Texte(), std::vector<std::string>{GetTextNr(502)});
}

TEST_F(Assistent, TabVerlaesstDieZusammenfassungUndDieRegeln) {
    TForm1& f = Neu();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    ASSERT_TRUE(f.SeiteWechseln(2));
    f.StringGrid1->setFocus();
    f.StringGrid1->setCurrentCell(0, 0);
    QTest::keyClick(f.StringGrid1, Qt::Key_Tab);
    EXPECT_NE(f.focusWidget(), f.StringGrid1);
    EXPECT_EQ(f.StringGrid1->currentRow(), 0) << "Tab does not walk the cells";

    // The rules window as "Regeln" opens it.
    bool gesehen = false;
    BeimDialog<TForm5>([&gesehen](TForm5* d) {
        const QString text = d->Memo1->toPlainText();
        d->Memo1->setFocus();
        EXPECT_EQ(d->focusWidget(), d->Memo1);
        QTest::keyClick(d->Memo1, Qt::Key_Tab);
        EXPECT_EQ(d->focusWidget(), d->Button1);
        EXPECT_EQ(d->Memo1->toPlainText(), text) << "no tab character typed";
        gesehen = true;
        d->Button1->click();
    });
    f.SpeedButton1Click(f.SpeedButton4);
    EXPECT_TRUE(gesehen);
}

TEST_F(Assistent, FelderUndBildknoepfeHabenIhreNamen) {
    TForm1& f = Neu();
    const std::pair<QWidget*, const char*> felder[] = {
        {f.Edit1, "Vorname / Name"},
        {f.Edit2, "Stra\xDF" "e / Nr."},
        {f.Edit3, "Postleitzahl"},
        {f.Edit4, "Ort"},
        {f.Edit5, "Breitegrad"},
        {f.Edit6, "min. Nord"},
        {f.Edit7, "L\xE4ngegrad"},
        {f.Edit8, "min. Ost"},
        {f.SpinEdit1, "H\xF6he \xFC" "ber Nullniveau (in Meter)"},
    };
    for (const auto& [feld, name] : felder) EXPECT_EQ(Name(feld), ZuQ(name)) << feld->objectName().toStdString();
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(Name(f.Hilfeknopf(n)), "Hilfe") << "page " << n;
    // A list box is announced by its value; its label goes with it.
    for (auto [box, beschriftung] : {std::pair{f.ComboBox1, f.Label14}, std::pair{f.ComboBox2, f.Label15},
                                     std::pair{f.ComboBox4, f.Label10}}) {
        const auto beziehungen = QAccessible::queryAccessibleInterface(box)->relations(QAccessible::Label);
        EXPECT_TRUE(std::any_of(beziehungen.begin(), beziehungen.end(),
                                [b = beschriftung](const auto& r) { return r.first->object() == b; }))
            << box->objectName().toStdString();
    }

    TForm4 anmeldung(&f);
    const std::pair<QWidget*, const char*> anmeldefelder[] = {
        {anmeldung.Edit1, "Loginname"},
        {anmeldung.Edit2, "Passwort"},
        {anmeldung.Edit11, "Email"},
        {anmeldung.Edit12, "Homepage"},
    };
    for (const auto& [feld, name] : anmeldefelder) EXPECT_EQ(Name(feld), name);
}

TEST_F(Assistent, GespeicherteLangeTexteZeigenIhrenAnfang) {
    const std::string lang = "Anfang " + std::string(200, 'x');
    Meldung.Wetterwart.Setzen(lang);
    Meldung.Adresse.Setzen(lang);
    Meldung.Ort.Setzen(lang);
    Meldung.Bundesland.Setzen(lang);
    Meldung.Land.Setzen(lang);
    Meldung.Loginname.Setzen(lang);
    Meldung.Email.Setzen(lang);
    Meldung.Homepage.Setzen(lang);
    MeldungCacheSchreiben(Cache());
    TForm1& f = Neu();
    for (QLineEdit* e : {f.Edit1, f.Edit2, f.Edit4, f.ComboBox1->lineEdit(), f.ComboBox2->lineEdit()}) {
        EXPECT_EQ(e->text(), ZuQ(lang));
        EXPECT_EQ(e->cursorPosition(), 0) << Name(e).toStdString();
    }
    BeimDialog<TForm4>([](TForm4* d) {
        for (QLineEdit* e : {d->Edit1, d->Edit11, d->Edit12}) {
            EXPECT_EQ(e->text().left(6), "Anfang");
            EXPECT_EQ(e->cursorPosition(), 0) << Name(e).toStdString();
        }
        d->Button2->click();
    });
    f.SpeedButton1Click(f.SpeedButton3);
}

TEST_F(Assistent, AbgeschalteteKnoepfeSehenAbgeschaltetAus) {
    TForm1& f = Neu();
    MeldungenGeladen = true;
    ASSERT_TRUE(f.SeiteWechseln(4));
    QToolButton* anzeigen = f.SpeedButton9;
    const char* ordner = std::getenv("HALVORA_BILDSCHIRMFOTOS");
    auto bild = [&](bool an, const char* datei) {
        anzeigen->setEnabled(an);
        const QImage b = anzeigen->grab().toImage();
        if (ordner) f.grab().save(QString("%1/%2").arg(ordner, datei));
        return b;
    };
    const QImage aus = bild(false, "anzeigen_aus.png"), an = bild(true, "anzeigen_an.png");
    EXPECT_NE(aus, an);
    // The text of the disabled button is grey, not the black of the enabled one.
    auto dunkelste = [](const QImage& b) {
        int wert = 255;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) wert = std::min(wert, qGray(b.pixel(x, y)));
        return wert;
    };
    EXPECT_LT(dunkelste(an), 40);
    EXPECT_GT(dunkelste(aus), 90);
    for (QPalette::ColorRole rolle : {QPalette::ButtonText, QPalette::WindowText}) {
        EXPECT_EQ(f.palette().color(QPalette::Active, rolle), QColor(Qt::black));
        EXPECT_NE(f.palette().color(QPalette::Disabled, rolle), QColor(Qt::black));
    }
    MeldungenGeladen = false;
}

TEST_F(Assistent, LangeWorteInDerZusammenfassungZeigenWasPasst) {
    TForm1& f = Neu();
    f.Edit1->setText(QString(120, 'W'));
    ASSERT_TRUE(f.SeiteWechseln(2));
    const QRect zelle = f.StringGrid1->visualItemRect(f.StringGrid1->item(1, 0));
    const QImage bild = f.StringGrid1->viewport()->grab().toImage();
    // White text reaches the right part of the first line of the cell.
    int hell = 0;
    for (int y = zelle.top(); y <= zelle.bottom(); ++y)
        for (int x = zelle.left() + zelle.width() / 2; x < zelle.right() - 2; ++x)
            if (qGray(bild.pixel(x, y)) > 200) ++hell;
    EXPECT_GT(hell, 20);
}

TEST_F(Assistent, LangerStationsschluesselMachtDieListeNichtBildschirmbreit) {
    TForm1& f = Neu();
    *MeldungsListe = std::vector<std::string>{kartenseite::Zeile(53111, std::string(250, 'M'), "50-44-7-6"),
                                              kartenseite::Zeile(1067, "Dresden", "51-3-13-44")};
    f.GetStationenListe();
    ASSERT_EQ(f.ComboBox5->count(), 3);
    MeldungenGeladen = true;
    ASSERT_TRUE(f.SeiteWechseln(4));
    MeldungenGeladen = false;
    f.ComboBox5->showPopup();
    QWidget* liste = f.ComboBox5->view()->window();
    ASSERT_TRUE(liste->isVisible());
    EXPECT_GE(liste->width(), f.ComboBox5->width());
    EXPECT_LE(liste->width(), f.width());
    // Below the box, on the screen.
    const int links = f.ComboBox5->mapToGlobal(QPoint(0, 0)).x();
    EXPECT_LE(liste->x(), links);
    EXPECT_GE(liste->x() + liste->width(), links + f.ComboBox5->width());
    EXPECT_TRUE(f.screen()->availableGeometry().contains(liste->geometry())) << liste->x();
    f.ComboBox5->hidePopup();
}

namespace {

// The accessible controls below `i`, as a tool that walks the window reads them.
int Zugaenge(QAccessibleInterface* i, int tiefe = 0) {
    if (!i || tiefe > 20) return 0;
    int n = 1;
    for (int k = 0; k < i->childCount(); ++k) n += Zugaenge(i->child(k), tiefe + 1);
    return n;
}

}  // namespace

TEST_F(Assistent, StationsboxZeigtIhreEintraegeNurOffen) {
    TForm1& f = Neu();
    MeldungenGeladen = true;
    ASSERT_TRUE(f.SeiteWechseln(4));
    MeldungenGeladen = false;
    QApplication::processEvents();
    QAccessibleInterface* fenster = QAccessible::queryAccessibleInterface(&f);
    // A walk of the window reads as many controls with 3 stations as with
    // 3,000: the box's entries are no children while its list is closed.
    auto mitStationen = [&f](int anzahl) {
        std::vector<std::string> zeilen;
        for (int i = 0; i < anzahl; ++i) zeilen.push_back(kartenseite::Zeile(10000 + i, "Ort", "50-44-7-6"));
        *MeldungsListe = zeilen;
        f.GetStationenListe();
        QApplication::processEvents();
        EXPECT_EQ(f.ComboBox5->count(), anzahl + 1);
    };
    mitStationen(3);
    const int wenige = Zugaenge(fenster);
    {
        // Also a box whose list had its interface of the usual kind already
        // (as it has as soon as it exists while a bridge is on).
        QComboBox b;
        for (int i = 0; i < 100; ++i) b.addItem(QString::number(i));
        ASSERT_EQ(QAccessible::queryAccessibleInterface(b.view())->childCount(), 100);
        plattform::ListeNurOffen(&b);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(b.view())->childCount(), 0);
    }
    mitStationen(3000);
    EXPECT_EQ(Zugaenge(fenster), wenige);
    MeldungenGeladen = true;
    for (int seite : {5, 4}) {
        EXPECT_TRUE(f.SeiteWechseln(seite));
        QApplication::processEvents();
        EXPECT_EQ(Zugaenge(fenster), wenige) << "page " << seite + 1;
    }
    MeldungenGeladen = false;

    // Open, the list has every entry as its child, named by its text, the
    // current one focused; a press on an entry takes it as a click does.
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(f.ComboBox5);
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(f.ComboBox5->view());
    ASSERT_EQ(box->childCount(), 1);
    EXPECT_EQ(box->child(0), liste);
    EXPECT_EQ(liste->role(), QAccessible::List);
    EXPECT_EQ(liste->childCount(), 0);
    f.ComboBox5->showPopup();
    QApplication::processEvents();
    ASSERT_EQ(liste->childCount(), 3001);
    for (int k : {0, 1234, 3000}) {
        EXPECT_EQ(liste->child(k)->text(QAccessible::Name), f.ComboBox5->itemText(k)) << k;
        EXPECT_EQ(liste->child(k)->role(), QAccessible::ListItem);
        EXPECT_EQ(liste->child(k)->parent(), liste);
        EXPECT_EQ(liste->indexOfChild(liste->child(k)), k);
    }
    ASSERT_NE(liste->focusChild(), nullptr);
    EXPECT_EQ(liste->focusChild(), liste->child(3000));
    EXPECT_TRUE(liste->child(3000)->state().selected);
    EXPECT_FALSE(liste->child(1234)->state().selected);
    const QRect r = liste->child(1234)->rect();
    f.ComboBox5->view()->scrollTo(f.ComboBox5->model()->index(1234, 0));
    EXPECT_EQ(liste->childAt(liste->child(1234)->rect().center().x(), liste->child(1234)->rect().center().y()),
              liste->child(1234))
        << r.y();
    ASSERT_NE(liste->child(1234)->actionInterface(), nullptr);
    liste->child(1234)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(f.ComboBox5->currentIndex(), 3000) << "carried out after the call";
    QApplication::processEvents();
    EXPECT_EQ(f.ComboBox5->currentIndex(), 1234);
    EXPECT_FALSE(f.ComboBox5->view()->isVisible());
    EXPECT_TRUE(f.SpeedButton9->isEnabled()) << "the choice reached the page";
    EXPECT_EQ(liste->childCount(), 0);
}

namespace {

bool HatSteuerzeichen(const QString& s) {
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

// Every control of `fenster` that Tab reaches now (the page shown), as a
// screen reader reads it: a name, a role of a control, no control character.
void PruefeSteuerelemente(QWidget* fenster, const std::string& wo) {
    static const std::set<QAccessible::Role> rollen = {
        QAccessible::Button,   QAccessible::CheckBox,    QAccessible::EditableText, QAccessible::ComboBox,
        QAccessible::SpinBox,  QAccessible::Table,       QAccessible::List,         QAccessible::PageTabList,
        QAccessible::ToolBar,  QAccessible::Link,        QAccessible::StaticText};
    int gesehen = 0;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled() || w->focusProxy()) continue;
        if (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget())) continue;
        ++gesehen;
        SCOPED_TRACE(wo + ": " + w->metaObject()->className() + " " + w->objectName().toStdString());
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(i, nullptr);
        EXPECT_FALSE(i->text(QAccessible::Name).trimmed().isEmpty());
        EXPECT_TRUE(rollen.count(i->role())) << i->role();
        for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
            if (t != QAccessible::Value || !i->state().multiLine) {  // a text of several lines has its breaks
                EXPECT_FALSE(HatSteuerzeichen(i->text(t))) << plattform::VonQ(i->text(t));
            }
        }
        for (int k = 0; k < i->childCount() && k < 50; ++k) {
            if (QAccessibleInterface* kind = i->child(k)) {
                EXPECT_FALSE(HatSteuerzeichen(kind->text(QAccessible::Name))) << k;
            }
        }
    }
    EXPECT_GT(gesehen, 0) << wo;
}

// Only the control with the keyboard focus (or its part that has it) reports State focused.
void NurDerFokusIstFokussiert(QAccessibleInterface* i, const std::string& wo, int tiefe = 0) {
    if (!i || tiefe > 6) return;
    if (i->state().focused) {
        QObject* o = i->object() ? i->object() : (i->parent() ? i->parent()->object() : nullptr);
        EXPECT_EQ(o, QApplication::focusWidget()) << wo << ": " << plattform::VonQ(i->text(QAccessible::Name));
    }
    for (int k = 0; k < i->childCount() && k < 60; ++k) NurDerFokusIstFokussiert(i->child(k), wo, tiefe + 1);
}

}  // namespace

TEST_F(Assistent, JedesSteuerelementHatNamenUndRolleAufJederSeite) {
    TForm1& f = Neu();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    MeldungenGeladen = true;
    for (int seite = 0; seite < 6; ++seite) {
        ASSERT_TRUE(f.SeiteWechseln(seite));
        QApplication::processEvents();
        PruefeSteuerelemente(&f, "Seite " + std::to_string(seite + 1));
        // A field of the page has the focus: the page's tab does not report it.
        for (QWidget* w : f.Seite[seite]->findChildren<QWidget*>())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && !w->focusProxy()) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        NurDerFokusIstFokussiert(QAccessible::queryAccessibleInterface(&f), "Seite " + std::to_string(seite + 1));
    }
    MeldungenGeladen = false;
    // The map names what it shows; the status list and its bar have names too.
    EXPECT_EQ(Name(f.PaintBox4), "Karte Deutschland");
    f.ZeichneLogo();  // the view of all stations shows the logo instead
    EXPECT_EQ(Name(f.PaintBox4), "Alle Stationen (keine Karte)");
    f.ZeichneKarte();
    EXPECT_EQ(Name(f.PaintBox4), "Karte Deutschland");

    TForm3 finder(&f);
    finder.show();
    PruefeSteuerelemente(&finder, "Koordinatenfinder");
    TForm4 anmeldung(&f);
    anmeldung.show();
    PruefeSteuerelemente(&anmeldung, "Anmeldedaten");
    TForm5 regeln(&f);
    regeln.show();
    PruefeSteuerelemente(&regeln, "Regeln");
    TForm6 status(&f);
    status.show();
    PruefeSteuerelemente(&status, "Status");
    EXPECT_EQ(Name(status.ListBox1), "Verlauf der Meldung");
    EXPECT_EQ(Name(status.ProgressBar1), "Fortschritt");
}

TEST_F(Assistent, JederKnopfNimmtDenFokusInDerReiheSeinerSeite) {
    TForm1& f = Neu();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // The controls of each page in the order Tab reaches them: those with a
    // tab order value of their own in that order, then the buttons as they
    // stand on the page (the help button top right first); "Jetzt melden!"
    // is disabled.
    const std::vector<std::vector<QWidget*>> reihen = {
        std::vector<QWidget*>{f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.ComboBox1, f.ComboBox2, f.SpeedButtonTB1, f.Button1},
        std::vector<QWidget*>{f.Edit5, f.Edit6, f.Edit7, f.Edit8, f.SpinEdit1, f.SpeedButtonTB2, f.SpeedButton1, f.Button1},
        std::vector<QWidget*>{f.SpeedButton6, f.StringGrid1, f.Button1},
        std::vector<QWidget*>{f.CheckBox1, f.SpeedButtonTB4, f.SpeedButton4, f.SpeedButton3, f.SpeedButton10, f.SpeedButton5, f.Button1},
        std::vector<QWidget*>{f.SpeedButton7, f.ComboBox4, f.ComboBox5, f.Button1},
        std::vector<QWidget*>{f.SpeedButton8, f.Button1},
    };
    MeldungenGeladen = true;
    for (std::size_t seite = 0; seite < reihen.size(); ++seite) {
        SCOPED_TRACE(seite + 1);
        ASSERT_TRUE(f.SeiteWechseln(static_cast<int>(seite)));
        reihen[seite].front()->setFocus(Qt::TabFocusReason);
        for (std::size_t k = 1; k < reihen[seite].size(); ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), reihen[seite][k]) << k;
        }
        // From "Schließen" Tab comes round to the tab bar, then to the page's first control.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), f.TabbedNotebook1->tabBar());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), reihen[seite].front());
    }
    MeldungenGeladen = false;
    // Enter and Space press a speed button: "Regeln" opens the rules.
    ASSERT_TRUE(f.SeiteWechseln(3));
    for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Space}) {
        bool offen = false;
        QTimer::singleShot(0, [&] {
            if (auto* d = qobject_cast<TForm5*>(QApplication::activeModalWidget())) {
                offen = true;
                d->reject();
            }
        });
        f.SpeedButton4->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.SpeedButton4, taste);
        EXPECT_TRUE(offen) << taste;
    }
}

TEST_F(Assistent, EinDrueckenKehrtZurueckBevorDieBoxKommt) {
    TForm1& f = Neu();
    ASSERT_TRUE(f.SeiteWechseln(1));
    // "Finde Koordinaten!": the finder comes only after the press has returned.
    bool zurueck = false, gekommen = false, warZurueck = false;
    auto* wache = new QTimer(&f);
    QObject::connect(wache, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<TForm3*>(QApplication::activeModalWidget())) {
            gekommen = true;
            warZurueck = zurueck;
            d->reject();
        }
    });
    wache->start(5);
    QAccessibleInterface* knopf = QAccessible::queryAccessibleInterface(f.SpeedButton1);
    ASSERT_NE(knopf->actionInterface(), nullptr);
    knopf->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    zurueck = true;
    EXPECT_FALSE(gekommen);
    EXPECT_TRUE(QTest::qWaitFor([&] { return gekommen; }, 2000));
    EXPECT_TRUE(warZurueck);
    wache->stop();

    // Page tab 6 without reports: the refusal comes after the press has returned.
    struct TBox : TSeam {
        bool* zurueck;
        bool warZurueck = false;
        int Nachricht(const std::string& t, const std::string& ti, plattform::TKnoepfe k, plattform::TSymbol s) override {
            warZurueck = *zurueck;
            return TSeam::Nachricht(t, ti, k, s);
        }
    } box;
    box.zurueck = &zurueck;
    plattform::SetzeSchnittstelle(&box);
    zurueck = false;
    QAccessibleInterface* leiste = QAccessible::queryAccessibleInterface(f.TabbedNotebook1->tabBar());
    leiste->child(5)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    zurueck = true;
    EXPECT_TRUE(box.nachrichten.empty());
    QApplication::processEvents();
    ASSERT_EQ(box.Texte(), std::vector<std::string>{GetTextNr(502)});
    EXPECT_TRUE(box.warZurueck);
    EXPECT_EQ(f.TabbedNotebook1->currentIndex(), 1);
    plattform::SetzeSchnittstelle(&seam);
}

// Every window of the report client as a screen reader reads it: the
// wizard and its dialogs as windows with their titles, every control that Tab
// reaches by its own name (a button by its caption, never by the title of
// its group), the link buttons described by what they open.
TEST_F(Assistent, JedesFensterUndSteuerelementHatSeinenEigenenNamen) {
    TForm1& f = Neu();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.CheckBox1->setChecked(true);  // "Jetzt melden!" enabled
    MeldungenGeladen = true;
    const std::vector<std::vector<std::pair<QWidget*, const char*>>> namen = {
        {{f.SpeedButtonTB1, "Hilfe"}, {f.Edit1, "Vorname / Name"}, {f.Button1, "Schlie\xDF" "en"}},
        {{f.SpeedButton1, "Finde Koordinaten!"}, {f.Edit5, "Breitegrad"}},
        {{f.SpeedButton6, "Hilfe"}},
        {{f.CheckBox1, "Ich habe die Regeln gelesen und stimme zu"},
         {f.SpeedButton4, "Regeln"},
         {f.SpeedButton3, "Kennwort \xE4ndern..."},
         {f.SpeedButton2, "Jetzt melden!"},
         {f.SpeedButton10, einstellungen::ArchivHostName().c_str()},
         {f.SpeedButton5, einstellungen::ArchivLoginHostName().c_str()}},
        {{f.ComboBox4, " Deutschland"}},
        {{f.SpeedButton8, "Hilfe"}},
    };
    for (int seite = 0; seite < 6; ++seite) {
        SCOPED_TRACE(seite + 1);
        ASSERT_TRUE(f.SeiteWechseln(seite));
        QApplication::processEvents();
        EXPECT_GT(namenspruefung::PruefeFenster(&f, "[ kaltmere ]", namen[seite]), 2);
    }
    MeldungenGeladen = false;
    const auto beschreibung = [](QWidget* w) {
        return plattform::VonQ(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description));
    };
    EXPECT_EQ(beschreibung(f.SpeedButton10), "\xD6" "ffnet die Startseite des Wetterarchivs im Browser");
    EXPECT_EQ(beschreibung(f.SpeedButton5), "\xD6" "ffnet Ihre pers\xF6nlichen Seiten beim Wetterarchiv im Browser");
    EXPECT_EQ(beschreibung(f.SpeedButton1), "") << "the group's title is no description either";

    TForm3 finder(&f);
    finder.show();
    namenspruefung::PruefeFenster(&finder, "KoordinatenFinder!",
                                  {{finder.Edit1, "Name des Ortes"}, {finder.Button1, "\xDC" "bernehmen"},
                                   {finder.Button2, "Abbrechen"}});
    TForm4 anmeldung(&f);
    anmeldung.show();
    namenspruefung::PruefeFenster(&anmeldung, "Anmeldedaten festlegen...",
                                  {{anmeldung.Edit1, "Loginname"}, {anmeldung.Button1, "Ok"}, {anmeldung.Button2, "Abbrechen"}});
    TForm5 regeln(&f);
    regeln.show();
    namenspruefung::PruefeFenster(&regeln, "KALTMERE Regeln", {{regeln.Memo1, "Regeln"}, {regeln.Button1, "Schlie\xDF" "en"}});
    TForm6 status(&f);
    status.show();
    namenspruefung::PruefeFenster(&status, "Status der Meldung...",
                                  {{status.ListBox1, "Verlauf der Meldung"}, {status.Button1, "Schlie\xDF" "en"}});
}

// The station box's list answers for each entry by its row also while it
// opens (the list's own events name the current entry before it is shown);
// a walk over a closed list still sees no entry.
TEST_F(Assistent, StationslisteNenntIhrenEintragAuchBeimOeffnen) {
    TForm1& f = Neu();
    std::vector<std::string> zeilen;
    for (int i = 0; i < 5; ++i) zeilen.push_back(kartenseite::Zeile(10000 + i, "Ort", "50-44-7-6"));
    *MeldungsListe = zeilen;
    f.GetStationenListe();
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(f.ComboBox5->view());
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->childCount(), 0);
    for (int k : {0, 3, 5}) {
        QAccessibleInterface* eintrag = liste->child(k);
        ASSERT_NE(eintrag, nullptr) << k;
        EXPECT_EQ(eintrag->text(QAccessible::Name), f.ComboBox5->itemText(k));
        EXPECT_EQ(eintrag->parent(), liste);
    }
    EXPECT_EQ(liste->child(6), nullptr);
    // The country box does it alike.
    QAccessibleInterface* laender = QAccessible::queryAccessibleInterface(f.ComboBox4->view());
    ASSERT_NE(laender->child(3), nullptr);
    EXPECT_EQ(laender->child(3)->text(QAccessible::Name), f.ComboBox4->itemText(3));
}
