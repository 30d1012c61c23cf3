// The wizard window of the report client library.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

namespace kaltmere {

class TForm1 : public QDialog {
    Q_OBJECT

public:
    explicit TForm1(QWidget* owner = nullptr);
    ~TForm1() override;

    // window frame
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void Button1Click();
    void SpeedButtonTB1Click();

    // settings cache KaltmereCache.dat (1 = load, 2 = store)
    void WetterlageCache(std::uint8_t Modus);

    // station pages
    void StationInit();

    // downloaded report store WetterMeldungen.wmd (1 = load, 2 = save)
    void NewWetterMeldungTeilen(const std::string& Antwort);
    void CacheWettermeldungen(std::uint8_t Modus);

    // the exchange with the archive service
    void NetSache();
    bool AustauschLaeuft() const { return austauschLaeuft_; }

    // map page, station list and last-report page
    void ComboBox4Change();
    void ZeichneLogo();
    void ZeichneEnd();
    void GetStationenListe();
    void SpeedButton9Click();

private:
    bool austauschLaeuft_ = false;
};

// Globals of the unit; zero / empty when the library is loaded.
extern TForm1* Form1;
extern std::vector<std::string>* MeldungsListe;  // downloaded report lines
extern bool MeldungenGeladen;
extern std::int32_t AnzeigeIndex;
extern int SucheAktiv;
extern int Ansicht;
extern int KartenId;

}  // namespace kaltmere
