#include "export/engraving_check.h"

#include "export/byte_search.h"
#include "export/disc_opening.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <limits>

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
// A slit cuts a line when the line runs on at both of its sides for this many times the
// slit's length (the line's thickness): a gap between two glyph stems runs along them.
constexpr double kSlitLineRunInLengths = 2.0;
// The open paper a slit leads into at both of its ends, beyond the slit itself, pixels.
constexpr int kSlitOpenPixels = 3;

// A pixel of a residue once it belongs to a piece.
constexpr std::uint8_t kTaken = 4;

// One 8-connected piece of a residue.
struct Piece {
    QRect area;
    int pixels = 0;
    double widthPixels = 0; // typical width
    QPoint spot;
    bool touchesBorder = false;
    bool touchesText = false;
};

// The width of a piece at a pixel of its ridge, from the depths (squared distances to the
// nearest pixel outside) of the pixel, d, and of its neighbours across the piece: the
// shallower, near, lies on the side the depth is measured from, the deeper, far, is
// measured from the other side. A depth counts to the centre of an outside pixel, beyond
// the edge, so sqrt(d) + sqrt(far) is the width plus one step across plus that overshoot
// on either side; sqrt(d) - sqrt(near) is the step: a pixel straight across, less where
// the piece runs aslant. Straight across the overshoot is half a pixel (exact for any
// whole number of pixels: a slit of one pixel is one pixel wide); aslant, outside pixels
// lie at any distance beyond the edge and the nearest overshoots it by less.
constexpr double kOvershootStraight = 0.5;
constexpr double kOvershootAslant = 0.2; // measured on bands at 5..85 degrees
double ridgeWidth(std::int32_t d, std::int32_t near, std::int32_t far) {
    const double depth = std::sqrt(double(d));
    const double step = depth - std::sqrt(double(near));
    const bool straight = step > 0.999 || d == 1;
    const double overshoot = straight ? kOvershootStraight : kOvershootAslant;
    return std::max(0.0, depth + std::sqrt(double(far)) + step - 2 * overshoot);
}

// The piece's width at (x, y) when that pixel lies on the piece's ridge, else -1.
double widthOnRidge(const DiscOpening& opening, int x, int y) {
    const std::int32_t d = opening.depthAt(x, y);
    if (d <= 0)
        return -1;
    const std::int32_t l = opening.depthAt(x - 1, y), r = opening.depthAt(x + 1, y);
    const std::int32_t u = opening.depthAt(x, y - 1), b = opening.depthAt(x, y + 1);
    // Across the piece is the way the depth changes most: along a slanted piece the
    // staircase of its edges makes steps too, which are no ridge. On the ridge a pixel is
    // deeper than one neighbour across and no shallower than the other.
    const std::int32_t changeAcross = std::abs(d - l) + std::abs(d - r);
    const std::int32_t changeDown = std::abs(d - u) + std::abs(d - b);
    const bool across = changeAcross >= changeDown && d >= l && d >= r && (d > l || d > r);
    const bool down = changeDown >= changeAcross && d >= u && d >= b && (d > u || d > b);
    if (!across && !down)
        return -1;
    const std::int32_t one = across ? l : u, other = across ? r : b;
    return ridgeWidth(d, std::min(one, other), std::max(one, other));
}

// The median width along the piece's ridge and a pixel where the piece is that wide.
void measureWidth(Piece& piece, const std::vector<std::size_t>& members, const DiscOpening& opening,
                  int w) {
    std::vector<std::pair<double, std::size_t>> widths;
    for (std::size_t i : members) {
        const double width =
            widthOnRidge(opening, int(i % std::size_t(w)), int(i / std::size_t(w)));
        if (width >= 0)
            widths.push_back({width, i});
    }
    if (widths.empty()) // no pixel deeper than its neighbours: a piece of one depth
        for (std::size_t i : members) {
            const std::int32_t d =
                opening.depthAt(int(i % std::size_t(w)), int(i / std::size_t(w)));
            widths.push_back({ridgeWidth(d, 0, 0), i});
        }
    auto middle = widths.begin() + std::ptrdiff_t(widths.size() / 2);
    std::nth_element(widths.begin(), middle, widths.end());
    piece.widthPixels = middle->first;
    piece.spot = QPoint(int(middle->second % std::size_t(w)), int(middle->second / std::size_t(w)));
}

// Labels the pieces of residue (kResidue in the grid), marking each piece's pixels kTaken
// as it goes; calls take(piece, pixelIndices) for each.
template <typename Take>
void forEachPiece(std::vector<std::uint8_t>& residue, const DiscOpening& opening, int w, int h,
                  const InkMask* text, Take take) {
    std::vector<std::size_t> stack, members;
    const std::uint8_t* const first = residue.data();
    const std::size_t n = residue.size();
    for (std::size_t start = 0; start < n; ++start) {
        // Residue is rare: the library's byte search skips to the next piece.
        const void* next = std::memchr(first + start, kResidue, n - start);
        if (!next)
            break;
        start = std::size_t(static_cast<const std::uint8_t*>(next) - first);
        Piece piece;
        members.clear();
        stack.assign(1, start);
        residue[start] = kTaken;
        while (!stack.empty()) {
            const std::size_t i = stack.back();
            stack.pop_back();
            members.push_back(i);
            const int x = int(i % std::size_t(w)), y = int(i / std::size_t(w));
            piece.area |= QRect(x, y, 1, 1);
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
                    if (residue[j] == kResidue) {
                        residue[j] = kTaken;
                        stack.push_back(j);
                    }
                }
        }
        piece.pixels = int(members.size());
        measureWidth(piece, members, opening, w);
        take(piece, members);
    }
}

// The direction a piece runs in (its principal axis), as a unit vector.
QPointF mainAxis(const std::vector<std::size_t>& members, int w) {
    double sx = 0, sy = 0;
    for (std::size_t i : members) {
        sx += double(i % std::size_t(w));
        sy += double(i / std::size_t(w));
    }
    const double n = double(members.size()), mx = sx / n, my = sy / n;
    double xx = 0, yy = 0, xy = 0;
    for (std::size_t i : members) {
        const double dx = double(i % std::size_t(w)) - mx, dy = double(i / std::size_t(w)) - my;
        xx += dx * dx;
        yy += dy * dy;
        xy += dx * dy;
    }
    const double angle = 0.5 * std::atan2(2 * xy, xx - yy);
    return {std::cos(angle), std::sin(angle)};
}

// Walks from a pixel's centre in a direction, one pixel a step, while the pixels are of
// the wanted kind (paper: anything but kOutsideSet; pixels beyond the grid are paper); returns
// the steps taken, at most cap.
int runLength(const std::vector<std::uint8_t>& subject, int w, int h, QPointF from, QPointF step,
              bool paper, int cap) {
    int n = 0;
    for (; n < cap; ++n) {
        const QPointF p = from + step * (n + 1);
        const int x = int(std::floor(p.x())), y = int(std::floor(p.y()));
        const bool isPaper =
            x < 0 || y < 0 || x >= w || y >= h || subject[std::size_t(y) * w + x] != kOutsideSet;
        if (isPaper != paper)
            break;
    }
    return n;
}

// Whether a narrow gap cuts a line in two: it goes through (open paper at both of its
// ends) and the ink on both of its sides runs on across it, away from the gap, much
// farther than the gap is long.
bool cutsALine(const Piece& piece, const std::vector<std::size_t>& members,
               const std::vector<std::uint8_t>& subject, int w, int h) {
    if (members.size() < 2)
        return false;
    const QPointF along = mainAxis(members, w), across(-along.y(), along.x());
    double lo = 1e300, hi = -1e300;
    for (std::size_t i : members) {
        const double t =
            double(i % std::size_t(w)) * along.x() + double(i / std::size_t(w)) * along.y();
        lo = std::min(lo, t);
        hi = std::max(hi, t);
    }
    const double length = hi - lo + 1;
    if (length < 2 * piece.widthPixels)
        return false; // a gap wider than long is no slit
    const QPointF centre = QPointF(piece.spot) + QPointF(0.5, 0.5);
    const int open = int(std::ceil(length)) + kSlitOpenPixels;
    for (const QPointF& dir : {along, -along})
        if (runLength(subject, w, h, centre, dir, true, open) < open)
            return false;
    const int crossing = int(std::ceil(piece.widthPixels)) + 2;
    const int run = int(std::ceil(kSlitLineRunInLengths * length));
    for (const QPointF& dir : {across, -across}) {
        const int gap = runLength(subject, w, h, centre, dir, true, crossing);
        if (gap >= crossing)
            return false;
        if (runLength(subject, w, h, centre + dir * gap, dir, false, run) < run)
            return false;
    }
    return true;
}

// The paper that reaches the raster's edge: the outside of the seal, filled a run of a
// row at a time. Returns the pixels of it that touch ink (the seal's outer edge).
std::vector<QPoint> outerEdge(const InkMask& ink) {
    const int w = ink.width, h = ink.height;
    constexpr std::uint8_t kPaper = 0, kOutside = 2; // the ink stays 1
    std::vector<std::uint8_t> marks(ink.bits);
    auto rowOf = [&](int y) { return marks.data() + std::size_t(y) * w; };
    std::vector<QPoint> seeds;
    for (int x = 0; x < w; ++x)
        seeds.insert(seeds.end(), {QPoint(x, 0), QPoint(x, h - 1)});
    for (int y = 0; y < h; ++y)
        seeds.insert(seeds.end(), {QPoint(0, y), QPoint(w - 1, y)});
    while (!seeds.empty()) {
        const QPoint s = seeds.back();
        seeds.pop_back();
        std::uint8_t* row = rowOf(s.y());
        if (row[s.x()] != kPaper)
            continue;
        int from = s.x();
        while (from > 0 && row[from - 1] == kPaper)
            --from;
        const int to = s.x() + int(findOtherByte(row + s.x(), std::size_t(w - s.x()), kPaper));
        std::fill(row + from, row + to, kOutside);
        for (int ny : {s.y() - 1, s.y() + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            // One seed for each run of paper next to the filled run.
            const std::uint8_t* next = rowOf(ny);
            for (int x = from; x < to;) {
                x += int(findByte(next + x, std::size_t(to - x), kPaper));
                if (x < to)
                    seeds.push_back(QPoint(x, ny));
                x += int(findOtherByte(next + x, std::size_t(to - x), kPaper));
            }
        }
    }
    // Row by row, without branches: the outside pixels with ink beside, above or below.
    // The row's two end pixels apart, so that the loop over the rest needs no test of x
    // and runs on whole vectors; the few marked pixels are then found by the byte search.
    std::vector<QPoint> edge;
    std::vector<std::uint8_t> nearInk(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* __restrict marked = rowOf(y);
        const std::uint8_t* __restrict here = ink.row(y);
        const std::uint8_t* __restrict above = y > 0 ? ink.row(y - 1) : here;
        const std::uint8_t* __restrict below = y + 1 < h ? ink.row(y + 1) : here;
        std::uint8_t* __restrict near = nearInk.data();
        auto nearAt = [&](int x, std::uint8_t sides) {
            return std::uint8_t((marked[x] == kOutside) & (sides | above[x] | below[x]));
        };
        near[0] = nearAt(0, w > 1 ? here[1] : 0);
        for (int x = 1; x + 1 < w; ++x)
            near[x] = std::uint8_t((marked[x] == kOutside) &
                                   (here[x - 1] | here[x + 1] | above[x] | below[x]));
        if (w > 1)
            near[w - 1] = nearAt(w - 1, here[w - 2]);
        const auto n = std::size_t(w);
        for (std::size_t x = findByte(near, n, 1); x < n;
             x += 1 + findByte(near + x + 1, n - x - 1, 1))
            edge.push_back(QPoint(int(x), y));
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

struct CheckPass {
    ArtFault::Kind kind;
    double minMm;
};

// What one pass finds: its faults (insets not yet known) and their pixels.
struct PassFindings {
    std::vector<ArtFault> faults;
    std::vector<std::size_t> markedPixels;
};

// The glyphs' pixels (or null), which the passes need only once their grids are opened.
using GlyphPixels = std::shared_future<const InkMask*>;

PassFindings runPass(const ArtCheckInput& input, const CheckPass pass, const GlyphPixels& glyphs) {
    PassFindings out;
    const double disc = pass.minMm * input.pixelsPerMm - kRoundingPixels;
    if (disc <= 1)
        return out;
    const InkMask& ink = *input.ink;
    const int w = ink.width, h = ink.height;
    const bool lines = pass.kind == ArtFault::Kind::ThinLine;
    // The ink's bits are 0 and 1, as kOutsideSet and kInSet.
    std::vector<std::uint8_t> grid(ink.bits);
    if (!lines)
        for (std::uint8_t& g : grid)
            g = std::uint8_t(kInSet - g);
    const DiscOpening opening(DiscOpeningRequest{&grid, w, h, disc / 2, disc / 2 + kDilationSlack});
    const InkMask* const text = glyphs.get();
    // Glyphs are opened with the rest of the ink, so that a picture under the text is
    // not cut into slivers by it, but their own thin strokes are not lines.
    // Without branches and through unaliased pointers, so that whole vectors go at once.
    if (lines && text) {
        const std::uint8_t* __restrict glyph = text->bits.data();
        std::uint8_t* __restrict g = grid.data();
        for (std::size_t i = 0, n = grid.size(); i < n; ++i)
            g[i] = (glyph[i] != 0) & (g[i] == kResidue) ? std::uint8_t(kInSet) : g[i];
    }
    auto keep = [&](const Piece& p, const std::vector<std::size_t>& members, ArtFault::Kind kind) {
        out.markedPixels.insert(out.markedPixels.end(), members.begin(), members.end());
        ArtFault f;
        f.kind = kind;
        f.widthMm = p.widthPixels / input.pixelsPerMm;
        f.spot = p.spot;
        f.area = p.area;
        f.pixels = p.pixels;
        out.faults.push_back(f);
    };
    forEachPiece(grid, opening, w, h, lines ? nullptr : text,
                 [&](const Piece& p, const std::vector<std::size_t>& members) {
                     if (!lines && !p.touchesBorder && cutsALine(p, members, grid, w, h))
                         return keep(p, members, ArtFault::Kind::Slit);
                     const double length = std::hypot(p.area.width(), p.area.height());
                     if (length < kMinFaultLengthInDiscs * disc)
                         return;
                     if (!lines && (p.touchesBorder || p.touchesText))
                         return;
                     keep(p, members, pass.kind);
                 });
    std::stable_sort(out.faults.begin(), out.faults.end(),
                     [](const ArtFault& a, const ArtFault& b) {
                         return a.kind != b.kind ? a.kind < b.kind : a.pixels > b.pixels;
                     });
    return out;
}

} // namespace

ArtCheckResult checkArtwork(const ArtCheckInput& input) {
    return checkArtwork(input, nullptr);
}

ArtCheckResult checkArtwork(const ArtCheckInput& input, const std::function<InkMask()>& drawText) {
    ArtCheckResult result;
    const InkMask& ink = *input.ink;
    const int w = ink.width, h = ink.height;
    if (w <= 0 || h <= 0)
        return result;
    // The lines are opened on another thread while this one draws the glyphs, which the
    // pass needs only afterwards; the gaps then, beside the seal's outer edge. One pass's
    // grids at a time beside the glyphs' drawing keep the memory low.
    std::promise<const InkMask*> glyphsDrawn;
    const GlyphPixels glyphs = glyphsDrawn.get_future().share();
    auto runOn = [&](CheckPass pass) { return runPass(input, pass, glyphs); };
    auto lines = std::async(std::launch::async, runOn,
                            CheckPass{ArtFault::Kind::ThinLine, input.limits.minLineMm});
    InkMask drawn;
    if (drawText) {
        try {
            drawn = drawText();
        } catch (...) {
            glyphsDrawn.set_exception(std::current_exception()); // the pass stops
            throw;
        }
        glyphsDrawn.set_value(&drawn);
    } else {
        glyphsDrawn.set_value(input.text);
    }
    auto gaps = std::async(std::launch::async, runOn,
                           CheckPass{ArtFault::Kind::NarrowGap, input.limits.minGapMm});
    const std::vector<QPoint> edge = outerEdge(ink);
    PassFindings found = lines.get();
    PassFindings gapFindings = gaps.get();
    // Made once the passes have let go of their grids.
    result.marked = InkMask(w, h);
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
