// The widget kit of both programs: the fonts and colours of the old look,
// the windows with their key rules, the paint box, the speed and picture
// buttons, the link label, the focus frame and a scope guard. Every window
// of the launcher and of the report client is built from it, so each gets
// the same keys and the same interfaces for assistive tools.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QDialog>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QShowEvent>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <type_traits>
#include <utility>

#include "Zugang.h"

class QAccessibleInterface;
class QPainter;

namespace plattform {

// ---------------------------------------------------------------- the old look

extern const QColor Silber;
extern const QColor Grau;
extern const QColor Marine;
extern const QColor Akzent;  // the report client's accent colour RGB(85, 95, 135)

// "MS Sans Serif" and "Arial" of the window descriptions, at a pixel height.
QFont Schrift(int pixel, bool fett = false, bool unterstrichen = false);
// A window's ground and its text and button colours (black on `grund`,
// grey while disabled).
void Fenstergrund(QWidget* fenster, const QColor& grund);

// The focus frame inside `rechteck` of `w`, drawn once the keyboard has
// moved the focus in its window (as the system draws it on its buttons).
void Fokusrahmen(QWidget* w, QPainter& p, const QRect& rechteck);

// ---------------------------------------------------------------- scope guard

// Runs `f` when the scope ends, on every path.
template <class F>
class TAmEnde {
public:
    explicit TAmEnde(F f) : f_(std::move(f)) {}
    ~TAmEnde() { f_(); }
    TAmEnde(const TAmEnde&) = delete;
    TAmEnde& operator=(const TAmEnde&) = delete;

private:
    F f_;
};

// ---------------------------------------------------------------- windows

// The keys of every window: Enter and Return press the focused button (a
// push, speed or picture button; a check box keeps its own keys) as Space
// does; Enter and Space open the focused link. True when the key was used.
bool Tastenregel(QWidget* fenster, QKeyEvent* e);
// A dialog that has a default button opens with the keyboard on it, the
// focus frame drawn.
void AufStandardknopf(QDialog* dialog);

// A window of the kit (Basis: QWidget or QDialog). It holds the interfaces
// for assistive tools while it lives and has the key rules; Escape does
// what Escape() says (a dialog: closes as its cancel does).
template <class Basis>
class TFenster : public Basis {
public:
    explicit TFenster(QWidget* eltern = nullptr, Qt::WindowFlags art = {}) : Basis(eltern, art) {}
    TFenster(const TFenster&) = delete;
    TFenster& operator=(const TFenster&) = delete;

protected:
    // Escape was pressed: true when the window used it. A dialog closes as
    // cancelled, any other window ignores it.
    virtual bool Escape() {
        if constexpr (std::is_base_of_v<QDialog, Basis>) {
            this->reject();
            return true;
        } else {
            return false;
        }
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (Tastenregel(this, e)) return;
        if (e->key() == Qt::Key_Escape && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (Escape()) e->accept();
            else e->ignore();
            return;
        }
        Basis::keyPressEvent(e);
    }
    void showEvent(QShowEvent* e) override {
        Basis::showEvent(e);
        if constexpr (std::is_base_of_v<QDialog, Basis>)
            if (!e->spontaneous()) AufStandardknopf(this);
    }

private:
    TZugangEinrichtung zugang_;
};

// ---------------------------------------------------------------- controls

// A paint box: shows its own canvas 1:1 and reports paint, mouse, key and
// focus events to its window (each with the box as sender).
class TPaintBox : public QWidget {
public:
    TPaintBox(QWidget* eltern, int links, int oben, int breite, int hoehe, const QColor& grund = Silber);
    // What the box shows: OnPaint draws on it, then it reaches the screen 1:1.
    QImage Leinwand;
    std::function<void(TPaintBox*)> OnPaint;
    std::function<void(TPaintBox*, Qt::MouseButton, int, int)> OnMouseDown, OnMouseUp;
    std::function<void(TPaintBox*, int, int)> OnMouseMove;
    // A key pressed while the box has the focus; true when it was used.
    std::function<bool(TPaintBox*, QKeyEvent*)> OnKeyDown;
    // The box got or lost the keyboard focus.
    std::function<void(TPaintBox*)> OnFocusChange;
    // What assistive tools see of the box (a control with parts, say); null:
    // a plain control.
    std::function<QAccessibleInterface*(TPaintBox*)> Zugang;

    // Puts the canvas on screen now.
    void Zeige() { repaint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// A speed button: Tab reaches it, Space and (by its window) Enter press it.
class TKnopf : public QToolButton {
public:
    explicit TKnopf(QWidget* eltern) : QToolButton(eltern) { setFocusPolicy(Qt::StrongFocus); }
};

// A picture button: its picture is drawn 1:1 over the whole button and moves
// one pixel down and right while the button is held. Tab reaches it (a focus
// frame shows it once the keyboard has moved the focus), Space and (by its
// window) Enter press it.
class TBildKnopf : public QAbstractButton {
public:
    TBildKnopf(QWidget* eltern, QPixmap bild) : QAbstractButton(eltern), bild_(std::move(bild)) {
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap bild_;
};

// A label that runs OnClick when the left button is released over it. As a
// link (AlsVerweis) Tab reaches it, Enter and Space open it (by its window),
// and assistive tools see a link that they can press.
class TKlickLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> OnClick;
    void AlsVerweis();
    bool IstVerweis() const { return verweis_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool verweis_ = false;
};

}  // namespace plattform
