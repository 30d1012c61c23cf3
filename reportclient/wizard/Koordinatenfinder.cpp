/*
 * A fixed-size dialog in which the user types a place name. Each change to the text looks up the
 * first place that begins with it and shows that place's name, postal code and coordinates in
 * three bold labels. The record found is kept in the global Fundort, which outlives the window.
 * Form3 points to the window while it exists. Both buttons share one click handler, which accepts,
 * or on cancel empties only the found name and rejects. Key handling goes first to the kit's rule
 * and keeps Esc and Enter away from TFenster.
 */
#include "Koordinatenfinder.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

#include "Anwendung.h"
#include "Gestaltung.h"
#include "Ortssuche.h"
#include "QtText.h"
#include "Zugang.h"

namespace kaltmere {

// Global, so the last place found stays readable after the dialog has closed. It is changed only
// by a successful lookup or by Cancel.
TCityRec Fundort{};
TForm3* Form3 = nullptr;

using plattform::ZuQ;

TForm3::TForm3(QWidget* owner) : TFenster(owner) {
    // Set here and cleared in the destructor only if it still points to this window.
    Form3 = this;
    setObjectName("Form3");
    setWindowTitle("KoordinatenFinder!");
    // Fixed dialog border without any button in the title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(297, 245);
    setFont(Schrift(11));
    Fenstergrund(this, Silber);

    Label7 = new QLabel(ZuQ("F\xFCr einige Funktionen, wie z.B. die Kartendarstellung, werden die "
                            "Position Ihres Beobachtungsortes gebraucht. Hier k\xF6nnen Sie die "
                            "Koordinaten Ihres Ortes finden. Geben Sie dazu bitte den Namen Ihres "
                            "Ortes ein."),
                        this);
    Label7->setObjectName("Label7");
    Label7->setGeometry(4, 12, 289, 57);
    Label7->setWordWrap(true);
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(4, 72, 289, 21);
    Edit1->setAccessibleName("Name des Ortes");
    // Typing, deleting and pasting alike.
    connect(Edit1, &QLineEdit::textChanged, this,
            [this] { plattform::Anwendung().Behandle([this] { Edit1Change(); }); });

    GroupBox1 = new QGroupBox("Daten", this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(4, 100, 289, 109);
    const QFont normal = Schrift(11);
    const QFont fett = Schrift(11, true);
    Label1 = Beschriftung(GroupBox1, 12, 28, "Beobachtungsort :", normal);
    Label2 = Beschriftung(GroupBox1, 12, 56, "Postleitzahl : ", normal);
    Label3 = Beschriftung(GroupBox1, 12, 84, "Koordinaten : ", normal);
    Label4 = Beschriftung(GroupBox1, 112, 28, "_", fett);
    Label5 = Beschriftung(GroupBox1, 112, 56, "_", fett);
    Label6 = Beschriftung(GroupBox1, 112, 84, "_", fett);
    QLabel* const namen[6] = {Label1, Label2, Label3, Label4, Label5, Label6};
    // Object names follow the array order: index 0 becomes Label1, up to index 5 as Label6.
    for (int i = 0; i < 6; ++i) namen[i]->setObjectName(QString("Label%1").arg(i + 1));

    Button1 = new QPushButton(ZuQ("\xDC" "bernehmen"), this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(216, 216, 75, 25);
    Button2 = new QPushButton("Abbrechen", this);
    Button2->setObjectName("Button2");
    Button2->setGeometry(140, 216, 75, 25);
    for (QPushButton* knopf : {Button1, Button2}) {
        // Neither is a default button: Enter presses none of them.
        knopf->setAutoDefault(false);
        knopf->setDefault(false);
        // Both buttons reach the same handler, which tells them apart by the button passed as
        // Sender.
        connect(knopf, &QPushButton::clicked, this, [this, knopf] {
            plattform::Anwendung().Behandle([this, knopf] { Button2Click(knopf); });
        });
    }

    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Button2);
    Edit1->setFocus();

    // Centred on the screen.
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        const QRect flaeche = bildschirm->availableGeometry();
        // The window's centre is put on the area's centre. With an area of 0..1919 by 0..1039, the
        // centre is (959, 519), and the top left becomes (959-148, 519-122) = (811, 397).
        move(flaeche.center() - QPoint(width() / 2, height() / 2));
    }
}

TForm3::~TForm3() {
    // The check keeps a newer window's pointer from being cleared by an older one.
    if (Form3 == this) Form3 = nullptr;
}

void TForm3::Edit1Change() {
    const auto Nummer = ErsterOrt(plattform::VonQ(Edit1->text()));
    if (!Nummer) return;  // no place begins so: everything stays as it is
    // Only the first match is taken, so typing more letters narrows the result to a single place.
    Fundort = CityGet(*Nummer);
    const std::pair<QLabel*, std::string> texte[3] = {
        {Label4, Fundort.Name.Str()},
        {Label5, PostleitzahlText(Fundort)},
        {Label6, KoordinatenText(Fundort)}};
    for (const auto& [label, text] : texte) {
        label->setText(ZuQ(text));
        // The labels start at "_", so each one is resized to fit its new text.
        label->adjustSize();
    }
}

void TForm3::Button2Click(QObject* Sender) {
    if (Sender == Button2) {
        Fundort.Name.Leeren();  // nothing taken; the other fields stay
        reject();
    } else {
        // Any sender that is not Button2, Button1 included, accepts with the current Fundort.
        accept();
    }
}

void TForm3::keyPressEvent(QKeyEvent* e) {
    // Neither button is the cancel or default button: Esc does nothing, Enter
    // presses only the button that has the focus (the kit's rule).
    if (plattform::Tastenregel(this, e)) return;
    switch (e->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        // These keys go to QWidget's handler and bypass TFenster::keyPressEvent.
        case Qt::Key_Enter: QWidget::keyPressEvent(e); return;
        default: TFenster::keyPressEvent(e);
    }
}

}  // namespace kaltmere
