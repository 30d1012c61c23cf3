/*
 * Implements the kit's shared look and behaviour: the font and window-ground helpers, the focus
 * frame, the window key rule that turns Enter into a press of the focused button or link, and the
 * focus placed on a dialog's default button. TPaintBox holds an off-screen canvas. OnPaint draws
 * into it just before each paint, which then copies it unchanged to the screen. Mouse, key and
 * focus events go to the box's callbacks with widget-local coordinates. TBildKnopf and TKlickLabel
 * draw the focus frame after their content, so it appears only once the keyboard has moved the
 * focus in their window.
 */
#include "Steuerelemente.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "Farbgruppen.h"

namespace plattform {

const QColor Silber(192, 192, 192);
const QColor Grau(128, 128, 128);
const QColor Marine(0, 0, 128);
const QColor Akzent(85, 95, 135);

QFont Schrift(int pixel, bool fett, bool unterstrichen) {
    QFont f("Liberation Sans");
    f.setPixelSize(pixel);
    f.setBold(fett);
    f.setUnderline(unterstrichen);
    return f;
}

void Fenstergrund(QWidget* fenster, const QColor& grund) {
    QPalette p = fenster->palette();
    for (auto rolle : {QPalette::Window, QPalette::Button}) p.setColor(rolle, grund);
    // Black text on the ground, grey text on what is disabled.
    SetzeText(p, QPalette::WindowText, Qt::black);
    SetzeText(p, QPalette::ButtonText, Qt::black);
    fenster->setPalette(p);
    fenster->setAutoFillBackground(true);
}

void Fokusrahmen(QWidget* w, QPainter& p, const QRect& rechteck) {
    // A control focused by the mouse shows no frame. The frame waits until its window has seen a
    // keyboard focus change.
    if (!w->hasFocus() || !w->window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
    QStyleOptionFocusRect o;
    o.initFrom(w);
    o.rect = rechteck;
    w->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, w);
}

// ---------------------------------------------------------------- windows

bool Tastenregel(QWidget* fenster, QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Any modifier except the keypad one leaves the key alone, so Ctrl+Enter passes on. Keypad
    // Enter carries KeypadModifier, which is masked out here.
    if ((!enter && e->key() != Qt::Key_Space) || (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // The key reaches the window when the control with the focus left it.
    QWidget* fokus = fenster->focusWidget();
    // The link must belong to this window. A focused link inside another window is not opened from
    // here.
    if (auto* verweis = dynamic_cast<TKlickLabel*>(fokus); verweis && verweis->IstVerweis() && verweis->window() == fenster) {
        // A link: Enter and Space open it.
        e->accept();
        // Auto-repeats are accepted but do nothing, so holding Enter opens the link once.
        if (!e->isAutoRepeat() && verweis->OnClick) verweis->OnClick();
        return true;
    }
    if (!enter) return false;  // a button's own key
    auto* knopf = qobject_cast<QAbstractButton*>(fokus);
    // Check boxes and radio buttons keep their own Enter handling. Space never gets this far for
    // buttons, because the earlier return already passes it on.
    if (!knopf || qobject_cast<QCheckBox*>(knopf) || qobject_cast<QRadioButton*>(knopf)) return false;
    if (knopf->window() != fenster || !knopf->isEnabled() || !knopf->isVisible()) return false;
    e->accept();
    if (!e->isAutoRepeat()) knopf->click();
    return true;
}

void AufStandardknopf(QDialog* dialog) {
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
        // Only the first enabled, unhidden default button that belongs to this dialog itself gets
        // the focus. Buttons of nested windows are skipped.
        if (!b->isDefault() || b->window() != dialog || !b->isEnabled() || b->isHidden()) continue;
        b->setFocus(Qt::OtherFocusReason);
        // The attribute makes Fokusrahmen draw the frame at once, as if the keyboard had moved the
        // focus.
        dialog->setAttribute(Qt::WA_KeyboardFocusChange);
        return;
    }
}

// ---------------------------------------------------------------- paint box

TPaintBox::TPaintBox(QWidget* eltern, int links, int oben, int breite, int hoehe, const QColor& grund)
    : QWidget(eltern), Leinwand(breite, hoehe, QImage::Format_RGB32) {
    setGeometry(links, oben, breite, hoehe);
    Leinwand.fill(grund);
    // The canvas covers the whole box, so Qt need not clear the background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking makes OnMouseMove fire even while no button is held.
    setMouseTracking(true);
}

void TPaintBox::paintEvent(QPaintEvent*) {
    // OnPaint runs before the copy, so whatever it draws into Leinwand shows in this same paint.
    if (OnPaint) OnPaint(this);
    QPainter p(this);
    p.drawImage(0, 0, Leinwand);
}

void TPaintBox::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (OnMouseDown) OnMouseDown(this, e->button(), p.x(), p.y());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (OnMouseUp) OnMouseUp(this, e->button(), p.x(), p.y());
}

void TPaintBox::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (OnMouseMove) OnMouseMove(this, p.x(), p.y());
}

void TPaintBox::keyPressEvent(QKeyEvent* e) {
    // An unused key goes on to QWidget, which can pass it to the parent window and its key rules.
    if (OnKeyDown && OnKeyDown(this, e)) e->accept();
    else QWidget::keyPressEvent(e);
}

void TPaintBox::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    // The callback runs for both gaining and losing the focus. It must ask hasFocus() to tell
    // which.
    if (OnFocusChange) OnFocusChange(this);
}

void TPaintBox::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    if (OnFocusChange) OnFocusChange(this);
}

// ---------------------------------------------------------------- buttons and links

void TBildKnopf::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // While the button is held the picture is drawn at (1,1), so its last row and column fall
    // outside the button.
    const int v = isDown() ? 1 : 0;
    p.drawPixmap(v, v, bild_);
    Fokusrahmen(this, p, rect().adjusted(1, 1, -1, -1));
}

void TKlickLabel::AlsVerweis() {
    verweis_ = true;
    // TabFocus lets Tab reach the link, while a mouse click does not give it the focus.
    setFocusPolicy(Qt::TabFocus);
    // An interface made while it was a plain label goes; the next one is the link's.
    if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(this); i && i->role() != QAccessible::Link)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
}

void TKlickLabel::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    QPainter p(this);
    Fokusrahmen(this, p, rect());
}

void TKlickLabel::mouseReleaseEvent(QMouseEvent* e) {
    // The click counts only if the release lands inside the label, so dragging off before
    // releasing cancels it. The accepted press in the header makes the release arrive here.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick) OnClick();
}

}  // namespace plattform
