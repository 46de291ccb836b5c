#include "ringtext/ring_path.h"

#include "contour/contour_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvane {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kThetaStep = 0.0001; // radians between ellipse samples
constexpr double kSideStep = 0.01;    // mm between side samples
constexpr int kCapacity = RenderState::kPathPointCount;

// Appends points to the path, never past its end.
class PathWriter {
public:
    explicit PathWriter(RenderState& state) : state_(state) {}
    bool full() const { return count_ >= kCapacity; }
    void add(double angle, double x, double y) {
        if (full())
            return;
        state_.PathPoints[std::size_t(count_++)] = {angle, x, y};
    }
    int count() const { return count_; }
    void finish() { state_.PathLastIndex = count_ - 1; }

private:
    RenderState& state_;
    int count_ = 0;
};

// Points at spacing h along side from its start (or from its end when backwards):
// t = h, 2h, ... while t + h < length, at least one point.
void addSidePoints(PathWriter& path, const ContourSegment& side, double h, bool backwards) {
    const double length = segmentLength(side);
    const double angle = sideAngle(side);
    double x0 = side.X1, y0 = side.Y1, x1 = side.X2, y1 = side.Y2;
    if (backwards) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    // A side of length 0 has no direction: its one point is its end.
    const double ux = length > 0 ? (x1 - x0) / length : 0.0;
    const double uy = length > 0 ? (y1 - y0) / length : 0.0;
    // t = k h rather than a running sum, so that a side of 10 mm gets exactly the 999
    // points 0.01 .. 9.99 and no stray point on its end.
    for (long k = 1;; ++k) {
        const double t = double(k) * h;
        path.add(angle, x0 + ux * t, y0 + uy * t);
        if (!(double(k + 1) * h < length) || path.full())
            break;
    }
}

// Ellipse samples are worked through in blocks of several resync stretches: each
// stretch turns its unit vector on from an exact sine and cosine of its own, so the
// stretches are independent and run side by side in one vector register, and so do the
// sample-to-sample distances; only the running arc sum goes one sample after another.
// Every value comes from the same operations in the same order as sample by sample, so
// the path is the same to the last bit.
constexpr long kResync = 512;  // samples turned on from one exact sine and cosine
constexpr long kStretches = 4; // resync stretches worked side by side
constexpr long kBlock = kResync * kStretches;

// Sample first + r * kResync + j of a block is at [j][r].
struct EllipseBlock {
    double x[kResync][kStretches], y[kResync][kStretches];
    double dist[kResync][kStretches]; // from the sample before
    double lastX = 0, lastY = 0;      // the sample before the block
};

// Built twice on x86-64, for AVX2 (all four stretches in one register) and for the SSE2
// every such processor has; the loader picks one at start. Neither fuses a multiply with
// an add, which would round differently.
#if defined(__x86_64__) && defined(__GNUC__)
#define KELVANE_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define KELVANE_WIDE_VECTORS
#endif

// The samples first .. first + kBlock - 1 (first a multiple of kResync) on the ellipse of
// half-axes a, b, and their distances from the sample before each.
KELVANE_WIDE_VECTORS void placeBlock(EllipseBlock& blk, long first, double a, double b) {
    const double cosStep = std::cos(kThetaStep), sinStep = std::sin(kThetaStep);
    double c[kStretches], s[kStretches];
    for (long r = 0; r < kStretches; ++r) {
        const double theta = double(first + r * kResync) * kThetaStep + kPi / 2;
        c[r] = std::cos(theta);
        s[r] = std::sin(theta);
        blk.x[0][r] = c[r] * a;
        blk.y[0][r] = s[r] * b;
    }
    for (long j = 1; j < kResync; ++j)
        for (long r = 0; r < kStretches; ++r) {
            const double turnedC = c[r] * cosStep - s[r] * sinStep;
            s[r] = s[r] * cosStep + c[r] * sinStep;
            c[r] = turnedC;
            blk.x[j][r] = c[r] * a;
            blk.y[j][r] = s[r] * b;
        }
    const auto distance = [](double x0, double y0, double x1, double y1) {
        const double dx = x1 - x0, dy = y1 - y0;
        return std::sqrt(dx * dx + dy * dy);
    };
    for (long j = 1; j < kResync; ++j)
        for (long r = 0; r < kStretches; ++r)
            blk.dist[j][r] = distance(blk.x[j - 1][r], blk.y[j - 1][r], blk.x[j][r], blk.y[j][r]);
    blk.dist[0][0] = distance(blk.lastX, blk.lastY, blk.x[0][0], blk.y[0][0]);
    for (long r = 1; r < kStretches; ++r)
        blk.dist[0][r] = distance(blk.x[kResync - 1][r - 1], blk.y[kResync - 1][r - 1], blk.x[0][r],
                                  blk.y[0][r]);
    blk.lastX = blk.x[kResync - 1][kStretches - 1];
    blk.lastY = blk.y[kResync - 1][kStretches - 1];
}

} // namespace

double sideAngle(const ContourSegment& side) {
    const MmPoint p = getp(startOf(side), endOf(side), 1);
    return geta(startOf(side), p) + kPi / 2;
}

double sideSampleSpacing(double totalLength, int sideCount) {
    // Each side gives about length / h points, at least one, and at most one more than
    // that from the rounding of t; keep room for both.
    const int room = kCapacity - 2 * std::max(0, sideCount);
    if (room <= 0 || totalLength / kSideStep <= room)
        return kSideStep;
    return totalLength / room;
}

namespace {

// Paths kept per drawing state: enough for the rows of any ordinary seal.
constexpr std::size_t kKeptEllipses = 8;

void sampleEllipseAfresh(RenderState& state, double contourRx, double contourRy, double a,
                         double b) {
    const double step = kPi * contourRx * contourRy / 20000.0;
    // Samples at theta = k * 0.0001 (every k with theta < 2 pi), at angle theta + pi/2 on
    // the ellipse; a point is stored where the arc since the last one reaches step.
    const long samples = long(std::ceil(2 * kPi / kThetaStep));
    PathWriter path(state);
    state.PathLength = 0;
    EllipseBlock blk;
    double pendingX = 0, pendingY = 0, prevX = 0, prevY = 0;
    double arc = 0;
    for (long first = 0; first < samples; first += kBlock) {
        placeBlock(blk, first, a, b);
        for (long r = 0; r < kStretches; ++r)
            for (long j = 0; j < kResync; ++j) {
                const long k = first + r * kResync + j;
                if (k >= samples)
                    break;
                if (k > 0) {
                    arc += blk.dist[j][r];
                    if (arc >= step) {
                        state.PathLength += arc;
                        arc = 0;
                        path.add(0, pendingX, pendingY);
                        // The point stored next is the sample before this one.
                        pendingX = prevX;
                        pendingY = prevY;
                    }
                } else { // sample 0 only starts the path
                    pendingX = blk.x[0][0];
                    pendingY = blk.y[0][0];
                }
                prevX = blk.x[j][r];
                prevY = blk.y[j][r];
            }
    }
    state.PathLength += arc;
    path.finish();

    // Each point turned along the chord through its neighbours, around the closed path.
    const int n = path.count();
    auto& P = state.PathPoints;
    for (int i = 0; i < n; ++i) {
        const auto& before = P[std::size_t((i + n - 1) % n)];
        const auto& after = P[std::size_t((i + 1) % n)];
        P[std::size_t(i)].angle = geta({before.x, before.y}, {after.x, after.y});
    }
}

} // namespace

void sampleEllipsePath(RenderState& state, double contourRx, double contourRy, double a, double b) {
    auto& kept = state.SampledEllipses;
    const auto same = [&](const RenderState::SampledEllipse& e) {
        return e.contourRx == contourRx && e.contourRy == contourRy && e.a == a && e.b == b;
    };
    const auto found = std::find_if(kept.begin(), kept.end(), same);
    if (found != kept.end()) {
        std::rotate(kept.begin(), found, found + 1);
        const RenderState::SampledEllipse& e = kept.front();
        std::copy(e.points.begin(), e.points.end(), state.PathPoints.begin());
        state.PathLastIndex = int(e.points.size()) - 1;
        state.PathLength = e.length;
        return;
    }
    sampleEllipseAfresh(state, contourRx, contourRy, a, b);
    if (kept.size() >= kKeptEllipses)
        kept.pop_back();
    const auto points = state.PathPoints.begin();
    kept.insert(kept.begin(), {contourRx,
                               contourRy,
                               a,
                               b,
                               {points, points + (state.PathLastIndex + 1)},
                               state.PathLength});
}

void sampleSidesPath(RenderState& state, std::span<const ContourSegment> sides) {
    double total = 0;
    for (const ContourSegment& s : sides)
        total += segmentLength(s);
    const double h = sideSampleSpacing(total, int(sides.size()));
    PathWriter path(state);
    for (const ContourSegment& s : sides)
        addSidePoints(path, s, h, false);
    state.PathLength = total;
    path.finish();
}

void sampleSidePath(RenderState& state, const ContourSegment& side, bool backwards) {
    const double length = segmentLength(side);
    PathWriter path(state);
    addSidePoints(path, side, sideSampleSpacing(length, 1), backwards);
    state.PathLength = length;
    path.finish();
}

} // namespace kelvane
