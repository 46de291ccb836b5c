/*
 * Turns a flat imprint into a pressed one. The ink's darkness per channel is measured twice: as it
 * stands, and box-blurred out onto the nearby paper. Four value-noise fields, drawn from rng in a
 * fixed order, then set the frayed outline, the pressure and the specks. Each pixel the blur
 * reaches gets its darkness scaled by these factors, and pixels it never reaches are skipped.
 */
#include "raster/pressed_ink.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kelvane {

namespace {

constexpr int kPaper = 255;
constexpr int kNoiseSteps = 65536;

// Smooth random values on a grid of cells, read anywhere between the grid points with a
// smoothstep blend: blobs of about one cell, no edges.
class ValueNoise {
public:
    // The two spare columns and rows keep the grid point to the right of and below any pixel
    // inside the grid: width 100 with cell 30 gives 5 columns, and x = 99 reads points 3 and 4.
    ValueNoise(int width, int height, double cellPx, RandomSource& rng)
        : cell_(std::max(cellPx, 1.0)), cols_(int(width / cell_) + 2),
          rows_(int(height / cell_) + 2), values_(size_t(cols_) * size_t(rows_)) {
        for (float& v : values_)
            v = float(rng.below(kNoiseSteps)) / float(kNoiseSteps - 1);
    }

    // In 0..1.
    float at(int x, int y) const {
        const double gx = x / cell_, gy = y / cell_;
        const int ix = std::min(int(gx), cols_ - 2), iy = std::min(int(gy), rows_ - 2);
        const float fx = smooth(float(gx - ix)), fy = smooth(float(gy - iy));
        const float top = lerp(value(ix, iy), value(ix + 1, iy), fx);
        const float bottom = lerp(value(ix, iy + 1), value(ix + 1, iy + 1), fx);
        return lerp(top, bottom, fy);
    }

private:
    // Smoothstep has zero slope at both grid points, so neighbouring cells join without creases.
    static float smooth(float t) { return t * t * (3 - 2 * t); }
    static float lerp(float a, float b, float t) { return a + (b - a) * t; }
    float value(int x, int y) const { return values_[size_t(y) * size_t(cols_) + size_t(x)]; }

    double cell_;
    int cols_, rows_;
    std::vector<float> values_;
};

// A plane of floats, one per pixel.
struct Plane {
    int width = 0, height = 0;
    std::vector<float> v;
    Plane(int w, int h) : width(w), height(h), v(size_t(w) * size_t(h), 0.f) {}
    float& at(int x, int y) { return v[size_t(y) * size_t(width) + size_t(x)]; }
    float at(int x, int y) const { return v[size_t(y) * size_t(width) + size_t(x)]; }
};

// Box blur of radius r along rows, then along columns (running sums: any radius costs
// the same).
void boxBlur(Plane& p, int r) {
    if (r < 1)
        return;
    const float norm = 1.f / float(2 * r + 1);
    auto pass = [&](int length, int lines, auto index) {
        // Each line is copied first, because the sums must read unblurred values while the line is
        // being overwritten.
        std::vector<float> line(static_cast<size_t>(length));
        for (int l = 0; l < lines; ++l) {
            for (int i = 0; i < length; ++i)
                line[size_t(i)] = p.v[index(l, i)];
            // The first window repeats the edge value for places outside the line, as every later
            // step does: r = 1 on a line a, b, c starts at a + a + b.
            float sum = 0;
            for (int i = -r; i <= r; ++i)
                sum += line[size_t(std::clamp(i, 0, length - 1))];
            for (int i = 0; i < length; ++i) {
                p.v[index(l, i)] = sum * norm;
                // Sliding the window adds the value entering on the right and drops the one
                // leaving on the left.
                sum += line[size_t(std::min(i + r + 1, length - 1))] -
                       line[size_t(std::max(i - r, 0))];
            }
        }
    };
    const size_t w = size_t(p.width);
    // Rows first, then the columns of the row-blurred plane: together a square box 2r + 1 wide.
    pass(p.width, p.height, [w](int l, int i) { return size_t(l) * w + size_t(i); });
    pass(p.height, p.width, [w](int l, int i) { return size_t(i) * w + size_t(l); });
}

// How far a pixel's colour lies from paper, per channel.
struct Darkness {
    Plane red, green, blue, cover;
    explicit Darkness(const QImage& image)
        : red(image.width(), image.height()), green(image.width(), image.height()),
          blue(image.width(), image.height()), cover(image.width(), image.height()) {
        for (int y = 0; y < image.height(); ++y) {
            const auto* p = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Pure white pixels stay 0 in every plane, so only ink adds darkness and cover.
                if ((p[x] & RGB_MASK) == RGB_MASK)
                    continue;
                red.at(x, y) = float(kPaper - qRed(p[x]));
                green.at(x, y) = float(kPaper - qGreen(p[x]));
                blue.at(x, y) = float(kPaper - qBlue(p[x]));
                cover.at(x, y) = 1.f;
            }
        }
    }
};

} // namespace

QImage pressedInk(const QImage& picture, int level, RandomSource& rng) {
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    // At level 0 the only change is the conversion to 32-bit RGB.
    const double t = std::clamp(level, 0, kMaxPressedInkLevel) / double(kMaxPressedInkLevel);
    if (t <= 0 || out.isNull())
        return out;
    const int W = out.width(), H = out.height();
    const double side = std::max(W, H);

    const Darkness own(out);
    Darkness spread(out);
    // Side 2000 at level 50 gives 0.0025 * 2000 * 0.5 = 2.5, which lround makes 3 pixels.
    const int radius = int(std::lround(kFeatherRadius * side * t));
    for (Plane* p : {&spread.red, &spread.green, &spread.blue, &spread.cover})
        boxBlur(*p, radius);

    // The four fields draw from rng in this order, so a given seed gives the same imprint.
    const ValueNoise coarse(W, H, side / kPressureCells, rng);
    const ValueNoise finer(W, H, side / (2 * kPressureCells), rng);
    const ValueNoise grain(W, H, kMottleCell * side, rng);
    const ValueNoise fray(W, H, kMottleCell * side, rng);

    for (int y = 0; y < H; ++y) {
        auto* p = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < W; ++x) {
            const float c = spread.cover.at(x, y);
            if (c <= 0.f)
                continue;
            // Cut at half cover, moved by the fraying noise: the outline wanders both ways.
            const float edge = c + float(kEdgeFraying * t) * (fray.at(x, y) - 0.5f);
            // The ramp is four times steeper than the cover: edge 0.375 gives no ink, 0.5 gives
            // half, 0.625 gives full.
            const float inked = std::clamp((edge - 0.5f) * 4.f + 0.5f, 0.f, 1.f);
            if (inked <= 0.f) {
                p[x] = qRgb(kPaper, kPaper, kPaper);
                continue;
            }
            const float pressure = 0.65f * coarse.at(x, y) + 0.35f * finer.at(x, y);
            const float low = 1.f - pressure;
            const float g = grain.at(x, y);
            float strength = 1.f - float(kPressureLightening * t) * low;
            strength *= 1.f - float(kMottleLightening * t) * g * g;
            // At level 100 and pressure 0, a speck whose grain exceeds 0.88 keeps only 15 % of its
            // strength.
            if (g > 1.f - float(kDropoutShare * t) * low * 2.f)
                strength *= 0.15f;
            // The ink's own colour inside, the colour spread from beside it on the paper.
            const bool ink = own.cover.at(x, y) > 0.f;
            // Blurred darkness over blurred cover is the mean darkness of the ink nearby: a window
            // half covered by darkness 200 gives 100 / 0.5 = 200, so spread ink keeps its colour.
            const float k = ink ? 1.f : 1.f / c;
            const Darkness& from = ink ? own : spread;
            const float a = inked * strength * k;
            auto channel = [&](const Plane& d) {
                return std::clamp(kPaper - int(std::lround(d.at(x, y) * a)), 0, kPaper);
            };
            p[x] = qRgb(channel(from.red), channel(from.green), channel(from.blue));
        }
    }
    return out;
}

} // namespace kelvane
