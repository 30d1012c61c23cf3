// Small controls of the launcher's windows: a paint box (a control that shows
// its own canvas and reports paint, mouse, key and focus events), a clickable
// label and a picture button.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>
#include <functional>

#include "Zugang.h"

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
    // A key pressed while the box has the focus; true when it was used.
    std::function<bool(QKeyEvent*)> OnKeyDown;
    // The box got or lost the keyboard focus.
    std::function<void()> OnFocusChange;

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
    void keyPressEvent(QKeyEvent* e) override {
        if (OnKeyDown && OnKeyDown(e)) e->accept();
        else QWidget::keyPressEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override {
        QWidget::focusInEvent(e);
        if (OnFocusChange) OnFocusChange();
    }
    void focusOutEvent(QFocusEvent* e) override {
        QWidget::focusOutEvent(e);
        if (OnFocusChange) OnFocusChange();
    }
};

// A label that runs OnClick when the left button is released over it. As a
// link (AlsVerweis) Tab reaches it, Enter and Space open it, and assistive
// tools see a link that they can press.
class TKlickLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> OnClick;
    void AlsVerweis();
    bool IstVerweis() const { return verweis_; }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const bool taste = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
        if (verweis_ && taste && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            e->accept();
            if (!e->isAutoRepeat() && OnClick) OnClick();
            return;
        }
        QLabel::keyPressEvent(e);
    }
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e);
        if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
        QPainter p(this);
        QStyleOptionFocusRect o;
        o.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
    }
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick)
            OnClick();
    }
private:
    bool verweis_ = false;
};

// A link label as assistive tools see it; a press opens it after the call.
class TVerweisZugang : public QAccessibleWidget {
public:
    explicit TVerweisZugang(TKlickLabel* l) : QAccessibleWidget(l, QAccessible::Link) {}
    QString text(QAccessible::Text t) const override {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty()) s = static_cast<QLabel*>(widget())->text();
        return s;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& aktion) override {
        if (aktion != pressAction()) return QAccessibleWidget::doAction(aktion);
        QPointer<TKlickLabel> l = static_cast<TKlickLabel*>(widget());
        plattform::Nachher(l, [l] {
            if (l && l->OnClick) l->OnClick();
        });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

inline QAccessibleInterface* VerweisZugang(const QString& klasse, QObject* objekt) {
    if (klasse != QLatin1String("QLabel")) return nullptr;
    auto* l = dynamic_cast<TKlickLabel*>(objekt);
    return l && l->IstVerweis() ? new TVerweisZugang(l) : nullptr;
}

inline void TKlickLabel::AlsVerweis() {
    verweis_ = true;
    setFocusPolicy(Qt::TabFocus);
    // An interface made while it was a plain label goes; the next one is the link's.
    if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(this); i && i->role() != QAccessible::Link)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
}

// Installs the links' interfaces once.
inline void VerweiseZugaenglich() {
    static const bool einmal = (QAccessible::installFactory(VerweisZugang), true);
    (void)einmal;
}

// A picture button: its picture is drawn 1:1 over the whole button and moves
// one pixel down and right while the button is held. Tab reaches it (a focus
// frame shows it once the keyboard has moved the focus), Space and Enter
// press it.
class TBildKnopf : public QAbstractButton {
public:
    TBildKnopf(QWidget* eltern, QPixmap bild) : QAbstractButton(eltern), bild_(std::move(bild)) {
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        int v = isDown() ? 1 : 0;
        p.drawPixmap(v, v, bild_);
        if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
            QStyleOptionFocusRect o;
            o.initFrom(this);
            o.rect = rect().adjusted(1, 1, -1, -1);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
        }
    }
    void keyPressEvent(QKeyEvent* e) override {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
            (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            e->accept();
            if (!e->isAutoRepeat()) click();
            return;
        }
        QAbstractButton::keyPressEvent(e);
    }

private:
    QPixmap bild_;
};

}  // namespace halvora
