#pragma once
// The up/down arrows of coordinate and radius fields step the field's value by 0.1.
#include <QString>

namespace kelvane {

// value + step/10 as a field text; "0" when the result is within 0.00001 of zero, so
// that repeated steps of 0.1 do not leave "1.38777878078145E-17" behind. Signs stay.
// Throws ConversionError when text is not a number.
QString steppedCoordinateText(const QString& text, int step);

} // namespace kelvane
