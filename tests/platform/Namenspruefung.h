// What a screen reader reads of a window: the window itself as a window (or
// dialog) with its title, and every control that Tab reaches by its own name:
// a button by its caption, never by the title of the group it stands in.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QString>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "QtText.h"

namespace namenspruefung {

inline QString OhneKuerzel(QString s) {
    s.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    s.remove(QLatin1Char('&'));
    s.replace(QChar(0xE000), QLatin1Char('&'));
    return s;
}

// `namen`: controls with the names they must have (Windows-1252 texts).
// Returns how many controls Tab reaches in the window as it is now.
inline int PruefeFenster(QWidget* fenster, const char* titel,
                         const std::vector<std::pair<QWidget*, const char*>>& namen = {}) {
    SCOPED_TRACE(std::string("window ") + titel);
    QAccessibleInterface* f = QAccessible::queryAccessibleInterface(fenster);
    EXPECT_NE(f, nullptr);
    if (!f) return 0;
    EXPECT_TRUE(f->role() == QAccessible::Window || f->role() == QAccessible::Dialog) << f->role();
    EXPECT_EQ(f->text(QAccessible::Name), plattform::ZuQ(titel));
    int gesehen = 0;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->window() != fenster || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled() ||
            w->focusProxy())
            continue;
        if (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget())) continue;
        ++gesehen;
        SCOPED_TRACE(std::string(w->metaObject()->className()) + " " + w->objectName().toStdString());
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        EXPECT_NE(i, nullptr);
        if (!i) continue;
        const QString name = i->text(QAccessible::Name);
        EXPECT_FALSE(name.trimmed().isEmpty());
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
            EXPECT_EQ(name, OhneKuerzel(b->text())) << "a button is read by its caption";
        }
        for (QWidget* e = w->parentWidget(); e && e != fenster; e = e->parentWidget()) {
            if (auto* g = qobject_cast<QGroupBox*>(e); g && !g->title().trimmed().isEmpty()) {
                EXPECT_NE(name.trimmed(), g->title().trimmed()) << "read by the title of its group";
            }
        }
    }
    for (const auto& [w, name] : namen) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        EXPECT_NE(i, nullptr);
        if (i) {
            EXPECT_EQ(plattform::VonQ(i->text(QAccessible::Name)), name) << w->objectName().toStdString();
        }
    }
    return gesehen;
}

}  // namespace namenspruefung
