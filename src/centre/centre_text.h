#pragma once
// The rows of text in the centre of the seal.
#include "app/render_state.h"
#include "app/seal_document.h"
#include "platform/canvas.h"

namespace kelvane {

void putcenlines(SealDocument& doc, RenderState& state, Canvas& target);

} // namespace kelvane
