#include "centre/centre_pictures.h"

#include "centre/picture_stamp.h"
#include "contour/contour_path.h"

#include <algorithm>
#include <cmath>

namespace kelvane {

namespace {

// The colour a picture is printed in: its own, except that black follows the ink colour.
Colour pictureColour(const CentrePicture& pic, Colour inkColour) {
    return (pic.Colour == 0 && inkColour != 0) ? inkColour : pic.Colour;
}

// Drawn size: a share of the free centre's box with AutoSize, of the bitmap's own size
// without it. Integer division truncates, as everywhere in the drawing.
StampBox pictureBox(const SealDocument& doc, const RenderState& state, const CentrePicture& pic) {
    std::int64_t baseW = pic.Bitmap.width(), baseH = pic.Bitmap.height();
    if (pic.AutoSize)
        baseW = baseH = freeCentreSide(doc, state);
    StampBox box;
    box.width = baseW * pic.WidthPercent / 100;
    box.height = baseH * pic.HeightPercent / 100;
    //   left = centre - w div 2 + offset      (offset: + right, + down)
    box.left = state.TargetCentreX - box.width / 2 + targetPixels(doc, state, pic.OffsetX);
    box.top = state.TargetCentreY - box.height / 2 + targetPixels(doc, state, pic.OffsetY);
    return box;
}

} // namespace

int targetPixels(const SealDocument& doc, const RenderState& state, double mm) {
    // A typed offset has no limit; anything beyond a million millimetres is far off every
    // target, and keeping it there keeps the pixel value inside int.
    constexpr double kFar = 1e6;
    return mmtop(doc, state.TargetSize, std::isnan(mm) ? 0.0 : std::clamp(mm, -kFar, kFar));
}

int freeCentreSide(const SealDocument& doc, const RenderState& state) {
    return targetPixels(doc, state, (doc.ContourInnerRadius - state.CurrentInset) * 2);
}

void putpicture(SealDocument& doc, RenderState& state, Canvas& target) {
    state.ProgressTotal = 0;
    for (int i = 1; i <= kCentrePictureCount; ++i)
        state.ProgressTotal += doc.CentrePictures[i].Shown;
    state.ProgressDone = 0;
    for (int i = 1; i <= kCentrePictureCount; ++i) {
        const CentrePicture& pic = doc.CentrePictures[i];
        if (!pic.Shown)
            continue;
        ++state.ProgressDone;
        state.showProgress();
        stampPicture(target, pic.Bitmap, pictureBox(doc, state, pic),
                     pictureColour(pic, doc.InkColour));
    }
}

} // namespace kelvane
