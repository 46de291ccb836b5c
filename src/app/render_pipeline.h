#pragma once
// preview(): the one drawing routine of the seal. The preview window, "Create" and the
// command line all draw through it; it composes the seal in a fixed order:
//   background -> frame -> ring rows -> inner contour -> centre pictures -> sub-picture
//   -> centre text
// Each step advances state.CurrentInset inward and nothing is drawn past InsetLimit.
#include "app/render_state.h"
#include "app/seal_document.h"
#include "platform/canvas.h"

namespace kelvane {

struct PreviewOptions {
    bool fullResolution = false;
    // Whether the preview window is on screen; a preview drawing into a hidden window
    // is skipped.
    bool targetVisible = true;
};

// False when there is no contour to draw ("Set the shape!").
bool ShapeIsDefined(const SealDocument& doc);

// Draws the seal into target. Returns false when it stopped before drawing anything.
// ContourSegmentCount is restored on every exit, also when a step throws.
bool preview(SealDocument& doc, RenderState& state, Canvas& target, const PreviewOptions& options);

} // namespace kelvane
