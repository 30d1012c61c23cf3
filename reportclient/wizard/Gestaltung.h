// The look shared by the wizard's windows: the kit's colours and fonts,
// label helpers.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "Steuerelemente.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace kaltmere {

using plattform::Akzent;
using plattform::Fenstergrund;
using plattform::Grau;
using plattform::Marine;
using plattform::Schrift;
using plattform::Silber;

// A label at (links, oben), sized to its text.
QLabel* Beschriftung(QWidget* eltern, int links, int oben, const QString& text, const QFont& schrift);
void Hintergrund(QWidget* w, const QColor& farbe);
void Schriftfarbe(QWidget* w, const QColor& farbe);
// A word-wrapped label of fixed size, text at the top left (Windows-1252 text).
QLabel* Textfeld(QWidget* eltern, int links, int oben, int breite, int hoehe, const char* text,
                 const QFont& schrift);

// The name of a field for assistive tools: the text of its label, which
// then also points at the field; `name` in place of the label's text where
// two fields share one label (null: no label points at the field).
void Benennen(QWidget* feld, QLabel* beschriftung, const QString& name = QString());
// A text put into a field by the program (restored, taken over): the field
// shows its beginning, however long it is.
void SetzeFeldtext(QLineEdit* feld, const QString& text);
void SetzeFeldtext(QComboBox* feld, const QString& text);
// A field that the window focuses when it opens: its beginning stays in view
// (a text selected whole keeps its selection).
void AnfangZeigen(QLineEdit* feld);
// The drop-down list of `box` opens below the box, at least as wide as the
// box and at most `hoechstens` pixels wide; longer entries are cut with "...".
void ListenbreiteBegrenzen(QComboBox* box, int hoechstens);

}  // namespace kaltmere
