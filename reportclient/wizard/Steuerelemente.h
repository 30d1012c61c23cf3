// Small controls of the wizard window: a paint box (a control that shows its
// own canvas and reports its paint and mouse events to the window).
#pragma once

#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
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

}  // namespace kaltmere
