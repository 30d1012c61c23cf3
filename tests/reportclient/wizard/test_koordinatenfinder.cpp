// The coordinate finder dialog: layout, the search on every change of the
// text, and what the two buttons hand back in Fundort.
//
// HALVORA_BILDSCHIRMFOTOS=<folder> saves a picture of the dialog there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Ortsverzeichnis.h"
#include "QtText.h"
#include "../../platform/TestAnwendung.h"
#include "../../platform/TestSchnittstelle.h"
#include "Koordinatenfinder.h"

using namespace kaltmere;
using plattform::VonQ;
using plattform::ZuQ;

namespace {


class Finder : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TestAnwendungSicherstellen();
    }
    void SetUp() override {
        std::memset(&Fundort, 0, sizeof Fundort);  // as at the library's load
        plattform::SetzeSchnittstelle(&seam_);
    }
    void TearDown() override {
        EXPECT_TRUE(seam_.nachrichten.empty()) << seam_.nachrichten.front().text;
        plattform::SetzeSchnittstelle(nullptr);
    }
    TTestSchnittstelle seam_;
};

// Types the text key by key into the edit, as the observer does.
void Tippe(QWidget* w, const QString& text) {
    for (QChar c : text) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &druck);
    }
}

void Taste(QWidget* w, int taste) {
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
}

// The three value labels (Windows-1252).
std::vector<std::string> Anzeige(const TForm3& f) {
    return {VonQ(f.Label4->text()), VonQ(f.Label5->text()), VonQ(f.Label6->text())};
}

// Opens the dialog as the station page does (created, modal, deleted);
// `waehrend` runs while it is shown. Returns the modal result.
int Oeffne(std::function<void(TForm3&)> waehrend) {
    QWidget besitzer;
    auto* f = new TForm3(&besitzer);
    EXPECT_EQ(Form3, f);
    QTimer::singleShot(0, f, [f, waehrend] { waehrend(*f); });
    // A dialog left open fails the test instead of hanging it.
    QTimer::singleShot(5000, f, [f] {
        ADD_FAILURE() << "the dialog did not close";
        f->done(-1);
    });
    const int ergebnis = f->exec();
    delete f;
    EXPECT_EQ(Form3, nullptr);
    return ergebnis;
}

}  // namespace

TEST_F(Finder, Layout) {
    TForm3 f;
    EXPECT_EQ(f.windowTitle(), "KoordinatenFinder!");
    EXPECT_EQ(f.size(), QSize(297, 245));
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    for (auto knopf : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                       Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
        EXPECT_FALSE(f.windowFlags().testFlag(knopf)) << knopf;

    EXPECT_EQ(f.Label7->geometry(), QRect(4, 12, 289, 57));
    EXPECT_TRUE(f.Label7->wordWrap());
    EXPECT_EQ(f.Label7->text(),
              ZuQ("F\xFCr einige Funktionen, wie z.B. die Kartendarstellung, werden die Position Ihres "
                  "Beobachtungsortes gebraucht. Hier k\xF6nnen Sie die Koordinaten Ihres Ortes finden. "
                  "Geben Sie dazu bitte den Namen Ihres Ortes ein."));
    EXPECT_EQ(f.Edit1->geometry(), QRect(4, 72, 289, 21));
    EXPECT_TRUE(f.Edit1->text().isEmpty());
    EXPECT_EQ(f.GroupBox1->geometry(), QRect(4, 100, 289, 109));
    EXPECT_EQ(f.GroupBox1->title(), "Daten");

    struct TFeld {
        QLabel* label;
        QPoint ort;
        const char* text;
        bool fett;
    };
    const TFeld felder[] = {
        {f.Label1, {12, 28}, "Beobachtungsort :", false}, {f.Label2, {12, 56}, "Postleitzahl : ", false},
        {f.Label3, {12, 84}, "Koordinaten : ", false},    {f.Label4, {112, 28}, "_", true},
        {f.Label5, {112, 56}, "_", true},                 {f.Label6, {112, 84}, "_", true}};
    for (const TFeld& t : felder) {
        EXPECT_EQ(t.label->parentWidget(), f.GroupBox1) << t.text;
        EXPECT_EQ(t.label->pos(), t.ort) << t.text;
        EXPECT_EQ(t.label->text(), t.text);
        EXPECT_EQ(t.label->font().bold(), t.fett) << t.text;
        EXPECT_EQ(t.label->font().pixelSize(), 11) << t.text;
    }

    EXPECT_EQ(f.Button1->text(), ZuQ("\xDC" "bernehmen"));
    EXPECT_EQ(f.Button1->geometry(), QRect(216, 216, 75, 25));
    EXPECT_EQ(f.Button2->text(), "Abbrechen");
    EXPECT_EQ(f.Button2->geometry(), QRect(140, 216, 75, 25));
    for (QPushButton* k : {f.Button1, f.Button2}) {
        EXPECT_FALSE(k->isDefault());
        EXPECT_FALSE(k->autoDefault());
    }
    // Tab order: the edit, then "Übernehmen", then "Abbrechen".
    auto naechstes = [](QWidget* w) {
        do w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    EXPECT_EQ(naechstes(f.Edit1), f.Button1);
    EXPECT_EQ(naechstes(f.Button1), f.Button2);
    EXPECT_EQ(naechstes(f.Button2), f.Edit1);

    if (const char* ordner = std::getenv("HALVORA_BILDSCHIRMFOTOS")) {
        f.Edit1->setText("Altenstadt an");
        f.grab().save(QString("%1/finder.png").arg(ordner));
    }
}

TEST_F(Finder, EveryChangeShowsTheFirstMatch) {
    TForm3 f;
    struct TFall {
        QString getippt;
        std::vector<std::string> anzeige;
    };
    const std::string hegau = "47\xB0" "51\" N   8\xB0" "51\" E   ";
    const std::string aachen = "50\xB0" "47\" N   6\xB0" "5\" E   ";
    const TFall faelle[] = {
        {"a", {"Aach, Hegau", "78267", hegau}},
        {"Aach", {"Aach, Hegau", "78267", hegau}},
        {"Aach ", {"Aach bei Trier", "54298"}},
        {"Aachen", {"Aachen", "52062 - 52080", aachen}},
        {"AACHEN", {"Aachen", "52062 - 52080", aachen}},
        {"aAcHeN", {"Aachen", "52062 - 52080", aachen}},
        {"Aachenx", {"Aachen", "52062 - 52080", aachen}},  // no match: the last one stays
        {"", {"Aach, Hegau", "78267", hegau}},            // deleting everything
        {"Berg", {"Berg, Kreis Ahrweiler"}},
        {"Berg ", {"Berg bei Neumarkt, Oberpfalz"}},
        {"Bergen", {"Bergen, Kreis Celle"}},
        {"Baden", {"Baden-Baden"}},
        {"Wald-", {"Wald-Michelbach"}},
        {QString::fromUtf8("\xC3\xB6hn"), {"\xD6" "hningen"}},  // typed small, a capital in the name
        {"Zwota", {"Zwota", "8267"}},
        {QString::fromUtf8("Zwota\xE4\xB8\xAD"), {"Zwota", "8267"}},  // no Windows-1252 form: no match
    };
    for (const TFall& t : faelle) {
        SCOPED_TRACE(t.getippt.toStdString());
        f.Edit1->setText(t.getippt);
        const std::vector<std::string> a = Anzeige(f);
        for (std::size_t i = 0; i < t.anzeige.size(); ++i) EXPECT_EQ(a[i], t.anzeige[i]) << i;
        EXPECT_EQ(Fundort.Name.Str(), a[0]);
        // An auto-sized label shows all of its text.
        EXPECT_GE(f.Label6->width(), f.Label6->sizeHint().width());
    }
    // The whole place (the bytes of the name's slot behind the name are not read).
    const TCityRec z = CityGet(CityAnzahl - 1);
    EXPECT_EQ(Fundort.Name.Text(), z.Name.Text());
    EXPECT_EQ(std::memcmp(&Fundort.Breitegrad, &z.Breitegrad, sizeof z - offsetof(TCityRec, Breitegrad)), 0);
}

TEST_F(Finder, NoMatchBeforeAnyLeavesTheStartState) {
    TForm3 f;
    f.Edit1->setText("Xyzzy");
    EXPECT_EQ(Anzeige(f), (std::vector<std::string>{"_", "_", "_"}));
    EXPECT_TRUE(Fundort.Name.Leer());
}

TEST_F(Finder, ButtonsHandBackThePlaceOrNothing) {
    // First use in a library run: "Übernehmen" without typing hands back nothing.
    EXPECT_EQ(Oeffne([](TForm3& f) { f.Button1->click(); }), QDialog::Accepted);
    EXPECT_TRUE(Fundort.Name.Leer());

    // Typed key by key; x continues no name, so "Aachen" is kept and taken.
    Oeffne([](TForm3& f) {
        f.Edit1->setFocus();
        Tippe(f.Edit1, "aachenx");
        EXPECT_EQ(f.Edit1->text(), "aachenx");
        EXPECT_EQ(VonQ(f.Label4->text()), "Aachen");
        // Enter and Esc press neither button.
        Taste(f.Edit1, Qt::Key_Return);
        Taste(f.Edit1, Qt::Key_Escape);
        Taste(&f, Qt::Key_Escape);
        EXPECT_TRUE(f.isVisible());
        f.Button1->click();
    });
    EXPECT_EQ(Fundort.Name.Str(), "Aachen");

    // Reopened: the value labels start at "_", Fundort keeps last time's place.
    Oeffne([](TForm3& f) {
        EXPECT_EQ(Anzeige(f), (std::vector<std::string>{"_", "_", "_"}));
        EXPECT_TRUE(f.Edit1->text().isEmpty());
        f.Button1->click();
    });
    EXPECT_EQ(Fundort.Name.Str(), "Aachen");

    // "Abbrechen" after a match: Name empty, the other fields keep their values.
    EXPECT_EQ(Oeffne([](TForm3& f) {
                  f.Edit1->setText("Zwota");
                  f.Button2->click();
              }),
              QDialog::Rejected);
    EXPECT_TRUE(Fundort.Name.Leer());
    EXPECT_EQ(Fundort.PLZ, 8267u);
    EXPECT_EQ(Fundort.Breitegrad, 50);
}
