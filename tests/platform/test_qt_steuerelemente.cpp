// The widget kit: the keys every window of it has, the dialog that opens on
// its default button, the interfaces held while a window lives, the paint
// box's callbacks and the scope guard.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QPushButton>
#include <QtTest/QTest>
#include <stdexcept>

#include "Steuerelemente.h"
#include "TestAnwendung.h"

using namespace plattform;

namespace {

// A window with one control of each kind that a key may press.
template <class Basis>
struct TProbe : TFenster<Basis> {
    QPushButton* knopf = new QPushButton("Knopf", this);
    TKnopf* schnell = new TKnopf(this);
    TBildKnopf* bild = new TBildKnopf(this, QPixmap(24, 24));
    QCheckBox* box = new QCheckBox("Box", this);
    int geklickt[3] = {};
    TProbe() {
        schnell->setText("Schnell");
        int i = 0;
        for (QAbstractButton* b : {static_cast<QAbstractButton*>(knopf), static_cast<QAbstractButton*>(schnell),
                                   static_cast<QAbstractButton*>(bild)}) {
            b->setGeometry(10, 10 + 30 * i, 80, 25);
            QObject::connect(b, &QAbstractButton::clicked, [this, i] { ++geklickt[i]; });
            ++i;
        }
        box->setGeometry(10, 100, 80, 20);
        if constexpr (std::is_base_of_v<QDialog, Basis>) knopf->setAutoDefault(false);
    }
};

template <class Basis>
void PruefeTasten() {
    TProbe<Basis> f;
    f.show();
    int i = 0;
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(f.knopf), static_cast<QAbstractButton*>(f.schnell),
                               static_cast<QAbstractButton*>(f.bild)}) {
        SCOPED_TRACE(i);
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Return);
        QTest::keyClick(b, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(b, Qt::Key_Space);
        QTest::keyClick(b, Qt::Key_Return, Qt::ControlModifier);  // no plain Enter
        QKeyEvent wiederholt(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(b, &wiederholt);  // a held key presses once
        EXPECT_EQ(f.geklickt[i], 3);
        b->setEnabled(false);
        b->setEnabled(true);
        ++i;
    }
    // A link opens by Enter and by Space, once for a held key.
    int geoeffnet = 0;
    auto* verweis = new TKlickLabel("verweis.example", &f);
    verweis->OnClick = [&geoeffnet] { ++geoeffnet; };
    verweis->AlsVerweis();
    verweis->show();
    verweis->setFocus();
    QTest::keyClick(verweis, Qt::Key_Return);
    QTest::keyClick(verweis, Qt::Key_Space);
    QKeyEvent gehalten(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(verweis, &gehalten);
    EXPECT_EQ(geoeffnet, 2);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(verweis)->role(), QAccessible::Link);
    // A check box keeps its keys: Enter does not tick it.
    f.box->setFocus();
    QTest::keyClick(f.box, Qt::Key_Return);
    EXPECT_FALSE(f.box->isChecked());
    QTest::keyClick(f.box, Qt::Key_Space);
    EXPECT_TRUE(f.box->isChecked());
}

}  // namespace

TEST(Bausatz, EnterUndLeertasteDrueckenDenKnopfMitDemFokus) {
    TestAnwendungSicherstellen();
    {
        SCOPED_TRACE("window");
        PruefeTasten<QWidget>();
    }
    {
        SCOPED_TRACE("dialog");
        PruefeTasten<QDialog>();
    }
}

TEST(Bausatz, EscapeSchliesstDenDialogUndEinDialogOeffnetAufSeinemStandardknopf) {
    TestAnwendungSicherstellen();
    TProbe<QWidget> fenster;
    fenster.show();
    QTest::keyClick(&fenster, Qt::Key_Escape);
    EXPECT_TRUE(fenster.isVisible()) << "a window of its own ignores Escape";

    TProbe<QDialog> dialog;
    QPushButton* standard = new QPushButton("Schließen", &dialog);
    standard->setDefault(true);
    dialog.schnell->setFocus();  // where the keyboard was when it last closed
    dialog.show();
    EXPECT_EQ(dialog.focusWidget(), standard);
    EXPECT_TRUE(dialog.testAttribute(Qt::WA_KeyboardFocusChange)) << "its focus frame is drawn";
    QTest::keyClick(standard, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    // Without a default button the keyboard stays where the dialog puts it.
    TProbe<QDialog> ohne;
    ohne.schnell->setFocus();
    ohne.show();
    EXPECT_EQ(ohne.focusWidget(), ohne.schnell);
}

TEST(Bausatz, DieZugaengeGeltenSolangeEinFensterLebt) {
    TestAnwendungSicherstellen();
    EXPECT_FALSE(ZugangEingerichtet());
    {
        TProbe<QWidget> eins;
        eins.setWindowTitle("Eins");
        {
            TProbe<QDialog> zwei;
            EXPECT_TRUE(ZugangEingerichtet());
        }
        EXPECT_TRUE(ZugangEingerichtet()) << "counted: the first window still holds them";
        // A window of its own is read as a window with its title, a speed
        // button by its caption.
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&eins);
        EXPECT_EQ(i->role(), QAccessible::Window);
        EXPECT_EQ(i->text(QAccessible::Name), "Eins");
        EXPECT_EQ(QAccessible::queryAccessibleInterface(eins.schnell)->text(QAccessible::Name), "Schnell");
    }
    EXPECT_FALSE(ZugangEingerichtet());
}

TEST(Bausatz, PaintBoxMeldetSichAlsAbsender) {
    TestAnwendungSicherstellen();
    TFenster<QWidget> f;
    auto* box = new TPaintBox(&f, 0, 0, 20, 10, Silber);
    EXPECT_EQ(box->Leinwand.pixelColor(5, 5), Silber);
    std::vector<std::string> gesehen;
    box->OnMouseDown = [&](TPaintBox* s, Qt::MouseButton, int x, int y) {
        EXPECT_EQ(s, box);
        gesehen.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    };
    box->OnMouseUp = [&](TPaintBox* s, Qt::MouseButton, int, int) {
        EXPECT_EQ(s, box);
        gesehen.push_back("up");
    };
    box->OnKeyDown = [&](TPaintBox* s, QKeyEvent* e) {
        EXPECT_EQ(s, box);
        gesehen.push_back("key");
        return e->key() == Qt::Key_Right;
    };
    box->OnPaint = [&](TPaintBox* s) { s->Leinwand.fill(Qt::red); };
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, 4));
    box->setFocusPolicy(Qt::StrongFocus);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Right);
    EXPECT_EQ(gesehen, (std::vector<std::string>{"down 3,4", "up", "key"}));
    box->Zeige();
    EXPECT_EQ(box->Leinwand.pixelColor(5, 5), QColor(Qt::red));
    // A box that brings an interface of its own is read by it.
    box->Zugang = [](TPaintBox* b) { return new QAccessibleWidget(b, QAccessible::Graphic, "Bild"); };
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(box)));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->role(), QAccessible::Graphic);
}

TEST(Bausatz, DieWacheLaeuftAufJedemWeg) {
    int gelaufen = 0;
    {
        const TAmEnde wache([&] { ++gelaufen; });
    }
    try {
        const TAmEnde wache([&] { ++gelaufen; });
        throw std::runtime_error("raus");
    } catch (const std::exception&) {
    }
    EXPECT_EQ(gelaufen, 2);
}
