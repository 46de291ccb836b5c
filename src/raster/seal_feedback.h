#pragma once
// What the status bar says after the seal left the program, so that the user knows what
// they now hold.
#include <QString>

namespace kelvane {

// "Seal copied: 40 mm wide, 1000 × 1000 px — paste it into your document"; the width
// to a tenth of a millimetre, left out when the seal has no size yet.
QString clipboardFeedback(double shapeSizeMm, int widthPx, int heightPx);

} // namespace kelvane
