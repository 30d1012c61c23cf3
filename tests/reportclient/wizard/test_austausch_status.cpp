#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

#include "QtText.h"
#include "Statusfenster.h"

using kaltmere::TForm6;

TEST(Statusfenster, LinesProgressAndSchliessenReleasesAfterTheClick) {
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QWidget besitzer;
    QPointer<TForm6> f = new TForm6(&besitzer);
    EXPECT_EQ(plattform::VonQ(f->windowTitle()), "Status der Meldung...");
    EXPECT_EQ(f->size(), QSize(399, 313));
    EXPECT_EQ(f->ListBox1->geometry(), QRect(0, 36, 397, 221));
    EXPECT_EQ(f->ProgressBar1->geometry(), QRect(0, 260, 397, 16));
    EXPECT_EQ(f->ProgressBar1->maximum(), 100);
    EXPECT_EQ(f->Button1->geometry(), QRect(320, 284, 75, 25));
    EXPECT_EQ(plattform::VonQ(f->Button1->text()), "Schlie\xDF" "en");

    f->show();
    // Every line is told to assistive tools as it comes (the list describes
    // itself by it), also those that are never selected; the selection is
    // the exchange's.
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(f->ListBox1);
    for (const char* z : {"eins", "", "Download der Wetterlagen f\xFCr 2 M\xE4rz 2001... "}) {
        f->Zeile(z);
        EXPECT_EQ(liste->text(QAccessible::Description), plattform::ZuQ(z));
        EXPECT_EQ(liste->text(QAccessible::Name), "Verlauf der Meldung");
    }
    f->Meldungszeile("zwei");
    EXPECT_EQ(liste->text(QAccessible::Description), "zwei");
    EXPECT_EQ(f->ListBox1->currentRow(), -1);
    f->LetzteWaehlen();
    EXPECT_EQ(f->Zeilen(), (std::vector<std::string>{"eins", "", "Download der Wetterlagen f\xFCr 2 M\xE4rz 2001... ", "zwei"}));
    EXPECT_EQ(f->ListBox1->currentRow(), 3);

    // While the exchange runs ("Schließen" disabled) Escape does nothing;
    // the close box only hides the window.
    f->Button1->setEnabled(false);
    for (QWidget* ziel : {static_cast<QWidget*>(f.data()), static_cast<QWidget*>(f->ListBox1)}) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(ziel, &esc);
        EXPECT_TRUE(f->isVisible());
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(f.isNull());
    f->Button1->setEnabled(true);
    f->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(f.isNull());
    EXPECT_FALSE(f->isVisible());

    f->show();
    f->Button1->click();
    EXPECT_FALSE(f.isNull());  // still there while its click is handled
    EXPECT_FALSE(f->isVisible());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());

    // Once the exchange has ended Escape closes it as "Schließen" does, from
    // the list as from the button.
    for (bool vonDerListe : {false, true}) {
        QPointer<TForm6> g = new TForm6(&besitzer);
        g->show();
        QWidget* ziel = vonDerListe ? static_cast<QWidget*>(g->ListBox1) : static_cast<QWidget*>(g->Button1);
        ziel->setFocus();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(ziel, &esc);
        EXPECT_FALSE(g.isNull());
        EXPECT_FALSE(g->isVisible());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(g.isNull()) << vonDerListe;
    }
}
