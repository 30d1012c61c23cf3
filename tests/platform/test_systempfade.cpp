// Where the program keeps its files and finds its libraries: the build tree,
// an installed program, and the override of the tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>

#include "Systempfade.h"
#include "Testverzeichnis.h"

namespace fs = std::filesystem;

namespace {

// Sets the variables for one test and puts the old values back afterwards.
class TUmgebung {
public:
    // Only the first Setze of a name records its old value, so setting a variable twice in one
    // test still restores the value it had before the test; an unset variable is recorded as
    // nullopt.
    void Setze(const char* name, std::optional<std::string> wert) {
        if (!alt_.count(name)) {
            const char* w = std::getenv(name);
            alt_[name] = w ? std::optional<std::string>(w) : std::nullopt;
        }
        if (wert) ::setenv(name, wert->c_str(), 1);
        else ::unsetenv(name);
    }
    // Restores every variable touched, unsetting those that were unset, so one test's HOME or
    // XDG_DATA_HOME cannot reach the next test.
    ~TUmgebung() {
        for (auto& [name, wert] : alt_) {
            if (wert) ::setenv(name.c_str(), wert->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    }

private:
    // Name to value before the first change, nullopt where the variable did not exist.
    std::map<std::string, std::optional<std::string>> alt_;
};

class Systempfade : public ::testing::Test {
protected:
    // A prefix with only a bin folder is the build-tree layout; clearing the override and
    // XDG_DATA_HOME and pointing HOME at an empty folder makes the result depend only on the
    // layout.
    void SetUp() override {
        fs::create_directories(d.pfad / "prefix/bin");
        fs::create_directories(d.pfad / "heim");
        u.Setze("HALVORA_PROGRAMMVERZEICHNIS", std::nullopt);
        u.Setze("XDG_DATA_HOME", std::nullopt);
        u.Setze("HOME", d.datei("heim"));
    }
    // The executable's folder with a trailing slash, the form in which ProgrammOrte returns its
    // folders.
    std::string bin() const { return d.datei("prefix/bin") + "/"; }
    // A lib/halvora folder beside bin is what makes the prefix count as an installed program;
    // without it the build-tree rule applies.
    void Installiere() { fs::create_directories(d.pfad / "prefix/lib/halvora"); }

    TTestverzeichnis d;
    TUmgebung u;
};

TEST_F(Systempfade, BuildTreeKeepsEverythingBesideTheExecutable) {
    // The folder is passed with and without a trailing slash; both must give the same slash-ended
    // folder for data and libraries.
    for (const std::string& exe : {bin(), d.datei("prefix/bin")}) {
        const plattform::TProgrammOrte o = plattform::ProgrammOrte(exe);
        EXPECT_EQ(o.Daten, bin());
        EXPECT_EQ(o.Bibliotheken, bin());
    }
    EXPECT_TRUE(fs::is_empty(d.pfad / "heim"));  // no data folder made for nothing
}

TEST_F(Systempfade, InstalledUsesLibraryFolderAndUserDataFolder) {
    Installiere();
    struct Fall {
        std::optional<std::string> xdg;
        std::string daten;
    };
    // Unset, empty and relative values of XDG_DATA_HOME all fall back to
    // HOME/.local/share/halvora/; only an absolute value is used, with halvora/ appended.
    const Fall faelle[] = {
        {std::nullopt, d.datei("heim") + "/.local/share/halvora/"},
        {std::string(""), d.datei("heim") + "/.local/share/halvora/"},
        {std::string("relativ/daten"), d.datei("heim") + "/.local/share/halvora/"},  // only absolute paths count
        {d.datei("xdg") + "/", d.datei("xdg") + "/halvora/"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.xdg.value_or("(unset)"));
        u.Setze("XDG_DATA_HOME", f.xdg);
        const plattform::TProgrammOrte o = plattform::ProgrammOrte(bin());
        EXPECT_EQ(o.Bibliotheken, d.datei("prefix/lib/halvora") + "/");  // no "bin/.." in messages
        EXPECT_EQ(o.Daten, f.daten);
        // A newly made data folder must be readable by its owner alone (mode 0700); it is removed
        // after each case so the next case sees it created again.
        struct stat st;
        ASSERT_EQ(::stat(f.daten.c_str(), &st), 0) << "data folder created";
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        fs::remove_all(f.daten);
    }
}

// A folder that already exists with mode 0750 and a file in it is used as it is: not emptied and
// not narrowed to 0700.
TEST_F(Systempfade, ExistingDataFolderKeepsItsContentAndPermissions) {
    Installiere();
    const fs::path daten = d.pfad / "heim/.local/share/halvora";
    fs::create_directories(daten);
    fs::permissions(daten, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    { std::FILE* f = std::fopen((daten / "sysini.bmc").c_str(), "w"); std::fputs("x", f); std::fclose(f); }
    EXPECT_EQ(plattform::ProgrammOrte(bin()).Daten, daten.string() + "/");
    EXPECT_TRUE(fs::exists(daten / "sysini.bmc"));
    EXPECT_EQ(fs::status(daten).permissions() & fs::perms::all,
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

// The override names both folders even in an installed layout, and nothing is created under HOME.
TEST_F(Systempfade, OverrideNamesBothFolders) {
    Installiere();
    u.Setze("HALVORA_PROGRAMMVERZEICHNIS", d.datei("eigen"));
    const plattform::TProgrammOrte o = plattform::ProgrammOrte(bin());
    EXPECT_EQ(o.Daten, d.datei("eigen") + "/");
    EXPECT_EQ(o.Bibliotheken, d.datei("eigen") + "/");
    EXPECT_TRUE(fs::is_empty(d.pfad / "heim"));
}

}  // namespace
