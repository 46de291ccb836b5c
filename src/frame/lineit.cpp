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

void lineit(SealDocument& doc, RenderState& state, Canvas& target, const ContourBand& band) {
    // A band reaching past the depth limit is left out: on a small seal the inner
    // elements disappear instead of being drawn across the centre. The frame (offset 0)
    // is never left out.
    const double t1 = band.thickness1, t2 = band.thickness2;
    if (band.offset != 0 && band.offset + band.interval + t1 + t2 > state.InsetLimit)
        return;
    if (band.pictures && t1 == 0)
        return;
    if (!band.pictures && t1 == 0 && t2 == 0 && band.interval == 0)
        return;

    const int hw = target.width() / 2, hh = target.height() / 2;
    const Colour colour = band.colour == 0 ? doc.InkColour : band.colour;
    const BandTarget t{target, hw, hh, 2 * std::min(hw, hh), colour};

    if (band.offset == 0)
        computeInsetLimit(doc, state);

    if (state.Record)
        state.Record->bands.push_back(
            {band.kind, band.row, band.offset, band.pictures ? t1 : t1 + t2 + band.interval});
    const std::uint8_t kind = doc.ShapeKind;
    if (state.MeasureOnly) {
        // Only the depth moves.
    } else if (band.pictures) {
        const PictureMask mask(band.picture ? *band.picture : QImage());
        if (!mask.empty()) { // a band needs at least one pixel of picture
            if (isSegmentKind(kind))
                drawSegmentPictureBand(doc, state, t, mask, band);
            else if (isEllipticKind(kind))
                drawEllipsePictureBand(doc, state, t, mask, band);
        }
    } else if (isEllipticKind(kind)) {
        drawEllipseLineBand(doc, t, band);
    } else if (isSegmentKind(kind)) {
        drawSegmentLineBand(doc, state, t, band);
    }

    if (!band.keepInset)
        state.CurrentInset += band.pictures ? t1 : t1 + t2 + band.interval;
}

} // namespace kelvane
