#pragma once
// Traced curves as one painter path, filled even-odd as the writers fill them, so that a
// test can paint them back and compare with the ink they came from.
#include "export/ink_tracing.h"

#include <QPainterPath>

namespace kelvane::test {

inline QPainterPath tracedPath(const std::vector<ArtCurve>& curves) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const ArtCurve& c : curves) {
        path.moveTo(c.start.x, c.start.y);
        for (const ArtSegment& s : c.segments)
            s.curved ? path.cubicTo(s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.end.x, s.end.y)
                     : path.lineTo(s.end.x, s.end.y);
        path.closeSubpath();
    }
    return path;
}

} // namespace kelvane::test
