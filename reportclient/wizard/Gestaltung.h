// The look shared by the wizard's windows: colours, fonts, label helpers.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace kaltmere {

extern const QColor Silber;
extern const QColor Grau;
extern const QColor Marine;
extern const QColor Akzent;  // the report client's accent colour RGB(85, 95, 135)

// "MS Sans Serif" and "Arial" of the window descriptions, at a pixel height.
QFont Schrift(int pixel, bool fett = false);
// A label at (links, oben), sized to its text.
QLabel* Beschriftung(QWidget* eltern, int links, int oben, const QString& text, const QFont& schrift);
void Hintergrund(QWidget* w, const QColor& farbe);
void Schriftfarbe(QWidget* w, const QColor& farbe);
// A window's ground and its text and button colours (black on `grund`).
void Fenstergrund(QWidget* fenster, const QColor& grund);
// A word-wrapped label of fixed size, text at the top left (Windows-1252 text).
QLabel* Textfeld(QWidget* eltern, int links, int oben, int breite, int hoehe, const char* text,
                 const QFont& schrift);

}  // namespace kaltmere
