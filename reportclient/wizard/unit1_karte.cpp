// Page 5 of the wizard: the station map and the station list.
#include "unit1.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "Anwendung.h"
#include "Gestaltung.h"
#include "QtText.h"

namespace kaltmere {

void TForm1::BaueSeite5() {
    QWidget* seite = Seite[4];
    PaintBox4 = new TPaintBox(seite, 0, 44, 153, 185, Silber);
    PaintBox4->setObjectName("PaintBox4");
    Label10 = Beschriftung(seite, 156, 44, "Ansicht:", Schrift(11));
    Label10->setObjectName("Label10");

    ComboBox4 = new QComboBox(seite);
    ComboBox4->setObjectName("ComboBox4");
    ComboBox4->setGeometry(156, 58, 157, 21);
    ComboBox4->setFont(Schrift(11));
    for (const char* eintrag : {" Deutschland", " Schweiz", " \xD6sterreich", " Alle Stationen"})
        ComboBox4->addItem(plattform::ZuQ(eintrag));
    // Only a choice of the user is a change; setting the index in code is not.
    connect(ComboBox4, &QComboBox::activated, this,
            [this] { plattform::Anwendung().Behandle([this] { ComboBox4Change(); }); });

    Label17 = new QLabel(seite);
    Label17->setObjectName("Label17");
    Label17->setGeometry(156, 176, 157, 53);
    Label17->setFont(Schrift(11, true));
    Label17->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    Label17->setWordWrap(true);
}

void TForm1::ComboBox4Change() {}     // sets the view and draws the map
void TForm1::ZeichneLogo() {}         // draws the logo view
void TForm1::ZeichneEnd() {}          // composes the map box picture
void TForm1::GetStationenListe() {}   // rebuilds the station box
void TForm1::ZeichneKarte() {}        // builds the map and shows it

}  // namespace kaltmere
