// A logo's ink through the logo module, loaded only when a design holds an SVG or PDF
// picture, so that no other command maps Qt Svg and Poppler.
#include "modules/module_loading.h"

namespace kelvane {

bool readLogoInk(const QByteArray& data, int threshold, LogoInk& ink) {
    const auto read = reinterpret_cast<decltype(&kelvane_logo_ink)>(moduleSymbol(kLogoInkEntry));
    return read(&data, threshold, &ink);
}

} // namespace kelvane
