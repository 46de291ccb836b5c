#pragma once
// One seal from a document to a finished raster, as "Create" and the clicks of the
// "Edit and Create" page would make it: the ink colour, the drawing at the asked size,
// then the effects in their order. The command line and batch work draw through this.
// The seals drawn on one thread share one drawing state (render_state.h), which keeps
// the ring paths sampled for one seal for the next.
#include "document/seal_document.h"
#include "platform/canvas.h"
#include "raster/raster_effects.h"

#include <optional>
#include <vector>

namespace kelvane {

struct SealRenderRequest {
    int size = 1000;                   // pixels of the square raster, 250..2800
    std::optional<Colour> ink;         // the three ink bars; none: the design's ink
    std::vector<RasterEffect> effects; // in the order given
    std::optional<std::uint32_t> seed; // none: seeded from the clock
};

constexpr int kMinRasterSize = 250;
constexpr int kMaxRasterSize = 2800;

// Throws KelvaneError ("Set the shape!") when the design has no contour.
Canvas renderSeal(SealDocument& doc, const SealRenderRequest& request);

} // namespace kelvane
