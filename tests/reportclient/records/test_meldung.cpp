// The report record's defaults and the settings cache file KaltmereCache.dat.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "Dateien.h"
#include "Fehler.h"
#include "Meldung.h"

using namespace kaltmere;
namespace fs = std::filesystem;

namespace {

// Each case gets zeroed globals Meldung and MeldungCacheBild and an empty folder named after the
// process id, so test processes running side by side never share a cache file; TearDown removes
// the folder again.
class Cache : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&Meldung, 0, sizeof Meldung);
        std::memset(&MeldungCacheBild, 0, sizeof MeldungCacheBild);
        ordner_ = fs::temp_directory_path() / ("kaltmere_ver2_" + std::to_string(::getpid()));
        fs::remove_all(ordner_);
        fs::create_directories(ordner_);
        pfad_ = (ordner_ / "KaltmereCache.dat").string();
    }
    void TearDown() override { fs::remove_all(ordner_); }

    // Reads the file's bytes as they stand on disk now.
    std::string Inhalt() const { return plattform::LiesDatei(pfad_); }
    // Lays the first sizeof(TMeldungCache) bytes of a file over a cache image, so single fields of
    // the stored record can be checked.
    static TMeldungCache Bild(const std::string& bytes) {
        TMeldungCache b;
        EXPECT_GE(bytes.size(), sizeof b);
        std::memcpy(&b, bytes.data(), sizeof b);
        return b;
    }

    fs::path ordner_;
    std::string pfad_;
};

// True when all n bytes are zero; it checks password slots, reserved arrays and whole records.
bool AlleNull(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i)
        if (b[i]) return false;
    return true;
}

}  // namespace

TEST(Installationskennung, DreiBisVierzehnZiffernUndVerschiedeneSaaten) {
    std::set<std::string> gesehen;
    // Six seeds must each give a digits-only identifier of 3 to 14 characters, the same one again
    // for the same seed and six distinct ones in all.
    for (std::uint32_t saat : {0u, 1u, 2u, 4711u, 43'199'999u, 86'399'999u}) {
        const std::string k = NeueInstallationskennung(saat);
        EXPECT_GE(k.size(), 3u) << saat;
        EXPECT_LE(k.size(), 14u) << saat;
        EXPECT_EQ(k.find_first_not_of("0123456789"), std::string::npos) << k;
        EXPECT_EQ(NeueInstallationskennung(saat), k) << "same seed, same identifier";
        gesehen.insert(k);
    }
    EXPECT_EQ(gesehen.size(), 6u);
}

TEST_F(Cache, VorgabenSetzenDieTabelleUndLassenDenRestStehen) {
    // Fields the defaults do not touch keep what they had.
    Meldung.Kennzahl = 104;
    Meldung.MeldeAdresse.Setzen("x");
    Meldung.Wolkengattungen[9] = 1;
    Meldung.Reserve = 7;
    Meldung.Reserviert4[4] = 0x5A;
    Meldung.Passwort.Setzen("geheim");
    Meldung.Ort.Setzen("Bonn");
    Meldung.Windstaerke = -13.0;
    MeldungCacheBild.Zusatztext.Setzen("alt");

    // Sets date 1.1.2001 0:00, zone MEZ, a new identifier, wind direction 361, pressure 1020,
    // tendency -100, amount -1 and remark "-", and clears password, place and Zusatztext.
    MeldungVorgaben();

    EXPECT_TRUE(MeldungCacheBild.Zusatztext.Leer());
    EXPECT_EQ(Meldung.Tag, 1);
    EXPECT_EQ(Meldung.Monat, 1);
    EXPECT_EQ(Meldung.Jahr, 2001);
    EXPECT_EQ(Meldung.Stunde, 0);
    EXPECT_EQ(Meldung.Minute, 0);
    EXPECT_EQ(Meldung.Zeitzone.Text(), "MEZ");
    EXPECT_EQ(Meldung.Zeitperiode, 1);
    EXPECT_EQ(Meldung.Merker, 0);
    const std::string kennung = Meldung.Installationskennung.Str();
    EXPECT_GE(kennung.size(), 3u);
    EXPECT_LE(kennung.size(), 14u);
    EXPECT_TRUE(Meldung.Passwort.Leer());
    EXPECT_TRUE(Meldung.Ort.Leer());
    EXPECT_EQ(Meldung.Windrichtung, 361);
    EXPECT_EQ(Meldung.Windstaerke, 0.0);
    EXPECT_EQ(Meldung.Luftdruck, 1020.0);
    EXPECT_EQ(Meldung.Luftdrucktendenz, -100.0);
    EXPECT_EQ(Meldung.Niederschlagsmenge, -1.0);
    EXPECT_EQ(Meldung.Feuchtigkeit, 0);
    EXPECT_EQ(Meldung.Bemerkung.Text(), "-");

    // Kennzahl, MeldeAdresse, the cloud flags and the reserved bytes lie outside what
    // MeldungVorgaben writes.
    EXPECT_EQ(Meldung.Kennzahl, 104);
    EXPECT_EQ(Meldung.MeldeAdresse.Text(), "x");
    EXPECT_EQ(Meldung.Wolkengattungen[9], 1);
    EXPECT_EQ(Meldung.Reserve, 7);
    EXPECT_EQ(Meldung.Reserviert4[4], 0x5A);
}

TEST_F(Cache, ErsterLadenOhneDateiSchreibtDieVorgaben) {
    // With no file, the load applies the defaults and writes them as a 3472-byte image with
    // password and Zusatztext zero and Meldungsdaten equal to Meldung.
    MeldungCacheLaden(pfad_);

    const std::string bytes = Inhalt();
    ASSERT_EQ(bytes.size(), 3472u);
    const TMeldungCache b = Bild(bytes);
    EXPECT_TRUE(AlleNull(&b.Zusatztext, 256));
    EXPECT_TRUE(AlleNull(&b.Meldungsdaten.Passwort, 256));
    EXPECT_EQ(std::memcmp(&b.Meldungsdaten, &Meldung, sizeof Meldung), 0);
    EXPECT_EQ(b.Meldungsdaten.Bemerkung.Text(), "-");
    EXPECT_EQ(b.Meldungsdaten.Luftdruck, 1020.0);
    // What the defaults leave alone is zero on a fresh load.
    EXPECT_EQ(b.Meldungsdaten.Kennzahl, 0);
    EXPECT_TRUE(AlleNull(&b.Meldungsdaten.MeldeAdresse, 256));
    EXPECT_TRUE(AlleNull(b.Meldungsdaten.Wolkengattungen, 10));
    EXPECT_EQ(b.Meldungsdaten.Reserve, 0);
    EXPECT_TRUE(AlleNull(b.Meldungsdaten.Reserviert1, 3));
    EXPECT_TRUE(AlleNull(b.Meldungsdaten.Reserviert2, 3));
    EXPECT_TRUE(AlleNull(b.Meldungsdaten.Reserviert3, 4));
    EXPECT_TRUE(AlleNull(b.Meldungsdaten.Reserviert4, 5));

    // A second load reads the same identifier back.
    const std::string kennung = Meldung.Installationskennung.Str();
    // Clearing Meldung first shows that the identifier comes from the file and not from a new
    // default.
    std::memset(&Meldung, 0, sizeof Meldung);
    MeldungCacheLaden(pfad_);
    EXPECT_EQ(Meldung.Installationskennung.Str(), kennung);
}

TEST_F(Cache, PasswortWirdGeladenAberAlsNullenGeschrieben) {
    // Builds an older file by hand, with a password set and bytes behind the Zusatztext terminator
    // that a copy of the text alone would drop.
    TMeldungCache alt{};
    alt.Meldungsdaten.Loginname.Setzen("wetterfrosch");
    alt.Meldungsdaten.Passwort.Setzen("geheim");
    alt.Meldungsdaten.Installationskennung.Setzen("123456");
    alt.Meldungsdaten.Hoehe = 212;
    alt.Zusatztext.Setzen("reserviert");
    std::memset(alt.Zusatztext.Zeichen + 20, 0xEE, 30);  // bytes behind the text
    plattform::SchreibBlock(pfad_, &alt, sizeof alt);

    MeldungCacheLaden(pfad_);
    EXPECT_EQ(Meldung.Passwort.Text(), "geheim");
    EXPECT_EQ(Meldung.Hoehe, 212);

    // The store keeps the password in Meldung but zeroes its slot in the file, while login name,
    // identifier and all 256 bytes of Zusatztext pass through unchanged.
    MeldungCacheSchreiben(pfad_);
    EXPECT_EQ(Meldung.Passwort.Text(), "geheim") << "the run keeps its password";
    const std::string erste = Inhalt();
    ASSERT_EQ(erste.size(), 3472u);
    TMeldungCache b = Bild(erste);
    EXPECT_TRUE(AlleNull(&b.Meldungsdaten.Passwort, 256));
    EXPECT_EQ(b.Meldungsdaten.Loginname.Text(), "wetterfrosch");
    EXPECT_EQ(b.Meldungsdaten.Installationskennung.Text(), "123456");
    EXPECT_EQ(std::memcmp(&b.Zusatztext, &alt.Zusatztext, 256), 0) << "carried through byte for byte";

    Meldung.Hoehe = 300;
    MeldungCacheSchreiben(pfad_);
    const std::string zweite = Inhalt();
    // 3472 - 3216 = 256, so this compares only the trailing Zusatztext, which stays the same
    // across a second store with a changed height.
    EXPECT_EQ(zweite.substr(3216), erste.substr(3216)) << "two stores, identical Zusatztext";
    EXPECT_EQ(Bild(zweite).Meldungsdaten.Hoehe, 300);
}

TEST_F(Cache, LangeDateiLiefertIhreErsten3472Bytes) {
    TMeldungCache alt{};
    alt.Meldungsdaten.Ort.Setzen("Kassel");
    std::string bytes(reinterpret_cast<const char*>(&alt), sizeof alt);
    bytes += std::string(100, 'Z');
    // A file longer than the image is read for its first 3472 bytes, and the 100 extra bytes are
    // gone after the next store.
    plattform::SchreibDatei(pfad_, bytes);

    MeldungCacheLaden(pfad_);
    EXPECT_EQ(Meldung.Ort.Text(), "Kassel");
    MeldungCacheSchreiben(pfad_);
    EXPECT_EQ(Inhalt().size(), 3472u);
}

TEST_F(Cache, KurzeDateiIstEinLesefehlerUndLaesstMeldungStehen) {
    // One byte short of the image: the load throws Stream-Read-Fehler before it touches Meldung
    // and leaves the file as it is.
    plattform::SchreibDatei(pfad_, std::string(3471, 'A'));
    Meldung.Ort.Setzen("vorher");
    try {
        MeldungCacheLaden(pfad_);
        FAIL() << "no error";
    } catch (const plattform::Ausnahme& e) {
        EXPECT_STREQ(e.what(), "Stream-Read-Fehler");
    }
    EXPECT_EQ(Meldung.Ort.Text(), "vorher");
    EXPECT_EQ(Inhalt().size(), 3471u) << "a load never rewrites an existing file";
}

TEST_F(Cache, SpeichernNachLoeschenSchreibtDieAktuelleMeldung) {
    MeldungCacheLaden(pfad_);
    Meldung.Wetterwart.Setzen("Erika / Muster");
    // Removing the file between load and store shows that the store writes the current Meldung.
    fs::remove(pfad_);
    MeldungCacheSchreiben(pfad_);
    EXPECT_EQ(Bild(Inhalt()).Meldungsdaten.Wetterwart.Text(), "Erika / Muster");
}

TEST_F(Cache, UnerstellbareDateiMeldetDenPfad) {
    // The folder fehlt does not exist, so the file cannot be created, and the error text is the
    // one TextDateiErstellen builds for that path.
    const std::string pfad = (ordner_ / "fehlt" / "KaltmereCache.dat").string();
    try {
        MeldungCacheSchreiben(pfad);
        FAIL() << "no error";
    } catch (const plattform::Ausnahme& e) {
        EXPECT_EQ(std::string(e.what()), plattform::TextDateiErstellen(pfad));
    }
}

TEST_F(Cache, DateiDieNichtGeoeffnetWerdenKannWirdNichtErsetzt) {
    ASSERT_EQ(::mkfifo(pfad_.c_str(), 0644), 0);  // an open for reading would wait on it
    // The load fails with EDateiOeffnenFehler, and Meldung stays all zero.
    EXPECT_THROW(MeldungCacheLaden(pfad_), plattform::EDateiOeffnenFehler);
    EXPECT_TRUE(AlleNull(&Meldung, sizeof Meldung));
    Meldung.Wetterwart.Setzen("Erika");
    // The store fails too and leaves the FIFO in place instead of replacing it.
    EXPECT_THROW(MeldungCacheSchreiben(pfad_), plattform::EDateiErstellenFehler);
    EXPECT_TRUE(fs::is_fifo(pfad_));
    // once the name is free again, the store writes the report of the run
    fs::remove(pfad_);
    MeldungCacheSchreiben(pfad_);
    EXPECT_EQ(Bild(Inhalt()).Meldungsdaten.Wetterwart.Text(), "Erika");
}

TEST_F(Cache, VerknuepfteDateiBleibtVerknuepfungUndIhrZielBekommtDenAltenPasswortplatzNichtWieder) {
    // Builds a target file holding a password, reached through a symlink at the cache path.
    MeldungVorgaben();
    Meldung.Passwort.Setzen("geheim");
    std::memcpy(&MeldungCacheBild.Meldungsdaten, &Meldung, sizeof Meldung);
    fs::create_directory(ordner_ / "echt");
    const std::string ziel = (ordner_ / "echt" / "cache.dat").string();
    plattform::SchreibBlock(ziel, &MeldungCacheBild, sizeof MeldungCacheBild);  // an old file with a password
    // The relative link target resolves against ordner_, the folder that holds the link.
    fs::create_symlink("echt/cache.dat", pfad_);
    MeldungCacheLaden(pfad_);
    EXPECT_EQ(Meldung.Passwort.Text(), "geheim");
    // The store writes through the link: the link stays a link, and the target's password slot
    // becomes zeros.
    MeldungCacheSchreiben(pfad_);
    EXPECT_TRUE(fs::is_symlink(pfad_));
    const TMeldungCache b = Bild(plattform::LiesDatei(ziel));
    EXPECT_TRUE(AlleNull(&b.Meldungsdaten.Passwort, sizeof b.Meldungsdaten.Passwort));
}
