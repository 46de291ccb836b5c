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
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    w_ = rgb.width();
    h_ = rgb.height();
    ink_.resize(std::size_t(w_) * std::size_t(h_));
    for (int y = 0; y < h_; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
        for (int x = 0; x < w_; ++x)
            ink_[std::size_t(y) * std::size_t(w_) + x] = (row[x] & 0xFFFFFFu) != 0xFFFFFFu;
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
        for (int j = 0; j <= len; ++j) {
            // A segment whose rounded length is 0 contributes its start point.
            const double x = len == 0 ? s.X1 : s.X1 + (s.X2 - s.X1) * j / len;
            const double y = len == 0 ? s.Y1 : s.Y1 + (s.Y2 - s.Y1) * j / len;
            state.InsetLimit = std::min(state.InsetLimit, std::hypot(x, y));
        }
    }
}

} // namespace kelvane
