#pragma once
// The rows of text along the inside of the contour.
#include "document/render_state.h"
#include "document/seal_document.h"
#include "platform/canvas.h"

namespace kelvane {

void putalllines(SealDocument& doc, RenderState& state, Canvas& target);

} // namespace kelvane
