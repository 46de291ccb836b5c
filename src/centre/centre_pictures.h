#pragma once
// The five centre pictures and the sub-picture.
#include "centre/picture_stamp.h"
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

// Notes where picture index (1..5, or RenderState::kSubPicturePlace) lands; false when
// it is to be placed only, not stamped.
bool recordPlace(RenderState& state, int index, const StampBox& box);

// The largest raster a seal is drawn on (a created seal, `kelvane render`, the traced
// production files).
constexpr int kLargestSealRaster = 2800;
// The longer side in pixels of the bitmap drawn from a picture's curves when it is opened:
// the free centre on the largest raster, times percent (the picture's larger share of
// it, at least 100), where an auto-sized picture is drawn largest.
int vectorPictureSide(const SealDocument& doc, int percent);

// Notes a picture stamped into box in state.Record, when there is one.
struct StampBox;
void recordPicture(RenderState& state, int number, const StampBox& box, const QImage& bitmap);

// Millimetres to pixels of the current target (TargetSize pixels span ShapeSize mm),
// rounded with halves to even; no centre offset is added.
int targetPixels(const SealDocument& doc, const RenderState& state, double mm);

} // namespace kelvane
