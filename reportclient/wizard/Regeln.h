// The rules window of the archive service, opened from the send page.
#pragma once

#include <QDialog>

#include "Steuerelemente.h"
#include <string>

class QPlainTextEdit;
class QPushButton;

namespace kaltmere {

class TForm5 : public plattform::TFenster<QDialog> {
    Q_OBJECT

public:
    explicit TForm5(QWidget* owner = nullptr);

    // "Schließen": closes the window, as the close box does.
    void Button1Click();

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;
};

// The rules text, Windows-1252, lines ended by CR LF.
std::string RegelText();

// The window while it is shown; null otherwise.
extern TForm5* Form5;

}  // namespace kaltmere
