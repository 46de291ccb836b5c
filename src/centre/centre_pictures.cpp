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

bool recordPlace(RenderState& state, int index, const StampBox& box) {
    RenderState::PicturePlace& place = state.PicturePlaces[std::size_t(index)];
    place.placed = true;
    place.left = double(box.left);
    place.top = double(box.top);
    place.width = double(box.width);
    place.height = double(box.height);
    return !place.placeOnly;
}

int vectorPictureSide(const SealDocument& doc, int percent) {
    // Drawing a picture costs four bytes a pixel while it is thresholded: 4000 px across
    // take 64 MB.
    constexpr int kMinSide = 64, kMaxSide = 4000;
    const double radius = doc.ContourInnerRadius > 0 ? doc.ContourInnerRadius : doc.ShapeSize / 2.0;
    const double side =
        double(mmtop(doc, kLargestSealRaster, radius * 2)) * std::max(percent, 100) / 100.0;
    return std::clamp(int(std::lround(side)), kMinSide, kMaxSide);
}

int targetPixels(const SealDocument& doc, const RenderState& state, double mm) {
    // A typed offset has no limit; anything beyond a million millimetres is far off every
    // target, and keeping it there keeps the pixel value inside int.
    constexpr double kFar = 1e6;
    return mmtop(doc, state.TargetSize, std::isnan(mm) ? 0.0 : std::clamp(mm, -kFar, kFar));
}

void recordPicture(RenderState& state, int number, const StampBox& box, const QImage& bitmap) {
    if (!state.Record)
        return;
    // A box far off the target is clamped: nothing of it can meet a letter there.
    const auto clamp = [](std::int64_t v) {
        constexpr std::int64_t kFar = 1 << 28;
        return int(std::clamp(v, -kFar, kFar));
    };
    PlacedPicture placed;
    placed.number = number;
    placed.box = QRect(clamp(box.left), clamp(box.top), clamp(box.width), clamp(box.height));
    placed.bitmap = bitmap;
    state.Record->pictures.push_back(std::move(placed));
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
        const StampBox box = pictureBox(doc, state, pic);
        recordPicture(state, i, box, pic.Bitmap);
        if (recordPlace(state, i, box) && !state.MeasureOnly)
            stampPicture(target, pic.Bitmap, box, pictureColour(pic, doc.InkColour));
    }
}

} // namespace kelvane
