#pragma once
// The five centre pictures and the sub-picture.
#include "app/render_state.h"
#include "app/seal_document.h"
#include "platform/canvas.h"

namespace kelvane {

void putpicture(SealDocument& doc, RenderState& state, Canvas& target);
void putsubpicture(SealDocument& doc, RenderState& state, Canvas& target);

// The picture every centre picture starts as: "rusgerb.bmp" from the current folder,
// thresholded, when it can be read; the built-in emblem otherwise.
QImage centrePictureSample();

} // namespace kelvane
