#include "export/engraving_check.h"

#include "export/distance_map.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <future>

namespace kelvane {

namespace {

// A line drawn at exactly the minimum comes out up to two pixels thinner where it runs
// aslant; it still passes.
constexpr double kRoundingPixels = 2.0;
// The dilation reaches a pixel farther than the erosion, so that the staircase of a
// slanted edge does not shed a thread of single pixels.
constexpr double kDilationSlack = 1.0;
// A disc rounds a corner off, and the sliver it leaves grows with the sharpness of the
// corner: about 1.1 disc widths long at the 36-degree point of a star. A thin piece
// counts only when it is longer than this many disc widths.
constexpr double kMinFaultLengthInDiscs = 3.0;

enum : std::uint8_t { kOut = 0, kIn = 1 };

// The grids one pass works on, kept between passes so that each is allocated once.
struct OpeningGrids {
    std::vector<std::uint8_t> subject;   // in: what is opened; out: what the opening lost
    std::vector<std::int32_t> distances; // squared distance of each pixel to the outside
    std::vector<std::uint8_t> eroded;
    std::vector<std::int32_t> reach; // squared distance to the eroded set
};

// Turns g.subject into the pixels of it that a disc of radius r (pixels) cannot reach
// from inside it: subject minus its opening. g.distances keeps each pixel's squared
// distance to the nearest pixel outside subject, exact wherever it is below r squared,
// which takes in every pixel of the residue (a pixel farther in is in the erosion).
void openingResidue(OpeningGrids& g, int w, int h, double r) {
    // Neither test looks farther than the disc's reach; nearer distances are exact.
    const auto erosionLimit = std::int32_t(std::ceil(r)) + 1;
    squaredDistancesInto(DistanceRequest{g.subject.data(), w, h, kOut, erosionLimit}, g.distances);
    const double keep = r * r;
    g.eroded.resize(g.subject.size());
    for (std::size_t i = 0; i < g.subject.size(); ++i)
        g.eroded[i] = g.distances[i] >= keep ? kIn : kOut;
    const double back = (r + kDilationSlack) * (r + kDilationSlack);
    const auto dilationLimit = std::int32_t(std::ceil(r + kDilationSlack)) + 1;
    squaredDistancesInto(DistanceRequest{g.eroded.data(), w, h, kIn, dilationLimit}, g.reach);
    for (std::size_t i = 0; i < g.subject.size(); ++i)
        g.subject[i] = g.subject[i] == kIn && g.reach[i] > back ? kIn : kOut;
}

// One 8-connected piece of a residue.
struct Piece {
    QRect area;
    int pixels = 0;
    std::int32_t widest = -1; // largest squared distance inside the piece
    QPoint spot;
    bool touchesBorder = false;
    bool touchesText = false;
};

// Labels the pieces of residue, clearing each piece's pixels from it as it goes; calls
// take(piece, pixelIndices) for each.
template <typename Take>
void forEachPiece(std::vector<std::uint8_t>& residue, int w, int h,
                  const std::vector<std::int32_t>& distances, const InkMask* text, Take take) {
    std::vector<std::size_t> stack, members;
    for (std::size_t start = 0; start < residue.size(); ++start) {
        if (residue[start] != kIn)
            continue;
        Piece piece;
        members.clear();
        stack.assign(1, start);
        residue[start] = kOut;
        while (!stack.empty()) {
            const std::size_t i = stack.back();
            stack.pop_back();
            members.push_back(i);
            const int x = int(i % std::size_t(w)), y = int(i / std::size_t(w));
            piece.area |= QRect(x, y, 1, 1);
            if (distances[i] > piece.widest) {
                piece.widest = distances[i];
                piece.spot = QPoint(x, y);
            }
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1)
                piece.touchesBorder = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                        continue;
                    const std::size_t j = std::size_t(ny) * w + nx;
                    if (text && text->bits[j])
                        piece.touchesText = true;
                    if (residue[j] == kIn) {
                        residue[j] = kOut;
                        stack.push_back(j);
                    }
                }
        }
        piece.pixels = int(members.size());
        take(piece, members);
    }
}

// The paper that reaches the raster's edge: the outside of the seal. Returns the
// pixels of it that touch ink (the seal's outer edge).
std::vector<QPoint> outerEdge(const InkMask& ink) {
    const int w = ink.width, h = ink.height;
    std::vector<std::uint8_t> outside(ink.bits.size(), 0);
    std::vector<std::size_t> stack;
    auto seed = [&](int x, int y) {
        const std::size_t i = std::size_t(y) * w + x;
        if (!ink.bits[i] && !outside[i]) {
            outside[i] = 1;
            stack.push_back(i);
        }
    };
    for (int x = 0; x < w; ++x) {
        seed(x, 0);
        seed(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        seed(0, y);
        seed(w - 1, y);
    }
    std::vector<QPoint> edge;
    while (!stack.empty()) {
        const std::size_t i = stack.back();
        stack.pop_back();
        const int x = int(i % std::size_t(w)), y = int(i / std::size_t(w));
        bool nearInk = false;
        const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
        for (int k = 0; k < 4; ++k) {
            if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h)
                continue;
            const std::size_t j = std::size_t(ny[k]) * w + nx[k];
            if (ink.bits[j])
                nearInk = true;
            else if (!outside[j]) {
                outside[j] = 1;
                stack.push_back(j);
            }
        }
        if (nearInk)
            edge.push_back(QPoint(x, y));
    }
    return edge;
}

double insetOf(QPoint p, const std::vector<QPoint>& edge) {
    double best = 1e18;
    for (const QPoint& e : edge) {
        const double dx = e.x() - p.x(), dy = e.y() - p.y();
        best = std::min(best, dx * dx + dy * dy);
    }
    return edge.empty() ? 0 : std::sqrt(best);
}

// The width of a piece whose widest pixel lies sqrt(widest) pixels from the other side:
// a line w pixels wide has its middle pixel w/2 (even w) or (w+1)/2 (odd w) from it.
double widthPixels(std::int32_t widest) {
    return std::max(0.0, 2.0 * std::sqrt(double(widest)) - 0.5);
}

struct CheckPass {
    ArtFault::Kind kind;
    double minMm;
};

// What one pass finds: its faults (insets not yet known) and their pixels.
struct PassFindings {
    std::vector<ArtFault> faults;
    std::vector<std::size_t> markedPixels;
};

PassFindings runPass(const ArtCheckInput& input, const CheckPass pass) {
    PassFindings out;
    const InkMask& ink = *input.ink;
    const int w = ink.width, h = ink.height;
    const bool lines = pass.kind == ArtFault::Kind::ThinLine;
    const double disc = pass.minMm * input.pixelsPerMm - kRoundingPixels;
    if (disc <= 1)
        return out;
    OpeningGrids grids;
    grids.subject.resize(ink.bits.size());
    for (std::size_t i = 0; i < grids.subject.size(); ++i)
        grids.subject[i] = (ink.bits[i] != 0) == lines ? kIn : kOut;
    openingResidue(grids, w, h, disc / 2);
    std::vector<std::uint8_t>& residue = grids.subject;
    // Glyphs are opened with the rest of the ink, so that a picture under the text is
    // not cut into slivers by it, but their own thin strokes are not lines.
    if (lines && input.text)
        for (std::size_t i = 0; i < residue.size(); ++i)
            if (input.text->bits[i])
                residue[i] = kOut;
    forEachPiece(residue, w, h, grids.distances, lines ? nullptr : input.text,
                 [&](const Piece& p, const std::vector<std::size_t>& members) {
                     const double length = std::hypot(p.area.width(), p.area.height());
                     if (length < kMinFaultLengthInDiscs * disc)
                         return;
                     if (!lines && (p.touchesBorder || p.touchesText))
                         return;
                     out.markedPixels.insert(out.markedPixels.end(), members.begin(),
                                             members.end());
                     ArtFault f;
                     f.kind = pass.kind;
                     f.widthMm = widthPixels(p.widest) / input.pixelsPerMm;
                     f.spot = p.spot;
                     f.area = p.area;
                     f.pixels = p.pixels;
                     out.faults.push_back(f);
                 });
    std::sort(out.faults.begin(), out.faults.end(),
              [](const ArtFault& a, const ArtFault& b) { return a.pixels > b.pixels; });
    return out;
}

} // namespace

ArtCheckResult checkArtwork(const ArtCheckInput& input) {
    ArtCheckResult result;
    const InkMask& ink = *input.ink;
    const int w = ink.width, h = ink.height;
    result.marked = InkMask(w, h);
    if (w <= 0 || h <= 0)
        return result;
    // The two passes and the seal's outer edge share nothing but their input: they run
    // side by side, and the cores take whichever is waiting.
    auto gaps = std::async(std::launch::async, runPass, std::cref(input),
                           CheckPass{ArtFault::Kind::NarrowGap, input.limits.minGapMm});
    auto outside = std::async(std::launch::async, outerEdge, std::cref(ink));
    PassFindings found =
        runPass(input, CheckPass{ArtFault::Kind::ThinLine, input.limits.minLineMm});
    PassFindings gapFindings = gaps.get();
    const std::vector<QPoint> edge = outside.get();
    for (PassFindings* pass : {&found, &gapFindings}) {
        for (ArtFault& f : pass->faults) {
            f.insetMm = insetOf(f.spot, edge) / input.pixelsPerMm;
            result.faults.push_back(f);
        }
        for (std::size_t i : pass->markedPixels)
            result.marked.bits[i] = 1;
    }
    return result;
}

std::vector<TextFault> checkTextHeights(const std::vector<TextRowHeight>& rows, double minTextMm) {
    std::vector<TextFault> faults;
    // The heights come from font metrics; a hair below the minimum is the minimum.
    constexpr double kHeightSlackMm = 0.005;
    for (const TextRowHeight& r : rows)
        if (r.capHeightMm + kHeightSlackMm < minTextMm)
            faults.push_back({r.row, r.capHeightMm});
    return faults;
}

QImage markFaults(const QImage& seal, const ArtCheckResult& result) {
    QImage out = seal.convertToFormat(QImage::Format_RGB32);
    // Red stands out on black, blue or green ink; on red ink cyan does.
    std::size_t reddish = 0, inked = 0;
    for (int y = 0; y < out.height(); y += 4) {
        const auto* p = reinterpret_cast<const QRgb*>(out.constScanLine(y));
        for (int x = 0; x < out.width(); x += 4)
            if (!isPaperPixel(p[x])) {
                ++inked;
                reddish += qRed(p[x]) > 160 && qGreen(p[x]) < 100;
            }
    }
    const QColor mark = reddish * 2 > inked ? QColor(0, 200, 255) : QColor(255, 0, 0);
    const QRgb markRgb = mark.rgb();
    const InkMask& m = result.marked;
    for (int y = 0; y < std::min(out.height(), m.height); ++y) {
        auto* p = reinterpret_cast<QRgb*>(out.scanLine(y));
        const std::uint8_t* mm = m.row(y);
        for (int x = 0; x < std::min(out.width(), m.width); ++x)
            if (mm[x])
                p[x] = markRgb;
    }
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(mark, std::max(2.0, out.width() / 400.0)));
    const double ringRadius = out.width() / 40.0;
    for (const ArtFault& f : result.faults)
        if (std::max(f.area.width(), f.area.height()) < ringRadius * 2)
            painter.drawEllipse(QPointF(f.area.center()) + QPointF(0.5, 0.5), ringRadius,
                                ringRadius);
    return out;
}

} // namespace kelvane
