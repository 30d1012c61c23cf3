// The picture menu, the window's face, help, web links and the about box.
#include <QAccessible>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QStyle>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>

#include "Einstellungen.h"
#include "QtText.h"
#include "Umgebung.h"

using halvora::Wetterlage;

namespace {

// The 68 x 70 symbol cell k of the strip.
QImage Zelle(const halvora::TForm1& f, int k) { return f.Image2.copy(70 * k + 2, 0, 68, 70); }

// While the event happens the held buttons include the pressed one, except on release, where none
// are held any longer; a MouseMove sent with Qt::NoButton therefore holds none.
void Maus(QWidget* w, QEvent::Type typ, Qt::MouseButton knopf, QPoint p) {
    Qt::MouseButtons gehalten = typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(knopf);
    QMouseEvent e(typ, QPointF(p), w->mapToGlobal(QPointF(p)), knopf, gehalten, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

// Checks the main window's title, fixed size, background colour and the place of every control,
// that each text fits its control, and that resizing never changes the size.
TEST_F(LauncherTest, WindowFaceAndControlPositions) {
    auto f = Start();
    f->show();
    QApplication::processEvents();
    EXPECT_EQ(f->windowTitle(), "halvora 1.5 (KOLVANE)");
    EXPECT_EQ(f->size(), QSize(500, 220));
    EXPECT_EQ(f->palette().color(QPalette::Window), QColor(192, 192, 192));
    struct { QWidget* w; QRect r; } lage[] = {
        {f->Image3, {0, 122, 500, 80}},   {f->PaintBox1, {71, 132, 420, 60}}, {f->PaintBox2, {2, 126, 68, 70}},
        {f->Panel1, {0, 203, 400, 17}},   {f->Image4, {100, 0, 300, 120}},    {f->SpeedButton1, {452, 96, 24, 24}},
        {f->SpeedButton2, {476, 96, 24, 24}}, {f->CheckBox1, {404, 203, 89, 17}}};
    for (auto& l : lage) EXPECT_EQ(l.w->geometry(), l.r) << l.w->metaObject()->className();
    EXPECT_EQ(f->Label2->pos(), QPoint(296, 60));
    EXPECT_EQ(f->Label3->pos(), QPoint(200, 92));
    EXPECT_EQ(f->Label1->pos(), QPoint(216, 104));
    EXPECT_FALSE(f->SpeedButton3->isVisible());
    EXPECT_EQ(f->SpeedButton1->toolTip(), "Info...");
    EXPECT_EQ(f->SpeedButton2->toolTip(), "Hilfe");
    EXPECT_FALSE(f->CheckBox1->isChecked());
    EXPECT_EQ(f->CheckBox1->text(), "Textanleitung");
    // Every text fits its control.
    for (QLabel* l : {static_cast<QLabel*>(f->Label1), f->Label2, f->Label3})
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << plattform::VonQ(l->text());
    // Every status text, items 0 to 7 at the current counter, must fit inside the panel's contents
    // without clipping.
    for (int p = 0; p <= 7; ++p) {
        QString t = plattform::ZuQ(halvora::Statustext(p, f->Startzaehler));
        EXPECT_LE(f->Panel1->fontMetrics().horizontalAdvance(t), f->Panel1->contentsRect().width()) << p;
    }
    // The check box is 89 pixels wide, so its indicator, the spacing and its caption together must
    // fit in that.
    const QStyle* st = f->CheckBox1->style();
    EXPECT_LE(st->pixelMetric(QStyle::PM_IndicatorWidth) + st->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) +
                  f->CheckBox1->fontMetrics().horizontalAdvance(f->CheckBox1->text()),
              89);

    // A resize request is undone, and a resize event sent by hand leaves the size unchanged as
    // well.
    f->resize(640, 300);
    QApplication::processEvents();
    EXPECT_EQ(f->size(), QSize(500, 220));
    QResizeEvent e(QSize(600, 260), QSize(500, 220));
    QApplication::sendEvent(f.get(), &e);
    EXPECT_EQ(f->size(), QSize(500, 220));
}

TEST_F(LauncherTest, HoverShowsHighlightSymbolAndStatusText) {
    auto f = Start();
    f->Startzaehler = 1;
    // The point (49, 20) lies on item 1, as the hit test in the core tests shows.
    f->PaintBox1MouseMove(49, 20);
    EXPECT_EQ(f->MausUeber, 1);
    // Zelle picks cell k of the symbol strip at x = 70k + 2, 68 pixels wide; for item 1 that is x
    // 72 to 139.
    EXPECT_EQ(f->PaintBox2->Leinwand, Zelle(*f, 1));
    EXPECT_EQ(plattform::VonQ(f->Panel1->text()), halvora::Statustext(1, 1));
    // Item 1 shows row 2 inside its rectangle, row 1 elsewhere.
    const halvora::TTrefferRechteck r = halvora::MenueRechteck(1);
    QImage bar = f->PaintBox1->Leinwand;
    QRect innen(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    // Image1 holds the bar in 60-pixel rows: the lit item is drawn from the second row, 60 pixels
    // lower, into the same rectangle.
    EXPECT_EQ(bar.copy(innen), f->Image1.copy(innen.translated(0, 60)));
    // Outside item 1, from x 100 on, the bar still shows the first, unlit row.
    EXPECT_EQ(bar.copy(100, 0, 320, 60), f->Image1.copy(100, 0, 320, 60));

    // These x values fall beside the items at y 20, so nothing is under the pointer and the blank
    // cell and idle text return.
    for (int x : {48, 94, 140}) {
        f->PaintBox1MouseMove(x, 20);
        EXPECT_EQ(f->MausUeber, 0) << x;
        EXPECT_EQ(f->PaintBox2->Leinwand, Zelle(*f, 0));
        EXPECT_EQ(plattform::VonQ(f->Panel1->text()), halvora::Leerlauftext(1));
    }
    // With no item under the pointer the whole bar is the first row of Image1 again.
    EXPECT_EQ(f->PaintBox1->Leinwand, f->Image1.copy(0, 0, 420, 60));

    // Item 7 is lit and has its status text, but the strip has no symbol for it, so the blank cell
    // 0 is shown.
    f->PaintBox1MouseMove(396, 25);  // item 7 has no cell: the blank one
    EXPECT_EQ(f->PaintBox2->Leinwand, Zelle(*f, 0));
    EXPECT_EQ(plattform::VonQ(f->Panel1->text()), " Programm beenden...");
    // Moving onto the window or one of its controls leaves the bar.
    Maus(f->Panel1, QEvent::MouseMove, Qt::NoButton, QPoint(5, 5));
    EXPECT_EQ(f->MausUeber, 0);
}

TEST_F(LauncherTest, PressedItemLooksPressedAndIdleTextFollowsTheCounter) {
    auto f = Start();
    f->PaintBox1MouseMove(120, 20);
    f->PaintBox1MouseDown(Qt::LeftButton, 120, 20);
    const halvora::TTrefferRechteck r = halvora::MenueRechteck(2);
    QRect innen(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    // A pressed item is drawn from the third row of Image1, 120 pixels below the first.
    EXPECT_EQ(f->PaintBox1->Leinwand.copy(innen), f->Image1.copy(innen.translated(0, 120)));

    struct { int zaehler; std::string text; } faelle[] = {
        {1, " eMail:   " + einstellungen::HerstellerEmail()},
        {2, " hPage:   " + einstellungen::ProduktHostName()},
        {101, " ...unter " + einstellungen::ProduktHostName() + " gibt`s die neueste Version!"},
        {301, " " + einstellungen::ProduktHomepage()}};
    // With no item under the pointer, ZeichneSymbol writes the idle text for the counter set in
    // each case.
    f->MausUeber = 0;
    for (auto& fall : faelle) {
        f->Startzaehler = fall.zaehler;
        f->ZeichneSymbol();
        EXPECT_EQ(plattform::VonQ(f->Panel1->text()), fall.text);
    }
}

TEST_F(LauncherTest, OnlyAPressAndReleaseOnTheSameItemRunsIt) {
    auto f = Start();
    // The press on item 2 and the release on item 3 do not match, so no dialog opens.
    f->PaintBox1MouseDown(Qt::LeftButton, 120, 20);  // item 2
    f->PaintBox1MouseUp(Qt::LeftButton, 160, 20);    // item 3
    EXPECT_TRUE(seam.dialoge.empty());
    // The press and release state is reset after the failed pair.
    EXPECT_EQ(f->MausGedrueckt + f->MausLosgelassen, 0);

    f->PaintBox1MouseDown(Qt::LeftButton, 120, 20);
    f->PaintBox1MouseMove(300, 50);  // leaving the item in between does not matter
    // The release lands on item 2 again after the move away, so its open dialog runs.
    f->PaintBox1MouseUp(Qt::LeftButton, 121, 21);
    ASSERT_EQ(seam.dialoge.size(), 1u);
    EXPECT_FALSE(seam.dialoge[0].Speichern);

    // Real mouse events, right button: press and release on item 3 opens the save dialog;
    // a release outside the bar hits nothing.
    f->show();
    // Sent as real Qt events with the right button, a press and release on item 3 open the save
    // dialog too.
    Maus(f->PaintBox1, QEvent::MouseButtonPress, Qt::RightButton, QPoint(160, 20));
    Maus(f->PaintBox1, QEvent::MouseButtonRelease, Qt::RightButton, QPoint(160, 20));
    ASSERT_EQ(seam.dialoge.size(), 2u);
    EXPECT_TRUE(seam.dialoge[1].Speichern);
    Maus(f->PaintBox1, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(160, 20));
    // A release above the bar hits no item, so no third dialog appears.
    Maus(f->PaintBox1, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(160, -40));
    EXPECT_EQ(seam.dialoge.size(), 2u);
}

// Checks that the running guide asks for a help topic only after a dialog succeeded, that
// unticking it quits the viewer, and that the help button still opens the contents.
TEST_F(LauncherTest, RunningGuideShowsTopicsOnlyAfterSuccess) {
    auto f = Start();
    // Ticking the guide asks at once for topic "SFS" from inhalt.hlp in the test's directory.
    f->CheckBox1->click();
    ASSERT_EQ(seam.hilfe, std::vector<std::string>{"SFS"});
    EXPECT_EQ(seam.hilfeDatei, dir + "inhalt.hlp");
    seam.hilfe.clear();

    // Each std::nullopt answers one dialog as cancelled.
    seam.antworten = {std::nullopt, std::nullopt};
    for (int x : {120, 160}) {  // cancelled open, cancelled save
        f->PaintBox1MouseDown(Qt::LeftButton, x, 20);
        f->PaintBox1MouseUp(Qt::LeftButton, x, 20);
    }
    EXPECT_TRUE(seam.hilfe.empty());

    // Save on item 3 and open on item 2 both succeed and give SFS4 and SFS2; item 4 still asks for
    // SFS5 although the forecast wizard cannot start.
    seam.antworten = {dir + "a.wtr", dir + "a.wtr"};
    f->PaintBox1MouseDown(Qt::LeftButton, 160, 20);
    f->PaintBox1MouseUp(Qt::LeftButton, 160, 20);
    f->PaintBox1MouseDown(Qt::LeftButton, 120, 20);
    f->PaintBox1MouseUp(Qt::LeftButton, 120, 20);
    f->PaintBox1MouseDown(Qt::LeftButton, 200, 20);  // forecast wizard missing: topic all the same
    f->PaintBox1MouseUp(Qt::LeftButton, 200, 20);
    EXPECT_EQ(seam.hilfe, (std::vector<std::string>{"SFS4", "SFS2", "SFS5"}));

    // Unticking tells the viewer to quit once, and a later successful save asks for no topic.
    f->CheckBox1->click();  // unticked: the viewer is told to quit, no more topics
    EXPECT_EQ(seam.hilfeEnde, 1);
    seam.hilfe.clear();
    seam.antworten = {dir + "a.wtr"};
    f->PaintBox1MouseDown(Qt::LeftButton, 160, 20);
    f->PaintBox1MouseUp(Qt::LeftButton, 160, 20);
    EXPECT_TRUE(seam.hilfe.empty());
    // The help button opens the contents whether or not the guide is on.
    f->SpeedButton2->click();
    EXPECT_EQ(seam.hilfe, std::vector<std::string>{"INHALT"});

    // The exit item with the guide on asks for its topic before it ends.
    f->CheckBox1->click();
    // Ticking again asked for "SFS", so the list is cleared before the exit item is tested.
    seam.hilfe.clear();
    f->PaintBox1MouseDown(Qt::LeftButton, 396, 25);
    f->PaintBox1MouseUp(Qt::LeftButton, 396, 25);
    EXPECT_EQ(seam.hilfe, std::vector<std::string>{"SFS8"});
}

// Checks that the link on the main window and the three links in the about box each send their
// address to the browser seam, in click order.
TEST_F(LauncherTest, WebLinksGoToTheBrowser) {
    auto f = Start();
    halvora::TForm5 about;
    QTest::mouseClick(f->Label1, Qt::LeftButton);
    QTest::mouseClick(about.Label5, Qt::LeftButton);
    QTest::mouseClick(about.Label6, Qt::LeftButton);
    QTest::mouseClick(about.Label10, Qt::LeftButton);
    EXPECT_EQ(seam.adressen, (std::vector<std::string>{einstellungen::ProduktHomepage(), einstellungen::ProduktHomepage(),
                                                        einstellungen::ArchivHomepage(),
                                                        einstellungen::HerstellerHomepage()}));
}

namespace {

// A key as the keyboard gives it: to the control that has the focus.
void Taste(QWidget* fenster, int taste, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    // With no focused widget the key goes to the window itself.
    QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : fenster;
    QTest::keyClick(ziel, Qt::Key(taste), mod);
}

// The bar as it is on screen.
QImage Leiste(halvora::TForm1& f) { return f.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// An item counts as lit when its rectangle on the bar's canvas equals that rectangle in Image1's
// second row, taken in the same pixel format as the canvas.
bool Hell(const halvora::TForm1& f, int punkt) {
    const halvora::TTrefferRechteck& r = halvora::MenueRechteck(punkt);
    const QRect teil(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    return f.PaintBox1->Leinwand.copy(teil) == f.Image1.copy(teil.translated(0, 60)).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// Checks the Tab order over the main window, the link opened by Enter, and moving and choosing
// menu items with the arrow, Home and End keys, Enter and Space, and that the bar looks untouched
// once it loses the focus.
TEST_F(LauncherTest, KeyboardReachesTheMenuAndChoosesAsAClickDoes) {
    auto f = Start();
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    // The bar before any keyboard use serves as the reference for the end of the test.
    const QImage vorher = Leiste(*f);

    // Tab passes "Info...", "Hilfe", the menu, "Textanleitung" and the home
    // page's link in this order, from "Info..." on.
    std::vector<QWidget*> reihe;
    // The focus is recorded before each of six Tabs, so the sixth entry shows the order wrapping
    // back to "Info...".
    for (int i = 0; i < 6; ++i) {
        reihe.push_back(QApplication::focusWidget());
        Taste(f.get(), Qt::Key_Tab);
    }
    EXPECT_EQ(reihe, (std::vector<QWidget*>{f->SpeedButton1, f->SpeedButton2, f->PaintBox1, f->CheckBox1, f->Label1,
                                            f->SpeedButton1}));
    // Enter on the link opens the product's home page, as a click does.
    f->Label1->setFocus(Qt::TabFocusReason);
    Taste(f->Label1, Qt::Key_Return);
    EXPECT_EQ(seam.adressen, std::vector<std::string>{einstellungen::ProduktHomepage()});
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f->Label1)->role(), QAccessible::Link);
    seam.adressen.clear();

    // On the menu: item 1 lit as the pointer lights it, with its symbol and status text.
    while (QApplication::focusWidget() != f->PaintBox1) Taste(f.get(), Qt::Key_Tab);
    // Gaining the focus lights item 1 just as a hover does.
    EXPECT_TRUE(Hell(*f, 1));
    EXPECT_EQ(f->PaintBox2->Leinwand, Zelle(*f, 1).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(plattform::VonQ(f->Panel1->text()), halvora::Statustext(1, f->Startzaehler));
    Taste(f.get(), Qt::Key_Left);  // stays at the first item
    EXPECT_TRUE(Hell(*f, 1));
    // Right and then Down both advance one item, from 1 to 3.
    Taste(f.get(), Qt::Key_Right);
    Taste(f.get(), Qt::Key_Down);
    EXPECT_TRUE(Hell(*f, 3));
    EXPECT_FALSE(Hell(*f, 1));
    EXPECT_EQ(plattform::VonQ(f->Panel1->text()), halvora::Statustext(3, f->Startzaehler));

    // Enter and Space choose through the click's handler: the save dialog,
    // a cancelled one shows no topic of the running guide, a chosen one does.
    f->CheckBox1->click();
    seam.hilfe.clear();
    // The first save is cancelled and the second picks a.wtr, so only the second choice asks for
    // the guide's topic.
    seam.antworten = {std::nullopt, dir + "a.wtr"};
    Taste(f.get(), Qt::Key_Return);
    ASSERT_EQ(seam.dialoge.size(), 1u);
    EXPECT_TRUE(seam.dialoge[0].Speichern);
    EXPECT_TRUE(seam.hilfe.empty());
    Taste(f.get(), Qt::Key_Space);
    ASSERT_EQ(seam.dialoge.size(), 2u);
    EXPECT_EQ(seam.hilfe, std::vector<std::string>{"SFS4"});
    // The saved file holds exactly one TWetterlage record.
    EXPECT_EQ(Lies(dir + "a.wtr").size(), sizeof(TWetterlage));
    // Choosing by keyboard leaves the mouse press and release state at zero.
    EXPECT_EQ(f->MausGedrueckt + f->MausLosgelassen, 0);
    // Up goes back to item 2, and keypad Enter opens the open dialog.
    Taste(f.get(), Qt::Key_Up);
    Taste(f.get(), Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(seam.dialoge.size(), 3u);
    EXPECT_FALSE(seam.dialoge[2].Speichern);
    // End jumps to the last item, 7, and Home to the first.
    Taste(f.get(), Qt::Key_End);
    EXPECT_EQ(f->TastenPunkt, 7);
    Taste(f.get(), Qt::Key_Home);
    EXPECT_EQ(f->TastenPunkt, 1);

    // Without the keyboard's focus the bar is what it was before, pixel for pixel.
    f->CheckBox1->setFocus();
    // With the focus gone the bar is identical to before; a second, fresh window shows the same
    // image.
    EXPECT_EQ(Leiste(*f), vorher);
    EXPECT_EQ(plattform::VonQ(f->Panel1->text()), halvora::Statustext(0, f->Startzaehler));
    auto zweites = Start();
    zweites->show();
    EXPECT_EQ(Leiste(*zweites), vorher);
}

// Checks that the menu's accessible children are push buttons named by their status texts and
// found at their own places, that only the keyboard's item reports the focus, and that a press is
// carried out after the tool's call has returned.
TEST_F(LauncherTest, MenuItemsArePushButtonsThatAToolPressesLater) {
    auto f = Start();
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    QAccessibleInterface* menue = QAccessible::queryAccessibleInterface(f->PaintBox1);
    ASSERT_NE(menue, nullptr);
    ASSERT_EQ(menue->childCount(), halvora::MenuePunkte);
    for (int i = 0; i < halvora::MenuePunkte; ++i) {
        QAccessibleInterface* punkt = menue->child(i);
        ASSERT_NE(punkt, nullptr);
        EXPECT_EQ(punkt->role(), QAccessible::Button);
        // The name is the item's status text without its leading space.
        EXPECT_EQ(plattform::VonQ(punkt->text(QAccessible::Name)), halvora::Statustext(i + 1, 0).substr(1));
        EXPECT_EQ(menue->indexOfChild(punkt), i);
        EXPECT_FALSE(punkt->state().focused);
        EXPECT_TRUE(punkt->state().focusable);
        const halvora::TTrefferRechteck& r = halvora::MenueRechteck(i + 1);
        // childAt takes global coordinates, so each rectangle's centre is mapped from the bar to
        // the screen.
        const QPoint mitte = f->PaintBox1->mapToGlobal(QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        EXPECT_EQ(menue->childAt(mitte.x(), mitte.y()), punkt);
    }
    // Both picture buttons take the focus by Tab.
    for (QWidget* k : {static_cast<QWidget*>(f->SpeedButton1), static_cast<QWidget*>(f->SpeedButton2)})
        EXPECT_NE(k->focusPolicy() & Qt::TabFocus, 0);

    // Only the keyboard's item reports the focus, and only while the menu has it.
    f->PaintBox1->setFocus(Qt::TabFocusReason);
    // TastenPunkt counts from 1 and the children from 0, so item 2 is child 1.
    f->TastenPunkt = 2;
    for (int i = 0; i < halvora::MenuePunkte; ++i) EXPECT_EQ(menue->child(i)->state().focused, i == 1) << i;
    EXPECT_EQ(menue->focusChild(), menue->child(1));
    f->CheckBox1->setFocus();
    // Once the focus leaves the menu, no child reports it.
    EXPECT_EQ(menue->focusChild(), nullptr);

    // A press opens the save dialog only after the tool's call has returned.
    seam.antworten = {std::nullopt};
    // Child 2 is item 3, the save item; its dialog is answered as cancelled.
    QAccessibleInterface* speichern = menue->child(2);
    ASSERT_NE(speichern->actionInterface(), nullptr);
    ASSERT_EQ(speichern->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // Right after the call no dialog has opened; it runs only once the event loop processes
    // pending events.
    speichern->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(seam.dialoge.empty());
    QApplication::processEvents();
    ASSERT_EQ(seam.dialoge.size(), 1u);
    EXPECT_TRUE(seam.dialoge[0].Speichern);
}
