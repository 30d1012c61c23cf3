// Downloaded report lines and archive answers are outside input: the line
// parser, the display form, the map's reading of a line and the splitter
// must take any bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "Landerkennung.h"
#include "Meldungsformat.h"
#include "Textteiler.h"

namespace {

void Pruefe(bool bedingung) {
    if (!bedingung) __builtin_trap();
}

// What every split must hold, whatever the text.
void PruefeListe(std::string_view text, char trenner, const kaltmere::TTeilListe& l) {
    Pruefe(l.Anzahl >= 1 && l.Anzahl <= kaltmere::TTeilListe::MaxTeile);
    Pruefe(l.Teile[0].Leer());
    for (int i = l.Anzahl + 1; i < kaltmere::TTeilListe::Slots; ++i) Pruefe(l.Teile[i].Leer());
    // The parts are the text's own pieces in order.
    std::size_t pos = 0;
    for (int i = 1; i <= l.Anzahl; ++i) {
        const std::string_view teil = l.Teile[i].Text();
        Pruefe(l.Teile[i].Laenge <= 255);
        Pruefe(text.substr(pos, teil.size()) == teil);
        const std::size_t ende = text.find(trenner, pos);
        Pruefe(teil.find(trenner) == std::string_view::npos);
        if (ende == std::string_view::npos) {
            Pruefe(i == l.Anzahl);
            break;
        }
        pos = ende + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);

    kaltmere::TMeldung meldung;
    kaltmere::TextZuMeldung(text, meldung);
    Pruefe(meldung.Loginname.Leer() && meldung.Passwort.Leer() && meldung.Wetterwart.Leer());
    Pruefe(meldung.Zeitzone.Laenge >= 1 && meldung.Zeitzone.Laenge <= 5);
    Pruefe(meldung.Ort.Laenge >= 1 && meldung.Bemerkung.Laenge >= 1);
    kaltmere::TMeldungAnzeige anzeige;
    kaltmere::MeldungZuAnzeige(meldung, anzeige);
    (void)kaltmere::LandErkennen(meldung);
    // The map's reading of the line agrees with the display form.
    kaltmere::TKartenfelder karte;
    kaltmere::ZeileZuKartenfeldern(text, karte);
    Pruefe(karte.PLZ == anzeige.PLZ && karte.Ort == anzeige.Ort.Text());
    Pruefe(karte.Breitegrad == anzeige.Breitegrad && karte.BreiteMinuten == anzeige.BreiteMinuten);
    Pruefe(karte.Laengegrad == anzeige.Laengegrad && karte.LaengeMinuten == anzeige.LaengeMinuten);
    kaltmere::TStationsfelder station;
    kaltmere::ZeileZuStationsfeldern(text, station);
    Pruefe(station.PLZ == anzeige.PLZ && station.Ort == anzeige.Ort.Text() && station.Land == meldung.Land.Text());
    Pruefe(kaltmere::LandErkennen(station.Land) == kaltmere::LandErkennen(meldung));
    kaltmere::TKartenfelder lage{};
    kaltmere::ZeileZuPosition(text, lage);
    Pruefe(lage.PLZ == 0 && lage.Ort.empty());
    Pruefe(lage.Breitegrad == anzeige.Breitegrad && lage.BreiteMinuten == anzeige.BreiteMinuten);
    Pruefe(lage.Laengegrad == anzeige.Laengegrad && lage.LaengeMinuten == anzeige.LaengeMinuten);

    // The same line parsed again in place, from inside the record itself.
    kaltmere::TextZuMeldung(meldung.Bemerkung.Text(), meldung);

    static auto liste = std::make_unique<kaltmere::TTeilListe>();
    for (char trenner : {'|', '-', '~'}) {
        kaltmere::TeileText(text, std::string_view(&trenner, 1), *liste);
        PruefeListe(text, trenner, *liste);
    }
    if (groesse > 0) {
        const char trenner = text[0];
        kaltmere::TeileText(text.substr(1), std::string_view(&trenner, 1), *liste);
        PruefeListe(text.substr(1), trenner, *liste);
    }
    return 0;
}
