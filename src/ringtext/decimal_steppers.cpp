/*
 * Adds step / 10 to a field's number and formats the sum.
 */
#include "ringtext/decimal_steppers.h"

#include "platform/number_text.h"

#include <cmath>

namespace kelvane {

QString incr3Text(const QString& text, int step) {
    double value = textToFloat(text) + step / 10.0;
    // The snapping is applied to the sum before formatting.
    if (std::abs(value) < 0.00001)
        value = 0;
    return floatToText(value);
}

QString incr4Text(const QString& text, int step) {
    return floatToText(textToFloat(text) + step / 10.0);
}

} // namespace kelvane
