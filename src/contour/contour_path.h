#pragma once
// Contour geometry: millimetre/pixel conversion, offsets, mitred inward contours,
// drawing angles, the inner radius and quadrilateral fills.
#include "app/render_state.h"
#include "app/seal_document.h"

namespace kelvane {

// ContourInnerRadius := the distance from the centre to the nearest contour point.
void getradius(SealDocument& doc);

} // namespace kelvane
