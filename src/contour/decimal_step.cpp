/*
 * Adds a tenth per step to a field's number and prints results near zero as "0".
 */
#include "contour/decimal_step.h"

#include "platform/number_text.h"

#include <cmath>

namespace kelvane {

QString steppedCoordinateText(const QString& text, int step) {
    const double v = textToFloat(text) + step / 10.0;
    if (std::abs(v) < 0.00001)
        return QStringLiteral("0");
    return floatToText(v);
}

} // namespace kelvane
