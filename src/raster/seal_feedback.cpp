/*
 * Builds the status-bar message shown once the seal has been copied. When a width is known, the
 * pixel size is nested inside the width phrase.
 */
#include "raster/seal_feedback.h"

#include "platform/number_text.h"

#include <QCoreApplication>
#include <cmath>

namespace kelvane {

QString clipboardFeedback(double shapeSizeMm, int widthPx, int heightPx) {
    const QString pixels = QCoreApplication::translate("kelvane::SealFeedback", "%1 × %2 px")
                               .arg(widthPx)
                               .arg(heightPx);
    // A size of zero or below leaves the width out. Otherwise the width is rounded to a tenth, so
    // 39.96 mm shows as 40.
    const QString what =
        shapeSizeMm > 0 ? QCoreApplication::translate("kelvane::SealFeedback", "%1 mm wide, %2")
                              .arg(floatToText(std::round(shapeSizeMm * 10) / 10), pixels)
                        : pixels;
    return QCoreApplication::translate("kelvane::SealFeedback",
                                       "Seal copied: %1 — paste it into your document")
        .arg(what);
}

} // namespace kelvane
