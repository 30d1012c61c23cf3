/*
 * Builds the status window of a report: a list of grey bold progress lines, a 0 to 100 progress
 * bar and a close button, centred on the primary screen. Zeile and Meldungszeile differ only in
 * how the std::string becomes a QString. Both go through NeueZeile, which adds the line and
 * announces it to assistive tools. Zeilen reads the lines back as std::string.
 */
#include "Statusfenster.h"

#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include "QtText.h"
#include "Zugang.h"

namespace kaltmere {

// A QPointer turns null by itself once the window is destroyed, including after Button1Click's
// deleteLater.
QPointer<TForm6> Form6;

TForm6::TForm6(QWidget* owner) : TFenster(owner) {
    setWindowTitle(plattform::ZuQ("Status der Meldung..."));
    // Dialog border: fixed size, only a close box in the title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(399, 313);
    setAutoFillBackground(true);
    // The window background takes the palette's button colour, so the whole form shows in the
    // controls' grey.
    QPalette grund = palette();
    grund.setColor(QPalette::Window, grund.color(QPalette::Button));
    setPalette(grund);
    QFont schrift("MS Sans Serif");
    schrift.setPixelSize(11);
    setFont(schrift);

    ListBox1 = new QListWidget(this);
    ListBox1->setGeometry(0, 36, 397, 221);
    ListBox1->setAccessibleName("Verlauf der Meldung");
    QFont liste("Arial");
    liste.setPixelSize(11);
    liste.setBold(true);
    ListBox1->setFont(liste);
    QPalette grau = ListBox1->palette();
    grau.setColor(QPalette::Text, QColor(128, 128, 128));
    ListBox1->setPalette(grau);
    // Lines stay in the order they arrived. Uniform sizes spare the list from measuring every
    // item, which fits the fixed 14-pixel height set in NeueZeile.
    ListBox1->setSortingEnabled(false);
    ListBox1->setUniformItemSizes(true);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(0, 260, 397, 16);
    ProgressBar1->setAccessibleName("Fortschritt");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    Button1 = new QPushButton(plattform::ZuQ("Schlie\xDF" "en"), this);
    Button1->setGeometry(320, 284, 75, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
}

void TForm6::Button1Click() {
    // hide() makes the window vanish at once. deleteLater() is used instead of delete because the
    // call comes from a signal of the button, which is a child of this window.
    hide();
    deleteLater();  // released once this click has been handled
}

bool TForm6::Escape() {
    // While Schließen is disabled, Escape closes nothing, yet it still returns true, so the key
    // counts as handled.
    if (Button1->isEnabled()) Button1Click();
    return true;
}

void TForm6::Zeile(const std::string& text) { NeueZeile(plattform::ZuQ(text)); }

void TForm6::Meldungszeile(const std::string& text) { NeueZeile(plattform::NachrichtZuQ(text)); }

void TForm6::NeueZeile(const QString& text) {
    auto* eintrag = new QListWidgetItem(text);
    // The width is the viewport's width at the moment the line is added, so later resizing does
    // not change it.
    eintrag->setSizeHint(QSize(ListBox1->viewport()->width(), 14));
    ListBox1->addItem(eintrag);
    // Assistive tools hear every line as it comes, not only the selected ones.
    plattform::ZeileAnsagen(ListBox1, ListBox1->count() - 1, text);
}

void TForm6::LetzteWaehlen() {
    // On an empty list nothing is selected or scrolled.
    if (ListBox1->count() == 0) return;
    ListBox1->setCurrentRow(ListBox1->count() - 1);
    ListBox1->scrollToItem(ListBox1->item(ListBox1->count() - 1));
}

std::vector<std::string> TForm6::Zeilen() const {
    std::vector<std::string> z;
    for (int i = 0; i < ListBox1->count(); ++i) z.push_back(plattform::VonQ(ListBox1->item(i)->text()));
    return z;
}

}  // namespace kaltmere
