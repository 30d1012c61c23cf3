// The protocol file of the seam (HALVORA_SEAM_PROTOKOLL): every call is one
// line, and a line that cannot be written ends the process with a message
// instead of being lost. The real connection check answers as Qt's view of
// the machine's interfaces does.
#include <gtest/gtest.h>

#include <QNetworkInterface>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <QFileDialog>
#include <QPushButton>

#include "Anwendung.h"
#include "Schnittstelle.h"
#include "TestAnwendung.h"
#include "Testverzeichnis.h"

using plattform::TProtokollSchnittstelle;

namespace {

std::string Lies(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

}  // namespace

TEST(SeamProtokoll, EveryCallIsOneLineAppended) {
    TTestverzeichnis d;
    const std::string p = d.datei("protokoll.txt");
    {
        std::ofstream(p) << "VORHER\n";
    }
    TProtokollSchnittstelle seam(p);
    seam.OeffneAdresse("http://beispiel.invalid/\xE4");
    seam.HilfeBeenden();
    EXPECT_EQ(Lies(p), "VORHER\nADRESSE\thttp://beispiel.invalid/\xC3\xA4\nHILFEENDE\n");
}

// A folder that is not there (the open fails) and a full disk (the write or
// the close fails): the process ends with the path and the reason on stderr.
TEST(SeamProtokollDeathTest, LineThatCannotBeWrittenEndsTheProcess) {
    TTestverzeichnis d;
    const std::string fehlt = d.datei("fehlt/protokoll.txt");
    EXPECT_EXIT(TProtokollSchnittstelle(fehlt).HilfeBeenden(),
                ::testing::ExitedWithCode(TProtokollSchnittstelle::ProtokollFehlerAusgang),
                "HALVORA_SEAM_PROTOKOLL: Zeile nicht geschrieben in " + fehlt + ": No such file or directory");
    EXPECT_EXIT(TProtokollSchnittstelle("/dev/full").Nachricht("Text", "Titel", plattform::TKnoepfe::Ok, plattform::TSymbol::Keins),
                ::testing::ExitedWithCode(TProtokollSchnittstelle::ProtokollFehlerAusgang),
                "HALVORA_SEAM_PROTOKOLL: Zeile nicht geschrieben in /dev/full: No space left on device");
}

// The real file dialogs are Qt's own, German by Qt's translation whatever
// the session's language (a desktop's native chooser would follow LANG).
TEST(Dateidialog, IsQtsOwnAndGermanWhateverTheLanguage) {
    TestAnwendungSicherstellen();
    qputenv("LANG", "en_US.UTF-8");
    qputenv("LANGUAGE", "en");
    plattform::TAnwendungsEinrichtung einrichtung;
    for (const bool speichern : {false, true}) {
        SCOPED_TRACE(speichern);
        bool eigener = false;
        QStringList knoepfe;
        BeimDialog<QFileDialog>([&](QFileDialog* d) {
            eigener = d->testOption(QFileDialog::DontUseNativeDialog);
            for (QPushButton* k : d->findChildren<QPushButton*>()) knoepfe << k->text().remove('&');
            d->reject();
        });
        plattform::TDateiDialog dialog;
        dialog.Speichern = speichern;
        dialog.Filter = "Wetterlagedatei|*.wtr";
        std::string gewaehlt;
        EXPECT_FALSE(plattform::Schnittstelle().DateiDialog(dialog, gewaehlt));
        EXPECT_TRUE(eigener);
        EXPECT_TRUE(knoepfe.contains(speichern ? "Speichern" : "Öffnen")) << knoepfe.join(", ").toStdString();
        EXPECT_TRUE(knoepfe.contains("Abbrechen")) << knoepfe.join(", ").toStdString();
    }
}

// The seam reads the interfaces without Qt Network (which the launcher does
// not load): it must see what Qt sees, an interface up, running and no
// loopback with an address neither loopback nor link-local.
TEST(SeamVerbindung, AnswersAsQtsInterfaceListDoes) {
    ::unsetenv("HALVORA_SEAM_PROTOKOLL");
    bool qt = false;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto f = i.flags();
        if (!(f & QNetworkInterface::IsUp) || !(f & QNetworkInterface::IsRunning) ||
            (f & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& e : i.addressEntries())
            if (!e.ip().isLoopback() && !e.ip().isLinkLocal()) qt = true;
    }
    EXPECT_EQ(plattform::Schnittstelle().InternetVerbunden(), qt);
}
