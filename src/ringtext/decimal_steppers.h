#pragma once
// The decimal steppers of the up/down arrows beside signed decimal fields ("Head yield ",
// "Foot yeild", "Thickness" of a ring row, and fields of other pages): the field's number
// plus or minus 0.1, written back as the shortest text.
#include <QString>

namespace kelvane {

// incr3: value + step / 10 (step +1 for up, -1 for down); a result within 0.00001 of 0 is
// written as exactly 0, so that stepping 0.1 down gives "0" and not a rounding residue.
// Throws ConversionError when text is not a number.
QString incr3Text(const QString& text, int step);

// incr4: the same without the snapping to 0.
QString incr4Text(const QString& text, int step);

} // namespace kelvane
