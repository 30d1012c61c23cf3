/*
 * Builds and styles the wizard's widgets: labels placed by position, background and text colours
 * set through the palette, accessible names for fields, program-set field text that shows its
 * beginning, and drop-down lists of a limited width. The width limit works through an event filter
 * on the list's popup window. The filter resizes and moves that window each time it is shown. The
 * filter's parent is the box, so it is deleted along with the box.
 */
#include "Gestaltung.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "Farbgruppen.h"
#include "QtText.h"

namespace kaltmere {

QLabel* Beschriftung(QWidget* eltern, int links, int oben, const QString& text, const QFont& schrift) {
    auto* l = new QLabel(text, eltern);
    l->setFont(schrift);
    l->move(links, oben);
    // The size is taken after the text and font are set, so the label fits the text as drawn in
    // that font.
    l->adjustSize();
    return l;
}

void Hintergrund(QWidget* w, const QColor& farbe) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe);
    w->setPalette(p);
    // Without auto-fill, the Window colour set in the palette is not painted behind the widget.
    w->setAutoFillBackground(true);
}

void Schriftfarbe(QWidget* w, const QColor& farbe) {
    QPalette p = w->palette();
    plattform::SetzeText(p, QPalette::WindowText, farbe);
    plattform::SetzeText(p, QPalette::Text, farbe);
    w->setPalette(p);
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
    // A given name wins. An empty name with a label takes the label's text. An empty name without
    // a label leaves the field with no name.
    feld->setAccessibleName(name.isEmpty() && beschriftung ? beschriftung->text() : name);
}

void SetzeFeldtext(QLineEdit* feld, const QString& text) {
    feld->setText(text);
    // With the cursor at 0, a long text scrolls back to its start rather than showing its end.
    feld->setCursorPosition(0);
}

void SetzeFeldtext(QComboBox* feld, const QString& text) {
    feld->setCurrentText(text);
    if (QLineEdit* zeile = feld->lineEdit()) zeile->setCursorPosition(0);
}

void AnfangZeigen(QLineEdit* feld) {
    const int laenge = static_cast<int>(feld->text().size());
    // Selecting from the end back to 0 keeps the whole text selected but leaves the cursor at 0,
    // so the beginning is in view.
    if (feld->hasSelectedText() && feld->selectedText().size() == laenge) feld->setSelection(laenge, -laenge);
    else feld->setCursorPosition(0);
}

namespace {

// Watches the list window of a box: once it is shown, it gets its width.
class TListenbreite : public QObject {
public:
    TListenbreite(QComboBox* box, int hoechstens) : QObject(box), box_(box), hoechstens_(hoechstens) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show) return false;
        auto* liste = static_cast<QWidget*>(o);
        // Never narrower than the box, and capped at hoechstens only when the list is wider. Box
        // 120, list 400, cap 250 gives 250. A list of 80 gives 120.
        const int breite = std::max(box_->width(), std::min(liste->width(), hoechstens_));
        int links = box_->mapToGlobal(QPoint(0, 0)).x();
        if (const QScreen* s = box_->screen()) {
            const QRect flaeche = s->availableGeometry();
            // Keeps the list inside the screen's usable area. With the right edge at 1919, width
            // 250 and box at 1800, left becomes min(1800, 1670) = 1670.
            links = std::max(flaeche.left(), std::min(links, flaeche.right() + 1 - breite));
        }
        // Only the width and x change. The popup keeps its own y and height, and returning false
        // lets the show go on.
        if (breite != liste->width() || links != liste->x()) liste->setGeometry(links, liste->y(), breite, liste->height());
        return false;
    }

private:
    QComboBox* box_;
    int hoechstens_;
};

}  // namespace

void ListenbreiteBegrenzen(QComboBox* box, int hoechstens) {
    box->view()->setTextElideMode(Qt::ElideRight);
    // The filter is installed on the view's top-level popup window, which receives a Show event
    // each time the list opens.
    box->view()->window()->installEventFilter(new TListenbreite(box, hoechstens));
}

}  // namespace kaltmere
