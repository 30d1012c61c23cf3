// The application object's set-up and the owners of modal windows: Qt's
// German texts in the standard dialogs, the task-bar identity without a
// display name in the captions, message boxes over and with the window that
// was active, the help viewer centred over it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>
#include <functional>
#include <memory>

#include "Anwendung.h"
#include "Hilfe.h"
#include "Schnittstelle.h"
#include "TestAnwendung.h"

namespace {

class Anwendung : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestAnwendungSicherstellen(); }
    void SetUp() override { plattform::SetzeSchnittstelle(nullptr); }  // the real boxes

    // A shown, active top-level window.
    std::unique_ptr<QWidget> Fenster(const QRect& lage) {
        auto w = std::make_unique<QWidget>();
        w->setWindowTitle("halvora 1.5 (KOLVANE)");
        w->setGeometry(lage);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }
};

// Every accessible name below `w` (the texts a screen reader hears).
QStringList Namen(QWidget* w) {
    QStringList namen;
    for (QWidget* k : w->findChildren<QWidget*>()) {
        if (!k->isVisibleTo(w)) continue;
        if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(k)) {
            const QString n = i->text(QAccessible::Name);
            if (!n.isEmpty()) namen << n;
        }
    }
    return namen;
}

}  // namespace

TEST_F(Anwendung, DeutscheStandarddialogeUndEigeneTitel) {
    QStringList englisch, deutsch;
    {
        QFileDialog d(nullptr, QString(), QString(), "Wetterlagedatei (*.wtr)");
        d.setOption(QFileDialog::DontUseNativeDialog);
        englisch = Namen(&d);
    }
    {
        const plattform::TAnwendungsEinrichtung einrichtung;
        ASSERT_TRUE(einrichtung.Deutsch()) << "qtbase_de.qm is missing (qt6-translations-l10n)";
        EXPECT_EQ(QGuiApplication::desktopFileName(), "de.halvora.Halvora");
        EXPECT_TRUE(QGuiApplication::applicationDisplayName().isEmpty() ||
                    QGuiApplication::applicationDisplayName() == QCoreApplication::applicationName());

        QFileDialog d(nullptr, QString(), QString(), "Wetterlagedatei (*.wtr)");
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setAcceptMode(QFileDialog::AcceptOpen);
        deutsch = Namen(&d);
        for (const char* text : {"Suchen in:", "Abbrechen", "Dateiname:", "Dateien des Typs:"})
            EXPECT_TRUE(deutsch.contains(QString::fromUtf8(text))) << text << "\n"
                                                                   << deutsch.join(" | ").toStdString();
        for (const char* text : {"Look in:", "Cancel", "File name:", "Files of type:"})
            EXPECT_FALSE(deutsch.contains(text)) << text;
        EXPECT_TRUE(deutsch.contains("Wetterlagedatei (*.wtr)")) << "our filter stays as given";

        // The title is the message boxes' caption, never part of a window's caption.
        plattform::Anwendung().SetzeTitel("halvora 1.5");
        QWidget w;
        w.setWindowTitle("[ kaltmere ]");
        w.show();
        EXPECT_EQ(w.windowHandle()->title(), "[ kaltmere ]");
    }
    // Gone with the set-up: English again.
    QFileDialog d(nullptr, QString(), QString(), "Wetterlagedatei (*.wtr)");
    d.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(Namen(&d), englisch);
}

TEST_F(Anwendung, MeldungStehtUeberDemAktivenFensterUndGehtMitIhm) {
    auto besitzer = Fenster(QRect(40, 30, 500, 220));
    const plattform::TAnwendungsEinrichtung einrichtung;

    QPointer<QMessageBox> gesehen;
    QStringList knoepfe;
    BeimDialog<QMessageBox>([&](QMessageBox* box) {
        gesehen = box;
        EXPECT_EQ(box->parentWidget(), besitzer.get());
        EXPECT_EQ(box->windowHandle()->transientParent(), besitzer->windowHandle());
        EXPECT_EQ(box->windowTitle(), "halvora 1.5");
        for (QAbstractButton* b : box->buttons()) knoepfe << b->text();
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(plattform::Schnittstelle().Nachricht("Text", "halvora 1.5", plattform::TKnoepfe::OkAbbrechen,
                                                   plattform::TSymbol::Frage),
              plattform::IdOk);
    EXPECT_TRUE(gesehen.isNull()) << "the box is released";
    knoepfe.sort();
    EXPECT_EQ(knoepfe, QStringList({"Abbrechen", "OK"}));

    // The owner goes while the box is open: the box goes with it, as cancelled.
    besitzer->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(besitzer.get()));
    BeimDialog<QMessageBox>([&](QMessageBox* box) {
        QPointer<QMessageBox> offen = box;
        besitzer.reset();
        EXPECT_TRUE(offen.isNull());
        if (offen) offen->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(plattform::Schnittstelle().Nachricht("Text", "halvora 1.5", plattform::TKnoepfe::JaNein,
                                                   plattform::TSymbol::Frage),
              plattform::IdAbbrechen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Anwendung, MeldungOhneSteuerzeichenImVorgelesenenText) {
    auto besitzer = Fenster(QRect(40, 30, 500, 220));
    const plattform::TAnwendungsEinrichtung einrichtung;
    QString gelesen, gezeigt;
    BeimDialog<QMessageBox>([&](QMessageBox* box) {
        gezeigt = box->text();
        if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(box))
            for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
                gelesen += i->text(t);
        box->button(QMessageBox::Ok)->click();
    });
    plattform::Schnittstelle().Nachricht("Erste Zeile\r\nZweite\rDritte", "halvora 1.5", plattform::TKnoepfe::Ok,
                                         plattform::TSymbol::Information);
    EXPECT_EQ(gezeigt, "Erste Zeile\nZweite\nDritte");
    EXPECT_FALSE(gelesen.contains(QLatin1Char('\r')));
}

TEST_F(Anwendung, HilfeOeffnetUeberIhremBesitzer) {
    auto besitzer = Fenster(QRect(200, 150, 456, 294));
    plattform::HilfeViewerZeigen("/gibt/es/nicht.hlp", "INHALT");
    QWidget* hilfe = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != besitzer.get() && w->windowTitle().startsWith("Hilfe")) hilfe = w;
    ASSERT_NE(hilfe, nullptr);
    const QPoint mitte = hilfe->frameGeometry().center() - besitzer->frameGeometry().center();
    EXPECT_LE(mitte.manhattanLength(), 4) << mitte.x() << ", " << mitte.y();
    plattform::HilfeViewerBeenden();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(Anwendung, AnBesitzerBindenMachtKeinKind) {
    auto besitzer = Fenster(QRect(10, 10, 300, 200));
    auto modal = std::make_unique<QWidget>();
    plattform::AnBesitzerBinden(modal.get(), besitzer.get());
    ASSERT_NE(modal->windowHandle(), nullptr);
    EXPECT_EQ(modal->windowHandle()->transientParent(), besitzer->windowHandle());
    EXPECT_EQ(modal->parentWidget(), nullptr);
    besitzer.reset();  // the owner may go first
    EXPECT_EQ(modal->windowHandle()->transientParent(), nullptr);
    plattform::AnBesitzerBinden(modal.get(), nullptr);  // nothing to bind to
}
