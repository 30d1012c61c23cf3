// Small controls of the launcher's windows: a paint box (a control that shows
// its own canvas and reports paint and mouse events) and a clickable label.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <functional>

namespace halvora {

class TPaintBox : public QWidget {
public:
    TPaintBox(QWidget* eltern, int links, int oben, int breite, int hoehe)
        : QWidget(eltern), Leinwand(breite, hoehe, QImage::Format_RGB32) {
        setGeometry(links, oben, breite, hoehe);
        Leinwand.fill(QColor(192, 192, 192));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // What the paint box shows; drawing on it and then Zeige() puts it on screen.
    QImage Leinwand;
    std::function<void()> OnPaint;
    std::function<void(Qt::MouseButton, int, int)> OnMouseDown, OnMouseUp;
    std::function<void(int, int)> OnMouseMove;

    void Zeige() { repaint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        if (OnPaint) OnPaint();
        QPainter p(this);
        p.drawImage(0, 0, Leinwand);
    }
    void mousePressEvent(QMouseEvent* e) override {
        QPoint p = e->position().toPoint();
        if (OnMouseDown) OnMouseDown(e->button(), p.x(), p.y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QPoint p = e->position().toPoint();
        if (OnMouseUp) OnMouseUp(e->button(), p.x(), p.y());
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        QPoint p = e->position().toPoint();
        if (OnMouseMove) OnMouseMove(p.x(), p.y());
    }
};

// A label that runs OnClick when the left button is released over it.
class TKlickLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick)
            OnClick();
    }
};

// A picture button: its picture is drawn 1:1 over the whole button and moves
// one pixel down and right while the button is held.
class TBildKnopf : public QAbstractButton {
public:
    TBildKnopf(QWidget* eltern, QPixmap bild) : QAbstractButton(eltern), bild_(std::move(bild)) {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        int v = isDown() ? 1 : 0;
        p.drawPixmap(v, v, bild_);
    }

private:
    QPixmap bild_;
};

}  // namespace halvora
