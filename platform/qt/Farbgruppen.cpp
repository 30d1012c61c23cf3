/*
 * Gives a palette's text role one colour while enabled and the fixed grey GrauText while disabled.
 */
#include "Farbgruppen.h"

namespace plattform {

const QColor GrauText(128, 128, 128);

void SetzeText(QPalette& palette, QPalette::ColorRole rolle, const QColor& farbe) {
    palette.setColor(QPalette::Active, rolle, farbe);
    palette.setColor(QPalette::Inactive, rolle, farbe);
    palette.setColor(QPalette::Disabled, rolle, GrauText);
}

}  // namespace plattform
