// lineit(): entry checks, the depth limit, the choice of band and the depth advance.
#include "frame/lineit.h"

#include "frame/band_drawing.h"

#include <algorithm>

namespace kelvane {

namespace {

bool isEllipticKind(std::uint8_t kind) {
    return kind == kShapeEllipse || kind == kShapeCircle;
}
bool isSegmentKind(std::uint8_t kind) {
    return kind == kShapePolyline || kind == kShapePolygon || kind == kShapeRectangle;
}

} // namespace

void lineit(SealDocument& doc, RenderState& state, const QImage& framePicture, int pictureCount,
            double thickness1, double thickness2, double offset, double interval, Canvas& target,
            Colour colour, bool pictures, PictureBand band, bool keepInset) {
    // A band reaching past the depth limit is left out: on a small seal the inner
    // elements disappear instead of being drawn across the centre. The frame (offset 0)
    // is never left out.
    if (offset != 0 && offset + interval + thickness1 + thickness2 > state.InsetLimit)
        return;
    if (colour == 0)
        colour = doc.InkColour;
    if (pictures && thickness1 == 0)
        return;
    if (!pictures && thickness1 == 0 && thickness2 == 0 && interval == 0)
        return;

    const int hw = target.width() / 2, hh = target.height() / 2;
    const BandTarget t{target, hw, hh, 2 * std::min(hw, hh), colour};

    if (offset == 0)
        computeInsetLimit(doc, state);

    const std::uint8_t kind = doc.ShapeKind;
    if (pictures) {
        const PictureMask mask(framePicture);
        if (!mask.empty()) { // a band needs at least one pixel of picture
            if (isSegmentKind(kind))
                drawSegmentPictureBand(doc, state, t, mask, pictureCount, thickness1, offset, band);
            else if (isEllipticKind(kind))
                drawEllipsePictureBand(doc, state, t, mask, pictureCount, thickness1, offset);
        }
    } else if (isEllipticKind(kind)) {
        drawEllipseLineBand(doc, t, thickness1, thickness2, offset, interval);
    } else if (isSegmentKind(kind)) {
        drawSegmentLineBand(doc, state, t, thickness1, thickness2, offset, interval, band);
    }

    if (!keepInset)
        state.CurrentInset += pictures ? thickness1 : thickness1 + thickness2 + interval;
}

} // namespace kelvane
