#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QKeyEvent>
#include <string>

#include "Eingabefilter.h"
#include "QtText.h"
#include "TestAnwendung.h"
#include "Zeichensatz.h"

using plattform::Eingabetext;

namespace {


QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Typed on the keyboard: one key press per character.
void Tippe(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &druck);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &los);
    }
}

}  // namespace

TEST(Eingabefilter, WhatAFieldTakesOfTypedText) {
    TestAnwendungSicherstellen();
    const struct {
        const char* fall;
        const char* getippt;  // UTF-8
        const char* genommen;  // UTF-8
    } faelle[] = {
        {"the text of the report", "Łódź Ελλάδα 😀 é e\u0301 € Ende", "Lódz   é é € Ende"},
        {"a shown dotted circle joins nothing", "e◌́", "e"},
        {"German stays", "Müßiggänger Straße 5", "Müßiggänger Straße 5"},
        {"Windows-1252 beyond Latin-1 stays", "„Œuvre“ – Š…™ ƒ", "„Œuvre“ – Š…™ ƒ"},
        {"base letters", "źŁőĐđıŧŀ", "zLoDditl"},
        {"Polish, Czech, Hungarian, Romanian", "Gdańsk Brno-Žabovřesky Győr Iași", "Gdansk Brno-Žabovresky Gyor Iasi"},
        {"marks that Windows-1252 keeps stay", "ǖ ṍ Ǟ", "ü õ Ä"},
        {"decomposed is composed", "A\u030Angstr\u00F6m", "Ångström"},
        {"the angstrom sign is the letter", "\u212B", "Å"},
        {"Greek and Cyrillic have no base letter here", "Ωμέγα Москва", " "},
        {"emoji and symbols", "Sonne ☀ 😀 ✓", "Sonne   "},
        {"control characters", "a\tb\x1B{c\x7F\u0085", "ab{c"},
        {"a mark without a letter", "\u0301x", "x"},
        {"empty", "", ""},
    };
    for (const auto& f : faelle) EXPECT_EQ(Eingabetext(U(f.getippt)), U(f.genommen)) << f.fall;
    // the text of a field converts to Windows-1252 without a "?"
    EXPECT_EQ(plattform::VonQ(Eingabetext(U(faelle[0].getippt))), "L\xF3" "dz   \xE9 \xE9 \x80 Ende");
    EXPECT_EQ(Eingabetext(QString(300, 'x'), 255).size(), 255);
    EXPECT_EQ(Eingabetext(U("ź") + QString(300, 'x'), 3), U("zxx"));
}

TEST(Eingabefilter, TheFieldShowsWhatItTakesAsItIsTypedOrPasted) {
    TestAnwendungSicherstellen();
    QLineEdit feld;
    plattform::SetzeEingabefilter(&feld, 255);
    feld.insert(U("Łódź Ελλάδα 😀 é e\u0301 € Ende"));  // pasted
    EXPECT_EQ(feld.text(), U("Lódz   é é € Ende"));
    EXPECT_EQ(feld.cursorPosition(), feld.text().size());

    // typed: a letter at a time, the accent as a key of its own
    feld.clear();
    Tippe(&feld, U("Łó"));
    feld.insert(U("e"));
    feld.insert(U("\u0301"));
    feld.insert(U("Ω"));  // refused
    EXPECT_EQ(feld.text(), U("Lóé"));
    EXPECT_EQ(feld.cursorPosition(), 3);
    // in the middle: the cursor stays behind what was typed
    feld.setCursorPosition(1);
    feld.insert(U("ő"));
    EXPECT_EQ(feld.text(), U("Loóé"));
    EXPECT_EQ(feld.cursorPosition(), 2);

    // no more than the slot holds
    feld.clear();
    feld.insert(QString(404, 'S'));
    EXPECT_EQ(feld.text().size(), 255);
    Tippe(&feld, "x");
    EXPECT_EQ(feld.text().size(), 255);

    // an editable box takes the same
    QComboBox box;
    box.setEditable(true);
    plattform::SetzeEingabefilter(&box, 5);
    box.lineEdit()->insert(U("Łódź Ελλάδα"));
    EXPECT_EQ(box.currentText(), U("Lódz "));
}

// The slot's bound counts what the filter keeps: refused characters never
// take the place of kept ones, and beyond the bound the paste is cut at its
// end while the text that stood there stays.
TEST(Eingabefilter, APasteIsFilteredBeforeItIsCutToTheSlot) {
    TestAnwendungSicherstellen();
    QString akzente;
    for (int i = 0; i < 200; ++i) akzente += U("e\u0301");
    const QString a250(250, 'a');
    const struct {
        const char* fall;
        QString vorher;
        int cursor;
        QString eingefuegt, ergebnis;
        int danach;  // the cursor afterwards
    } faelle[] = {
        {"300 Greek letters and a name", "", 0, QString(300, QChar(0x03B1)) + "Hans", "Hans", 4},
        {"200 letters with a combining accent", "", 0, akzente, QString(200, QChar(0xE9)), 200},
        {"marks that join nothing", "", 0, QString(300, QChar(0x0301)) + "x", "x", 1},
        {"longer than the slot", "", 0, QString(300, 'x'), QString(255, 'x'), 255},
        {"into a nearly full field", a250, 250, U("Ω") + "bcdefghij", a250 + "bcdef", 255},
        {"in the middle of it", a250, 2, U("Ωбb") + "cdefgh", "aa" + QString("bcdef") + QString(248, 'a'), 7},
        {"into a full field", QString(255, 'a'), 3, "xyz", QString(255, 'a'), 3},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QLineEdit feld;
        plattform::SetzeEingabefilter(&feld, 255);
        feld.setText(f.vorher);
        feld.setCursorPosition(f.cursor);
        feld.insert(f.eingefuegt);  // pasted
        EXPECT_EQ(feld.text(), f.ergebnis);
        EXPECT_EQ(feld.cursorPosition(), f.danach);
        EXPECT_EQ(plattform::VonQ(feld.text()).size(), static_cast<std::size_t>(f.ergebnis.size()));
    }
}

// A widget's text of every byte is the character the UTF-8 conversion gives
// for it (the conversion to a widget's text goes without a UTF-8 text).
TEST(QtText, EveryByteBecomesTheCharacterOfTheUtf8Conversion) {
    std::string alle;
    for (int b = 0; b < 256; ++b) alle += static_cast<char>(b);
    const QString q = plattform::ZuQ(alle);
    EXPECT_EQ(q, QString::fromStdString(plattform::Cp1252ZuUtf8(alle)));
    EXPECT_EQ(q.size(), 256);
    EXPECT_EQ(plattform::ZuQ(""), QString());
}
