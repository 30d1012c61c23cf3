// The about box, shown modally (in a process of its own: a modal loop does
// not run any more once a test has ended the application).
#include <QAccessible>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include "../platform/Namenspruefung.h"
#include "Einstellungen.h"
#include "QtText.h"
#include "Zugang.h"
#include "Umgebung.h"

TEST_F(LauncherTest, AboutBoxIsModalAndShownAgainAfterClosing) {
    auto f = Start();
    halvora::TForm5 about;
    halvora::Form5 = &about;
    EXPECT_EQ(about.size(), QSize(384, 419));
    EXPECT_EQ(about.palette().color(QPalette::Window), Qt::white);
    EXPECT_EQ(about.Button1->geometry(), QRect(304, 390, 75, 25));
    EXPECT_EQ(about.Button1->text(), plattform::ZuQ("Schlie\xDF" "en"));
    EXPECT_EQ(about.Image1->geometry(), QRect(32, 4, 277, 121));
    EXPECT_EQ(about.Label2->palette().color(QPalette::WindowText), QColor(85, 95, 135));
    EXPECT_EQ(about.Label5->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(plattform::VonQ(about.Label7->text()),
              "Mehr Informationen zu dieser Software und Kontaktm\xF6glichkeiten bei Fehlern finden Sie unter:");
    for (QLabel* l : {about.Label1, about.Label2, about.Label4, about.Label7, about.Label9}) {
        QRect noetig = l->fontMetrics().boundingRect(l->contentsRect(), Qt::TextWordWrap, l->text());
        EXPECT_LE(noetig.height(), l->height()) << plattform::VonQ(l->text());
    }

    // Each link stands on the baseline of the last line of its text, at its place or behind it.
    const struct {
        QLabel* verweis;
        QLabel* text;
        QPoint platz;
    } verweise[] = {{about.Label6, about.Label4, {236, 224}},
                    {about.Label5, about.Label7, {248, 268}},
                    {about.Label10, about.Label9, {260, 316}}};
    for (const auto& v : verweise) {
        const QFontMetrics m = v.text->fontMetrics();
        const int hoehe = m.boundingRect(v.text->contentsRect(), Qt::TextWordWrap, v.text->text()).height();
        const int zeilen = qRound(hoehe / double(m.lineSpacing()));
        ASSERT_GT(zeilen, 0);
        const int grundlinie = v.text->y() + v.text->contentsRect().top() + hoehe - hoehe / zeilen + m.ascent();
        EXPECT_NEAR(v.verweis->y() + v.verweis->fontMetrics().ascent(), grundlinie, 1) << v.verweis->text().toStdString();
        EXPECT_GE(v.verweis->x(), v.platz.x());
        EXPECT_LE(v.verweis->geometry().right(), about.width());
        EXPECT_NEAR(v.verweis->y(), v.platz.y(), 7);
    }

    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    int gezeigt = 0;
    std::function<void()> pruefe = [&] {
        EXPECT_TRUE(about.isVisible());
        EXPECT_TRUE(about.isModal());
        // Centred on the screen, but it stays with the main window.
        EXPECT_EQ(about.windowHandle()->transientParent(), f->windowHandle());
        ++gezeigt;
        about.Button1->click();
    };
    QTimer::singleShot(0, pruefe);
    QTest::mouseClick(f->Image4, Qt::LeftButton);  // the banner opens it like "Info..."
    EXPECT_FALSE(about.isVisible());
    QTimer::singleShot(0, pruefe);
    f->SpeedButton1->click();
    EXPECT_EQ(gezeigt, 2);
    halvora::Form5 = nullptr;
}

TEST_F(LauncherTest, BildknoepfeTragenIhrenHinweisAlsNamen) {
    auto f = Start();
    for (auto [knopf, name] : {std::pair{f->SpeedButton1, "Info..."}, std::pair{f->SpeedButton2, "Hilfe"}}) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(knopf);
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->text(QAccessible::Name), name);
        EXPECT_EQ(knopf->toolTip(), name);
    }
}

TEST_F(LauncherTest, AboutBoxAddressesAreLinksForTheKeyboard) {
    halvora::TForm5 about;
    about.show();
    about.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    // Tab passes the three links in the order they stand; Enter opens the one with the focus.
    about.Label6->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> reihe{QApplication::focusWidget()};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reihe.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(reihe, (std::vector<QWidget*>{about.Label6, about.Label5, about.Label10, about.Button1}));
    for (QWidget* l : {static_cast<QWidget*>(about.Label6), static_cast<QWidget*>(about.Label5),
                       static_cast<QWidget*>(about.Label10)}) {
        l->setFocus(Qt::TabFocusReason);
        QTest::keyClick(l, Qt::Key_Return);
    }
    EXPECT_EQ(seam.adressen, (std::vector<std::string>{einstellungen::ArchivHomepage(), einstellungen::ProduktHomepage(),
                                                        einstellungen::HerstellerHomepage()}));
    EXPECT_TRUE(about.isVisible());  // Enter on a link does not close the box
    // A tool sees links with their addresses' names and presses them after its call.
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(about.Label5);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->role(), QAccessible::Link);
    EXPECT_EQ(plattform::VonQ(i->text(QAccessible::Name)), einstellungen::ProduktHostName());
    seam.adressen.clear();
    i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(seam.adressen.empty());
    QApplication::processEvents();
    EXPECT_EQ(seam.adressen, std::vector<std::string>{einstellungen::ProduktHomepage()});
}

// The about box opens with the keyboard on its default button "Schließen",
// its focus frame drawn: Enter right after opening closes it.
TEST_F(LauncherTest, AboutBoxOpensOnSchliessenAndEnterClosesIt) {
    auto f = Start();
    halvora::TForm5 about;
    halvora::Form5 = &about;
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    for (int mal = 0; mal < 2; ++mal) {
        SCOPED_TRACE(mal);
        bool gesehen = false;
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(about.isVisible());
            EXPECT_EQ(about.focusWidget(), about.Button1);
            EXPECT_TRUE(about.testAttribute(Qt::WA_KeyboardFocusChange)) << "the focus frame is drawn";
            gesehen = true;
            QTest::keyClick(about.focusWidget(), Qt::Key_Return);
            if (about.isVisible()) about.reject();  // Enter left it open: the test ends here
        });
        // The second time after a Tab had moved the keyboard to a link.
        if (mal == 1) about.Label6->setFocus();
        f->SpeedButton1->click();
        EXPECT_TRUE(gesehen);
        EXPECT_FALSE(about.isVisible());
        EXPECT_TRUE(seam.adressen.empty()) << "Enter opened no link";
    }
    halvora::Form5 = nullptr;
}

// Every window of the launcher as a screen reader reads it: the main
// window and the about box as windows with their titles, each control by
// its own name; the interfaces are there as long as a window of the kit is.
TEST_F(LauncherTest, JedesFensterUndSteuerelementHatSeinenNamen) {
    {
        auto f = Start();
        EXPECT_TRUE(plattform::ZugangEingerichtet());
        f->show();
        EXPECT_EQ(namenspruefung::PruefeFenster(f.get(), "halvora 1.5 (KOLVANE)",
                                                {{f->SpeedButton1, "Info..."},
                                                 {f->SpeedButton2, "Hilfe"},
                                                 {f->PaintBox1, "Men\xFC"},
                                                 {f->CheckBox1, "Textanleitung"},
                                                 {f->Label1, einstellungen::ProduktHostName().c_str()}}),
                  5);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(f->Label1)->role(), QAccessible::Link);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(f->PaintBox1)->role(), QAccessible::ToolBar);
        halvora::TForm5 about;
        about.show();
        EXPECT_EQ(namenspruefung::PruefeFenster(&about, "Info \xFC" "ber halvora 1.5",
                                                {{about.Label6, einstellungen::ArchivHostName().c_str()},
                                                 {about.Label5, einstellungen::ProduktHostName().c_str()},
                                                 {about.Label10, einstellungen::HerstellerHostName().c_str()},
                                                 {about.Button1, "Schlie\xDF" "en"}}),
                  4);
    }
    EXPECT_FALSE(plattform::ZugangEingerichtet()) << "taken down with the last window";
}
