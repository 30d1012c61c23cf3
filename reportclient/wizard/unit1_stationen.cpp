// Pages 1, 2 and 4 of the wizard: station data, page flow and sending.
#include "unit1.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "Anwendung.h"
#include "Gestaltung.h"
#include "QtText.h"

namespace kaltmere {

void TForm1::BaueSeite1() {}
void TForm1::BaueSeite2() {}
void TForm1::BaueSeite4() {}

void TForm1::StationInit() {}  // fills pages 1 and 2 from Meldung

}  // namespace kaltmere
