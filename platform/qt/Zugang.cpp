#include "Zugang.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include "Steuerelemente.h"

namespace plattform {

namespace {

QString OhneKuerzel(QString text) {
    // "&&" stands for one "&"; a single "&" marks the shortcut letter.
    text.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0xE000), QLatin1Char('&'));
    return text;
}

// A part of a TTeileZugang: a push button (or page tab) of its own.
class TTeilZugang : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TTeilZugang(TTeileZugang* eltern, int index) : eltern_(eltern), index_(index) {}

    bool isValid() const override { return eltern_ && eltern_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return eltern_->window(); }
    QAccessibleInterface* parent() const override { return eltern_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return eltern_->Teil(index_).Name;
        if (t == QAccessible::Description) return eltern_->Teil(index_).Beschreibung;
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QWidget* w = eltern_->Steuerelement();
        const QRect r = eltern_->Teil(index_).Rechteck;
        return QRect(w->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return eltern_->Teil(index_).Rolle; }
    QAccessible::State state() const override {
        const QWidget* w = eltern_->Steuerelement();
        const TTeil t = eltern_->Teil(index_);
        QAccessible::State s;
        s.focusable = w->focusPolicy() != Qt::NoFocus;
        s.focused = t.Fokussiert;
        s.selectable = t.Waehlbar;
        s.selected = t.Waehlbar && t.Gewaehlt;
        s.disabled = !w->isEnabled();
        s.invisible = !w->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType typ) override {
        if (typ == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& aktion) override {
        if (aktion == pressAction()) eltern_->Druecke(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TTeileZugang* eltern_;
    int index_;
};

// A tool button: read by its own name (the name given it, else its
// caption, else its hint; never the title of the group around it); pressed
// by a tool, it is clicked after the call.
class TKnopfZugang : public QAccessibleWidget {
public:
    explicit TKnopfZugang(QAbstractButton* b) : QAccessibleWidget(b, QAccessible::Button) {}

    QAbstractButton* Knopf() const { return static_cast<QAbstractButton*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        QString s = Knopf()->accessibleName();
        if (s.isEmpty()) s = OhneKuerzel(Knopf()->text());
        if (s.isEmpty()) s = Knopf()->toolTip();
        return s;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = Knopf()->isDown();
        s.checkable = Knopf()->isCheckable();
        s.checked = Knopf()->isChecked();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& aktion) override {
        if (aktion != pressAction()) {
            QAccessibleWidget::doAction(aktion);
            return;
        }
        if (!Knopf()->isEnabled()) return;
        QPointer<QAbstractButton> b = Knopf();
        Nachher(b, [b] {
            if (b && b->isEnabled()) b->click();
        });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A window of our own that Qt knows only as a widget: a window, named by its title.
class TFensterZugang : public QAccessibleWidget {
public:
    explicit TFensterZugang(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}
};

// A link of the kit as assistive tools see it; a press opens it after the call.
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
        Nachher(l, [l] {
            if (l && l->OnClick) l->OnClick();
        });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* Reiterleiste(QTabBar* leiste) {
    // The pages of a notebook carry the names of their headers.
    QPointer<QTabWidget> buch = qobject_cast<QTabWidget*>(leiste->parentWidget());
    return new TTeileZugang(
        leiste, QAccessible::PageTabList, QString(), [leiste] { return leiste->count(); },
        [leiste, buch](int i) {
            TTeil t;
            t.Rolle = QAccessible::PageTab;
            t.Name = OhneKuerzel(leiste->tabText(i));
            if (buch && buch->tabBar() == leiste && buch->widget(i)) t.Beschreibung = buch->widget(i)->accessibleName();
            t.Rechteck = leiste->tabRect(i);
            t.Waehlbar = true;
            t.Gewaehlt = leiste->currentIndex() == i;
            t.Fokussiert = t.Gewaehlt && leiste->hasFocus();
            return t;
        },
        [leiste](int i) { leiste->setCurrentIndex(i); });
}

const char* const LangeListe = "plattform_langeListe";

// The box whose drop-down list `liste` is.
QComboBox* Box(QWidget* liste) {
    for (QWidget* w = liste->parentWidget(); w; w = w->parentWidget())
        if (auto* box = qobject_cast<QComboBox*>(w)) return box;
    return nullptr;
}

// The drop-down list of a box marked by ListeNurOffen: its entries are its
// children only while it is shown; an assistive tool that walks the window
// then costs the same however many entries the box holds. Each child is
// answered from the model by its row, without a pass over the others.
class TListenZugang : public TTeileZugang {
public:
    explicit TListenZugang(QAbstractItemView* liste)
        : TTeileZugang(
              liste, QAccessible::List, QString(),
              [liste] { return liste->isVisible() && liste->model() ? liste->model()->rowCount(liste->rootIndex()) : 0; },
              [liste](int i) {
                  TTeil t;
                  const QModelIndex m = liste->model()->index(i, 0, liste->rootIndex());
                  t.Rolle = QAccessible::ListItem;
                  t.Name = m.data(Qt::DisplayRole).toString();
                  t.Rechteck = liste->visualRect(m).translated(liste->viewport()->pos());
                  t.Waehlbar = true;
                  t.Gewaehlt = liste->selectionModel() && liste->selectionModel()->isSelected(m);
                  t.Fokussiert = liste->hasFocus() && liste->currentIndex() == m;
                  return t;
              },
              [liste](int i) {
                  // As the user takes the entry in the open list: made current,
                  // then Return (the box takes it, closes the list and tells
                  // its choice).
                  if (!liste->isVisible() || !liste->model() || i >= liste->model()->rowCount(liste->rootIndex()))
                      return;
                  liste->setCurrentIndex(liste->model()->index(i, 0, liste->rootIndex()));
                  QKeyEvent druck(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                  QCoreApplication::sendEvent(liste, &druck);
              }),
          liste_(liste) {}

    // An entry asked for by its row (the list's own events name the current
    // and the selected entry, also while it opens) is there whether the
    // list is open or not; only a walk over the children sees none while it
    // is closed.
    int Teile() const override { return liste_->model() ? liste_->model()->rowCount(liste_->rootIndex()) : 0; }

    QAccessibleInterface* childAt(int x, int y) const override {
        if (childCount() == 0) return nullptr;
        const QModelIndex m = liste_->indexAt(liste_->viewport()->mapFromGlobal(QPoint(x, y)));
        return m.isValid() ? child(m.row()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (childCount() == 0 || !liste_->hasFocus() || !liste_->currentIndex().isValid()) return nullptr;
        return child(liste_->currentIndex().row());
    }

private:
    QAbstractItemView* liste_;
};

QAccessibleInterface* Fabrik(const QString& klasse, QObject* objekt) {
    if (auto* liste = qobject_cast<QAbstractItemView*>(objekt)) {
        QComboBox* box = Box(liste);
        if (box && box->view() == liste && box->property(LangeListe).toBool()) return new TListenZugang(liste);
    }
    if (klasse == QLatin1String("QToolButton")) {
        auto* b = qobject_cast<QToolButton*>(objekt);
        if (b && !b->menu()) return new TKnopfZugang(b);
    }
    if (klasse == QLatin1String("QTabBar")) {
        if (auto* leiste = qobject_cast<QTabBar*>(objekt)) return Reiterleiste(leiste);
    }
    if (klasse == QLatin1String("QLabel")) {
        auto* l = dynamic_cast<TKlickLabel*>(objekt);
        if (l && l->IstVerweis()) return new TVerweisZugang(l);
    }
    if (klasse == QLatin1String("QWidget") && objekt->isWidgetType()) {
        if (auto* box = dynamic_cast<TPaintBox*>(objekt); box && box->Zugang)
            if (QAccessibleInterface* i = box->Zugang(box)) return i;
        // A window of its own (not a drop-down list, a tooltip or a menu).
        auto* w = static_cast<QWidget*>(objekt);
        if (w->isWindow() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
            return new TFensterZugang(w);
    }
    return nullptr;
}

int eingerichtet = 0;

}  // namespace

void ZugangEinrichten() {
    if (eingerichtet++ == 0) QAccessible::installFactory(Fabrik);
}

void ZugangAbbauen() {
    if (eingerichtet > 0 && --eingerichtet == 0) QAccessible::removeFactory(Fabrik);
}

bool ZugangEingerichtet() { return eingerichtet > 0; }

void ListeNurOffen(QComboBox* box) {
    box->setProperty(LangeListe, true);
    // With a bridge on, the list's interface of the usual kind is made as
    // soon as the list exists: it is made anew.
    QAccessibleInterface* bisher = QAccessible::queryAccessibleInterface(box->view());
    if (bisher && !dynamic_cast<TListenZugang*>(bisher)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(bisher));
        QAccessible::queryAccessibleInterface(box->view());
    }
}

void ZeileAnsagen(QWidget* liste, int zeile, const QString& text) {
    // The new entry is there, and the list says what it holds now.
    QAccessibleEvent neu(liste, QAccessible::ObjectCreated);
    neu.setChild(zeile);
    QAccessible::updateAccessibility(&neu);
    liste->setAccessibleDescription(text);
}

void Nachher(QObject* ziel, std::function<void()> aktion) {
    QTimer::singleShot(0, ziel, std::move(aktion));
}

TTeileZugang::TTeileZugang(QWidget* w, QAccessible::Role rolle, const QString& name,
                           std::function<int()> anzahl, std::function<TTeil(int)> teil,
                           std::function<void(int)> druecken)
    : QAccessibleWidget(w, rolle),
      name_(name),
      anzahl_(std::move(anzahl)),
      teil_(std::move(teil)),
      druecken_(std::move(druecken)) {}

TTeileZugang::~TTeileZugang() {
    for (QAccessibleInterface* k : kinder_)
        if (k) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(k));
}

QString TTeileZugang::text(QAccessible::Text t) const {
    QString s = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && s.isEmpty()) s = name_;
    return s;
}

int TTeileZugang::childCount() const { return anzahl_(); }

int TTeileZugang::Teile() const { return childCount(); }

QAccessibleInterface* TTeileZugang::child(int index) const {
    if (index < 0 || index >= Teile()) return nullptr;
    if (static_cast<int>(kinder_.size()) <= index) kinder_.resize(index + 1, nullptr);
    if (!kinder_[index]) {
        kinder_[index] = new TTeilZugang(const_cast<TTeileZugang*>(this), index);
        QAccessible::registerAccessibleInterface(kinder_[index]);
    }
    return kinder_[index];
}

int TTeileZugang::indexOfChild(const QAccessibleInterface* kind) const {
    for (int i = 0; i < static_cast<int>(kinder_.size()); ++i)
        if (kinder_[i] == kind) return i;
    return -1;
}

QAccessibleInterface* TTeileZugang::childAt(int x, int y) const {
    const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < childCount(); ++i)
        if (teil_(i).Rechteck.contains(p)) return child(i);
    return nullptr;
}

QAccessibleInterface* TTeileZugang::focusChild() const {
    for (int i = 0; i < childCount(); ++i)
        if (teil_(i).Fokussiert) return child(i);
    return nullptr;
}

void TTeileZugang::Druecke(int index) {
    if (!widget()->isEnabled()) return;
    QPointer<QWidget> w = widget();
    auto druecken = druecken_;
    Nachher(w, [w, druecken, index] {
        if (w && w->isEnabled()) druecken(index);
    });
}

}  // namespace plattform
