// The login-data dialog: login name, password, e-mail address and home page
// of the working report.
#pragma once

#include <QDialog>

#include "Steuerelemente.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

namespace kaltmere {

class TForm4 : public plattform::TFenster<QDialog> {
    Q_OBJECT

public:
    explicit TForm4(QWidget* owner = nullptr);

    // Fills the fields from Meldung; runs each time the dialog is shown.
    void FormShow();
    // "Ok" (Button1) takes the four fields into Meldung, "Abbrechen"
    // (Button2) leaves it alone; both close the dialog.
    void Button1Click(QObject* Sender);

    QGroupBox* GroupBox1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *Label5 = nullptr, *Label27 = nullptr, *Label28 = nullptr;
    QLineEdit* Edit1 = nullptr;   // login name
    QLineEdit* Edit2 = nullptr;   // password, masked
    QLineEdit* Edit11 = nullptr;  // e-mail address
    QLineEdit* Edit12 = nullptr;  // home page
    QFrame* Bevel1 = nullptr;
    QPushButton* Button1 = nullptr;  // "Ok"
    QPushButton* Button2 = nullptr;  // "Abbrechen"

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* e) override;
    // Enter and Escape are bound to neither button.
    void keyPressEvent(QKeyEvent* e) override;
};

// The dialog while it is shown; null otherwise.
extern TForm4* Form4;

}  // namespace kaltmere
