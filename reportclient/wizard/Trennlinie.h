// A bevel line: an etched (sunken) line along the top edge of its rectangle.
#pragma once

#include <QFrame>
#include <QPainter>
#include <QPalette>

namespace kaltmere {

class TTrennlinie : public QFrame {
public:
    TTrennlinie(QWidget* eltern, int links, int oben, int breite, int hoehe) : QFrame(eltern) {
        setGeometry(links, oben, breite, hoehe);
        setFrameShape(QFrame::NoFrame);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(0, 0, width() - 1, 0);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(0, 1, width() - 1, 1);
    }
};

}  // namespace kaltmere
