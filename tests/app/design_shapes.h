#pragma once
// The contour kinds set the way the shape page leaves them after the user picked the kind
// and typed the radii: the segment chains come from the contour builders, the panel's
// pixel sizes follow the millimetres. Shared by the sample designs and the templates.
#include "document/seal_document.h"

namespace kelvane::test {

void setCircle(SealDocument& doc, double radius);
// The last radius typed was Y, so ContourRadius is Y.
void setEllipse(SealDocument& doc, double rx, double ry);
void setRectangle(SealDocument& doc, double rx, double ry);

} // namespace kelvane::test
