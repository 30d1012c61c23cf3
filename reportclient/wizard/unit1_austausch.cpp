// The archive exchange and the downloaded report store of the wizard window.
#include "unit1.h"

namespace kaltmere {

void TForm1::NewWetterMeldungTeilen(const std::string&) {}
void TForm1::CacheWettermeldungen(std::uint8_t) {}
void TForm1::NetSache() {}

}  // namespace kaltmere
