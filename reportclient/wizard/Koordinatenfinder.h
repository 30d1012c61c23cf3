// The coordinate finder dialog: finds a place of the gazetteer by the
// beginning of its name and hands it to the station page through Fundort.
#pragma once

#include <QDialog>

#include "Steuerelemente.h"

#include "Ortsverzeichnis.h"

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kaltmere {

class TForm3 : public plattform::TFenster<QDialog> {
    Q_OBJECT

public:
    // Created by the station page, shown modally and deleted after it closed.
    explicit TForm3(QWidget* owner = nullptr);
    ~TForm3() override;

    QLabel* Label7 = nullptr;        // the explanation
    QLineEdit* Edit1 = nullptr;      // the typed beginning of the name
    QGroupBox* GroupBox1 = nullptr;  // "Daten"
    QLabel* Label1 = nullptr;        // "Beobachtungsort :"
    QLabel* Label2 = nullptr;        // "Postleitzahl : "
    QLabel* Label3 = nullptr;        // "Koordinaten : "
    QLabel* Label4 = nullptr;        // the place's name
    QLabel* Label5 = nullptr;        // its postal code or range
    QLabel* Label6 = nullptr;        // its position
    QPushButton* Button1 = nullptr;  // "Übernehmen"
    QPushButton* Button2 = nullptr;  // "Abbrechen"

    // Every change of Edit1's text: shows the first place whose name begins
    // with it and copies it into Fundort; no match changes nothing.
    void Edit1Change();
    // Both buttons: "Abbrechen" empties Fundort's Name; either closes.
    void Button2Click(QObject* Sender);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// The place found; an empty Name means none was taken. Lives as long as the
// library and keeps its value between uses of the dialog.
extern TCityRec Fundort;
// The dialog while it exists.
extern TForm3* Form3;

}  // namespace kaltmere
