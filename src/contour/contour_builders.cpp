// Segment chains of the regular polygon and the rectangle.
#include "contour/contour_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvane {

void BuildPolygon(SealDocument& doc, int startVertex) {
    const int n = std::clamp(doc.PolygonCorners, 1, kMaxContourSegments);
    const double r = doc.ContourRadius;
    // Vertex j at 2*pi*j/n - pi/2: vertex 0 on top, growing clockwise on the y-down screen.
    auto vertex = [&](int j) {
        const double a = 2.0 * std::numbers::pi * j / n - std::numbers::pi / 2.0;
        return MmPoint{r * std::cos(a), r * std::sin(a)};
    };
    for (int i = 1; i <= n; ++i) {
        const MmPoint from = vertex(startVertex + i - 1), to = vertex(startVertex + i);
        doc.ContourSegments[i] = {from.x, from.y, to.x, to.y};
    }
    doc.ContourSegmentCount = n;
}

void BuildRectangle(SealDocument& doc) {
    const double a = doc.ContourRadiusX, b = doc.ContourRadiusY;
    doc.ContourSegments[1] = {-a, -b, a, -b}; // top
    doc.ContourSegments[2] = {a, -b, a, b};   // right
    doc.ContourSegments[3] = {a, b, -a, b};   // bottom
    doc.ContourSegments[4] = {-a, b, -a, -b}; // left
    doc.ContourSegmentCount = 4;
}

} // namespace kelvane
