#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "Abbruchspeicher.h"
#include "Dateien.h"
#include "Fehler.h"
#include "Fifowaechter.h"
#include "Testverzeichnis.h"
#include "Zeichensatz.h"

using namespace plattform;

TEST(Dateien, BlockRoundTripAndLongerFile) {
    TTestverzeichnis d;
    std::string p = d.datei("a.dat");
    const char daten[] = "0123456789";
    SchreibBlock(p, daten, 10);
    EXPECT_EQ(std::filesystem::file_size(p), 10u);
    char ziel[4] = {};
    LiesBlock(p, ziel, 4);  // a longer file gives its first bytes
    EXPECT_EQ(std::string(ziel, 4), "0123");
    // no temporary file is left behind
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.pfad), {}), 1);
}

TEST(Dateien, ShortFileRaisesReadErrorAndLeavesTargetAlone) {
    TTestverzeichnis d;
    std::string p = d.datei("kurz.dat");
    SchreibBlock(p, "ab", 2);
    char ziel[4] = {'w', 'x', 'y', 'z'};
    try {
        LiesBlock(p, ziel, 4);
        FAIL();
    } catch (const ELeseFehler& e) {
        EXPECT_STREQ(e.what(), "Stream-Read-Fehler");
    }
    EXPECT_EQ(std::string(ziel, 4), "wxyz");
}

TEST(Dateien, ErrorTextsNameThePath) {
    TTestverzeichnis d;
    std::string fehlt = d.datei("fehlt.dat");
    char ziel[1];
    try {
        LiesBlock(fehlt, ziel, 1);
        FAIL();
    } catch (const EDateiOeffnenFehler& e) {
        EXPECT_EQ(NachrichtZuUtf8(e.what()), "Datei " + fehlt + " kann nicht geöffnet werden");
    }
    std::string unmoeglich = d.datei("nicht/da/x.dat");
    try {
        SchreibBlock(unmoeglich, "a", 1);
        FAIL();
    } catch (const EDateiErstellenFehler& e) {
        EXPECT_EQ(NachrichtZuUtf8(e.what()), "Datei " + unmoeglich + " kann nicht erstellt werden");
    }
    EXPECT_FALSE(DateiExistiert(d.pfad.string()));  // a directory is no file
}

TEST(Dateien, FailedReplaceKeepsTheOldFile) {
    TTestverzeichnis d;
    std::string p = d.datei("alt.dat");
    SchreibBlock(p, "alt", 3);
    // a directory in the way of the rename: the old content must survive
    std::filesystem::create_directory(d.datei("ziel"));
    EXPECT_THROW(SchreibBlock(d.datei("ziel"), "neu", 3), EDateiErstellenFehler);
    EXPECT_EQ(LiesDatei(p), "alt");
}

// ---------------------------------------------------------------- replacing a file

namespace {

namespace fs = std::filesystem;

bool Superuser() { return ::geteuid() == 0; }

mode_t Modus(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

void Lege(const std::string& p, const std::string& inhalt, mode_t modus = 0644) {
    std::ofstream(p, std::ios::binary) << inhalt;
    ::chmod(p.c_str(), modus);
}

std::string Inhalt(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Leftovers of a replacement (temporary files) anywhere below `d`.
int Reste(const fs::path& d) {
    int n = 0;
    for (auto& e : fs::recursive_directory_iterator(d))
        if (e.path().filename().string().rfind(".halvora-", 0) == 0) ++n;
    return n;
}

enum class TAusgang { Neu, Erstellfehler, Schreibfehler };

struct TErsetzfall {
    const char* name;
    // Prepares the folder; returns the name stored to and sets the file that
    // must end with the new bytes (or keep the old ones), and its mode.
    std::function<std::string(const TTestverzeichnis&, std::string& beobachtet)> lege;
    TAusgang ausgang;
    mode_t modus = 0;               // the mode the observed file must keep (0: not checked)
    long long freierPlatz = -1;     // a full disk
    bool bleibtLink = false;        // the name stored to stays a symbolic link
    // A folder that is not writable: the superuser may write to it all the
    // same, so the case runs only without the superuser's rights.
    bool nurOhneSuperuser = false;
};
constexpr bool NurOhneSuperuser = true;

const std::string alt = "alte Bytes", neu = "neue, laengere Bytes";

const std::vector<TErsetzfall>& Ersetzfaelle() {
    static const std::vector<TErsetzfall> faelle = {
        {"plain file", [&](const TTestverzeichnis& d, std::string& b) {
             Lege(b = d.datei("a.dat"), alt, 0640);
             return b;
         }, TAusgang::Neu, 0640},
        {"new file", [&](const TTestverzeichnis& d, std::string& b) { return b = d.datei("neu.dat"); },
         TAusgang::Neu},
        {"read-only file", [&](const TTestverzeichnis& d, std::string& b) {
             Lege(b = d.datei("a.wtr"), alt, 0444);
             return b;
         }, TAusgang::Erstellfehler, 0444},
        {"relative symbolic link", [&](const TTestverzeichnis& d, std::string& b) {
             fs::create_directory(d.pfad / "echt");
             Lege(b = d.datei("echt/ziel.dat"), alt, 0600);
             fs::create_symlink("echt/ziel.dat", d.pfad / "link.dat");
             return d.datei("link.dat");
         }, TAusgang::Neu, 0600, -1, true},
        {"absolute symbolic link to a link", [&](const TTestverzeichnis& d, std::string& b) {
             fs::create_directory(d.pfad / "echt");
             Lege(b = d.datei("echt/ziel.dat"), alt, 0664);
             fs::create_symlink(d.datei("echt/ziel.dat"), d.pfad / "zwischen.dat");
             fs::create_symlink(d.datei("zwischen.dat"), d.pfad / "link.dat");
             return d.datei("link.dat");
         }, TAusgang::Neu, 0664, -1, true},
        {"symbolic link to a missing file", [&](const TTestverzeichnis& d, std::string& b) {
             fs::create_symlink("noch_nicht.dat", d.pfad / "link.dat");
             b = d.datei("noch_nicht.dat");
             return d.datei("link.dat");
         }, TAusgang::Neu, 0, -1, true},
        {"link to a read-only file", [&](const TTestverzeichnis& d, std::string& b) {
             Lege(b = d.datei("ziel.dat"), alt, 0444);
             fs::create_symlink("ziel.dat", d.pfad / "link.dat");
             return d.datei("link.dat");
         }, TAusgang::Erstellfehler, 0444, -1, true},
        {"read-only folder with a writable file", [&](const TTestverzeichnis& d, std::string& b) {
             fs::create_directory(d.pfad / "ro");
             Lege(b = d.datei("ro/a.dat"), alt, 0666);
             ::chmod(d.datei("ro").c_str(), 0555);
             return b;
         }, TAusgang::Neu, 0666, -1, false, NurOhneSuperuser},
        {"read-only folder without the file", [&](const TTestverzeichnis& d, std::string& b) {
             fs::create_directory(d.pfad / "ro");
             ::chmod(d.datei("ro").c_str(), 0555);
             return b = d.datei("ro/a.dat");
         }, TAusgang::Erstellfehler, 0, -1, false, NurOhneSuperuser},
        {"directory in the file's place", [&](const TTestverzeichnis& d, std::string& b) {
             fs::create_directory(b = d.datei("a.dat"));
             Lege(d.datei("a.dat/drin"), alt);
             return b;
         }, TAusgang::Erstellfehler},
        {"FIFO in the file's place", [&](const TTestverzeichnis& d, std::string& b) {
             ::mkfifo((b = d.datei("a.dat")).c_str(), 0666);
             return b;
         }, TAusgang::Erstellfehler},
        {"full disk", [&](const TTestverzeichnis& d, std::string& b) {
             Lege(b = d.datei("a.dat"), alt, 0640);
             return b;
         }, TAusgang::Schreibfehler, 0640, 5},
        {"full disk, new file", [&](const TTestverzeichnis& d, std::string& b) { return b = d.datei("a.dat"); },
         TAusgang::Schreibfehler, 0, 5},
        {"full disk, read-only folder", [&](const TTestverzeichnis& d, std::string& b) {
             fs::create_directory(d.pfad / "ro");
             Lege(b = d.datei("ro/a.dat"), alt, 0666);
             ::chmod(d.datei("ro").c_str(), 0555);
             return b;
         }, TAusgang::Schreibfehler, 0666, 5, false, NurOhneSuperuser},
        {"hard link", [&](const TTestverzeichnis& d, std::string& b) {
             Lege(b = d.datei("a.dat"), alt, 0644);
             fs::create_hard_link(b, d.pfad / "b.dat");
             return d.datei("b.dat");
         }, TAusgang::Neu, 0644},
    };
    return faelle;
}

// Stores the new bytes as the case prepares it (in one block, or handed out
// in pieces of one to three bytes) and checks what became of the file.
// `privat`: stored as a file of personal data, which becomes its owner's only
// when it is stored (a file that is not replaced keeps its mode).
void PruefeErsetzung(const TErsetzfall& fall, bool privat = false, bool inTeilen = false) {
    SCOPED_TRACE(std::string(fall.name) + (inTeilen ? ", in pieces" : "") + (privat ? ", private" : ""));
    TTestverzeichnis d;
    std::string beobachtet;
    const std::string pfad = fall.lege(d, beobachtet);
    const bool gabEs = fs::exists(fs::symlink_status(beobachtet)) && fs::is_regular_file(beobachtet);
    SetzeFreienPlatzFuerTests(fall.freierPlatz);
    TAusgang ausgang = TAusgang::Neu;
    std::string text;
    try {
        if (!inTeilen) {
            SchreibBlock(pfad, neu.data(), neu.size(), privat);
        } else {
            std::size_t stelle = 0;
            SchreibTeile(pfad, neu.size(), [&](std::string_view* ziel, std::size_t max) {
                std::size_t n = 0;
                for (; n < max && stelle < neu.size(); ++n) {
                    ziel[n] = std::string_view(neu).substr(stelle, 1 + (stelle + n) % 3);
                    stelle += ziel[n].size();
                }
                return n;
            }, privat);
        }
    } catch (const EDateiErstellenFehler& e) {
        ausgang = TAusgang::Erstellfehler;
        text = e.what();
    } catch (const ESchreibFehler& e) {
        ausgang = TAusgang::Schreibfehler;
        text = e.what();
    }
    SetzeFreienPlatzFuerTests(-1);
    EXPECT_EQ(ausgang, fall.ausgang);
    if (ausgang == TAusgang::Erstellfehler) EXPECT_EQ(text, TextDateiErstellen(pfad));
    if (ausgang == TAusgang::Schreibfehler) EXPECT_EQ(text, "Stream-Write-Fehler");
    if (fall.ausgang == TAusgang::Neu) {
        EXPECT_EQ(Inhalt(beobachtet), neu);
        EXPECT_EQ(Inhalt(pfad), neu);
    } else if (gabEs) {
        EXPECT_EQ(Inhalt(beobachtet), alt);
    } else {
        EXPECT_FALSE(fs::is_regular_file(beobachtet)) << "no half-written new file";
    }
    if (privat && fall.ausgang == TAusgang::Neu) {
        EXPECT_EQ(Modus(beobachtet), gabEs ? fall.modus & 0700 : 0600);
    } else if (fall.modus) {
        EXPECT_EQ(Modus(beobachtet), fall.modus);
    }
    if (fall.bleibtLink) EXPECT_TRUE(fs::is_symlink(pfad));
    if (fs::is_directory(fs::symlink_status(beobachtet))) EXPECT_EQ(Inhalt(beobachtet + "/drin"), alt);
    if (std::string(fall.name).rfind("FIFO", 0) == 0) EXPECT_TRUE(fs::is_fifo(beobachtet));
    if (std::string(fall.name) == "hard link") EXPECT_EQ(fs::hard_link_count(beobachtet), 2u);
    EXPECT_EQ(Reste(d.pfad), 0);
    ::chmod(d.datei("ro").c_str(), 0755);
}

}  // namespace

TEST(Dateien, ReplacementKeepsTheFileWhatItWasAndTheOldBytesUnlessTheNewAreComplete) {
    for (bool inTeilen : {false, true})
        for (const TErsetzfall& fall : Ersetzfaelle())
            if (!fall.nurOhneSuperuser) PruefeErsetzung(fall, false, inTeilen);
}

TEST(DateienOhneSuperuser, ReplacementInAFolderThatIsNotWritable) {
    if (Superuser()) GTEST_SKIP() << "the superuser may write to any folder";
    for (bool inTeilen : {false, true})
        for (const TErsetzfall& fall : Ersetzfaelle())
            if (fall.nurOhneSuperuser) PruefeErsetzung(fall, false, inTeilen);
}

// Every way of replacing a file (renamed into place, through symbolic links,
// written in place for a hard link) leaves a private file its owner's only.
TEST(Dateien, APrivateFileIsTheOwnersOnlyOnEveryWayOfReplacingIt) {
    for (const TErsetzfall& fall : Ersetzfaelle())
        if (!fall.nurOhneSuperuser) PruefeErsetzung(fall, true);
}

TEST(DateienOhneSuperuser, APrivateFileWrittenInPlaceIsTheOwnersOnly) {
    if (Superuser()) GTEST_SKIP() << "the superuser may write to any folder";
    for (const TErsetzfall& fall : Ersetzfaelle())
        if (fall.nurOhneSuperuser) PruefeErsetzung(fall, true);
}

TEST(Dateien, NewFileGetsTheUsualPermissions) {
    TTestverzeichnis d;
    const mode_t vorher = ::umask(022);
    SchreibBlock(d.datei("neu.dat"), "x", 1);
    ::umask(vorher);
    EXPECT_EQ(Modus(d.datei("neu.dat")), 0644);
}

TEST(Dateien, APrivateFileIsTheOwnersOnlyNewOrReplaced) {
    TTestverzeichnis d;
    for (mode_t maske : {mode_t(022), mode_t(0)}) {
        const mode_t vorher = ::umask(maske);
        SchreibBlock(d.datei("privat.dat"), "x", 1, true);
        SchreibBlock(d.datei("offen.dat"), "x", 1);
        ::umask(vorher);
        EXPECT_EQ(Modus(d.datei("privat.dat")), 0600) << maske;
        EXPECT_EQ(Modus(d.datei("offen.dat")), 0666 & ~maske) << maske;
        fs::remove(d.datei("privat.dat"));
        fs::remove(d.datei("offen.dat"));
    }
    // An existing private file (one an older version wrote, or one made
    // readable by others) keeps only its owner's bits; any other file keeps
    // its mode.
    const struct {
        mode_t alt, privat;
    } faelle[] = {
        {0644, 0600}, {0640, 0600}, {0666, 0600}, {0604, 0600}, {0600, 0600},
        {0700, 0700}, {0744, 0700},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.alt);
        Lege(d.datei("privat.dat"), "alt", f.alt);
        Lege(d.datei("offen.dat"), "alt", f.alt);
        std::string gesperrt;
        SchreibCache(d.datei("privat.dat"), "yy", 2, gesperrt, true);
        SchreibCache(d.datei("offen.dat"), "yy", 2, gesperrt);
        EXPECT_EQ(Modus(d.datei("privat.dat")), f.privat);
        EXPECT_EQ(Modus(d.datei("offen.dat")), f.alt);
        EXPECT_EQ(Inhalt(d.datei("privat.dat")), "yy");
    }
}

TEST(Dateien, AKilledStoresTemporaryFileGoesAtTheNextStoreButNotOneThatIsStillWritten) {
    TTestverzeichnis d;
    SchreibDatei(d.datei("a.dat"), "alt");
    abbruch::TSpeichernderProzess getoetet, lebend;
    ASSERT_TRUE(lebend.Starte(d.datei("b.dat")));
    ASSERT_TRUE(getoetet.Starte(d.datei("a.dat")));  // its cleaning leaves the live store's file
    EXPECT_TRUE(fs::exists(lebend.temp));
    getoetet.Toete();  // kill -9 during the store
    EXPECT_TRUE(fs::exists(getoetet.temp));
    EXPECT_EQ(Inhalt(d.datei("a.dat")), "alt");
    EXPECT_EQ(Reste(d.pfad), 2);

    // the next store into the folder: the dead store's file goes, the live one's stays
    SchreibDatei(d.datei("c.dat"), "c");
    EXPECT_FALSE(fs::exists(getoetet.temp));
    EXPECT_TRUE(fs::exists(lebend.temp));
    EXPECT_EQ(Reste(d.pfad), 1);
    RaeumeTempDateienAuf(d.pfad.string());
    EXPECT_TRUE(fs::exists(lebend.temp));

    lebend.Toete();
    RaeumeTempDateienAuf(d.pfad.string());
    EXPECT_EQ(Reste(d.pfad), 0);
    // what is no temporary file of ours stays
    Lege(d.datei(".halvora-kurz"), "x");
    Lege(d.datei("halvora-ABCDEF"), "x");
    RaeumeTempDateienAuf(d.pfad.string());
    EXPECT_TRUE(fs::exists(d.datei(".halvora-kurz")));
    EXPECT_TRUE(fs::exists(d.datei("halvora-ABCDEF")));
    EXPECT_EQ(Inhalt(d.datei("a.dat")), "alt");
    EXPECT_EQ(Inhalt(d.datei("c.dat")), "c");
}

TEST(Dateien, ReplacementKeepsTheOwnerWhereItMay) {
    if (!Superuser()) GTEST_SKIP() << "only the superuser can make a file of another owner";
    TTestverzeichnis d;
    const std::string p = d.datei("fremd.dat");
    Lege(p, "alt", 0640);
    ASSERT_EQ(::chown(p.c_str(), 4321, 4322), 0);
    SchreibBlock(p, "neu", 3);
    struct stat st;
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Inhalt(p), "neu");
}

// ---------------------------------------------------------------- reading only regular files

TEST(Dateien, FifoDeviceAndDirectoryGiveTheOpenErrorAtOnce) {
    TTestverzeichnis d;
    TFifowaechter fifo(d.datei("x.wtr"));
    ASSERT_TRUE(fifo.Angelegt());
    EXPECT_TRUE(DateiExistiert(d.datei("x.wtr")));  // a file, though no regular one
    for (const std::string& p : {d.datei("x.wtr"), std::string("/dev/null"), d.pfad.string()}) {
        SCOPED_TRACE(p);
        char ziel[4] = {'u', 'n', 'b', 'e'};
        try {
            LiesBlock(p, ziel, sizeof ziel);
            ADD_FAILURE() << "no error";
        } catch (const EDateiOeffnenFehler& e) {
            EXPECT_EQ(std::string(e.what()), TextDateiOeffnen(p));
        }
        EXPECT_EQ(std::string(ziel, 4), "unbe");
        EXPECT_THROW(LiesDatei(p), EDateiOeffnenFehler);
    }
    EXPECT_FALSE(fifo.Eingegriffen()) << "a read waited on the FIFO";
}

namespace {

// A cache that `lege` made unreadable: its read fails and marks it, so that
// it is not replaced while it is there; once the name is free it is written.
void PruefeGesperrtenCache(const TTestverzeichnis& d, const std::function<void(const std::string&)>& lege) {
    const std::string p = d.datei("cache.dat");
    fs::remove(p);
    lege(p);
    if (::testing::Test::HasFatalFailure()) return;
    std::string gesperrt;
    char ziel[3];
    EXPECT_THROW(LiesCache(p, ziel, sizeof ziel, gesperrt), EDateiOeffnenFehler);
    EXPECT_EQ(gesperrt, p);
    EXPECT_THROW(SchreibCache(p, "neu", 3, gesperrt), EDateiErstellenFehler);
    EXPECT_TRUE(fs::exists(fs::symlink_status(p)));
    if (fs::is_regular_file(p)) {
        ::chmod(p.c_str(), 0600);
        EXPECT_EQ(Inhalt(p), "geheim");
    }
    // another cache is not affected, and once the name is free the store writes
    SchreibCache(d.datei("anderer.dat"), "neu", 3, gesperrt);
    fs::remove(p);
    SchreibCache(p, "neu", 3, gesperrt);
    EXPECT_EQ(Inhalt(p), "neu");
    EXPECT_EQ(gesperrt, "");
}

}  // namespace

TEST(Dateien, CacheThatCouldNotBeOpenedIsNotReplacedWhileItIsThere) {
    TTestverzeichnis d;
    PruefeGesperrtenCache(d, [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); });
    // a short file is read with the read error and stays replaceable
    Lege(d.datei("kurz.dat"), "ab");
    std::string gesperrt;
    char ziel[3];
    EXPECT_THROW(LiesCache(d.datei("kurz.dat"), ziel, sizeof ziel, gesperrt), ELeseFehler);
    SchreibCache(d.datei("kurz.dat"), "neu", 3, gesperrt);
    EXPECT_EQ(Inhalt(d.datei("kurz.dat")), "neu");
}

TEST(DateienOhneSuperuser, CacheWithoutReadPermissionIsNotReplacedWhileItIsThere) {
    if (Superuser()) GTEST_SKIP() << "the superuser may read any file";
    TTestverzeichnis d;
    PruefeGesperrtenCache(d, [](const std::string& p) {
        Lege(p, "geheim", 0200);
        ASSERT_NE(::faccessat(AT_FDCWD, p.c_str(), R_OK, AT_EACCESS), 0) << "the file is readable all the same";
    });
}

namespace {

// The store's calls, recorded in order: "schreibt <file>", "synct <file or
// folder>", "benennt <old> <new>"; file names as their descriptors named them
// when the call was made.
std::vector<std::string> Aufgezeichnet;

std::string NameVon(int fd) {
    char puffer[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), puffer, sizeof puffer);
    return n > 0 ? std::string(puffer, static_cast<std::size_t>(n)) : "?";
}
ssize_t SchreibeAufgezeichnet(int fd, const iovec* teile, int n, off_t stelle) {
    Aufgezeichnet.push_back("schreibt " + NameVon(fd));
    return ::pwritev(fd, teile, n, stelle);
}
int SynchronisiereAufgezeichnet(int fd) {
    Aufgezeichnet.push_back("synct " + NameVon(fd));
    return ::fsync(fd);
}
int BenenneAufgezeichnet(const char* alt, const char* neu) {
    Aufgezeichnet.push_back(std::string("benennt ") + alt + " " + neu);
    return ::rename(alt, neu);
}
const TSpeicheraufrufe Aufzeichnung{SchreibeAufgezeichnet, SynchronisiereAufgezeichnet, BenenneAufgezeichnet};

}  // namespace

// A replaced or new file survives a power cut at any moment only in this
// order: its content written to the temporary file, that file synced, then
// renamed over the old name, then the folder synced (so the new name is on
// disk). Written in place (a file with further hard links), its bytes are
// synced before the store returns.
TEST(Dateien, AStoreIsDurableInTheOrderThatSurvivesAPowerCut) {
    for (const char* fall : {"neu", "ersetzt", "an Ort und Stelle"}) {
        SCOPED_TRACE(fall);
        TTestverzeichnis v;
        const std::string ordner = fs::canonical(v.pfad).string();
        const std::string ziel = ordner + "/daten.dat";
        const std::string fall_ = fall;
        if (fall_ != "neu") SchreibDatei(ziel, "alt");
        if (fall_ == "an Ort und Stelle") ASSERT_EQ(::link(ziel.c_str(), (ordner + "/zweiter").c_str()), 0);
        const std::string inhalt(200000, 'n');
        Aufgezeichnet.clear();
        SetzeSpeicheraufrufeFuerTests(&Aufzeichnung);
        SchreibDatei(ziel, inhalt);
        SetzeSpeicheraufrufeFuerTests(nullptr);
        EXPECT_EQ(LiesDatei(ziel), inhalt);
        ASSERT_FALSE(Aufgezeichnet.empty());

        // However many pieces the content took, then the rest in order.
        const auto schreibt = static_cast<std::size_t>(std::count_if(
            Aufgezeichnet.begin(), Aufgezeichnet.end(), [](const std::string& z) { return z.rfind("schreibt ", 0) == 0; }));
        ASSERT_GE(schreibt, 1u);
        std::vector<std::string> erwartet;
        if (fall_ == "an Ort und Stelle") {
            erwartet.assign(schreibt, "schreibt " + ziel);
            erwartet.push_back("synct " + ziel);
        } else {
            // The temporary file's name, from the first write.
            const std::string temp = Aufgezeichnet.front().substr(std::string("schreibt ").size());
            EXPECT_EQ(temp.rfind(ordner + "/.halvora-", 0), 0u) << temp;
            erwartet.assign(schreibt, "schreibt " + temp);
            erwartet.push_back("synct " + temp);
            erwartet.push_back("benennt " + temp + " " + ziel);
            erwartet.push_back("synct " + ordner);
        }
        EXPECT_EQ(Aufgezeichnet, erwartet);
    }
}
