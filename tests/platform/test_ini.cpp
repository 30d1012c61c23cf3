#include <gtest/gtest.h>

#include "Dateien.h"
#include "Fehler.h"
#include "IniDatei.h"
#include "Testverzeichnis.h"
#include "Zeichensatz.h"

using namespace plattform;

TEST(IniDatei, MissingFileSectionOrKeyGivesDefault) {
    TTestverzeichnis d;
    TIniDatei ini(d.datei("x.ini"));
    EXPECT_EQ(ini.LiesInteger("ALLGEMEINES", "Counter", 0), 0);
    SchreibDatei(d.datei("x.ini"), "[ANDERES]\r\nCounter=5\r\n[ALLGEMEINES]\r\nZahl=3\r\n");
    EXPECT_EQ(ini.LiesInteger("ALLGEMEINES", "Counter", 0), 0);
    EXPECT_EQ(ini.LiesInteger("allgemeines", "zahl", 0), 3);
}

TEST(IniDatei, NonNumberReadsAsDefault) {
    TTestverzeichnis d;
    SchreibDatei(d.datei("x.ini"), "[ALLGEMEINES]\nCounter=zwölf\n");
    EXPECT_EQ(TIniDatei(d.datei("x.ini")).LiesInteger("ALLGEMEINES", "Counter", 0), 0);
    SchreibDatei(d.datei("x.ini"), "[ALLGEMEINES]\nCounter= 12 \n");
    EXPECT_EQ(TIniDatei(d.datei("x.ini")).LiesInteger("ALLGEMEINES", "Counter", 0), 12);
}

TEST(IniDatei, WritingKeepsOtherLines) {
    TTestverzeichnis d;
    std::string p = d.datei("win.ini");
    SchreibDatei(p, "; Kommentar\r\n[fonts]\r\nA=1\r\n\r\n[KOLVANE]\r\nANDERES=x\r\n\r\n[mail]\r\nB=2\r\n");
    TIniDatei ini(p);
    ini.SchreibString("KOLVANE", "HALVORA1PUNKT5", "/opt/halvora/");
    EXPECT_EQ(LiesDatei(p),
              "; Kommentar\r\n[fonts]\r\nA=1\r\n\r\n[KOLVANE]\r\nANDERES=x\r\nHALVORA1PUNKT5=/opt/halvora/\r\n"
              "\r\n[mail]\r\nB=2\r\n");
    ini.SchreibString("kolvane", "halvora1punkt5", "/neu/");
    EXPECT_EQ(ini.LiesString("KOLVANE", "HALVORA1PUNKT5", ""), "/neu/");
    ini.SchreibInteger("ALLGEMEINES", "Counter", 7);
    EXPECT_EQ(ini.LiesInteger("ALLGEMEINES", "Counter", 0), 7);
    EXPECT_EQ(ini.LiesString("mail", "B", ""), "2");
}

TEST(IniDatei, UnwritableFileRaisesTheIniError) {
    TTestverzeichnis d;
    std::string p = d.datei("fehlt/sysini.bmc");
    try {
        TIniDatei(p).SchreibInteger("ALLGEMEINES", "Counter", 1);
        FAIL();
    } catch (const EIniFehler& e) {
        EXPECT_EQ(NachrichtZuUtf8(e.what()), "nach " + p + " kann nicht geschrieben werden");
    }
}
