// Start-up, cache, shutdown, weather-situation files and the wizard calls of
// the main window, driven in-process.
#include <fstream>
#include <sstream>

#include "IniDatei.h"
#include "Umgebung.h"

using halvora::Wetterlage;

namespace {

// Scans the process's memory map for the path; a library still loaded appears there, so false
// shows that it was unloaded again.
bool Geladen(const std::string& pfad) {
    std::ifstream maps("/proc/self/maps");
    std::string zeile;
    while (std::getline(maps, zeile))
        if (zeile.find(pfad) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST_F(LauncherTest, FirstAndSecondStartCountAndKeepTheCache) {
    {
        auto f = Start();
        EXPECT_EQ(f->Startzaehler, 1);
        EXPECT_EQ(f->ProgrammPfad, dir);
        EXPECT_EQ(Cache(), Vorgaben());
        EXPECT_EQ(Lies(dir + "sysini.bmc"), "[ALLGEMEINES]\r\nCounter=1\r\n");
        EXPECT_EQ(plattform::TIniDatei(dir + "win/win.ini").LiesString("KOLVANE", "HALVORA1PUNKT5", ""), dir);
        EXPECT_EQ(f->Zeichenpuffer.size(), QSize(600, 800));
        EXPECT_EQ(f->MausUeber + f->MausGedrueckt + f->MausLosgelassen, 0);
    }
    // A record with odd reserved bytes survives the next start unchanged.
    std::string eigen = Vorgaben();
    // Two bytes are changed so that a cache loaded byte for byte can be told apart from the
    // defaults.
    eigen[202] = '\x7F';
    eigen[1237] = '\x01';
    Schreib(dir + "WetterLageCache.dat", eigen);
    std::memset(&Wetterlage, 0, sizeof Wetterlage);
    auto f = Start();
    EXPECT_EQ(f->Startzaehler, 2);
    EXPECT_EQ(Bytes(Wetterlage), eigen);
    EXPECT_TRUE(seam.nachrichten.empty());
    // Every hourglass opened during start has been closed again.
    EXPECT_EQ(plattform::TSanduhr::Tiefe(), 0);
}

TEST_F(LauncherTest, CounterThatIsNoNumberCountsFromZero) {
    // The unreadable counter counts as zero, so the start writes 1, and the other section stays
    // where it was.
    Schreib(dir + "sysini.bmc", "[Sonst]\r\nA=b\r\n[ALLGEMEINES]\r\nCounter=zwei\r\n");
    auto f = Start();
    EXPECT_EQ(f->Startzaehler, 1);
    EXPECT_EQ(Lies(dir + "sysini.bmc"), "[Sonst]\r\nA=b\r\n[ALLGEMEINES]\r\nCounter=1\r\n");
}

TEST_F(LauncherTest, LongCacheLoadsItsFirstBytesShortCacheKeepsTheDefaults) {
    // A cache longer than the record loads only its leading bytes, one record's worth; the changed
    // byte shows they came from the file.
    std::string lang = Vorgaben() + std::string(62, 'x');
    lang[1036 + 1] = 'H';
    Schreib(dir + "WetterLageCache.dat", lang);
    {
        auto f = Start();
        EXPECT_EQ(Bytes(Wetterlage), lang.substr(0, 1238));
        EXPECT_TRUE(seam.nachrichten.empty());
    }
    std::memset(&Wetterlage, 0, sizeof Wetterlage);
    // A 500-byte cache is too short: one read error is shown, the defaults stay and the file is
    // left as it was.
    Schreib(dir + "WetterLageCache.dat", std::string(500, 'k'));
    auto f = Start();
    ASSERT_EQ(seam.nachrichten.size(), 1u);
    EXPECT_EQ(seam.nachrichten[0].text, "Stream-Read-Fehler");
    EXPECT_EQ(Bytes(Wetterlage), Vorgaben());
    EXPECT_EQ(Lies(dir + "WetterLageCache.dat"), std::string(500, 'k'));  // not touched at start
    EXPECT_EQ(plattform::TSanduhr::Tiefe(), 0);
}

TEST_F(LauncherTest, UnwritableIniIsShownAndTheWindowStillWorks) {
    // A directory at the ini path makes the write fail; the start reports it once and goes on.
    std::filesystem::create_directory(dir + "sysini.bmc");  // cannot be written as a file
    auto f = Start();
    ASSERT_EQ(seam.nachrichten.size(), 1u);
    EXPECT_EQ(seam.Angezeigt()[0], "nach " + dir + "sysini.bmc kann nicht geschrieben werden");
    EXPECT_EQ(f->ProgrammPfad, dir);
    EXPECT_EQ(Cache(), Vorgaben());
}

TEST_F(LauncherTest, ClosingTheWindowWritesTheRecordOfThatMoment) {
    auto f = Start();
    // The cache is removed so that only the close can bring it back.
    std::filesystem::remove(dir + "WetterLageCache.dat");
    Wetterlage.Stadt.Setzen("Potsdam");
    f->show();
    f->close();
    // The cache then holds the record as it was changed after the start.
    EXPECT_EQ(Cache(), Bytes(Wetterlage));
    EXPECT_TRUE(plattform::Anwendung().BeendenVerlangt());
}

TEST_F(LauncherTest, ExitItemWritesOnceAndEndsWithoutTheCloseHandler) {
    auto f = Start();
    Wetterlage.Stadt.Setzen("Kiel");
    // A press and release at the same point, which the test expects to end the program.
    f->PaintBox1MouseDown(Qt::LeftButton, 396, 25);
    f->PaintBox1MouseUp(Qt::LeftButton, 396, 25);
    EXPECT_EQ(Cache(), Bytes(Wetterlage));
    EXPECT_TRUE(plattform::Anwendung().BeendenVerlangt());
    // The program block then destroys the window: no second write.
    std::filesystem::remove(dir + "WetterLageCache.dat");
    f.reset();
    EXPECT_FALSE(std::filesystem::exists(dir + "WetterLageCache.dat"));
}

TEST_F(LauncherTest, CacheThatCannotBeWrittenIsShownAndTheProgramStillEnds) {
    auto f = Start();
    std::filesystem::remove(dir + "WetterLageCache.dat");
    // A directory where the cache file belongs makes its creation fail. The message is shown and
    // the end is still requested.
    std::filesystem::create_directory(dir + "WetterLageCache.dat");
    f->PaintBox1MouseDown(Qt::LeftButton, 396, 25);
    f->PaintBox1MouseUp(Qt::LeftButton, 396, 25);
    ASSERT_EQ(seam.nachrichten.size(), 1u);
    EXPECT_NE(seam.nachrichten[0].text.find("kann nicht erstellt werden"), std::string::npos);
    EXPECT_TRUE(plattform::Anwendung().BeendenVerlangt());
    EXPECT_EQ(plattform::TSanduhr::Tiefe(), 0);
}

// ---------------------------------------------------------------- files

TEST_F(LauncherTest, SaveProposesTheDateAndOpenReadsTheSameBytes) {
    auto f = Start();
    // A reserved byte is set so the saved file must carry the whole record.
    Wetterlage.ReserveB[5] = 9;
    const std::string gespeichert = Bytes(Wetterlage);
    // The queued answer stands for the path the user picks in the dialog.
    seam.antworten.push_back(dir + "01-01-1999.wtr");
    ASSERT_TRUE(f->Button5Click());
    // The seam records each dialog: whether it saves, the proposed name, the filter and the
    // default extension.
    ASSERT_EQ(seam.dialoge.size(), 1u);
    EXPECT_TRUE(seam.dialoge[0].Speichern);
    EXPECT_EQ(seam.dialoge[0].Dateiname, "01-01-1999");
    EXPECT_EQ(seam.dialoge[0].Filter, "Wetterlagedatei|*.wtr");
    EXPECT_EQ(seam.dialoge[0].Standardendung, "wtr");
    EXPECT_EQ(Lies(dir + "01-01-1999.wtr"), gespeichert);

    // The record is zeroed so that opening the file must restore every byte.
    std::memset(&Wetterlage, 0, sizeof Wetterlage);
    seam.antworten.push_back(dir + "01-01-1999.wtr");
    ASSERT_TRUE(f->Button4Click());
    EXPECT_FALSE(seam.dialoge[1].Speichern);
    EXPECT_EQ(seam.dialoge[1].Dateiname, "");
    EXPECT_EQ(Bytes(Wetterlage), gespeichert);

    // Saving onto an existing file replaces it without a question.
    Wetterlage.Stadt.Setzen("Jena");
    seam.antworten.push_back(dir + "01-01-1999.wtr");
    ASSERT_TRUE(f->Button5Click());
    EXPECT_EQ(Lies(dir + "01-01-1999.wtr"), Bytes(Wetterlage));
    EXPECT_TRUE(seam.nachrichten.empty());
}

TEST_F(LauncherTest, CancelledDialogsChangeNothing) {
    auto f = Start();
    const std::string vorher = Bytes(Wetterlage);
    // Two empty answers stand for two cancelled dialogs.
    seam.antworten = {std::nullopt, std::nullopt};
    EXPECT_FALSE(f->Button4Click());
    EXPECT_FALSE(f->Button5Click());
    EXPECT_EQ(Bytes(Wetterlage), vorher);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 3);  // cache, ini, win/
}

TEST_F(LauncherTest, ShortOrMissingFileOnOpenLeavesTheRecord) {
    auto f = Start();
    const std::string vorher = Bytes(Wetterlage);
    Schreib(dir + "kurz.wtr", std::string(100, 'z'));
    seam.antworten = {dir + "kurz.wtr", dir + "fehlt.wtr"};
    // MausGedrueckt is set by hand in place of a press before each release at the same point. The
    // queue answers the two open dialogs in turn.
    f->MausGedrueckt = 2;
    f->PaintBox1MouseUp(Qt::LeftButton, 120, 20);
    f->MausGedrueckt = 2;
    f->PaintBox1MouseUp(Qt::LeftButton, 120, 20);
    ASSERT_EQ(seam.nachrichten.size(), 2u);
    EXPECT_EQ(seam.nachrichten[0].text, "Stream-Read-Fehler");
    EXPECT_EQ(seam.Angezeigt()[1], "Datei " + dir + "fehlt.wtr kann nicht geöffnet werden");
    EXPECT_EQ(Bytes(Wetterlage), vorher);
    EXPECT_EQ(plattform::TSanduhr::Tiefe(), 0);
    // Both mouse counters are back at zero after each release, whatever the outcome.
    EXPECT_EQ(f->MausGedrueckt + f->MausLosgelassen, 0);
}

TEST_F(LauncherTest, CommandLineFileByExtension) {
    auto f = Start();
    const std::string cache = Bytes(Wetterlage);
    std::string datei = Vorgaben();
    datei[1037] = 'X';
    Schreib(dir + "gross.WTR", datei);
    Schreib(dir + "lage.wtl", datei);
    Schreib(dir + "lage.txt", datei);

    // An upper-case .WTR file and a .txt file are not loaded: the record stays the cache's.
    for (const char* name : {"gross.WTR", "lage.txt"}) {
        f->Argumente = {"halvora", dir + name};
        f->FormShow();
        EXPECT_EQ(Bytes(Wetterlage), cache) << name;
    }
    EXPECT_TRUE(seam.nachrichten.empty());

    // A missing file is reported once under the program's title, and the record is kept.
    f->Argumente = {"halvora", dir + "fehlt.wtr", "weiter.wtl"};
    f->FormShow();
    ASSERT_EQ(seam.nachrichten.size(), 1u);
    EXPECT_EQ(seam.Angezeigt()[0], "Kann " + dir + "fehlt.wtr nicht finden!");
    EXPECT_EQ(seam.nachrichten[0].titel, "halvora 1.5");
    EXPECT_EQ(Bytes(Wetterlage), cache);

    // Only the .wtl file replaces the record, and no further message appears.
    f->Argumente = {"halvora", dir + "lage.wtl"};
    f->FormShow();
    EXPECT_EQ(Bytes(Wetterlage), datei);
    EXPECT_EQ(seam.nachrichten.size(), 1u);
}

// ---------------------------------------------------------------- wizard calls

class AssistentTest : public LauncherTest {
protected:
    void Lege(const char* fixture, const char* alsDatei) {
        std::filesystem::copy_file(std::string(HALVORA_ASSISTENTEN) + "/" + fixture + ".so", dir + alsDatei,
                                   std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(AssistentTest, FinishedCopyReplacesTheRecordByteForByte) {
    auto f = Start();
    Lege("assistent_fertig", "ornel.dll");
    Wetterlage.ReserveB[0] = 3;
    TWetterlage soll = Wetterlage;
    soll.Kennung.Setzen("FE");
    soll.Stadt.Setzen("Aufruf 1");
    soll.ReserveB[7] = 0xA5;
    soll.ReserveD = 0x5A;
    soll.TemperaturMax = -3;
    ASSERT_TRUE(f->ErstellAssistentZeigen());
    EXPECT_EQ(Bytes(Wetterlage), Bytes(soll));
    // The library is no longer mapped once the call returns.
    EXPECT_FALSE(Geladen(dir + "ornel.dll"));
    // A second call loads the library afresh: its counter starts again.
    Wetterlage.Stadt.Setzen("Berlin");
    ASSERT_TRUE(f->ErstellAssistentZeigen());
    EXPECT_EQ(Wetterlage.Stadt.Str(), "Aufruf 1");
    EXPECT_TRUE(seam.nachrichten.empty());
    EXPECT_EQ(plattform::TSanduhr::Tiefe(), 0);
}

TEST_F(AssistentTest, AnyOtherMarkerDropsTheCopy) {
    auto f = Start();
    Lege("assistent_fertig", "ornel.dll");
    const std::string vorher = Bytes(Wetterlage);
    // Only the exact marker "FE" accepts the copy. Other case, extra or missing letters and an
    // empty marker all drop it and leave the record unchanged.
    for (const char* kennung : {"NE", "fe", "FEX", "LEER", "F"}) {
        ::setenv("HALVORA_TEST_KENNUNG", kennung, 1);
        EXPECT_FALSE(f->ErstellAssistentZeigen()) << kennung;
        EXPECT_EQ(Bytes(Wetterlage), vorher) << kennung;
    }
    Lege("assistent_ne", "ornel.dll");
    EXPECT_FALSE(f->ErstellAssistentZeigen());
    EXPECT_EQ(Bytes(Wetterlage), vorher);
}

TEST_F(AssistentTest, OneArgumentWizardsWorkOnTheLiveRecordAndAreLoadedAfresh) {
    auto f = Start();
    for (const char* datei : {"tarrow.dll", "semvik.dll", "kaltmere.dll"}) Lege("assistent_fertig", datei);
    using Aufruf = void (halvora::TForm1::*)();
    // Each one-argument wizard is called twice. "Aufruf 1" both times shows the library is loaded
    // fresh for each call and writes straight into the live record.
    for (Aufruf a : {&halvora::TForm1::PrognoseAssistentZeigen, &halvora::TForm1::BiowetterAssistentZeigen,
                     &halvora::TForm1::KaltmereAssistentZeigen}) {
        for (int mal = 0; mal < 2; ++mal) {
            Wetterlage.Stadt.Setzen("Berlin");
            (f.get()->*a)();
            EXPECT_EQ(Wetterlage.Stadt.Str(), "Aufruf 1");
        }
    }
    EXPECT_TRUE(seam.nachrichten.empty());
}

TEST_F(AssistentTest, MissingLibrariesGiveOneMessageEachNamingTheFullPath) {
    auto f = Start();
    const std::string vorher = Bytes(Wetterlage);
    // Each case pairs a click position with the library that item loads; none of these libraries
    // was placed.
    struct { int punkt, x; const char* datei; } faelle[] = {
        {1, 60, "ornel.dll"}, {4, 200, "tarrow.dll"}, {5, 270, "semvik.dll"}, {6, 340, "kaltmere.dll"}};
    for (auto& fall : faelle) {
        seam.nachrichten.clear();
        f->PaintBox1MouseDown(Qt::LeftButton, fall.x, 20);
        f->PaintBox1MouseUp(Qt::LeftButton, fall.x, 20);
        ASSERT_EQ(seam.nachrichten.size(), 1u) << fall.datei;
        // The message gives the full path under the program directory and carries the program
        // title.
        EXPECT_EQ(seam.Angezeigt()[0], "Kann " + dir + fall.datei + " nicht finden!");
        EXPECT_EQ(seam.nachrichten[0].titel, "halvora 1.5");
        EXPECT_EQ(Bytes(Wetterlage), vorher);
    }
}

// A library without the entry point and a file that is no library both fail without a message, and
// ornel.dll and tarrow.dll stay unloaded.
TEST_F(AssistentTest, LibraryWithoutEntryPointOrNotALibraryIsSilent) {
    auto f = Start();
    const std::string vorher = Bytes(Wetterlage);
    Lege("assistent_ohne", "ornel.dll");
    Lege("assistent_ohne", "tarrow.dll");
    Schreib(dir + "semvik.dll", "keine Bibliothek");
    EXPECT_FALSE(f->ErstellAssistentZeigen());
    f->PrognoseAssistentZeigen();
    f->BiowetterAssistentZeigen();
    EXPECT_TRUE(seam.nachrichten.empty());
    EXPECT_EQ(Bytes(Wetterlage), vorher);
    EXPECT_FALSE(Geladen(dir + "ornel.dll"));
    EXPECT_FALSE(Geladen(dir + "tarrow.dll"));
}

// An exception thrown inside a library is caught and shown as an error message with its own text,
// and the library is unloaded again.
TEST_F(AssistentTest, ErrorEscapingTheLibraryIsShownAndTheLibraryFreed) {
    auto f = Start();
    Lege("assistent_wirft", "ornel.dll");
    Lege("assistent_wirft", "kaltmere.dll");
    f->CheckBox1->click();  // running guide on: a failed item must still show no topic
    // Help calls from the click above are cleared so that only those from the failed items would
    // count.
    seam.hilfe.clear();
    const std::string vorher = Bytes(Wetterlage);
    for (int x : {60, 340}) {
        seam.nachrichten.clear();
        f->PaintBox1MouseDown(Qt::LeftButton, x, 20);
        f->PaintBox1MouseUp(Qt::LeftButton, x, 20);
        ASSERT_EQ(seam.nachrichten.size(), 1u);
        EXPECT_EQ(seam.nachrichten[0].text, "Der Assistent ist abgest\xFCrzt");
        EXPECT_EQ(seam.nachrichten[0].symbol, plattform::TSymbol::Fehler);
    }
    EXPECT_EQ(Bytes(Wetterlage), vorher);  // the copy marked "FE" before the error is not taken
    EXPECT_TRUE(seam.hilfe.empty());
    EXPECT_FALSE(Geladen(dir + "ornel.dll"));
    EXPECT_FALSE(Geladen(dir + "kaltmere.dll"));
    EXPECT_EQ(plattform::TSanduhr::Tiefe(), 0);
    // Both mouse counters are reset after the failed items too.
    EXPECT_EQ(f->MausGedrueckt + f->MausLosgelassen, 0);
}
