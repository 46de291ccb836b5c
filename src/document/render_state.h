#pragma once
// Working state of one drawing, rewritten by every call of preview(); only SealCreated
// lasts between drawings, and the sampled ellipses kept to be used again.
#include "document/layout_record.h"
#include "document/seal_document.h"
#include "platform/zeroed_allocator.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace kelvane {

constexpr double kNoInsetLimit = 2147483647.0;

struct RenderState {
    bool FullResolution = false;
    bool SealCreated = false;
    int TargetCentreX = 0, TargetCentreY = 0;
    int TargetSize = 0;
    double CurrentInset = 0.0; // mm advanced inward from the contour
    double InsetLimit = kNoInsetLimit;
    QString StatusPrefix;
    // Glyph calibration (ringtext/glyph_drawing.h): the face last measured and its
    // shift ratio k; preview() sets the name to "noname" so each drawing recalibrates.
    QString CalibratedFontName;
    double RotatedShiftRatio = 0.0;
    int ProgressTotal = 0, ProgressDone = 0;

    // Scratch geometry shared by the drawing steps: the contour moved inward (segment
    // kinds) and the sampled path that glyphs and picture bands follow.
    std::vector<ContourSegment> OffsetPathA = std::vector<ContourSegment>(1001);
    std::vector<ContourSegment> OffsetPathB = std::vector<ContourSegment>(1001);
    struct PathPoint {
        double angle = 0, x = 0, y = 0; // radians; millimetres
    };
    static constexpr int kPathPointCount = 100001;
    using PathPointList = std::vector<PathPoint, ZeroedAllocator<PathPoint>>;
    PathPointList PathPoints = PathPointList(kPathPointCount); // made once, never resized
    int PathLastIndex = 0;
    double PathLength = 0;
    // Elliptic ring paths sampled before, newest first (ringtext/ring_path.h): a row's
    // path stays the same from one drawing to the next while only texts change, and
    // sampling one afresh costs 62832 square roots.
    struct SampledEllipse {
        double contourRx = 0, contourRy = 0, a = 0, b = 0;
        std::vector<PathPoint> points;
        double length = 0;
    };
    std::vector<SampledEllipse> SampledEllipses;

    // Where each picture was stamped, in target pixels: index 1..5 the centre pictures,
    // kSubPicturePlace the sub-picture. Production files put a picture's own curves
    // there; a picture marked placeOnly is placed but not stamped, since its curves stand
    // in for it.
    struct PicturePlace {
        bool placed = false;
        bool placeOnly = false;
        double left = 0, top = 0, width = 0, height = 0;
    };
    static constexpr int kSubPicturePlace = kCentrePictureCount + 1;
    std::array<PicturePlace, kCentrePictureCount + 2> PicturePlaces{};

    // When set, every glyph, band and picture is noted here as it is placed.
    LayoutRecord* Record = nullptr;
    // Places everything and notes it, drawing nothing: the layout findings need the
    // geometry of a drawing, not its pixels.
    bool MeasureOnly = false;

    // Where status texts go (the window's status bar); may be empty.
    std::function<void(const QString&)> statusText;

    void setStatus(const QString& text) const {
        if (statusText)
            statusText(text);
    }
    // The progress text of a full-resolution drawing: prefix, whole percentage, "%".
    void showProgress() const {
        if (!FullResolution || ProgressTotal <= 0)
            return;
        setStatus(StatusPrefix + QString::number(qint64(ProgressDone) * 100 / ProgressTotal) +
                  QStringLiteral("%"));
    }
};

} // namespace kelvane
