// The launcher on a real Linux file system: folders with names outside
// Windows-1252, read-only files, symbolic links, a FIFO and a cache it may not read.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "../platform/Fifowaechter.h"
#include "Hilfe.h"
#include "QtText.h"
#include "Umgebung.h"

using halvora::Wetterlage;
namespace fs = std::filesystem;

namespace {

mode_t Modus(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

}  // namespace

// The program directory lies in folders named in Cyrillic: …/Юг/prog/.
class PfadTest : public LauncherTest {
protected:
    std::string jug;  // …/Юг/ with its separator

    void SetUp() override {
        LauncherTest::SetUp();
        jug = verzeichnis.pfad.string() + "/\xD0\xAE\xD0\xB3/";
        dir = jug + "prog/";
        fs::create_directories(dir + "win");
        ::setenv("HALVORA_PROGRAMMVERZEICHNIS", dir.c_str(), 1);
        ::setenv("HALVORA_WINDIR", (dir + "win").c_str(), 1);
    }
};

TEST_F(PfadTest, ProgramInACyrillicFolderKeepsItsFilesThereAndNamesItsPathsAsTheyAre) {
    auto f = Start();
    EXPECT_TRUE(seam.nachrichten.empty());
    EXPECT_EQ(f->ProgrammPfad, dir);
    EXPECT_EQ(Cache(), Vorgaben());
    EXPECT_EQ(Lies(dir + "sysini.bmc"), "[ALLGEMEINES]\r\nCounter=1\r\n");
    EXPECT_EQ(Lies(dir + "win/win.ini"), "[KOLVANE]\r\nHALVORA1PUNKT5=" + dir + "\r\n");

    // a missing wizard library is named with the folder as it is called
    f->PaintBox1MouseDown(Qt::LeftButton, 60, 20);
    f->PaintBox1MouseUp(Qt::LeftButton, 60, 20);
    ASSERT_EQ(seam.nachrichten.size(), 1u);
    EXPECT_EQ(seam.Angezeigt()[0], "Kann " + dir + "ornel.dll nicht finden!");
    // a library there is found and loaded
    fs::copy_file(std::string(HALVORA_ASSISTENTEN) + "/assistent_fertig.so", dir + "ornel.dll");
    EXPECT_TRUE(f->ErstellAssistentZeigen());
    EXPECT_EQ(seam.nachrichten.size(), 1u);

    // the help file is looked for in the program directory and opened there
    fs::copy_file(std::string(HALVORA_BIN) + "/inhalt.hlp", dir + "inhalt.hlp");
    f->SpeedButton2Click();
    ASSERT_EQ(seam.hilfeDatei, dir + "inhalt.hlp");
    plattform::HilfeViewerZeigen(seam.hilfeDatei, "INHALT");
    EXPECT_EQ(plattform::HilfeViewerThema(), "INHALT");
    plattform::HilfeViewerBeenden();

    // closing writes the cache there, without a message
    fs::remove(dir + "WetterLageCache.dat");
    Wetterlage.Stadt.Setzen("Sotschi");
    f->show();
    f->close();
    EXPECT_EQ(Cache(), Bytes(Wetterlage));
    EXPECT_EQ(seam.nachrichten.size(), 1u);
}

TEST_F(PfadTest, SaveAndOpenWithCyrillicNames) {
    auto f = Start();
    const std::string prognose = jug + "\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB3\xD0\xBD\xD0\xBE\xD0\xB7.wtr";  // Прогноз.wtr
    seam.antworten.push_back(prognose);
    ASSERT_TRUE(f->Button5Click());
    EXPECT_EQ(Lies(prognose), Bytes(Wetterlage));
    EXPECT_EQ(fs::file_size(prognose), 1238u);
    std::vector<std::string> namen;
    for (auto& e : fs::directory_iterator(jug)) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"prog", "\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB3\xD0\xBD\xD0\xBE\xD0\xB7.wtr"}));

    std::string datei = Vorgaben();
    datei[1037] = 'J';
    Schreib(jug + "x.wtr", datei);
    seam.antworten.push_back(jug + "x.wtr");
    ASSERT_TRUE(f->Button4Click());
    EXPECT_EQ(Bytes(Wetterlage), datei);
    // the command line too
    Schreib(prognose, Vorgaben());
    f->Argumente = {"halvora", prognose};
    f->FormShow();
    EXPECT_EQ(Bytes(Wetterlage), Vorgaben());
    f->Argumente = {"halvora", jug + "fehlt.wtr"};
    f->FormShow();
    ASSERT_EQ(seam.nachrichten.size(), 1u);
    EXPECT_EQ(seam.Angezeigt()[0], "Kann " + jug + "fehlt.wtr nicht finden!");
}

TEST_F(LauncherTest, ErrorBoxNamesAnUmlautFolderOnce) {
    dir = verzeichnis.pfad.string() + "/M\xC3\xBCller/prog/";
    fs::create_directories(dir + "WetterLageCache.dat");  // cannot be created as a file
    ::setenv("HALVORA_PROGRAMMVERZEICHNIS", dir.c_str(), 1);
    auto f = Start();
    ASSERT_EQ(seam.nachrichten.size(), 1u);
    EXPECT_EQ(seam.Angezeigt()[0], "Datei " + dir + "WetterLageCache.dat kann nicht erstellt werden");
    EXPECT_EQ(plattform::NachrichtZuQ(seam.nachrichten[0].text),
              QString::fromUtf8("Datei " + dir + "WetterLageCache.dat kann nicht erstellt werden"));
}

TEST_F(LauncherTest, ReadOnlyFileChosenForSavingStaysAsItWas) {
    auto f = Start();
    const std::string p = dir + "schreibgeschuetzt.wtr";
    Schreib(p, "alt");
    ::chmod(p.c_str(), 0444);
    seam.antworten.push_back(p);
    f->MausGedrueckt = 3;
    f->PaintBox1MouseUp(Qt::LeftButton, 160, 20);
    ASSERT_EQ(seam.nachrichten.size(), 1u);
    EXPECT_EQ(seam.Angezeigt()[0], "Datei " + p + " kann nicht erstellt werden");
    EXPECT_EQ(Lies(p), "alt");
    EXPECT_EQ(Modus(p), 0444u);
    EXPECT_EQ(plattform::TSanduhr::Tiefe(), 0);
}

TEST_F(LauncherTest, SymlinkedCacheStaysALinkAndItsTargetGetsTheRecord) {
    fs::create_directory(verzeichnis.pfad / "echt");
    std::string alt = Vorgaben();
    alt[1037] = 'L';
    Schreib(dir + "echt/lage.dat", alt);
    fs::create_symlink("echt/lage.dat", dir + "WetterLageCache.dat");
    auto f = Start();
    EXPECT_EQ(Bytes(Wetterlage), alt);  // read through the link
    Wetterlage.Stadt.Setzen("Husum");
    f->show();
    f->close();
    EXPECT_TRUE(fs::is_symlink(dir + "WetterLageCache.dat"));
    EXPECT_EQ(Lies(dir + "echt/lage.dat"), Bytes(Wetterlage));
    EXPECT_TRUE(seam.nachrichten.empty());
}

TEST_F(LauncherTest, FifoChosenToOpenGivesAMessageAtOnceAndTheWindowStillCloses) {
    auto f = Start();
    const std::string vorher = Bytes(Wetterlage);
    TFifowaechter fifo(dir + "x.wtr");
    ASSERT_TRUE(fifo.Angelegt());
    seam.antworten.push_back(dir + "x.wtr");
    f->show();
    f->MausGedrueckt = 2;
    f->PaintBox1MouseUp(Qt::LeftButton, 120, 20);
    EXPECT_FALSE(fifo.Eingegriffen()) << "the open waited on the FIFO";
    ASSERT_EQ(seam.nachrichten.size(), 1u);
    EXPECT_EQ(seam.Angezeigt()[0], "Datei " + dir + "x.wtr kann nicht ge\xC3\xB6" "ffnet werden");
    EXPECT_EQ(Bytes(Wetterlage), vorher);
    // a FIFO in a wizard library's place is no library: no message, no wait
    TFifowaechter bibliothek(dir + "tarrow.dll");
    ASSERT_TRUE(bibliothek.Angelegt());
    f->PrognoseAssistentZeigen();
    EXPECT_FALSE(bibliothek.Eingegriffen()) << "the library load waited on the FIFO";
    EXPECT_EQ(seam.nachrichten.size(), 1u);
    // so is a FIFO named on the command line
    f->Argumente = {"halvora", dir + "x.wtr"};
    f->FormShow();
    ASSERT_EQ(seam.nachrichten.size(), 2u);
    EXPECT_EQ(seam.Angezeigt()[1], seam.Angezeigt()[0]);
    EXPECT_FALSE(fifo.Eingegriffen());

    f->close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Cache(), vorher);
    EXPECT_EQ(seam.nachrichten.size(), 2u);
}

// A cache that the launcher cannot read (`lege` makes it so): it starts with
// the defaults, names the file, and does not replace it at the end.
class GesperrterCacheTest : public LauncherTest {
protected:
    void Pruefe(const std::function<void(const std::string&)>& lege) {
        const std::string cache = dir + "WetterLageCache.dat";
        fs::remove(cache);
        lege(cache);
        if (HasFatalFailure()) return;
        std::memset(&Wetterlage, 0, sizeof Wetterlage);
        {
            auto f = Start();
            ASSERT_EQ(seam.nachrichten.size(), 1u);
            EXPECT_EQ(seam.Angezeigt()[0], "Datei " + cache + " kann nicht ge\xC3\xB6" "ffnet werden");
            EXPECT_EQ(Bytes(Wetterlage), Vorgaben());
            f->show();
            f->close();
            ASSERT_EQ(seam.nachrichten.size(), 2u);
            EXPECT_EQ(seam.Angezeigt()[1], "Datei " + cache + " kann nicht erstellt werden");
        }
        if (fs::is_fifo(cache)) return;
        ::chmod(cache.c_str(), 0600);
        EXPECT_EQ(Lies(cache), "geheim");
    }
};

// Cases that mean something only without the superuser's rights, who may read
// any file and write to any folder: skipped when run as superuser.
class LauncherOhneSuperuser : public GesperrterCacheTest {
protected:
    void SetUp() override {
        if (::geteuid() == 0) GTEST_SKIP() << "the superuser may read any file and write to any folder";
        GesperrterCacheTest::SetUp();
    }
};

TEST_F(GesperrterCacheTest, FifoIsNotReplacedByTheDefaults) {
    Pruefe([](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); });
    EXPECT_TRUE(fs::is_fifo(dir + "WetterLageCache.dat"));
}

TEST_F(LauncherOhneSuperuser, CacheWithoutReadPermissionIsNotReplacedByTheDefaults) {
    Pruefe([](const std::string& p) {
        Schreib(p, "geheim");
        ::chmod(p.c_str(), 0200);
        ASSERT_NE(::faccessat(AT_FDCWD, p.c_str(), R_OK, AT_EACCESS), 0) << "the file is readable all the same";
    });
}

TEST_F(LauncherOhneSuperuser, ProgramDirectoryThatIsNotWritableStillKeepsItsWritableFiles) {
    Schreib(dir + "sysini.bmc", "[ALLGEMEINES]\r\nCounter=4\r\n");
    Schreib(dir + "WetterLageCache.dat", Vorgaben());
    ::chmod(dir.c_str(), 0555);
    {
        auto f = Start();
        EXPECT_TRUE(seam.nachrichten.empty());
        EXPECT_EQ(f->Startzaehler, 5);
        Wetterlage.Stadt.Setzen("Greiz");
        f->show();
        f->close();
    }
    ::chmod(dir.c_str(), 0755);
    EXPECT_TRUE(seam.nachrichten.empty());
    EXPECT_EQ(Lies(dir + "sysini.bmc"), "[ALLGEMEINES]\r\nCounter=5\r\n");
    EXPECT_EQ(Cache(), Bytes(Wetterlage));
}
