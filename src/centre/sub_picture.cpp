// The sub-picture: a second picture of the centre, drawn over the centre pictures and
// under the centre text. It is sized against the free centre (like an auto-sized centre
// picture), so it keeps its place and proportion from the preview to the full-resolution
// raster:
//
//        |<------ free centre side ------>|
//        |    |<- side x X% ->|           |
//        |    +---------------+  ^        |
//        |    |       +       |  side x Y%  (+ = seal centre moved by the displacement)
//        |    +---------------+  v        |
#include "centre/centre_pictures.h"
#include "centre/picture_stamp.h"
#include "frame/uncolor.h"

namespace kelvane {

namespace {

// The mask of a loaded picture at a threshold. Thresholding a photograph costs a pass over
// all its pixels (about 70 ms of CPU for 6 megapixels), and every preview redraw would repeat
// it; the last mask is kept until the picture (its cache key) or the threshold changes.
// Drawing runs on one thread only.
const QImage& subPictureMask(const QImage& picture, int threshold) {
    static qint64 key = 0;
    static int lastThreshold = -1;
    static QImage mask;
    if (picture.cacheKey() != key || threshold != lastThreshold) {
        mask = uncolorMask(picture, threshold).convertToFormat(QImage::Format_RGB32);
        key = picture.cacheKey();
        lastThreshold = threshold;
    }
    return mask;
}

} // namespace

void putsubpicture(SealDocument& doc, RenderState& state, Canvas& target) {
    const ControlValues& controls = doc.Controls;
    if (!controls.UseSubPicture || controls.SubPicture.isNull())
        return;
    // The loaded picture stays as it was opened; its mask follows the brightness control.
    const QImage& mask = subPictureMask(controls.SubPicture, 255 - controls.Brightness);
    const std::int64_t side = freeCentreSide(doc, state);
    StampBox box;
    box.width = side * controls.SubPictureWidthPercent / 100;
    box.height = side * controls.SubPictureHeightPercent / 100;
    box.left =
        state.TargetCentreX - box.width / 2 + targetPixels(doc, state, doc.SubPictureOffsetX);
    box.top =
        state.TargetCentreY - box.height / 2 + targetPixels(doc, state, doc.SubPictureOffsetY);
    recordPicture(state, 0, box, mask);
    if (recordPlace(state, RenderState::kSubPicturePlace, box) && !state.MeasureOnly)
        stampPicture(target, mask, box, doc.InkColour);
}

} // namespace kelvane
