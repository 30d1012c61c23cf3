// The launcher's main window: start-up and shutdown, the cache file, the
// weather-situation files, the wizard library calls, the picture menu, help
// and the web link.
#pragma once

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "Bildmenue.h"
#include "Steuerelemente.h"

namespace halvora {

using plattform::TBildKnopf;
using plattform::TKlickLabel;
using plattform::TPaintBox;

class TForm1 : public plattform::TFenster<QWidget> {
public:
    // Creates the controls, then runs FormCreate.
    explicit TForm1(QWidget* eltern = nullptr);
    ~TForm1() override;

    // Start-up and shutdown.
    void FormCreate();
    // The data folder registered in win.ini, the start counter counted up in
    // sysini.bmc (both written while the controls are made, see TForm1()).
    void IniRegistrierung();
    void FindPfad();
    // 1 = load the current record from the cache file, 2 = store it there.
    void WetterlageCache(std::uint8_t modus);
    void FormClose();
    // Reads the file named by the first argument in Argumente (once, at the first show).
    void FormShow();

    // Weather-situation files: open and save; true when a file was read / written.
    bool Button4Click();
    bool Button5Click();

    // Wizard library calls.
    bool ErstellAssistentZeigen();
    void PrognoseAssistentZeigen();
    void BiowetterAssistentZeigen();
    void KaltmereAssistentZeigen();
    // True while a wizard library is called (the window takes no input then).
    bool AssistentLaeuft() const { return assistentLaeuft_; }

    // Picture menu.
    void PaintBox1Paint();
    void PaintBox1MouseMove(int x, int y);
    void PaintBox1MouseDown(Qt::MouseButton knopf, int x, int y);
    void PaintBox1MouseUp(Qt::MouseButton knopf, int x, int y);
    void FormMouseMove();
    void FormResize();
    void ZeichneOberflaeche();
    void ZeichneSymbol();
    void Auswahl();
    // The picture menu by keyboard: the arrow keys move the keyboard's item,
    // Enter and Space choose it as a click on it does.
    bool PaintBox1KeyDown(int taste);
    void PaintBox1FocusChange();
    // A click on item 1..7: pressed and released over it.
    void MenuePunktWaehlen(int punkt);
    // The item lit: the one under the mouse, else the keyboard's while the bar has the focus.
    int Hervorgehoben() const;

    // Help, web link and about box.
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void CheckBox1Click();
    void ContexHilfe();
    void Label1Click();

    // State.
    std::string ProgrammPfad;  // folder of the wizard libraries and help, with its trailing separator
    int Startzaehler = 0;
    QImage Zeichenpuffer;
    TTrefferRechteck Rechtecke[MenuePunkte] = {};
    int MausUeber = 0, MausGedrueckt = 0, MausLosgelassen = 0;
    int TastenPunkt = 1;  // the keyboard's item, 1..7
    // The command line as the system gave it (program name first, the file
    // system's own bytes); FormShow reads the first argument.
    std::vector<std::string> Argumente;

    // Pictures: the bar in three rows and the symbol strip.
    QImage Image1, Image2;

    // Controls.
    QLabel* Image3 = nullptr;
    TPaintBox* PaintBox1 = nullptr;
    TPaintBox* PaintBox2 = nullptr;
    QLabel* Panel1 = nullptr;
    TKlickLabel* Image4 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    TKlickLabel* Label1 = nullptr;
    TBildKnopf* SpeedButton1 = nullptr;
    TBildKnopf* SpeedButton2 = nullptr;
    TBildKnopf* SpeedButton3 = nullptr;
    QCheckBox* CheckBox1 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    // What writing the start files gave: the counter once it was read, and
    // the error that stopped them.
    struct TStartdateien {
        int zaehler = 0;
        bool gezaehlt = false;
        std::exception_ptr fehler;
    };
    static TStartdateien SchreibeStartdateien();
    std::future<TStartdateien> startdateien_;
    void ErstelleSteuerelemente();
    // One wizard call: loads `datei` from the library folder, calls the
    // entry point `einsprung` through `aufruf` and frees the library again.
    void RufeAssistent(const char* datei, const char* einsprung,
                       const std::function<void(void*)>& aufruf);
    void Kopiere(QImage& ziel, int zx, int zy, const QImage& quelle, int qx, int qy, int b, int h);

    bool gezeigt_ = false;
    std::string cacheGesperrt_;  // the cache, when it existed but could not be opened
    // A wizard runs: the window is disabled and starts no second one.
    bool assistentLaeuft_ = false;
    bool imMalen_ = false;
};

extern TForm1* Form1;

}  // namespace halvora
