// reportclient/wizard: the windows of the report client library kaltmere.dll
// and its one export Kaltmere (Export.cpp): the wizard window with its six
// pages (Assistentenfenster*.cpp), its dialogs, the archive exchange and the
// store of downloaded reports. The only part of the report client that uses
// Qt; it builds on records/, map/ and gazetteer/.
//
// The wizard window of the report client library.
#pragma once

#include <QDialog>
#include <QImage>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Steuerelemente.h"
#include "Kartenumrechnung.h"
#include "Meldung.h"
#include "Meldungsliste.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace kaltmere {

using plattform::TKnopf;
using plattform::TPaintBox;

class TForm1 : public plattform::TFenster<QDialog> {
    Q_OBJECT

public:
    // Creates the controls, then runs FormCreate; the destructor runs
    // FormDestroy. Without an owner the window is a top-level window of the
    // library's own application object.
    explicit TForm1(QWidget* owner = nullptr);
    ~TForm1() override;

    // window frame
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void Button1Click();
    void SpeedButtonTB1Click();
    // Paints the icon box `Sender` (one of the six page icon boxes).
    void PaintBoxTB1Paint(QWidget* Sender);

    // settings cache KaltmereCache.dat (1 = load, 2 = store)
    void WetterlageCache(std::uint8_t Modus);

    // ==== pages 1, 2 and 4: station data, page flow, sending (AssistentenfensterStationen.cpp)
    void StationInit();
    void StationGet();
    // Runs before every change of the shown page; may refuse it.
    void TabbedNotebook1Change(QObject* Sender, int NewTab, bool& AllowChange);
    // Changes the shown page through TabbedNotebook1Change, as a click on
    // the page's tab does; false when the change was refused. An error of
    // the handler (a field that is no number, a date that cannot be read)
    // leaves the page as it is and reaches the caller.
    bool SeiteWechseln(int NeueSeite);
    // Shared click handler of "Finde Koordinaten!", "Kennwort aendern..." and "Regeln".
    void SpeedButton1Click(QObject* Sender);
    // Page 4: the rules box, "Jetzt melden!", the connection check and the
    // two link buttons (the sender tells which).
    void CheckBox1Click();
    void SpeedButton2Click();
    bool InternetVerbindung();
    void Button2Click(QObject* Sender);
    // ---- page 1: personal data
    QGroupBox* GroupBox9 = nullptr;
    QLabel *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr,
           *Label15 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;  // federal state, country
    // ---- page 2: position and height
    QGroupBox* GroupBox10 = nullptr;
    QLabel *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr, *Label22 = nullptr,
           *Label23 = nullptr, *Label24 = nullptr, *Label16 = nullptr;
    QLineEdit *Edit5 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr;
    QToolButton* SpeedButton1 = nullptr;  // "Finde Koordinaten!"
    QFrame* Bevel1 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;        // height in metres
    // ---- page 4: rules, sending, links
    QToolButton* SpeedButton4 = nullptr;  // "Regeln"
    QCheckBox* CheckBox1 = nullptr;       // rules read and accepted
    QFrame *Bevel2 = nullptr, *Bevel3 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr;
    QToolButton* SpeedButton3 = nullptr;   // "Kennwort aendern..."
    QToolButton* SpeedButton2 = nullptr;   // "Jetzt melden!"
    QToolButton* SpeedButton10 = nullptr;  // the archive's home page
    QToolButton* SpeedButton5 = nullptr;   // the observer's personal page
    // ==== end of pages 1, 2 and 4

    // downloaded report store WetterMeldungen.wmd: one more day answer's
    // report lines (the answer taken over, its lines views into it), and the
    // file (1 = load, 2 = save)
    static void NewWetterMeldungTeilen(TZeilenteiler& Zeilen, std::string Antwort);
    void CacheWettermeldungen(std::uint8_t Modus);

    // The exchange with the archive service: the upload, the day answers,
    // the store and the showing, one step each.
    void NetSache();
    bool AustauschLaeuft() const { return austauschLaeuft_; }

    // ==== page 5: map and station list (AssistentenfensterKarte.cpp)
    // Takes the view from ComboBox4, draws the map or the logo and rebuilds
    // the station box.
    void ComboBox4Change();
    // The logo view, straight onto the map box.
    void ZeichneLogo();
    // Composes the map box picture from the last built layers; parses nothing.
    void ZeichneEnd();
    // Rebuilds the station box for the view; the prompt last and selected.
    // A box that was built from the reports as they are for this view keeps
    // its entries (they would come out the same).
    void GetStationenListe();
    // Builds the country mask and the station layer for KartenId and the
    // current reports, then shows them.
    void ZeichneKarte();
    // The station layer: the ring on StationIndex, then every report's square.
    void ZeichneStation();
    // OnPaint of the map box: the logo in the all-stations view, else ZeichneEnd.
    void PaintBox1Paint(QObject* Sender);
    // OnMouseMove of the map box (and of SpeedButton9, Label10 and Label17,
    // where it changes nothing): position under the pointer, nearest station.
    void PaintBox4MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    // OnChange of the station box: "Anzeigen..." only for a station.
    void ComboBox5Change(QObject* Sender);
    QComboBox* ComboBox5 = nullptr;      // station box
    QToolButton* SpeedButton9 = nullptr; // "Anzeigen..."
    std::int32_t Zoom = 100;             // map zoom in percent
    std::int32_t KartenOffsetX = 2;      // the map's pixel (0,0) in the map box
    std::int32_t KartenOffsetY = 2;
    // The shown map's calibration, X1 and Y1 the drawn width and height.
    TKartenKalibrierung Kalibrierung{};
    std::int32_t StationIndex = 0;       // the ringed entry of MeldungsListe
    // ==== end of page 5

    // ==== pages 3 and 6: summary and last report (AssistentenfensterAnzeige.cpp)
    // Shows a report on the last-report page. Sender null or the window
    // itself: the report at AnzeigeIndex, no page change (the report store's
    // call). Any other sender ("Anzeigen..."): the last report in the list of
    // the station chosen in ComboBox5, then page 6 through the page change.
    void SpeedButton9Click(QObject* Sender = nullptr);
    // Draws the last-report panel with the symbol of the report at
    // AnzeigeIndex; called by any other sender than PaintBox5 itself it
    // also brings the panel to the screen at once.
    void PaintBox5Paint(QObject* Sender = nullptr);
    // Fills the summary grid from Meldung and leaves its display form in
    // AktuelleMeldung.
    void ErstelleZusammenfassung();
    // ==== end of pages 3 and 6

    // ---- controls outside the pages
    QLabel* Image1 = nullptr;            // side picture
    QTabWidget* TabbedNotebook1 = nullptr;
    QWidget* Seite[6] = {};              // the six pages, Seite[0] is page 1
    QLabel* Label1 = nullptr;            // "Alle Angaben ohne Gewähr!"
    QPushButton* Button1 = nullptr;      // "Schließen"

    // ---- hidden pictures
    QImage Image2;  // icon strip 192 x 32, page n at x = 32 (n - 1)
    QImage Image3;  // service logo 150 x 100
    QImage Image4;  // eleven weather symbols 48 x 48 side by side

    // ---- page headers (pages 1 to 6)
    TPaintBox *PaintBoxTB1 = nullptr, *PaintBoxTB2 = nullptr, *PaintBox2 = nullptr,
              *PaintBoxTB4 = nullptr, *PaintBox1 = nullptr, *PaintBox3 = nullptr;
    QLabel *LabelTB1a = nullptr, *LabelTB2a = nullptr, *Label5 = nullptr, *LabelTB4a = nullptr,
           *Label4 = nullptr, *Label8 = nullptr;  // titles
    QLabel *LabelTB1b = nullptr, *LabelTB2b = nullptr, *Label6 = nullptr, *LabelTB4b = nullptr,
           *Label7 = nullptr, *Label9 = nullptr;  // subtitles
    QToolButton *SpeedButtonTB1 = nullptr, *SpeedButtonTB2 = nullptr, *SpeedButton6 = nullptr,
                *SpeedButtonTB4 = nullptr, *SpeedButton7 = nullptr, *SpeedButton8 = nullptr;

    // ---- page 3: the summary grid
    QTableWidget* StringGrid1 = nullptr;
    // ---- page 5: map box, view box and texts of the map page
    TPaintBox* PaintBox4 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label17 = nullptr;
    // ---- page 6: the panel and the labels of the last report
    TPaintBox* PaintBox5 = nullptr;
    QLabel *LabelT1 = nullptr, *LabelT2 = nullptr, *LabelT3 = nullptr, *LabelT4 = nullptr,
           *LabelT5 = nullptr, *LabelT6 = nullptr, *LabelT7 = nullptr, *LabelT8 = nullptr,
           *LabelT9 = nullptr;

    // ---- drawing bitmaps of the map page (made in FormCreate)
    QImage Kartenbild, Landmaske, Stationsbild;  // 500 x 500
    QImage Rahmenbild;                           // 1000 x 1000

    // The icon boxes and help buttons of pages 1 to 6, in page order.
    TPaintBox* Symbolfeld(int Seitennummer) const;
    QToolButton* Hilfeknopf(int Seitennummer) const;

    // Ends the modal run; while an exchange runs, "Schließen" and the close
    // box are remembered and carried out once the exchange has returned.
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Escape is the pages' key: only "Schließen" and the close box end the wizard.
    bool Escape() override { return false; }

private:
    void BaueFenster();
    void BaueKopf(int Seitennummer, TPaintBox*& Feld, QLabel*& Titel, QLabel*& Untertitel,
                  QToolButton*& Knopf, const char* TitelText, const char* UntertitelText);
    // the pages' controls, one builder per page
    void BaueSeite1();
    void BaueSeite2();
    void BaueSeite3();
    void BaueSeite4();
    void BaueSeite5();
    void BaueSeite6();

    // Every change of the shown page passes the page change: one that did
    // not come through SeiteWechseln (the tab bar's accessibility action, a
    // direct call) is undone and asked for again through it.
    void SeiteGezeigt(int Seite);
    // Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp from every control.
    void BaueSeitentasten();

    // The map box picture in Rahmenbild is composed from the layers as they
    // are: a repaint only copies it to the box.
    bool karteZusammengesetzt_ = false;
    void ZeigeRahmenbild();

    // the steps of the exchange (AssistentenfensterAustausch.cpp)
    struct TAustausch;
    void Hochladen(TAustausch& a);
    void Tagesantworten(TAustausch& a);
    void Speichern(TAustausch& a);
    void Zeigen(TAustausch& a);
    // The reports are on disk: the last-report page shows the newest.
    void MeldungenGespeichert();

    // The station box's entries from these reports for the view `ansicht`,
    // the prompt last. With `zwischendurch` it is called between stretches
    // of the work (the events run there); when it returns false the entries
    // are not wanted any more (none are given).
    std::optional<QStringList> Stationseintraege(const TMeldungsListe& liste, int ansicht,
                                                 const std::function<bool()>& zwischendurch);
    void FuelleStationsbox(const QStringList& eintraege, std::uint64_t stand, int ansicht);
    struct TStationsboxHerkunft {
        std::uint64_t stand = 0;  // the list's Stand(); 0: built from nothing known
        int ansicht = -1;
        int eintraege = 0;
    } stationsboxHerkunft_;

    bool austauschLaeuft_ = false;
    // "Schließen" or the close box while an exchange runs: the result to end with.
    std::optional<int> vorgemerktesErgebnis_;
    bool gezeigt_ = false;
    int gezeigteSeite_ = 0;
    bool seiteFreigegeben_ = false;
};

// Globals of the unit; zero / empty when the library is loaded.
extern TForm1* Form1;
// The working display form: every routine converts a report into it right
// before use.
extern TMeldungAnzeige AktuelleMeldung;
extern TMeldungsListe* MeldungsListe;  // downloaded report lines
extern bool MeldungenGeladen;
extern std::int32_t AnzeigeIndex;
extern int SucheAktiv;
extern int Ansicht;
extern int KartenId;

}  // namespace kaltmere
