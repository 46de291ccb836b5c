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

void sampleEllipsePath(RenderState& state, double contourRx, double contourRy, double a, double b) {
    const double step = kPi * contourRx * contourRy / 20000.0;
    // Samples at theta = k * 0.0001 (every k with theta < 2 pi), at angle theta + pi/2 on
    // the ellipse. 62832 sines and cosines per row would be most of a preview's time, so
    // the unit vector is turned by 0.0001 rad per sample and set from sin/cos afresh
    // every kResync samples, which keeps it within about 1e-13 of the exact value.
    constexpr long kResync = 512;
    const double cosStep = std::cos(kThetaStep), sinStep = std::sin(kThetaStep);
    double c = 0, s = 0;
    auto exact = [&](long k) {
        const double theta = double(k) * kThetaStep + kPi / 2;
        c = std::cos(theta);
        s = std::sin(theta);
    };
    PathWriter path(state);
    state.PathLength = 0;
    exact(0);
    double pendingX = c * a, pendingY = s * b;
    double prevX = pendingX, prevY = pendingY;
    double arc = 0;
    const long samples = long(std::ceil(2 * kPi / kThetaStep));
    for (long k = 1; k < samples; ++k) {
        if (k % kResync == 0) {
            exact(k);
        } else {
            const double turnedC = c * cosStep - s * sinStep;
            s = s * cosStep + c * sinStep;
            c = turnedC;
        }
        const double x = c * a, y = s * b;
        const double dx = x - prevX, dy = y - prevY;
        arc += std::sqrt(dx * dx + dy * dy);
        if (arc >= step) {
            state.PathLength += arc;
            arc = 0;
            path.add(0, pendingX, pendingY);
            // The point stored next is the sample before this one.
            pendingX = prevX;
            pendingY = prevY;
        }
        prevX = x;
        prevY = y;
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
