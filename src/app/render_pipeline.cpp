#include "app/render_pipeline.h"

#include "centre/centre_pictures.h"
#include "centre/centre_text.h"
#include "contour/contour_path.h"
#include "frame/lineit.h"
#include "ringtext/ring_layout.h"
#include <QCoreApplication>
#include <optional>

namespace kelvane {

namespace {

// Puts ContourSegmentCount back however the drawing ends.
class SegmentCountGuard {
public:
    explicit SegmentCountGuard(SealDocument& doc) : doc_(doc), saved_(doc.ContourSegmentCount) {}
    ~SegmentCountGuard() { doc_.ContourSegmentCount = saved_; }
    SegmentCountGuard(const SegmentCountGuard&) = delete;
    SegmentCountGuard& operator=(const SegmentCountGuard&) = delete;

private:
    SealDocument& doc_;
    std::int32_t saved_;
};

// Clears the status bar however the drawing ends.
struct StatusClearer {
    const RenderState& state;
    ~StatusClearer() { state.setStatus(QString()); }
};

} // namespace

namespace {

// Where the seal lands on its target: the centre pixel and the pixels that span ShapeSize.
struct TargetPlace {
    int centreX = 0, centreY = 0;
    int size = 0;
};

// Places a band without drawing it for as long as the object lives, when asked to.
class BandsPlacedOnly {
public:
    BandsPlacedOnly(RenderState& state, bool on) : state_(state), saved_(state.MeasureOnly) {
        state.MeasureOnly = saved_ || on;
    }
    ~BandsPlacedOnly() { state_.MeasureOnly = saved_; }
    BandsPlacedOnly(const BandsPlacedOnly&) = delete;
    BandsPlacedOnly& operator=(const BandsPlacedOnly&) = delete;

private:
    RenderState& state_;
    bool saved_;
};

// The paper a drawing starts on: every pixel of the target, before anything is drawn.
constexpr Colour kPaper = kNearWhite;

// The drawing steps in their order, onto a target already cleared to the paper.
void composeSeal(SealDocument& doc, RenderState& state, Canvas& target, const TargetPlace& place,
                 bool fullResolution, bool drawBands = true) {
    SegmentCountGuard guard(doc);
    if (doc.ContourSegmentCount == 0 && doc.ShapeKind != kShapeEllipse &&
        doc.ShapeKind != kShapeCircle)
        return;
    if (doc.PolylineTrailingSegment)
        --doc.ContourSegmentCount;

    state.TargetCentreX = place.centreX;
    state.TargetCentreY = place.centreY;
    state.TargetSize = place.size;
    const double frameThickness =
        doc.Controls.FramePictured ? doc.PictureFrame.Thickness : doc.FrameLine1Thickness;
    state.CurrentInset = 0.0;

    state.FullResolution = fullResolution;
    getradius(doc);
    if (fullResolution)
        state.SealCreated = true;
    StatusClearer clearer{state};
    state.StatusPrefix = QCoreApplication::translate("kelvane::RenderPipeline", "Frames: ");
    state.InsetLimit = kNoInsetLimit;
    std::optional<BandsPlacedOnly> placedOnly(std::in_place, state, !drawBands);
    lineit(doc, state, target,
           {.thickness1 = frameThickness,
            .thickness2 = doc.FrameLine2Thickness,
            .interval = doc.FrameLineSpacing,
            .colour = doc.FrameColour,
            .pictures = doc.Controls.FramePictured,
            .picture = &doc.Controls.FramePicture,
            .settings = doc.PictureFrame,
            .blankTarget = kPaper});
    placedOnly.reset();

    putalllines(doc, state, target);

    state.StatusPrefix = QCoreApplication::translate("kelvane::RenderPipeline", "Lnes: ");
    if (state.CurrentInset < state.InsetLimit) {
        placedOnly.emplace(state, !drawBands);
        lineit(doc, state, target,
               {.thickness1 = doc.InnerContourThickness,
                .offset = state.CurrentInset,
                .colour = doc.CentrePictures[1].Colour,
                .settings = doc.PictureFrame,
                .kind = BandKind::InnerContour});
        placedOnly.reset();
    }
    state.CurrentInset -= doc.InnerContourThickness;

    state.StatusPrefix = QCoreApplication::translate("kelvane::RenderPipeline", "Pictures: ");
    if (state.CurrentInset < state.InsetLimit)
        putpicture(doc, state, target);
    // The sub-picture sits on the centre pictures, under the centre text.
    if (state.CurrentInset < state.InsetLimit)
        putsubpicture(doc, state, target);
    if (state.CurrentInset < state.InsetLimit)
        putcenlines(doc, state, target);
}

} // namespace

bool preview(SealDocument& doc, RenderState& state, Canvas& target, const PreviewOptions& options) {
    state.CalibratedFontName = QStringLiteral("noname");
    for (RenderState::PicturePlace& place : state.PicturePlaces)
        place.placed = false;
    if (!ShapeIsDefined(doc))
        return false;
    if (!options.targetVisible && !options.fullResolution)
        return false;
    // The near-white background covers every pixel: painting it white first would only
    // write the whole raster once more.
    target.fill(kPaper);
    composeSeal(
        doc, state, target,
        {target.width() / 2, target.height() / 2, std::min(target.width(), target.height())},
        options.fullResolution, options.drawBands);
    return true;
}

void measureLayout(SealDocument& doc, RenderState& state, int size, LayoutRecord& record) {
    record = LayoutRecord();
    record.targetSize = size;
    record.centreX = record.centreY = size / 2;
    record.shapeSizeMm = doc.ShapeSize;
    state.CalibratedFontName = QStringLiteral("noname");
    if (!ShapeIsDefined(doc) || size <= 0)
        return;
    Canvas unused(1, 1, false);
    state.Record = &record;
    state.MeasureOnly = true;
    // The state is the caller's: leave it drawing again however the measuring ends.
    struct Restore {
        RenderState& s;
        ~Restore() {
            s.Record = nullptr;
            s.MeasureOnly = false;
        }
    } restore{state};
    composeSeal(doc, state, unused, {size / 2, size / 2, size}, false);
}

} // namespace kelvane
