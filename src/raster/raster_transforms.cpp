#include "raster/raster_transforms.h"

#include "raster/random_stream.h"

#include <QCoreApplication>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>
#include <type_traits>
#include <vector>

namespace kelvane {

namespace {

// Round half to even without a library call: adding and subtracting 1.5 * 2^52 leaves
// the nearest integer under the default rounding mode (the same result as nearbyint
// for |v| < 2^51, far beyond any raster coordinate).
inline int roundEven(double v) {
    constexpr double kShift = 6755399441055744.0;
    return int((v + kShift) - kShift);
}

// The products (x - c) cos, (x - c) sin, (y - c) cos, (y - c) sin for one angle, so that
// the inner loop does one subtraction or addition per coordinate, giving bit for bit the
// value the formula X = c + round((x - c) cos - (y - c) sin) gives.
struct TurnTables {
    std::vector<double> cosOf, sinOf; // index: coordinate
    TurnTables(int n, int centre, double angle) : cosOf(n), sinOf(n) {
        const double c = std::cos(angle), s = std::sin(angle);
        for (int i = 0; i < n; ++i) {
            cosOf[i] = (i - centre) * c;
            sinOf[i] = (i - centre) * s;
        }
    }
};

// Writes that fall outside the raster are dropped.
template <typename Pixel> struct ClippedWriter {
    Canvas::Rows<Pixel> rows;
    void put(int x, int y, Pixel v) const {
        if (unsigned(x) < unsigned(rows.width) && unsigned(y) < unsigned(rows.height))
            rows.row(y)[x] = v;
    }
    // p at (X, Y), and at (X + 1, Y) when the source's right neighbour matches.
    void putPair(int X, int Y, Pixel p, bool pairRight) const {
        if (pairRight)
            put(X + 1, Y, p);
        put(X, Y, p);
    }
};

// Row y of a copy of the raster, in the raster's own pixels.
template <typename Pixel> const Pixel* copiedRow(const QImage& copy, int y) {
    return reinterpret_cast<const Pixel*>(copy.constScanLine(y));
}

} // namespace

// The source is the raster's pixels as they were (the working image); the raster is
// then white and receives the turned pixels. The order of visits only changes which of two
// pixels that round onto the same place wins; rows are visited in memory order.
void rotatePlain(Canvas& raster, int degrees, const StatusSink& status) {
    const int W = raster.width(), H = raster.height(), c = W / 2;
    if (W <= 0 || H <= 0)
        return;
    // The raster's pixels become the source, and the raster takes new white ones: no copy.
    const QImage copy = raster.image();
    raster.setSize(W, H);
    const TurnTables t(std::max(W, H), c, degrees * std::numbers::pi / 180.0);
    PercentProgress progress(status,
                             QCoreApplication::translate("kelvane::RasterTransforms", "Rotation: "),
                             std::int64_t(W) * H);
    raster.visit([&](auto rows) {
        using Pixel = std::remove_pointer_t<decltype(rows.bits)>;
        const ClippedWriter<Pixel> out{rows};
        for (int y = 0; y < H; ++y) {
            progress.at(std::int64_t(y) * W + 1);
            const Pixel* src = copiedRow<Pixel>(copy, y);
            const double ySin = t.sinOf[y], yCos = t.cosOf[y];
            for (int x = 0; x < W; ++x) {
                const Pixel p = src[x];
                if (p == PixelCodec<Pixel>::kWhite)
                    continue;
                const int X = c + roundEven(t.cosOf[x] - ySin);
                const int Y = c + roundEven(yCos + t.sinOf[x]);
                out.putPair(X, Y, p, x + 1 < W && src[x + 1] == p);
            }
        }
    });
    progress.at(std::int64_t(W) * H); // the counter reaches every pixel: 100%
}

namespace {

// Per step a (1..steps in the direction of the turn) of a smeared rotation: its cosine and
// sine, and the raw numbers that draw the pixel at that step.
struct SmearSteps {
    std::vector<double> cosOf, sinOf;
    std::vector<int> drawBelow;        // below1000's value must be below this
    std::vector<std::uint32_t> rawMax; // ... exactly when the raw number is at most this
    explicit SmearSteps(int degrees) {
        const int steps = std::abs(degrees), sign = degrees > 0 ? 1 : -1;
        for (int i = 0; i < steps; ++i) {
            const int a = sign * (i + 1);
            const double angle = a * std::numbers::pi / 180.0;
            const double share = double(a) / degrees;
            cosOf.push_back(std::cos(angle));
            sinOf.push_back(std::sin(angle));
            // A whole number r is below 1000 share^4 exactly when it is below that value
            // rounded up (d, at least 1 for any share above 0); r = (raw * 1000) >> 32 is
            // below d exactly when raw * 1000 is below d * 2^32, so when raw is below
            // d * 2^32 / 1000 rounded up, which fits 32 bits less one.
            const int d = int(std::ceil(1000.0 * share * share * share * share));
            drawBelow.push_back(d);
            const std::uint64_t rawBelow = ((std::uint64_t(d) << 32) + kRange - 1) / kRange;
            rawMax.push_back(std::uint32_t(rawBelow - 1));
        }
    }
    static constexpr std::uint64_t kRange = 1000;
};

// The steps of one pixel that draw it, from its raw numbers: flags[i] is 1 where step i
// draws. Returns false when one of the numbers is one that below1000 rejects (about one
// in 14 million): the pixel then takes its numbers one by one, through the rule itself.
// Both tests run over all steps without a branch, as vector code.
bool drawingSteps(const std::uint32_t* raw, const std::uint32_t* rawMax, int n,
                  std::uint8_t* flags) {
    constexpr std::uint32_t kRejectBelow = (0u - 1000u) % 1000u;
    std::uint32_t rejected = 0;
    for (int i = 0; i < n; ++i) {
        rejected |= std::uint32_t(std::uint32_t(raw[i] * 1000u) < kRejectBelow);
        flags[i] = std::uint8_t(raw[i] <= rawMax[i]);
    }
    return rejected == 0;
}

// Bits of eight 0/1 flags, the first in the lowest bit: the multiplier moves flag k's bit
// to bit 56 + k, and no two partial products overlap.
inline std::uint64_t flagBits(const std::uint8_t* flags) {
    static_assert(std::endian::native == std::endian::little, "flags are read lowest byte first");
    std::uint64_t v;
    std::memcpy(&v, flags, sizeof v);
    return (v * 0x0102040810204080ull) >> 56;
}

} // namespace

// Cost: a random number for every step of every inked pixel (30 per pixel for 30
// degrees), the position only for the steps that draw, about a fifth of them. The numbers
// are made on a second thread (RandomStream) in the order this loop takes them, so the
// picture is the one the rule gives for the source's numbers, whatever the timing. A
// pixel's numbers are compared with every step's bound at once and only the drawing
// steps are visited, which spares a hard-to-predict branch per step.
void rotateSmeared(Canvas& raster, int degrees, RandomSource& rng, const StatusSink& status) {
    const int W = raster.width(), H = raster.height(), c = W / 2;
    if (W <= 0 || H <= 0 || degrees == 0)
        return;
    const int steps = std::abs(degrees);
    const auto n = static_cast<std::size_t>(steps);
    const SmearSteps turn(degrees);
    // The raster's pixels become the source, and the raster takes new white ones: no copy.
    const QImage copy = raster.image();
    raster.setSize(W, H);
    PercentProgress progress(status,
                             QCoreApplication::translate("kelvane::RasterTransforms", "Rotation: "),
                             std::int64_t(W) * H);
    RandomStream numbers(rng);
    const RandomSource::BelowRule below1000(1000);
    // (y - c) sin a and (y - c) cos a of the row, for every step.
    std::vector<double> rowSin(n), rowCos(n);
    // Whole words of flags are read: the steps past the last stay 0.
    std::vector<std::uint8_t> flags((n + 7) / 8 * 8, 0);
    raster.visit([&](auto rows) {
        using Pixel = std::remove_pointer_t<decltype(rows.bits)>;
        const ClippedWriter<Pixel> out{rows};
        for (int y = 0; y < H; ++y) {
            progress.at(std::int64_t(y) * W + 1);
            const Pixel* src = copiedRow<Pixel>(copy, y);
            const double dy = y - c;
            for (std::size_t i = 0; i < n; ++i) {
                rowSin[i] = dy * turn.sinOf[i];
                rowCos[i] = dy * turn.cosOf[i];
            }
            for (int x = 0; x < W; ++x) {
                const Pixel p = src[x];
                if (p == PixelCodec<Pixel>::kWhite)
                    continue;
                const double dx = x - c;
                const bool pairRight = x + 1 < W && src[x + 1] == p;
                const auto draw = [&](std::size_t i) {
                    const int X = c + roundEven(dx * turn.cosOf[i] - rowSin[i]);
                    const int Y = c + roundEven(rowCos[i] + dx * turn.sinOf[i]);
                    out.putPair(X, Y, p, pairRight);
                };
                const std::uint32_t* raw = numbers.peek(n);
                if (raw && drawingSteps(raw, turn.rawMax.data(), steps, flags.data())) {
                    numbers.skip(n);
                    for (std::size_t first = 0; first < n; first += 8)
                        for (std::uint64_t bits = flagBits(flags.data() + first); bits;
                             bits &= bits - 1)
                            draw(first + std::size_t(std::countr_zero(bits)));
                    continue;
                }
                for (std::size_t i = 0; i < n; ++i) {
                    int r;
                    while (!below1000.take(numbers.next(), r)) {
                    }
                    if (r < turn.drawBelow[i])
                        draw(i);
                }
            }
        }
    });
    progress.at(std::int64_t(W) * H);
}

// 255 - v flips every bit of an 8-bit channel, so the negative is an exclusive or; it also
// maps every 5-6-5 colour onto a 5-6-5 colour, and applying it twice restores the raster.
void negativeRaster(Canvas& raster, const StatusSink& status) {
    const int W = raster.width(), H = raster.height();
    PercentProgress progress(status,
                             QCoreApplication::translate("kelvane::RasterTransforms", "Negative: "),
                             std::int64_t(W) * H);
    raster.visit([&](auto rows) {
        using Pixel = std::remove_pointer_t<decltype(rows.bits)>;
        // Every colour bit, not the alpha byte of a 32-bit pixel.
        constexpr Pixel kColourBits = Pixel(PixelCodec<Pixel>::store(kWhite) & 0xFFFFFFu);
        for (int y = 0; y < H; ++y) {
            progress.at(std::int64_t(y) * W);
            Pixel* row = rows.row(y);
            for (int x = 0; x < W; ++x)
                row[x] ^= kColourBits;
        }
    });
}

void mirrorRaster(Canvas& raster, const StatusSink& status) {
    const int W = raster.width(), H = raster.height();
    PercentProgress progress(status,
                             QCoreApplication::translate("kelvane::RasterTransforms", "Mirror: "),
                             std::int64_t(W) * H);
    const std::int64_t perRow = 2 * std::int64_t(W / 2); // two pixels per exchange
    raster.visit([&](auto rows) {
        for (int y = 0; y < H; ++y) {
            progress.at(y * perRow);
            auto* row = rows.row(y);
            std::reverse(row, row + W); // an odd width's middle column stays in place
        }
    });
}

} // namespace kelvane
