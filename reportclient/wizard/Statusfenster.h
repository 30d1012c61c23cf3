// The status window of an archive exchange: the status lines, the progress
// bar and "Schließen".
#pragma once

#include <QDialog>

#include "Steuerelemente.h"
#include <QPointer>
#include <string>
#include <vector>

class QListWidget;
class QProgressBar;
class QPushButton;

namespace kaltmere {

class TForm6 : public plattform::TFenster<QDialog> {
    Q_OBJECT

public:
    // Created by the exchange with the wizard window as owner, so it is
    // released at the latest with the wizard window.
    explicit TForm6(QWidget* owner);

    QListWidget* ListBox1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Button1 = nullptr;  // "Schließen"

    // "Schließen": hides the window and releases it once the click is handled.
    void Button1Click();

    // Appends a status line (Windows-1252), shown as it stands.
    void Zeile(const std::string& text);
    // Appends a status line that is a message of the program: a path marked
    // in it (PfadImText) is shown with its own bytes.
    void Meldungszeile(const std::string& text);
    // Selects the last line, which scrolls it into view.
    void LetzteWaehlen();
    // The status lines, in order (Windows-1252).
    std::vector<std::string> Zeilen() const;

protected:
    void NeueZeile(const QString& text);
    // Escape closes the window as "Schließen" does once the exchange has
    // ended; while it runs ("Schließen" disabled) Escape does nothing.
    bool Escape() override;
};

// The status window of the latest exchange; null once it has been released.
extern QPointer<TForm6> Form6;

}  // namespace kaltmere
