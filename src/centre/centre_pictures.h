#pragma once
// The five centre pictures and the sub-picture.
#include "document/render_state.h"
#include "document/seal_document.h"
#include "platform/canvas.h"

namespace kelvane {

void putpicture(SealDocument& doc, RenderState& state, Canvas& target);
void putsubpicture(SealDocument& doc, RenderState& state, Canvas& target);

// The picture every centre picture starts as: "rusgerb.bmp" from the current folder,
// thresholded, when it is a readable bitmap of at most a design file's picture size; the
// built-in emblem otherwise. Only what draws the start-up pictures reads it.
QImage centrePictureSample();

// The side in target pixels of the free centre: the circle inside everything drawn so
// far, (ContourInnerRadius - CurrentInset) x 2. Auto-sized pictures fill this box.
int freeCentreSide(const SealDocument& doc, const RenderState& state);

// Millimetres to pixels of the current target (TargetSize pixels span ShapeSize mm),
// rounded with halves to even; no centre offset is added.
int targetPixels(const SealDocument& doc, const RenderState& state, double mm);

} // namespace kelvane
