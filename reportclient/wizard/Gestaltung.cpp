#include "Gestaltung.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include "Farbgruppen.h"
#include "QtText.h"

namespace kaltmere {

const QColor Silber(192, 192, 192);
const QColor Grau(128, 128, 128);
const QColor Marine(0, 0, 128);
const QColor Akzent(85, 95, 135);  // the report client's accent colour

// "MS Sans Serif" and "Arial" of the window description.
QFont Schrift(int pixel, bool fett) {
    QFont f("Liberation Sans");
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

QLabel* Beschriftung(QWidget* eltern, int links, int oben, const QString& text, const QFont& schrift) {
    auto* l = new QLabel(text, eltern);
    l->setFont(schrift);
    l->move(links, oben);
    l->adjustSize();
    return l;
}

void Hintergrund(QWidget* w, const QColor& farbe) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void Schriftfarbe(QWidget* w, const QColor& farbe) {
    QPalette p = w->palette();
    plattform::SetzeText(p, QPalette::WindowText, farbe);
    plattform::SetzeText(p, QPalette::Text, farbe);
    w->setPalette(p);
}

void Fenstergrund(QWidget* fenster, const QColor& grund) {
    QPalette p = fenster->palette();
    for (auto rolle : {QPalette::Window, QPalette::Button}) p.setColor(rolle, grund);
    // Black text on the ground, grey text on what is disabled.
    plattform::SetzeText(p, QPalette::WindowText, Qt::black);
    plattform::SetzeText(p, QPalette::ButtonText, Qt::black);
    fenster->setPalette(p);
    fenster->setAutoFillBackground(true);
}

QLabel* Textfeld(QWidget* eltern, int links, int oben, int breite, int hoehe, const char* text,
                 const QFont& schrift) {
    auto* l = new QLabel(plattform::ZuQ(text), eltern);
    l->setGeometry(links, oben, breite, hoehe);
    l->setFont(schrift);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

void Benennen(QWidget* feld, QLabel* beschriftung, const QString& name) {
    if (beschriftung) beschriftung->setBuddy(feld);
    feld->setAccessibleName(name.isEmpty() && beschriftung ? beschriftung->text() : name);
}

void SetzeFeldtext(QLineEdit* feld, const QString& text) {
    feld->setText(text);
    feld->setCursorPosition(0);
}

void SetzeFeldtext(QComboBox* feld, const QString& text) {
    feld->setCurrentText(text);
    if (QLineEdit* zeile = feld->lineEdit()) zeile->setCursorPosition(0);
}

}  // namespace kaltmere
