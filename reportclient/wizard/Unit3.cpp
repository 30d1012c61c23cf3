/*
 * Defines the unit's globals and the dialog's empty constructor and destructor.
 */
#include "Unit3.h"

namespace kaltmere {

TCityRec Fundort{};
TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* owner) : QDialog(owner) {}
TForm3::~TForm3() = default;

}  // namespace kaltmere
