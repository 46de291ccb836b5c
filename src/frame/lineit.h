#pragma once
// One band along the contour at a depth: one or two lines with a gap, or a picture
// repeated along it. Draws the frame, the inner contour, underlines and inversion bands.
#include "document/render_state.h"
#include "document/seal_document.h"
#include "platform/canvas.h"

namespace kelvane {

void lineit(SealDocument& doc, RenderState& state, const QImage& framePicture, int pictureCount,
            double thickness1, double thickness2, double offset, double interval, Canvas& target,
            Colour colour, bool pictures, PictureBand band, bool keepInset);

} // namespace kelvane
