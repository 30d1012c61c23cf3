// Stand-in weather-situation wizard that is cancelled: it scribbles on the
// work copy but leaves its marker "NE".
#include "Wetterlage.h"

extern "C" __attribute__((visibility("default"))) void ErstellAssistent(TWetterlage*, TWetterlage* kopie) {
    kopie->Stadt.Setzen("verworfen");
    kopie->ReserveD = 0x11;
}
