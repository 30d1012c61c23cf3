// The about box: the product's logo, information texts and three web links.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "Steuerelemente.h"

namespace halvora {

using plattform::TKlickLabel;

class TForm5 : public plattform::TFenster<QDialog> {
public:
    explicit TForm5(QWidget* eltern = nullptr);

    void FormCreate();
    // Shows the box modally, in the centre of the screen; returns when it is closed.
    void ZeigeModal();
    void Button1Click();
    void Label5Click();
    void Label6Click();
    void Label10Click();

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    TKlickLabel* Label6 = nullptr;
    QFrame* Bevel2 = nullptr;
    QLabel* Label7 = nullptr;
    TKlickLabel* Label5 = nullptr;
    QFrame* Bevel3 = nullptr;
    QLabel* Label9 = nullptr;
    TKlickLabel* Label10 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label3 = nullptr;
    QFrame* Bevel1 = nullptr;
    QPushButton* Button1 = nullptr;
};

extern TForm5* Form5;

}  // namespace halvora
