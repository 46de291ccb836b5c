#include "raster/seal_feedback.h"

#include "platform/number_text.h"

#include <cmath>

namespace kelvane {

QString clipboardFeedback(double shapeSizeMm, int widthPx, int heightPx) {
    const QString pixels = QStringLiteral("%1 \u00d7 %2 px").arg(widthPx).arg(heightPx);
    const QString what = shapeSizeMm > 0
                             ? QStringLiteral("%1 mm wide, %2")
                                   .arg(floatToText(std::round(shapeSizeMm * 10) / 10), pixels)
                             : pixels;
    return QStringLiteral("Seal copied: %1 \u2014 paste it into your document").arg(what);
}

} // namespace kelvane
