#pragma once
// The window's words for the parts of a seal, as findings name them.
#include "document/layout_record.h"

#include <QString>

namespace kelvane {

// "Top line 1", "Bottom line 2", "Centre line 3".
QString textPartName(TextPart part, int row);

// "Frame", "Underline of line 2", "Inner contour", "Inversion band of line 1".
QString bandName(BandKind kind, int row);

// "Picture 1 in center", or "Subpicture" for number 0.
QString pictureName(int number);

} // namespace kelvane
