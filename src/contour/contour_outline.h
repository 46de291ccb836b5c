#pragma once
// The seal's outline as one closed polygon: what a cut line follows and a page is fitted
// to.
#include "contour/contour_path.h"

#include <vector>

namespace kelvane {

// Points of a circle or ellipse outline: a chord of a 25 mm radius strays 0.0005 mm.
constexpr int kOutlineEllipsePoints = 720;

// The contour in millimetres from the seal's centre (x right, y down): an ellipse or
// circle sampled at kOutlineEllipsePoints points, otherwise the corners of the contour's
// segments in order. Empty when the design has no shape.
std::vector<MmPoint> contourOutline(const SealDocument& doc);

} // namespace kelvane
