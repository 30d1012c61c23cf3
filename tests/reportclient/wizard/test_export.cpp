// The library's export as the launcher calls it, from a host that has its
// own application object: the modal wizard on page 1, the caller's record
// untouched, the library really unloaded, and every call starting from zero.
#include <QEventLoop>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QWindow>
#include <QtTest/QTest>
#include <cstdio>
#include <memory>

#include "Gastgeber.h"
#include "QtText.h"

using namespace gastgeber;

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "gastgeber";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

struct TGesehen {
    bool gezeigt = false;
    QString titel;
    QSize groesse;
    Qt::WindowModality modalitaet = Qt::NonModal;
    bool ohneEltern = false;
    int seite = -1;
    long long cacheBytes = -1;
    bool sanduhr = true;
};

// Records what the window shows, optionally presses the help button of
// page 4, then closes it by "Schließen" or by the close box.
void Beobachte(TGesehen& g, const std::string& cache, bool hilfe, bool knopf) {
    BeimAssistenten([&g, cache, hilfe, knopf](QWidget* w) {
        g.gezeigt = true;
        g.titel = w->windowTitle();
        g.groesse = w->size();
        g.modalitaet = w->windowModality();
        g.ohneEltern = w->parentWidget() == nullptr;
        auto* buch = w->findChild<QTabWidget*>();
        if (buch) g.seite = buch->currentIndex();
        g.cacheBytes = plattform::DateiExistiert(cache) ? (long long)fs::file_size(cache) : -1;
        g.sanduhr = QGuiApplication::overrideCursor() != nullptr;
        if (hilfe && buch) {
            buch->setCurrentIndex(3);
            auto knoepfe = buch->widget(3)->findChildren<QToolButton*>();
            if (!knoepfe.isEmpty()) knoepfe.first()->click();
        }
        if (knopf) {
            for (auto* b : w->findChildren<QPushButton*>())
                if (b->text() == plattform::ZuQ("Schlie\xDF" "en")) b->click();
        } else {
            w->close();
        }
    });
}

void Warte(int ms) {
    QEventLoop schleife;
    QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
    schleife.exec();
}

}  // namespace

TEST(Export, NurKaltmereIstSichtbar) {
    std::unique_ptr<FILE, int (*)(FILE*)> nm(
        ::popen(("nm -D --defined-only " + Bibliothekspfad() + " 2>/dev/null").c_str(), "r"), ::pclose);
    ASSERT_TRUE(nm);
    std::string zeilen, zeile;
    char puffer[4096];
    while (std::fgets(puffer, sizeof puffer, nm.get())) zeilen += puffer;
    if (zeilen.empty()) GTEST_SKIP() << "nm is not available";
    std::vector<std::string> namen;
    std::size_t anfang = 0;
    while (anfang < zeilen.size()) {
        std::size_t ende = zeilen.find('\n', anfang);
        if (ende == std::string::npos) ende = zeilen.size();
        zeile = zeilen.substr(anfang, ende - anfang);
        anfang = ende + 1;
        std::size_t leer = zeile.rfind(' ');
        std::string name = leer == std::string::npos ? zeile : zeile.substr(leer + 1);
        if (name.empty() || name == "__bss_start" || name == "_edata" || name == "_end") continue;
        namen.push_back(name);
    }
    EXPECT_EQ(namen, std::vector<std::string>{"Kaltmere"}) << zeilen;
}

TEST(Export, ZweiAufrufeBeginnenJeweilsBeiNull) {
    App();
    TProgrammverzeichnis dir;

    // A cache file of an earlier run, with values that the defaults do not
    // touch and a password.
    kaltmere::TMeldungCache alt{};
    alt.Meldungsdaten.Kennzahl = 104;
    alt.Meldungsdaten.MeldeAdresse.Setzen("http://x/cgi-bin/softwareinput.cgi");
    alt.Meldungsdaten.Wolkengattungen[3] = 1;
    alt.Meldungsdaten.Reserve = 7;
    alt.Meldungsdaten.Passwort.Setzen("geheim");
    alt.Meldungsdaten.Installationskennung.Setzen("4711");
    alt.Zusatztext.Setzen("reserviert");
    plattform::SchreibBlock(dir.Cache(), &alt, sizeof alt);
    const std::string vorher = plattform::LiesDatei(dir.Cache());

    TWetterlage lage = Muster();
    lage.Datum.Setzen("02.01.2002");  // the page change merges the weather situation
    const TWetterlage kopie = lage;
    const auto fensterVorher = QApplication::topLevelWidgets().size();

    // First call: "Schließen", after the help button of page 4.
    TGesehen erster;
    Beobachte(erster, dir.Cache(), true, true);
    EXPECT_TRUE(Aufruf(&lage)) << "the library is still loaded after dlclose";
    EXPECT_TRUE(erster.gezeigt);
    EXPECT_EQ(erster.titel, "[ kaltmere ]");
    EXPECT_EQ(erster.groesse, QSize(456, 294));
    EXPECT_EQ(erster.modalitaet, Qt::ApplicationModal);
    EXPECT_TRUE(erster.ohneEltern);
    EXPECT_EQ(erster.seite, 0);
    EXPECT_EQ(std::memcmp(&lage, &kopie, sizeof lage), 0) << "the caller's record is unchanged";
    EXPECT_EQ(plattform::LiesDatei(dir.Cache()), vorher) << "closing writes nothing";
    EXPECT_NE(dir.Protokoll().find("HILFE\t" + dir.Pfad("KALTMERE.HLP") + "\tKALTMERE4\n"), std::string::npos)
        << dir.Protokoll();
    EXPECT_EQ(QApplication::topLevelWidgets().size(), fensterVorher) << "no window is left behind";
    Warte(30);  // nothing queued may point into the unloaded library

    // The launcher holds its busy cursor over the call; the wizard shows its own.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);

    // Second call without a cache file: the defaults are applied to a zero
    // report, so nothing of the first run reaches the new file.
    std::filesystem::remove(dir.Cache());
    TGesehen zweiter;
    Beobachte(zweiter, dir.Cache(), false, false);
    EXPECT_TRUE(Aufruf(&lage));
    EXPECT_TRUE(zweiter.gezeigt);
    EXPECT_EQ(zweiter.seite, 0);
    EXPECT_EQ(zweiter.cacheBytes, 3472) << "the defaults are on disk before the window shows";
    EXPECT_FALSE(zweiter.sanduhr) << "the host's busy cursor is not the wizard's";
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr) << "the host gets its cursor back";
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    const kaltmere::TMeldungCache neu = CacheBild(dir.Cache());
    EXPECT_EQ(neu.Meldungsdaten.Kennzahl, 0);
    EXPECT_TRUE(neu.Meldungsdaten.MeldeAdresse.Leer());
    EXPECT_EQ(neu.Meldungsdaten.Wolkengattungen[3], 0);
    EXPECT_EQ(neu.Meldungsdaten.Reserve, 0);
    EXPECT_TRUE(neu.Meldungsdaten.Passwort.Leer());
    EXPECT_TRUE(neu.Zusatztext.Leer());
    EXPECT_NE(neu.Meldungsdaten.Installationskennung.Text(), "4711");
    EXPECT_EQ(neu.Meldungsdaten.Bemerkung.Text(), "-");
    EXPECT_EQ(std::memcmp(&lage, &kopie, sizeof lage), 0);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), fensterVorher);
    Warte(30);
    EXPECT_EQ(dir.Protokoll().find("NACHRICHT"), std::string::npos) << dir.Protokoll();
}

TEST(Export, AssistentBleibtBeimFensterDesGastgebers) {
    App();
    TProgrammverzeichnis dir;
    QWidget gastgeber;
    gastgeber.setWindowTitle("halvora 1.5 (KOLVANE)");
    gastgeber.resize(500, 220);
    gastgeber.show();
    gastgeber.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&gastgeber));

    TWetterlage lage = Muster();
    QWindow* besitzer = nullptr;
    bool ohneEltern = false;
    QString titel;
    BeimAssistenten([&](QWidget* w) {
        besitzer = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
        ohneEltern = w->parentWidget() == nullptr;
        titel = w->windowHandle() ? w->windowHandle()->title() : QString();
        w->close();
    });
    EXPECT_TRUE(Aufruf(&lage));
    // On screen it stays with the host's window; it belongs to the library alone.
    EXPECT_EQ(besitzer, gastgeber.windowHandle());
    EXPECT_TRUE(ohneEltern);
    EXPECT_EQ(titel, "[ kaltmere ]");
    EXPECT_TRUE(gastgeber.isEnabled());
}

// The library's boxes carry its name in their title bar, as the launcher's
// carry the program's (a box without a title would be read by its text).
TEST(Export, DieBoxenDerBibliothekTragenIhrenNamen) {
    App();
    TProgrammverzeichnis dir;
    TWetterlage lage = Muster();
    BeimAssistenten([](QWidget* w) {
        if (auto* buch = w->findChild<QTabWidget*>()) buch->setCurrentIndex(5);  // no reports yet: refused
        w->close();
    });
    EXPECT_TRUE(Aufruf(&lage));
    EXPECT_NE(dir.Protokoll().find("NACHRICHT\tkaltmere\t"), std::string::npos) << dir.Protokoll();
    EXPECT_EQ(dir.Protokoll().find("NACHRICHT\t\t"), std::string::npos) << dir.Protokoll();
}
