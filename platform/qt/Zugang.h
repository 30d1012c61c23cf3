// What assistive tools (screen readers) see of our controls and what their
// actions do. Every action of a tool is carried out only after the tool's
// call has returned: a press that opens a modal box would otherwise keep the
// tool waiting for its reply until the box is closed.
//
// ZugangEinrichten installs the interfaces of tool buttons (a press clicks
// the button later, as a click does) and of tab bars (a tab is a page tab
// that reports itself focused only while the bar has the keyboard focus; a
// press selects it later). Further controls with parts of their own (a
// picture menu) use TTeileZugang through a factory of their own.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QPointer>
#include <functional>
#include <vector>

namespace plattform {

// Installs the interfaces above; each call needs its ZugangAbbauen (a
// library removes its factory before it is unloaded).
void ZugangEinrichten();
void ZugangAbbauen();

// The drop-down list of `box` shows its entries to assistive tools only
// while it is open (for a box of very many entries: a tool that walks the
// window would otherwise be served every entry, one call each). The box
// keeps the view it has now; ZugangEinrichten must be in force.
void ListeNurOffen(QComboBox* box);

// Enter and Return press every push button of `fenster` that has the focus
// (as Space does), also one that is no default button.
void EnterDrueckt(QWidget* fenster);

// Runs `aktion` from the event loop once the caller has returned, unless
// `ziel` is gone by then.
void Nachher(QObject* ziel, std::function<void()> aktion);

// One part of a control (a tab, an item of a picture menu).
struct TTeil {
    QAccessible::Role Rolle = QAccessible::Button;
    QString Name;
    QRect Rechteck;            // in the control's coordinates
    bool Fokussiert = false;   // the part has the keyboard focus
    bool Waehlbar = false;     // selectable (a tab), then Gewaehlt tells whether it is
    bool Gewaehlt = false;
};

// A control whose parts are children of their own, each with a press action.
class TTeileZugang : public QAccessibleWidget {
public:
    TTeileZugang(QWidget* w, QAccessible::Role rolle, const QString& name, std::function<int()> anzahl,
                 std::function<TTeil(int)> teil, std::function<void(int)> druecken);
    ~TTeileZugang() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* kind) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // Used by the parts.
    TTeil Teil(int index) const { return teil_(index); }
    QWidget* Steuerelement() const { return widget(); }
    void Druecke(int index);

private:
    QString name_;
    std::function<int()> anzahl_;
    std::function<TTeil(int)> teil_;
    std::function<void(int)> druecken_;
    mutable std::vector<QAccessibleInterface*> kinder_;
};

}  // namespace plattform
