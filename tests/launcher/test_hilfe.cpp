// The help viewer and the launcher's help file.
#include <QAccessible>
#include <QPushButton>
#include <QtTest/QTest>
#include <QTextBrowser>

#include "../platform/Namenspruefung.h"
#include "Hilfe.h"
#include "QtText.h"
#include "Umgebung.h"

namespace {
// The help file as found in the program's binary directory, which both viewer tests open.
const std::string HilfeDatei = std::string(HALVORA_BIN) + "/inhalt.hlp";
}

TEST(Hilfedatei, HasATopicForEveryJumpIdInTheProgramDirectory) {
    std::string html = Lies(HilfeDatei);
    ASSERT_FALSE(html.empty());
    // The copy beside the program must equal the one in the sources, so a stale copy fails here
    // before any topic is checked.
    EXPECT_EQ(html, Lies(std::string(HALVORA_QUELLEN) + "/assets/halvora/inhalt.hlp"));
    std::vector<std::string> ids = plattform::HilfeThemen(html);
    // Each jump id the launcher can ask for must name exactly one topic: a missing one would show
    // nothing, a doubled one would make the choice ambiguous.
    for (const char* id : {"INHALT", "SFS", "SFS1", "SFS2", "SFS3", "SFS4", "SFS5", "SFS6", "SFS7", "SFS8"})
        EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 1) << id;
}

TEST(Hilfeviewer, ShowsOneTopicReportsMissingOnesAndQuits) {
    TestAnwendung();
    plattform::HilfeViewerZeigen(HilfeDatei, "SFS4");
    ASSERT_TRUE(plattform::HilfeViewerOffen());
    EXPECT_EQ(plattform::HilfeViewerThema(), "SFS4");
    std::string text = plattform::HilfeViewerText();
    EXPECT_NE(text.find("Die Wetterlage speichern"), std::string::npos);
    // The viewer shows the one topic asked for, not the whole file.
    EXPECT_EQ(text.find("Eine Wetterlage \xF6" "ffnen"), std::string::npos);  // only that topic

    // A link to another topic opens it; "Zurück" goes back.
    QTextBrowser* browser = nullptr;
    // The first visible top-level window holding a QTextBrowser is taken as the viewer.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !browser) browser = w->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    // Emitting the signal directly stands in for a click on an in-page link to the "INHALT" topic.
    emit browser->anchorClicked(QUrl("#INHALT"));
    EXPECT_EQ(plattform::HilfeViewerThema(), "INHALT");
    for (QPushButton* b : browser->parentWidget()->findChildren<QPushButton*>())
        if (b->text() == plattform::ZuQ("Zur\xFC" "ck")) b->click();
    EXPECT_EQ(plattform::HilfeViewerThema(), "SFS4");

    // Asking in lowercase still finds the topic, and the viewer reports its id in capitals.
    plattform::HilfeViewerZeigen(HilfeDatei, "sfs2");  // jump ids ignore case
    EXPECT_EQ(plattform::HilfeViewerThema(), "SFS2");

    plattform::HilfeViewerZeigen(HilfeDatei, "GIBTSNICHT");
    // An unknown id leaves no current topic while the text names the id that was asked for.
    EXPECT_EQ(plattform::HilfeViewerThema(), "");
    EXPECT_NE(plattform::HilfeViewerText().find("GIBTSNICHT"), std::string::npos);

    // A file that does not exist: the text names its path and says it was not found.
    plattform::HilfeViewerZeigen("/nirgends/inhalt.hlp", "INHALT");
    EXPECT_NE(plattform::HilfeViewerText().find("/nirgends/inhalt.hlp"), std::string::npos);
    EXPECT_NE(plattform::HilfeViewerText().find("nicht gefunden"), std::string::npos);

    plattform::HilfeViewerBeenden();
    EXPECT_FALSE(plattform::HilfeViewerOffen());
    // A second quit on a closed viewer must pass without error.
    plattform::HilfeViewerBeenden();  // quitting twice is harmless
}

// The viewer is a window of its own with its title, each button read by its
// caption; Enter presses the focused button as Space does.
TEST(Hilfeviewer, EnterPressesItsButtons) {
    TestAnwendung();
    plattform::HilfeViewerZeigen(HilfeDatei, "SFS4");
    QWidget* fenster = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->findChild<QTextBrowser*>()) fenster = w;
    ASSERT_NE(fenster, nullptr);
    auto knopf = [fenster](const char* text) {
        for (QPushButton* b : fenster->findChildren<QPushButton*>())
            if (b->text() == plattform::ZuQ(text)) return b;
        return static_cast<QPushButton*>(nullptr);
    };
    QPushButton *inhalt = knopf("Inhalt"), *zurueck = knopf("Zur\xFC" "ck"), *schliessen = knopf("Schlie\xDF" "en");
    ASSERT_TRUE(inhalt && zurueck && schliessen);
    // Only "Inhalt" and "Schließen" are named for the check; "Zurück" is looked up but not listed.
    namenspruefung::PruefeFenster(fenster, plattform::VonQ(fenster->windowTitle()).c_str(),
                                  {{inhalt, "Inhalt"}, {schliessen, "Schlie\xDF" "en"}});
    EXPECT_EQ(QAccessible::queryAccessibleInterface(fenster)->role(), QAccessible::Window);

    // Both the main Return key and the keypad Enter key are tried, one after the other.
    for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Enter}) {
        // Reopening SFS4 in each round gives "Zurück" a topic to return to.
        plattform::HilfeViewerZeigen(HilfeDatei, "SFS4");
        inhalt->setFocus();
        QTest::keyClick(inhalt, taste);
        EXPECT_EQ(plattform::HilfeViewerThema(), "INHALT") << taste;
        // "Zurück" is enabled only once a topic has been left; ASSERT stops before a key press on
        // a disabled button.
        ASSERT_TRUE(zurueck->isEnabled());
        zurueck->setFocus();
        QTest::keyClick(zurueck, taste);
        EXPECT_EQ(plattform::HilfeViewerThema(), "SFS4") << taste;
    }
    schliessen->setFocus();
    QTest::keyClick(schliessen, Qt::Key_Return);
    EXPECT_FALSE(plattform::HilfeViewerOffen());
}
