// The launcher as a whole program: started in an empty program directory
// (headless, with the recording seam), it is stopped once start-up is done.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "../platform/Abbruchspeicher.h"
#include "../platform/Testverzeichnis.h"
#include "AktuelleWetterlage.h"

// The test process's own environment, copied into the child's below with the launcher's own
// variables left out.
extern char** environ;

namespace {

// Reads the whole file as bytes; a file that is missing or cannot be opened gives an empty string,
// which the callers below take as "nothing written yet".
std::string Lies(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The process of the run that Lauf started last.
pid_t Gestartet = 0;

// Starts build/bin/halvora (or `exe`, then without a program directory
// given by the variable), waits until `fertig` holds, then ends it.
bool Lauf(const TTestverzeichnis& d, const std::vector<std::string>& argumente,
          const std::function<bool()>& fertig, std::string exe = "") {
    // An empty `exe` means the built binary with HALVORA_PROGRAMMVERZEICHNIS set to `d`; a given
    // `exe` runs without that variable, so its files land where the test expects them from the
    // binary's own location.
    const bool eigenesVerzeichnis = exe.empty();
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string s = *e;
        // Every HALVORA_ variable and any QT_QPA_PLATFORM of the test process is dropped, so a
        // value left behind by another case cannot reach the child; only the ones pushed below do.
        if (s.rfind("HALVORA_", 0) == 0 || s.rfind("QT_QPA_PLATFORM=", 0) == 0) continue;
        env.push_back(s);
    }
    // Lets the launcher show its window without a display.
    env.push_back("QT_QPA_PLATFORM=offscreen");
    if (eigenesVerzeichnis) env.push_back("HALVORA_PROGRAMMVERZEICHNIS=" + d.pfad.string());
    env.push_back("HALVORA_WINDIR=" + d.datei("win"));
    // With this set, each message goes to protokoll.txt instead of a box, so a file that never
    // appears means no message at all.
    env.push_back("HALVORA_SEAM_PROTOKOLL=" + d.datei("protokoll.txt"));
    std::vector<char*> envp, argv;
    // The pointers point into `env` and `args`, so both must stay unchanged until posix_spawn has
    // copied them.
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    if (eigenesVerzeichnis) exe = std::string(HALVORA_BIN) + "/halvora";
    std::vector<std::string> args{exe};
    args.insert(args.end(), argumente.begin(), argumente.end());
    for (auto& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (::posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return false;
    Gestartet = pid;
    bool ok = false;
    // The child gets 30 seconds in all, checked every 50 ms.
    auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < ende) {
        if (fertig()) { ok = true; break; }
        int status;
        // A child that ended by itself is already reaped here; the run counts only if `fertig`
        // holds after its end.
        if (::waitpid(pid, &status, WNOHANG) == pid) return fertig();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Give the window a moment to finish showing, then stop the process.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::kill(pid, SIGKILL);
    // Reaping the killed child keeps it from staying as a zombie and makes sure it wrote nothing
    // more before the next check.
    int status;
    ::waitpid(pid, &status, 0);
    // False when the 30 seconds passed without `fertig` holding.
    return ok;
}

}  // namespace

TEST(Programm, FirstStartWritesDefaultsAndCountsSecondStartCountsAgain) {
    TTestverzeichnis d;
    const std::string cache = d.datei("WetterLageCache.dat");
    ASSERT_TRUE(Lauf(d, {}, [&] { return std::filesystem::exists(cache); }));
    std::memset(&halvora::Wetterlage, 0, sizeof halvora::Wetterlage);
    halvora::WetterlageVorgaben();
    // The cache must be exactly the 1238 bytes of the default record, built here by the same
    // defaults function.
    EXPECT_EQ(Lies(cache), std::string(reinterpret_cast<const char*>(&halvora::Wetterlage), 1238));
    EXPECT_EQ(Lies(d.datei("sysini.bmc")), "[ALLGEMEINES]\r\nCounter=1\r\n");
    EXPECT_EQ(Lies(d.datei("win/win.ini")), "[KOLVANE]\r\nHALVORA1PUNKT5=" + d.pfad.string() + "/\r\n");
    EXPECT_FALSE(std::filesystem::exists(d.datei("protokoll.txt")));  // no message at all

    // The same directory again: the count read back from sysini.bmc must go from 1 to 2.
    ASSERT_TRUE(Lauf(d, {}, [&] { return Lies(d.datei("sysini.bmc")).find("Counter=2") != std::string::npos; }));
}

// The launcher never goes online: once its window is up, Qt Network (which
// only the wizard library brings) is not in its memory.
TEST(Programm, StartsWithoutQtNetwork) {
    TTestverzeichnis d;
    std::string karte;
    ASSERT_TRUE(Lauf(d, {}, [&] {
        if (!std::filesystem::exists(d.datei("WetterLageCache.dat"))) return false;
        // The map is read inside the check, while the child still runs; after the kill its /proc
        // entry is gone. `Gestartet` is set before the first check.
        karte = Lies("/proc/" + std::to_string(Gestartet) + "/maps");
        return true;
    }));
    EXPECT_NE(karte.find("libQt6Widgets"), std::string::npos);
    EXPECT_EQ(karte.find("libQt6Network"), std::string::npos);
}

TEST(Programm, MissingCommandLineFileGivesOneMessage) {
    TTestverzeichnis d;
    const std::string name = d.datei("fehlt.wtr");
    const std::string protokoll = d.datei("protokoll.txt");
    // Waits for the first line of the protocol, so a launcher that shows no message fails after 30
    // seconds.
    ASSERT_TRUE(Lauf(d, {name}, [&] { return !Lies(protokoll).empty(); }));
    EXPECT_EQ(Lies(protokoll), "NACHRICHT\thalvora 1.5\tKann " + name + " nicht finden!\n");
}

TEST(Programm, StartsInACyrillicFolderAndKeepsItsFilesThere) {
    TTestverzeichnis d;
    // The trailing separator matters: win.ini must name the directory with it.
    const std::string prog = d.datei("\xD0\xAE\xD0\xB3/prog/");  // …/Юг/prog/
    std::filesystem::create_directories(prog);
    std::filesystem::copy_file(std::string(HALVORA_BIN) + "/halvora", prog + "halvora");
    const std::string cache = prog + "WetterLageCache.dat";
    // The copied binary runs without the directory variable, so it must find `prog` from where it
    // lies.
    ASSERT_TRUE(Lauf(d, {}, [&] { return std::filesystem::exists(cache); }, prog + "halvora"));
    EXPECT_EQ(std::filesystem::file_size(cache), 1238u);
    EXPECT_EQ(Lies(prog + "sysini.bmc"), "[ALLGEMEINES]\r\nCounter=1\r\n");
    EXPECT_EQ(Lies(d.datei("win/win.ini")), "[KOLVANE]\r\nHALVORA1PUNKT5=" + prog + "\r\n");
    EXPECT_FALSE(std::filesystem::exists(d.datei("protokoll.txt")));  // no message at all
}

TEST(Programm, FifoNamedOnTheCommandLineGivesTheOpenErrorAtOnce) {
    TTestverzeichnis d;
    const std::string fifo = d.datei("x.wtr");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string protokoll = d.datei("protokoll.txt");
    // Fails if the launcher blocks in open() on the FIFO, since no message line would then appear
    // within the limit.
    ASSERT_TRUE(Lauf(d, {fifo}, [&] { return !Lies(protokoll).empty(); }));
    EXPECT_EQ(Lies(protokoll), "NACHRICHT\thalvora 1.5\tDatei " + fifo + " kann nicht ge\xC3\xB6" "ffnet werden\n");
}

TEST(Programm, AStartLeavesNoTemporaryFileOfAStoreThatWasKilled) {
    TTestverzeichnis d;
    abbruch::TSpeichernderProzess gespeichert;
    ASSERT_TRUE(gespeichert.Starte(d.datei("WetterLageCache.dat")));
    gespeichert.Toete();  // kill -9 during the store
    ASSERT_TRUE(std::filesystem::exists(gespeichert.temp));
    // sysini.bmc appearing means start-up got past the point where leftover temporary files are
    // dealt with.
    ASSERT_TRUE(Lauf(d, {}, [&] { return std::filesystem::exists(d.datei("sysini.bmc")); }));
    // rfind with position 0 is a prefix test: no entry may start with ".halvora-".
    for (const auto& e : std::filesystem::directory_iterator(d.pfad))
        EXPECT_NE(e.path().filename().string().rfind(".halvora-", 0), 0u) << e.path();
}
