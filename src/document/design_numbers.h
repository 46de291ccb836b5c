#pragma once
// The numbers of a read parameter file that the drawing cannot take. Any bit pattern
// decodes to a double, and an infinite or NaN size, radius or offset has no drawing at
// all; such a file is refused when it is read, with the item that holds the number.
// Finite numbers, however large, are left to the drawing, which draws what fits.
#include "document/parameter_file.h"

namespace kelvane {

// The first number of design that is not finite, named; ok() when there is none.
DesignFileResult checkDesignNumbers(const DesignFile& design, const QString& fileName);

} // namespace kelvane
