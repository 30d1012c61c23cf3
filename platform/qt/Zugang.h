// What assistive tools (screen readers) see of our controls and what their
// actions do. Every action of a tool is carried out only after the tool's
// call has returned: a press that opens a modal box would otherwise keep the
// tool waiting for its reply until the box is closed.
//
// ZugangEinrichten installs the interfaces of our controls: top-level
// windows (a window named by its title), tool buttons (named by their
// caption; a press clicks the button later, as a click does), tab bars (a
// tab is a page tab named by its caption and described by its page's name;
// it reports itself focused only while the bar has the keyboard focus; a
// press selects it later), the links of the kit and the paint boxes that
// bring an interface of their own (a picture menu, through TTeileZugang).
// Every window of the kit holds it while it lives (TZugangEinrichtung).
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QPointer>
#include <functional>
#include <vector>

namespace plattform {

// Installs the interfaces above; each call needs its ZugangAbbauen (a
// library removes its factory before it is unloaded). Counted: the first
// call installs, the last ZugangAbbauen removes.
void ZugangEinrichten();
void ZugangAbbauen();
// Whether they are installed now (for tests).
bool ZugangEingerichtet();

// ZugangEinrichten for as long as the object lives.
class TZugangEinrichtung {
public:
    TZugangEinrichtung() { ZugangEinrichten(); }
    ~TZugangEinrichtung() { ZugangAbbauen(); }
    TZugangEinrichtung(const TZugangEinrichtung&) = delete;
    TZugangEinrichtung& operator=(const TZugangEinrichtung&) = delete;
};

// The drop-down list of `box` shows its entries to assistive tools only
// while it is open (for a box of very many entries: a tool that walks the
// window would otherwise be served every entry, one call each). The box
// keeps the view it has now; ZugangEinrichten must be in force.
void ListeNurOffen(QComboBox* box);

// Tells assistive tools that `text` was added to `liste` as its row `zeile`
// (a status line): the list's description becomes that text.
void ZeileAnsagen(QWidget* liste, int zeile, const QString& text);

// Runs `aktion` from the event loop once the caller has returned, unless
// `ziel` is gone by then.
void Nachher(QObject* ziel, std::function<void()> aktion);

// One part of a control (a tab, an item of a picture menu).
struct TTeil {
    QAccessible::Role Rolle = QAccessible::Button;
    QString Name;
    QString Beschreibung;      // what it opens (a page tab: its page)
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
    // How many parts child() makes (childCount(), unless a control has parts
    // that a walk does not see).
    virtual int Teile() const;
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
