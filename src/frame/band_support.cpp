// What the band routines share: the picture mask, the progress meter, the depth limit.
#include "contour/contour_path.h"
#include "frame/band_drawing.h"
#include "platform/rounding.h"

#include <algorithm>
#include <cmath>

namespace kelvane {

PictureMask::PictureMask(const QImage& picture) {
    if (picture.isNull())
        return;
    w_ = picture.width();
    h_ = picture.height();
    ink_.resize(std::size_t(w_) * std::size_t(h_));
    // Converted a strip of rows at a time: a whole large picture in 32 bits would take
    // four bytes a pixel next to the one bit the mask keeps.
    constexpr int kStripRows = 64;
    for (int top = 0; top < h_; top += kStripRows) {
        const int rows = std::min(kStripRows, h_ - top);
        const QImage rgb = picture.copy(0, top, w_, rows).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rows; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
            std::size_t at = std::size_t(top + y) * std::size_t(w_);
            for (int x = 0; x < w_; ++x)
                ink_[at++] = (row[x] & 0xFFFFFFu) != 0xFFFFFFu;
        }
    }
}

ProgressMeter::ProgressMeter(RenderState& state, std::int64_t total)
    : state_(state), total_(std::max<std::int64_t>(total, 0)) {
    state_.ProgressTotal = int(std::min<std::int64_t>(total_, INT32_MAX));
    state_.ProgressDone = 0;
    nextShow_ = 1;
}

void ProgressMeter::show() {
    state_.showProgress();
    if (total_ <= 0) {
        nextShow_ = INT64_MAX;
        return;
    }
    // First count at which the whole percentage goes up by one.
    const std::int64_t percent = std::int64_t(state_.ProgressDone) * 100 / total_;
    nextShow_ = ((percent + 1) * total_ + 99) / 100;
}

int pictureColumn(int c, int cols, int width, std::int64_t reps) {
    const std::int64_t v = ((std::int64_t(width) * reps - 1) * c / cols) % width;
    return int(v < 0 ? v + width : v);
}

std::vector<std::pair<std::int64_t, std::int64_t>>
nearRuns(MovingPoint p, MovingPoint q, std::int64_t n, double reach, int width, int height) {
    std::vector<std::pair<std::int64_t, std::int64_t>> runs;
    if (n <= 0)
        return runs;
    const double left = -reach, top = -reach, right = width + reach, bottom = height + reach;
    const auto meets = [&](double t) {
        const double px = p.x0 + p.dx * t, py = p.y0 + p.dy * t;
        const double qx = q.x0 + q.dx * t, qy = q.y0 + q.dy * t;
        return std::max(px, qx) >= left && std::min(px, qx) <= right && std::max(py, qy) >= top &&
               std::min(py, qy) <= bottom;
    };
    // Whether the box meets the canvas changes only where a coordinate crosses an edge.
    std::vector<double> cuts{0.0, double(n)};
    const auto cross = [&](double v0, double dv, double edge) {
        if (dv != 0) {
            const double t = (edge - v0) / dv;
            if (t > 0 && t < double(n))
                cuts.push_back(t);
        }
    };
    for (const MovingPoint& m : {p, q}) {
        for (double edge : {left, right})
            cross(m.x0, m.dx, edge);
        for (double edge : {top, bottom})
            cross(m.y0, m.dy, edge);
    }
    std::sort(cuts.begin(), cuts.end());
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        if (!(cuts[i] < cuts[i + 1]) || !meets((cuts[i] + cuts[i + 1]) / 2))
            continue;
        // A step either side: the drawing divides in integers, the line here does not.
        const std::int64_t first = std::max<std::int64_t>(0, std::int64_t(std::floor(cuts[i])) - 1);
        const std::int64_t last =
            std::min<std::int64_t>(n, std::int64_t(std::ceil(cuts[i + 1])) + 2);
        if (!runs.empty() && first <= runs.back().second)
            runs.back().second = std::max(runs.back().second, last);
        else
            runs.emplace_back(first, last);
    }
    return runs;
}

void computeInsetLimit(const SealDocument& doc, RenderState& state) {
    if (doc.ShapeKind == kShapeEllipse || doc.ShapeKind == kShapeCircle) {
        state.InsetLimit = std::min(doc.ContourRadiusX, doc.ContourRadiusY);
        return;
    }
    if (doc.ShapeKind == kShapeNone)
        return;
    // The contour with its joints recomputed, sampled about once per millimetre; the
    // minimum is taken over what the caller left in InsetLimit.
    getline(doc, doc.ContourSegments, false, 0, state.OffsetPathB);
    const int n = std::clamp(doc.ContourSegmentCount, 0, kMaxContourSegments);
    for (int k = 1; k <= n; ++k) {
        const ContourSegment& s = state.OffsetPathB[k];
        const int len = roundi(segmentLength(s));
        // A segment whose rounded length is 0 contributes its start point.
        const auto sample = [&](double j) {
            const double x = len == 0 ? s.X1 : s.X1 + (s.X2 - s.X1) * j / len;
            const double y = len == 0 ? s.Y1 : s.Y1 + (s.Y2 - s.Y1) * j / len;
            state.InsetLimit = std::min(state.InsetLimit, std::hypot(x, y));
        };
        // The distance along a segment falls and then rises, so the nearest of the samples
        // j = 0 .. len lies next to the foot of the perpendicular from the centre: two
        // samples instead of one per millimetre of a segment that may be light-years long.
        const double dx = s.X2 - s.X1, dy = s.Y2 - s.Y1, d2 = dx * dx + dy * dy;
        const double foot = d2 > 0 ? -(s.X1 * dx + s.Y1 * dy) / d2 * len : 0.0;
        const double below = std::clamp(std::floor(foot), 0.0, double(len));
        sample(below);
        sample(std::min(below + 1, double(len)));
    }
}

} // namespace kelvane
