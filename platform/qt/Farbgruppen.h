// Colours of our windows per colour group: a control that is disabled is
// drawn with the grey text of disabled controls, whatever colour its text has
// while it is enabled.
#pragma once

#include <QColor>
#include <QPalette>

namespace plattform {

// The text of disabled controls (the system's grey text).
extern const QColor GrauText;

// A text role (WindowText, ButtonText, Text): `farbe` while enabled (active
// and inactive window), GrauText while disabled.
void SetzeText(QPalette& palette, QPalette::ColorRole rolle, const QColor& farbe);

}  // namespace plattform
