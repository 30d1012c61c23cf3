#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Dateien.h"
#include "Fehler.h"
#include "Testverzeichnis.h"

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
        EXPECT_EQ(std::string(e.what()), "Datei " + fehlt + " kann nicht ge\xF6" "ffnet werden");
    }
    std::string unmoeglich = d.datei("nicht/da/x.dat");
    try {
        SchreibBlock(unmoeglich, "a", 1);
        FAIL();
    } catch (const EDateiErstellenFehler& e) {
        EXPECT_EQ(std::string(e.what()), "Datei " + unmoeglich + " kann nicht erstellt werden");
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
