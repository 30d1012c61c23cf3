// Station pages 1 and 2, the page flow through the notebook, and the
// coordinate finder's hand-over.
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include "Fehler.h"
#include "QtText.h"
#include "Koordinatenfinder.h"
#include "Textbausteine.h"
#include "Stationsseiten.h"

using namespace kaltmere;
using namespace stationstest;
using plattform::ZuQ;

// StationInit fills the page controls from the global Meldung, and StationGet reads the edited
// controls back; every number parses here, so no message is raised.
TEST_F(Assistent, SeitenZeigenUndLesenDieStationsdaten) {
    TForm1& f = Neu();
    // The page controls hold what the settings cache brought.
    Meldung.Wetterwart.Setzen("Erika M\xFCller");
    Meldung.Adresse.Setzen("Hauptstra\xDF" "e 1");
    Meldung.Ort.Setzen("Dresden");
    Meldung.Bundesland.Setzen("Sachsen");
    Meldung.Land.Setzen("\xD6sterreich");
    Meldung.PLZ = 1067;
    Meldung.Breitegrad = 51;
    Meldung.BreiteMinuten = 3;
    Meldung.Laengegrad = -13;
    Meldung.LaengeMinuten = 44;
    Meldung.Hoehe = -12;
    // The numbers come out as plain decimal text: PLZ 1067 shows as "1067", and negative degrees
    // and heights keep their minus sign.
    f.StationInit();
    EXPECT_EQ(f.Edit1->text(), ZuQ("Erika M\xFCller"));
    EXPECT_EQ(f.Edit2->text(), ZuQ("Hauptstra\xDF" "e 1"));
    EXPECT_EQ(f.Edit3->text(), "1067");
    EXPECT_EQ(f.Edit4->text(), "Dresden");
    EXPECT_EQ(f.ComboBox1->currentText(), "Sachsen");
    EXPECT_EQ(f.ComboBox2->currentText(), ZuQ("\xD6sterreich"));
    EXPECT_EQ(f.Edit5->text(), "51");
    EXPECT_EQ(f.Edit6->text(), "3");
    EXPECT_EQ(f.Edit7->text(), "-13");
    EXPECT_EQ(f.Edit8->text(), "44");
    EXPECT_EQ(f.SpinEdit1->value(), -12);
    // The two boxes keep their own lists (16 states, the last at index 15, and 3 countries)
    // whatever Meldung holds, and StationGet still accepts free text typed into them.
    EXPECT_EQ(f.ComboBox1->count(), 16);
    EXPECT_EQ(f.ComboBox1->itemText(15), ZuQ("Th\xFCringen"));
    EXPECT_EQ(f.ComboBox2->count(), 3);

    // Typed back: texts cut to 255, free text in the boxes, the number syntax.
    f.Edit1->setText(QString(300, 'w'));
    f.ComboBox1->setEditText("Kanton Bern");
    f.ComboBox2->setEditText("Schweiz");
    // The integer syntax is broad: " +42" with a leading blank and a plus sign gives 42, and "$10"
    // is read as hexadecimal, giving 16.
    f.Edit3->setText(" +42");
    f.Edit5->setText("$10");
    f.Edit7->setText("8");
    f.SpinEdit1->setValue(350);
    f.StationGet();
    EXPECT_EQ(Meldung.Wetterwart.Str(), std::string(255, 'w'));
    EXPECT_EQ(Meldung.Bundesland.Str(), "Kanton Bern");
    EXPECT_EQ(Meldung.Land.Str(), "Schweiz");
    EXPECT_EQ(Meldung.PLZ, 42);
    EXPECT_EQ(Meldung.Breitegrad, 16);
    EXPECT_EQ(Meldung.Laengegrad, 8);
    EXPECT_EQ(Meldung.Hoehe, 350);
    EXPECT_TRUE(seam.nachrichten.empty());
}

// A page change first reads the station fields; when a number fails, a message is shown and page 0
// stays current.
TEST_F(Assistent, FalscheZahlHaeltDenSeitenwechselAn) {
    TForm1& f = Neu();
    f.Edit1->setText("Neuer Name");
    f.ComboBox2->setEditText("Deutschland");
    f.Edit3->setText("12a");
    f.Edit6->setText("");
    // The tab click runs the same reading as StationGet, and it stops at the first field that does
    // not parse, here "12a" in the postal code.
    KlickReiter(f.TabbedNotebook1, 1);
    EXPECT_EQ(f.TabbedNotebook1->currentIndex(), 0);
    ASSERT_EQ(seam.nachrichten.size(), 1u);
    EXPECT_EQ(seam.nachrichten[0].text, "'12a' ist kein g\xFCltiger Integerwert");
    // The texts before the failing number are stored, the merge is not done.
    EXPECT_EQ(Meldung.Wetterwart.Str(), "Neuer Name");
    EXPECT_EQ(Meldung.Land.Str(), "Deutschland");
    EXPECT_NE(Meldung.Tag, 2);

    f.Edit3->setText("1067");
    // A direct call lets the conversion error through as an exception; the tab-bar paths catch it
    // and show it as a message instead.
    EXPECT_THROW(f.SeiteWechseln(1), plattform::EKonvertFehler);  // the empty minutes field
    Taste(f.TabbedNotebook1->tabBar(), Qt::Key_Right);
    ASSERT_EQ(seam.nachrichten.size(), 2u);
    EXPECT_EQ(seam.nachrichten[1].text, "'' ist kein g\xFCltiger Integerwert");
    EXPECT_EQ(f.TabbedNotebook1->currentIndex(), 0);
    // PLZ was read and stored before the empty minutes field failed, so the postal code is read
    // ahead of the minutes.
    EXPECT_EQ(Meldung.PLZ, 1067);

    // Once the fields are whole numbers every way of changing the page works.
    f.Edit6->setText("30");
    KlickReiter(f.TabbedNotebook1, 1);
    EXPECT_EQ(f.TabbedNotebook1->currentIndex(), 1);
    EXPECT_EQ(Meldung.BreiteMinuten, 30);
    // Once reading succeeds the merge runs, and Tag 2 and Jahr 2002 come from the weather
    // situation.
    EXPECT_EQ(Meldung.Tag, 2);  // the weather situation merged
    EXPECT_EQ(Meldung.Jahr, 2002);
    Taste(f.TabbedNotebook1->tabBar(), Qt::Key_Right);
    EXPECT_EQ(f.TabbedNotebook1->currentIndex(), 2);
    // Ctrl+Tab sent to a child edit still reaches the notebook and moves it from page 2 to 3
    // without a new message.
    Taste(f.Edit1, Qt::Key_Tab, Qt::ControlModifier);  // bubbles up to the notebook
    EXPECT_EQ(f.TabbedNotebook1->currentIndex(), 3);
    EXPECT_EQ(seam.nachrichten.size(), 2u);
}

// Page index 5 opens only while MeldungenGeladen is set; otherwise the change is refused with text
// 502 and an Ok button.
TEST_F(Assistent, SeiteSechsOhneGeladeneMeldungenBleibtZu) {
    TForm1& f = Neu();
    ASSERT_FALSE(MeldungenGeladen);
    f.Edit4->setText("Pirna");
    KlickReiter(f.TabbedNotebook1, 5);
    EXPECT_EQ(f.TabbedNotebook1->currentIndex(), 0);
    ASSERT_EQ(seam.nachrichten.size(), 1u);
    EXPECT_EQ(seam.nachrichten[0].text, GetTextNr(502));
    EXPECT_EQ(seam.nachrichten[0].knoepfe, plattform::TKnoepfe::Ok);
    EXPECT_EQ(Meldung.Ort.Str(), "Pirna");  // read and merged all the same
    EXPECT_EQ(Meldung.Monat, 1);
    // A direct call reports the refusal by returning false and does not throw.
    EXPECT_FALSE(f.SeiteWechseln(5));
    // Wheel and double click do not get around the handler.
    QTabBar* leiste = f.TabbedNotebook1->tabBar();
    const QPointF p = leiste->tabRect(5).center();
    // A double click on tab 5 goes through the same handler, so the page stays at 0.
    QMouseEvent doppel(QEvent::MouseButtonDblClick, p, leiste->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(leiste, &doppel);
    EXPECT_EQ(f.TabbedNotebook1->currentIndex(), 0);

    MeldungenGeladen = true;
    EXPECT_TRUE(f.SeiteWechseln(5));
    EXPECT_EQ(f.TabbedNotebook1->currentIndex(), 5);
    // The flag is a global, so it is cleared again for the tests that follow.
    MeldungenGeladen = false;
}

// The first round leaves Fundort empty and the second fills it; the dialog must be a child of the
// form, be published in Form3 while it is shown, and be cleared and destroyed after it closes.
TEST_F(Assistent, FinderUebernimmtNurDieKoordinaten) {
    TForm1& f = Neu();
    const TMeldung vorher = Meldung;
    for (bool gefunden : {false, true}) {
        bool gezeigt = false;
        BeimDialog<TForm3>([&](TForm3* d) {
            gezeigt = Form3 == d && d->parentWidget() == &f;
            // Fundort is reset each round, so the empty round writes zeros into the coordinate
            // fields.
            Fundort = TCityRec{};
            if (gefunden) {
                Fundort.Name.Setzen("Dresden");
                Fundort.Breitegrad = 51;
                Fundort.BreiteMinuten = 3;
                Fundort.Laengegrad = 13;
                Fundort.LaengeMinuten = 44;
                Fundort.PLZ = 1067;
            }
            d->QDialog::done(QDialog::Accepted);
        });
        f.SpeedButton1->click();
        EXPECT_TRUE(gezeigt);
        EXPECT_EQ(Form3, nullptr);
        EXPECT_TRUE(f.findChildren<TForm3*>().isEmpty()) << "released";
        if (!gefunden) {
            EXPECT_EQ(f.Edit5->text(), "0");
        }
    }
    EXPECT_EQ(f.Edit5->text(), "51");
    EXPECT_EQ(f.Edit6->text(), "3");
    EXPECT_EQ(f.Edit7->text(), "13");
    EXPECT_EQ(f.Edit8->text(), "44");
    // The finder fills only the four coordinate fields, so the postal code keeps the "0" of the
    // new form.
    EXPECT_EQ(f.Edit3->text(), "0") << "the postal code stays";
    // Meldung is byte-for-byte unchanged: the finder writes to the controls only, never to the
    // report.
    EXPECT_EQ(std::memcmp(&vorher, &Meldung, sizeof Meldung), 0);
    Fundort = TCityRec{};
}
