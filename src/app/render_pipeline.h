#pragma once
// preview(): the one drawing routine of the seal. The preview window, "Create" and the
// command line all draw through it; it composes the seal in a fixed order:
//   background -> frame -> ring rows -> inner contour -> centre pictures -> sub-picture
//   -> centre text
// Each step advances state.CurrentInset inward and nothing is drawn past InsetLimit.
#include "document/render_state.h"
#include "document/seal_document.h"
#include "platform/canvas.h"

namespace kelvane {

struct PreviewOptions {
    bool fullResolution = false;
    // Whether the preview window is on screen; a preview drawing into a hidden window
    // is skipped.
    bool targetVisible = true;
    // Whether the frame and the inner contour are drawn; otherwise they are only placed
    // (the depth moves on as the drawing's does), for a drawing that keeps its text only.
    bool drawBands = true;
};

// Draws the seal into target. Returns false when it stopped before drawing anything.
// ContourSegmentCount is restored on every exit, also when a step throws.
bool preview(SealDocument& doc, RenderState& state, Canvas& target, const PreviewOptions& options);

// Places the seal as a full-resolution drawing of size x size pixels would, drawing
// nothing, and notes every glyph, band and picture in record (cleared first).
void measureLayout(SealDocument& doc, RenderState& state, int size, LayoutRecord& record);

} // namespace kelvane
