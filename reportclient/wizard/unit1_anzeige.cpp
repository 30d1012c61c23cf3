// Pages 3 and 6 of the wizard: the summary and the last report of a station.
#include "unit1.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "Anwendung.h"
#include "Gestaltung.h"
#include "QtText.h"

namespace kaltmere {

// Builds the summary grid on the third page as a read-only table of 35 rows in one column. Every
// row is 17 pixels high, so the rows take 35 × 17 = 595 pixels of the grid's 181, which is why the
// vertical scroll bar is always on. The 292-pixel column leaves 21 of the 313 pixels for that bar.
void TForm1::BaueSeite3() {
    StringGrid1 = new QTableWidget(35, 1, Seite[2]);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setGeometry(0, 48, 313, 181);
    StringGrid1->setFrameShape(QFrame::NoFrame);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setColumnWidth(0, 292);
    StringGrid1->verticalHeader()->setMinimumSectionSize(17);
    StringGrid1->verticalHeader()->setDefaultSectionSize(17);
    StringGrid1->setShowGrid(true);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGrid1->setFont(Schrift(11, true));
    Schriftfarbe(StringGrid1, Qt::white);
}

void TForm1::BaueSeite6() {
    QWidget* seite = Seite[5];
    // The panel's ground; the labels stand on it.
    PaintBox5 = new TPaintBox(seite, 4, 44, 305, 165, QColor(85, 95, 132));
    PaintBox5->setObjectName("PaintBox5");
    // label is a reference to the member pointer, so the loop's assignment through a const array
    // entry sets LabelT1 … LabelT8 themselves.
    struct TZeile {
        QLabel*& label;
        const char* name;
        int oben;
        bool fett;
    };
    const TZeile zeilen[] = {{LabelT1, "LabelT1", 60, true},  {LabelT3, "LabelT3", 76, false},
                             {LabelT4, "LabelT4", 96, false}, {LabelT9, "LabelT9", 108, false},
                             {LabelT5, "LabelT5", 122, false}, {LabelT6, "LabelT6", 136, false},
                             {LabelT7, "LabelT7", 150, false}, {LabelT8, "LabelT8", 166, false}};
    for (const TZeile& z : zeilen) {
        // The first row is bold at size 13; all the others are regular at size 11.
        z.label = Beschriftung(seite, 68, z.oben, QString(), Schrift(z.fett ? 13 : 11, z.fett));
        z.label->setObjectName(z.name);
        Schriftfarbe(z.label, Qt::white);
    }
    // Replaces the geometry Beschriftung gave: 233 wide, so it ends at x = 301, and 35 high for
    // two wrapped lines, ending at y = 201 inside the panel, which ends at 44 + 165 = 209.
    LabelT8->setGeometry(68, 166, 233, 35);
    LabelT8->setWordWrap(true);
    LabelT8->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Right-aligned, ending at x = 302.
    LabelT2 = new QLabel(seite);
    LabelT2->setObjectName("LabelT2");
    // It sits at y = 208, just above the panel's lower edge.
    LabelT2->setGeometry(2, 208, 300, 14);
    LabelT2->setFont(Schrift(11));
    LabelT2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Schriftfarbe(LabelT2, Marine);
}

void TForm1::SpeedButton9Click() {}   // shows a station's last report
void TForm1::ErstelleZusammenfassung() {}  // fills the summary grid

}  // namespace kaltmere
