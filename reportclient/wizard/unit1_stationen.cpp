// Pages 1, 2 and 4 of the wizard: station data, page flow and sending.
#include "unit1.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>

#include "Anwendung.h"
#include "Gestaltung.h"
#include "QtText.h"

namespace kaltmere {

void TForm1::BaueSeite1() {}
void TForm1::BaueSeite2() {}
void TForm1::BaueSeite4() {}

void TForm1::StationInit() {}  // fills pages 1 and 2 from Meldung
void TForm1::StationGet() {}   // reads pages 1 and 2 into Meldung

void TForm1::TabbedNotebook1Change(QObject*, int, bool& AllowChange) { AllowChange = true; }

bool TForm1::SeiteWechseln(int NeueSeite) {
    bool erlaubt = true;
    TabbedNotebook1Change(TabbedNotebook1, NeueSeite, erlaubt);
    if (erlaubt) TabbedNotebook1->setCurrentIndex(NeueSeite);
    return erlaubt;
}

void TForm1::SpeedButton1Click(QObject*) {}

}  // namespace kaltmere
