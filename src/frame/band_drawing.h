#pragma once
// The pieces of lineit(): one routine per kind of band, and what they share.
#include "document/render_state.h"
#include "document/seal_document.h"
#include "frame/lineit.h"
#include "platform/canvas.h"

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace kelvane {

// Where a band is drawn: the target, its centre (hw, hh) and its even shorter side S,
// which stands for ShapeSize millimetres.
struct BandTarget {
    Canvas& canvas;
    int hw = 0, hh = 0, side = 0;
    Colour colour = 0;
};

// The picture of a picture band reduced to "ink or not" per pixel: every pixel that is
// not pure white is ink. Built once per band so the cell loop reads bytes, not QImage.
class PictureMask {
public:
    explicit PictureMask(const QImage& picture);
    int width() const { return w_; }
    int height() const { return h_; }
    bool empty() const { return w_ <= 0 || h_ <= 0; }
    bool ink(int x, int y) const { return ink_[std::size_t(y) * std::size_t(w_) + x] != 0; }

private:
    int w_ = 0, h_ = 0;
    std::vector<std::uint8_t> ink_;
};

// Counts drawn cells in ProgressDone and, while the full-resolution raster is drawn,
// shows the percentage whenever its whole value changes (not for every cell: the text
// would be the same and the status bar is slow).
class ProgressMeter {
public:
    ProgressMeter(RenderState& state, std::int64_t total);
    void step() {
        ++state_.ProgressDone;
        if (state_.FullResolution && state_.ProgressDone >= nextShow_)
            show();
    }
    // Counts n steps that lie outside the raster and are not drawn.
    void skip(std::int64_t n) {
        if (n <= 0)
            return;
        state_.ProgressDone = int(std::min<std::int64_t>(state_.ProgressDone + n, INT32_MAX));
        if (state_.FullResolution && state_.ProgressDone >= nextShow_)
            show();
    }

private:
    void show();
    RenderState& state_;
    std::int64_t total_;
    std::int64_t nextShow_ = 0;
};

// Source column of a picture for column c of cols when reps copies run along them:
// ((W*reps - 1)*c div cols) mod W, kept within 0..W-1 for any reps.
int pictureColumn(int c, int cols, int width, std::int64_t reps);

void drawSegmentPictureBand(SealDocument& doc, RenderState& state, const BandTarget& t,
                            const PictureMask& picture, const ContourBand& band);
void drawEllipsePictureBand(SealDocument& doc, RenderState& state, const BandTarget& t,
                            const PictureMask& picture, const ContourBand& band);
void drawEllipseLineBand(const SealDocument& doc, const BandTarget& t, const ContourBand& band);
void drawSegmentLineBand(const SealDocument& doc, RenderState& state, const BandTarget& t,
                         const ContourBand& band);

// A point moving along a line: (x0 + dx * t, y0 + dy * t), in target pixels.
struct MovingPoint {
    double x0 = 0, y0 = 0, dx = 0, dy = 0;
};

// Runs [first, last) of steps t in [0, n) where the box around p(t) and q(t), widened by
// reach pixels, can touch the canvas of width x height pixels. A band's rows and columns
// are drawn only over these runs: the others lie wholly outside the raster, and a band of
// 10^12 mm would otherwise step over 2^28 rows and columns to draw nothing.
std::vector<std::pair<std::int64_t, std::int64_t>>
nearRuns(MovingPoint p, MovingPoint q, std::int64_t n, double reach, int width, int height);

// InsetLimit for a band at depth 0: the nearest distance from the centre to the contour.
void computeInsetLimit(const SealDocument& doc, RenderState& state);

} // namespace kelvane
