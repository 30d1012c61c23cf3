// Small controls of the wizard window: a paint box (a control that shows its
// own canvas and reports its paint and mouse events to the window) and the
// speed button (a tool button that the keyboard reaches and presses).
#pragma once

#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>
#include <QWidget>
#include <functional>

namespace kaltmere {

class TPaintBox : public QWidget {
public:
    TPaintBox(QWidget* eltern, int links, int oben, int breite, int hoehe, QColor grund)
        : QWidget(eltern), Leinwand(breite, hoehe, QImage::Format_RGB32) {
        setGeometry(links, oben, breite, hoehe);
        Leinwand.fill(grund);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
    }
    // What the box shows: OnPaint draws on it, then it reaches the screen 1:1.
    QImage Leinwand;
    std::function<void(TPaintBox*)> OnPaint;
    std::function<void(TPaintBox*, int, int)> OnMouseMove;

protected:
    void paintEvent(QPaintEvent*) override {
        if (OnPaint) OnPaint(this);
        QPainter p(this);
        p.drawImage(0, 0, Leinwand);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        if (OnMouseMove) OnMouseMove(this, p.x(), p.y());
    }
};

// A speed button: Tab reaches it, Space and Enter press it.
class TKnopf : public QToolButton {
public:
    explicit TKnopf(QWidget* eltern) : QToolButton(eltern) { setFocusPolicy(Qt::StrongFocus); }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            e->accept();
            if (!e->isAutoRepeat()) click();
            return;
        }
        QToolButton::keyPressEvent(e);
    }
};

}  // namespace kaltmere
