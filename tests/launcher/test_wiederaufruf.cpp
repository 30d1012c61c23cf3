// The report client from the launcher against a slow archive: the close box
// of the wizard and a click on the launcher's archive item while the upload
// trickles in. The wizard stays the only one and closes once the exchange
// has returned, the reports are stored, and the library is unloaded only
// after its last window has gone.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <dlfcn.h>
#include <filesystem>
#include <set>

#include "Archivserver.h"
#include "Umgebung.h"

using testarchiv::TAntwort;

namespace {

// Calls `aktion` once `bedingung` holds, polled from whatever event loop runs.
void Sobald(std::function<bool()> bedingung, std::function<void()> aktion) {
    auto* t = new QTimer();
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, bedingung, aktion] {
        if (!bedingung()) return;
        t->stop();
        t->deleteLater();
        aktion();
    });
    t->start();
}

QWidget* Fenster(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

int Anzahl(const char* name) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += w->objectName() == name;
    return n;
}

}  // namespace

TEST_F(LauncherTest, ArchiveItemDuringASlowExchangeOpensNoSecondWizard) {
    const std::string zeile = "104|6|-10|0001000100|12.0|14.0|3.5|270|4.5|1013.0|-103|2|6|2.3|75|0|0|0|MEZ|1|1|2002"
                              "|9|5|1|1067|Dresden|Sachsen|Deutschland|113|0|51-3-13-44|-";
    testarchiv::TArchivServer server;
    TAntwort langsam = TAntwort::Von(TAntwort::TArt::Troepfeln, "SUCCESS");
    langsam.PauseMs = 15;
    server.SetzeEingabe(langsam);
    server.SetzeRegel([&](const testarchiv::TAnfrage& a) {
        return a.Methode == "POST" ? langsam : TAntwort::Text(zeile + "~");
    });
    ::setenv("HALVORA_ARCHIV_BASIS", server.Basis().c_str(), 1);
    ::setenv("HALVORA_NETZ_ZEITLIMIT_MS", "3000", 1);
    ::setenv("HALVORA_SEAM_PROTOKOLL", (dir + "seam.txt").c_str(), 1);
    const std::string bibliothek = dir + "kaltmere.dll";
    std::filesystem::copy_file(HALVORA_BIN "/kaltmere.dll", bibliothek);

    auto f = Start();
    f->show();
    QApplication::processEvents();

    std::set<QWidget*> assistenten;
    bool launcherGesperrt = false, launcherOffen = false, zweiterKlick = false, nochOffen = false;
    int assistentenWaehrend = -1;
    // 1. The wizard is up: tick the rules and press "Jetzt melden!".
    Sobald([] { return Fenster("Form1") != nullptr && QApplication::activeModalWidget() == Fenster("Form1"); }, [&] {
        QWidget* w = Fenster("Form1");
        assistenten.insert(w);
        // 2. The login-data dialog that it asks first.
        Sobald([] { return Fenster("Form4") != nullptr; }, [] {
            QWidget* d = Fenster("Form4");
            const auto felder = d->findChildren<QLineEdit*>();
            felder[0]->setText("anna");
            felder[1]->setText("geheim");
            for (auto* b : d->findChildren<QPushButton*>())
                if (b->text() == "Ok") b->click();
        });
        // 3. During the upload: the close box, then the archive item.
        Sobald([] {
                   for (QWidget* s : QApplication::topLevelWidgets())
                       if (s->windowTitle() == "Status der Meldung..." && s->isVisible()) return true;
                   return false;
               },
               [&] {
                   QTimer::singleShot(150, [&] {
                       QWidget* w2 = Fenster("Form1");
                       if (w2) w2->close();
                       nochOffen = Fenster("Form1") != nullptr;
                       launcherGesperrt = !f->isEnabled();
                       f->close();  // the launcher's close box: it waits for the wizard too
                       launcherOffen = f->isVisible();
                       QTest::mouseClick(f->PaintBox1, Qt::LeftButton, {}, QPoint(340, 20));
                       f->PaintBox1MouseDown(Qt::LeftButton, 340, 20);  // as the handler would, if reached
                       f->PaintBox1MouseUp(Qt::LeftButton, 340, 20);
                       zweiterKlick = true;
                       assistentenWaehrend = Anzahl("Form1");
                   });
               });
        for (auto* c : w->findChildren<QCheckBox*>())
            if (c->objectName() == "CheckBox1") c->click();
        for (auto* b : w->findChildren<QToolButton*>())
            if (b->objectName() == "SpeedButton2") b->click();
    });

    f->PaintBox1MouseDown(Qt::LeftButton, 340, 20);
    f->PaintBox1MouseUp(Qt::LeftButton, 340, 20);

    EXPECT_TRUE(zweiterKlick);
    EXPECT_TRUE(nochOffen);  // the close box waited for the exchange
    EXPECT_TRUE(launcherGesperrt);
    EXPECT_TRUE(launcherOffen);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(assistentenWaehrend, 1);
    EXPECT_EQ(assistenten.size(), 1u);
    EXPECT_EQ(Lies(dir + "WetterMeldungen.wmd"), [&] {
        std::string s;
        for (int i = 0; i < 5; ++i) s += zeile + "\r\n";
        return s;
    }());
    EXPECT_EQ(Anzahl("Form1"), 0);
    EXPECT_TRUE(f->isEnabled());
    EXPECT_FALSE(f->AssistentLaeuft());
    void* noch = ::dlopen(bibliothek.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (noch) ::dlclose(noch);
    EXPECT_EQ(noch, nullptr);
    EXPECT_EQ(Lies(dir + "seam.txt").find("NACHRICHT"), std::string::npos) << Lies(dir + "seam.txt");
    EXPECT_EQ(server.Anfragen().size(), 6u);
    ::unsetenv("HALVORA_ARCHIV_BASIS");
    ::unsetenv("HALVORA_NETZ_ZEITLIMIT_MS");
    ::unsetenv("HALVORA_SEAM_PROTOKOLL");
}
