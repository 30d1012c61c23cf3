// Pages 3 and 6 of the wizard: the summary and the last report of a station.
#include "Assistentenfenster.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Anwendung.h"
#include "Format.h"
#include "Gestaltung.h"
#include "Meldungsformat.h"
#include "QtText.h"
#include "Wettersymbol.h"
#include "Feldtexte.h"
#include "Textbausteine.h"

namespace kaltmere {

// Thirty-five rows in one column; ErstelleZusammenfassung fills rows 1 to 28 and leaves rows 0, 6,
// 11 and 24 empty as spacers.
void TForm1::BaueSeite3() {
    StringGrid1 = new QTableWidget(35, 1, Seite[2]);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setGeometry(0, 48, 313, 181);
    StringGrid1->setAccessibleName("Zusammenfassung");
    StringGrid1->setFrameShape(QFrame::NoFrame);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setColumnWidth(0, 292);
    StringGrid1->verticalHeader()->setMinimumSectionSize(17);
    StringGrid1->verticalHeader()->setDefaultSectionSize(17);
    StringGrid1->setShowGrid(true);
    // The cells only show text; the user can select them but never edit them.
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGrid1->setFont(Schrift(11, true));
    // One line per cell, cut where the cell ends; Tab leaves the grid.
    StringGrid1->setWordWrap(false);
    StringGrid1->setTextElideMode(Qt::ElideNone);
    StringGrid1->setTabKeyNavigation(false);
    Schriftfarbe(StringGrid1, Qt::white);
}

// PaintBox5 starts at (4,44) on the page. The symbol is drawn at (10,15) inside it, so it covers
// page x 14 to 61, and the labels start to its right at x = 68.
void TForm1::BaueSeite6() {
    QWidget* seite = Seite[5];
    // The panel's ground; the labels stand on it.
    PaintBox5 = new TPaintBox(seite, 4, 44, 305, 165, QColor(85, 95, 132));
    PaintBox5->setObjectName("PaintBox5");
    // The box passes itself as sender, so PaintBox5Paint does not queue another update while it is
    // already painting.
    PaintBox5->OnPaint = [this](TPaintBox* sender) {
        plattform::Anwendung().Behandle([this, sender] { PaintBox5Paint(sender); });
    };
    // label is a reference to the member pointer, so the loop below assigns LabelT1 and the others
    // directly.
    struct TZeile {
        QLabel*& label;
        const char* name;
        int oben;
        bool fett;
    };
    // Sorted by top edge; only LabelT1, the station's title line, is bold and larger. LabelT2 is
    // placed separately below.
    const TZeile zeilen[] = {{LabelT1, "LabelT1", 60, true},  {LabelT3, "LabelT3", 76, false},
                             {LabelT4, "LabelT4", 96, false}, {LabelT9, "LabelT9", 108, false},
                             {LabelT5, "LabelT5", 122, false}, {LabelT6, "LabelT6", 136, false},
                             {LabelT7, "LabelT7", 150, false}, {LabelT8, "LabelT8", 166, false}};
    for (const TZeile& z : zeilen) {
        z.label = Beschriftung(seite, 68, z.oben, QString(), Schrift(z.fett ? 13 : 11, z.fett));
        z.label->setObjectName(z.name);
        Schriftfarbe(z.label, Qt::white);
    }
    // Unlike the other labels, which Setze sizes to their text, LabelT8 has a fixed box: 68 + 233
    // = 301, so wrapped precipitation text stays inside the panel.
    LabelT8->setGeometry(68, 166, 233, 35);
    LabelT8->setWordWrap(true);
    LabelT8->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Right-aligned, ending at x = 302.
    LabelT2 = new QLabel(seite);
    LabelT2->setObjectName("LabelT2");
    LabelT2->setGeometry(2, 208, 300, 14);
    LabelT2->setFont(Schrift(11));
    LabelT2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Schriftfarbe(LabelT2, Marine);
}

namespace {

// Converts report line `Zeile` into the working display form.
void ZeileInAktuelleMeldung(std::string_view Zeile) {
    // meldung only receives the parsed record and is thrown away; the caller uses AktuelleMeldung.
    TMeldung meldung;
    ZeileZuAnzeige(Zeile, meldung, AktuelleMeldung);
}

// False when there is no list and for negative indexes, such as the -1 left by a station with no
// report or by an empty list.
bool IndexGueltig(std::int32_t index) {
    return MeldungsListe && index >= 0 && static_cast<std::size_t>(index) < MeldungsListe->size();
}

// A numbered text with field texts of the working display form put in.
std::string Feldtext(std::int32_t TextNr, std::initializer_list<std::int32_t> felder) {
    // The fields are read from AktuelleMeldung, so the caller must convert the report first. Only
    // one or two field texts are inserted into the numbered text; any other count formats it with
    // no arguments.
    std::vector<std::string> texte;
    for (std::int32_t f : felder) texte.push_back(WetterfeldText(f, AktuelleMeldung));
    const std::string format = GetTextNr(TextNr);
    switch (texte.size()) {
        case 1: return plattform::Format(format, {texte[0]});
        case 2: return plattform::Format(format, {texte[0], texte[1]});
        default: return plattform::Format(format, {});
    }
}

// A label that sizes itself to its text, keeping its left edge.
void Setze(QLabel* label, const std::string& text) {
    // adjustSize sets the width to fit the text and leaves the top-left corner where it was.
    label->setText(plattform::ZuQ(text));
    label->adjustSize();
}

}  // namespace

// ---------------------------------------------------------------- page 3

void TForm1::ErstelleZusammenfassung() {
    // This must come first: the feld lambdas read AktuelleMeldung through Feldtext, while the text
    // lines read the copy m.
    MeldungZuAnzeige(Meldung, AktuelleMeldung);
    const TMeldung m = Meldung;
    auto text = [](std::int32_t nr, std::string_view wert) {
        return plattform::Format(GetTextNr(nr), {std::string(wert)});
    };
    auto feld = [](std::int32_t nr, std::int32_t code) { return Feldtext(nr, {code}); };
    const std::pair<int, std::string> zeilen[] = {
        {1, text(847, m.Wetterwart.Text())},
        {2, text(846, m.Adresse.Text())},
        {3, plattform::Format(GetTextNr(845), {static_cast<long long>(m.PLZ), m.Ort.Str()})},
        {4, text(844, m.Bundesland.Text())},
        {5, text(843, m.Land.Text())},
        {7, feld(841, Wetterfeld::Position)},
        {8, feld(840, Wetterfeld::Hoehe)},
        {9, feld(839, Wetterfeld::Datum)},
        {10, feld(838, Wetterfeld::Zeit)},
        {12, feld(822, Wetterfeld::Bedeckung)},
        {13, feld(823, Wetterfeld::Sichtweite)},
        {14, feld(824, Wetterfeld::Wolkengattungen)},
        {15, feld(825, Wetterfeld::Temperatur)},
        {16, feld(826, Wetterfeld::Windrichtung)},
        {17, feld(827, Wetterfeld::Windstaerke)},
        {18, feld(828, Wetterfeld::Luftdruck)},
        {19, feld(829, Wetterfeld::Tendenz)},
        {20, feld(830, Wetterfeld::Niederschlagsmenge)},
        {21, feld(831, Wetterfeld::Niederschlagsart)},
        {22, feld(832, Wetterfeld::Niederschlagsintensitaet)},
        {23, feld(833, Wetterfeld::Feuchtigkeit)},
        {25, text(834, m.Loginname.Text())},
        // The password never shows in clear: one "*" per character.
        {26, text(835, std::string(m.Passwort.Text().size(), '*'))},
        {27, text(836, m.Email.Text())},
        {28, text(837, m.Homepage.Text())},
    };
    // A cell's item is created the first time its row is filled and reused after that, so later
    // summaries only replace the text.
    for (const auto& [zeile, inhalt] : zeilen) {
        QTableWidgetItem* zelle = StringGrid1->item(zeile, 0);
        if (!zelle) {
            zelle = new QTableWidgetItem();
            zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            StringGrid1->setItem(zeile, 0, zelle);
        }
        zelle->setText(plattform::ZuQ(inhalt));
    }
}

// ---------------------------------------------------------------- page 6

void TForm1::SpeedButton9Click(QObject* Sender) {
    // With no sender or with this as sender, the index stays at the current AnzeigeIndex.
    std::int32_t index = AnzeigeIndex;
    if (Sender && Sender != this) {
        // The station's last report in list order.
        index = -1;
        if (ComboBox5 && MeldungsListe) {
            const std::string gesucht = plattform::VonQ(ComboBox5->currentText());
            // Every line is parsed and the last match wins. For example, matches at indexes 2 and
            // 7 give 7. After the loop AktuelleMeldung holds the last line of the list, not the
            // match, so it is parsed again further down.
            for (std::size_t i = 0; i < MeldungsListe->size(); ++i) {
                ZeileInAktuelleMeldung((*MeldungsListe)[i]);
                if (Stationsschluessel(AktuelleMeldung) == gesucht) index = static_cast<std::int32_t>(i);
            }
        }
        // A refused change still shows the report; an error ends here.
        SeiteWechseln(5);
    }
    // The panel is repainted even when the index is not valid (symbol left out). In that case the
    // return below leaves the labels with their previous texts.
    AnzeigeIndex = index;
    PaintBox5Paint(this);
    if (!IndexGueltig(AnzeigeIndex)) return;

    // Parsed again because the scan above and PaintBox5Paint may both have left another report in
    // AktuelleMeldung.
    ZeileInAktuelleMeldung((*MeldungsListe)[static_cast<std::size_t>(AnzeigeIndex)]);
    Setze(LabelT1, Stationsschluessel(AktuelleMeldung));
    Setze(LabelT3, Feldtext(849, {Wetterfeld::Position, Wetterfeld::Hoehe}));
    Setze(LabelT4, Feldtext(850, {Wetterfeld::Bedeckung, Wetterfeld::Wolkentypen}));
    Setze(LabelT5, Feldtext(851, {Wetterfeld::Sichtweite, Wetterfeld::Feuchtigkeit}));
    Setze(LabelT6, Feldtext(852, {Wetterfeld::Windrichtung, Wetterfeld::Windstaerke}));
    Setze(LabelT7, Feldtext(853, {Wetterfeld::Luftdruck, Wetterfeld::Tendenz}));
    // Fixed box with word wrap.
    LabelT8->setText(plattform::ZuQ(Feldtext(854, {Wetterfeld::Niederschlag})));
    Setze(LabelT9, Feldtext(855, {Wetterfeld::Temperatur}));
    // Right-aligned: the right edge stays at x = 302.
    LabelT2->setText(plattform::ZuQ(Feldtext(848, {Wetterfeld::Datum, Wetterfeld::Zeit})));
    const QSize groesse = LabelT2->sizeHint();
    // The label grows to the left. For example, a text 120 pixels wide gets x = 302 - 120 = 182.
    LabelT2->setGeometry(302 - groesse.width(), 208, groesse.width(), groesse.height());
}

void TForm1::PaintBox5Paint(QObject* Sender) {
    // 0 means no symbol: the list is missing or the index is out of range.
    int k = 0;
    if (IndexGueltig(AnzeigeIndex)) {
        ZeileInAktuelleMeldung((*MeldungsListe)[static_cast<std::size_t>(AnzeigeIndex)]);
        k = WetterSymbol(AktuelleMeldung);
    }
    {
        QPainter p(&PaintBox5->Leinwand);
        p.setRenderHint(QPainter::Antialiasing, false);
        // Panel: a figure from (0,0) to (304,164) covers pixels 0..303 x 0..163.
        p.fillRect(QRect(0, 0, 304, 164), QColor(85, 95, 132));
        p.setPen(QColor(200, 200, 200));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(0, 0, 303, 163));
        // Inner frame.
        p.setPen(QColor(250, 250, 250));
        // The corner list repeats (3,3) at the end, so four lines close the frame.
        const QPoint ecken[] = {{3, 3}, {300, 3}, {300, 160}, {3, 160}, {3, 3}};
        for (int i = 0; i < 4; ++i) p.drawLine(ecken[i], ecken[i + 1]);
        // One symbol for each of the eleven 48-pixel cells of Image4. For example, k = 3 takes
        // source x = 48 × 2 = 96.
        if (k >= 1 && k <= 11) {
            // The symbol's pixels, alpha included, replace the panel's pixels instead of being
            // blended onto them.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(QPoint(10, 15), Image4, QRect(48 * (k - 1), 0, 48, 48));
        }
    }
    // Within the box's own paint the canvas reaches the screen anyway.
    if (Sender != PaintBox5) PaintBox5->update();
}

}  // namespace kaltmere
