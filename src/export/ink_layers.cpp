#include "export/ink_layers.h"

#include <algorithm>
#include <cstring>
#include <future>
#include <unordered_map>

namespace kelvane {

namespace {

// A shade covering less than this share of the ink is not an ink of its own.
constexpr double kMinInkShare = 0.002;
// More inks than this are a photograph, not a seal: the smallest join the others.
constexpr std::size_t kMaxInks = 16;
constexpr std::uint8_t kPaperLabel = 0xFF;

int colourDistance(std::uint32_t a, std::uint32_t b) {
    const int dr = int((a >> 16) & 0xFF) - int((b >> 16) & 0xFF);
    const int dg = int((a >> 8) & 0xFF) - int((b >> 8) & 0xFF);
    const int db = int(a & 0xFF) - int(b & 0xFF);
    return dr * dr + dg * dg + db * db;
}

// The end of the run of opaque white pixels at x: most of a seal's raster is paper, and
// two pixels are compared at a time.
int whiteRunEnd(const std::uint32_t* p, int x, int w) {
    constexpr std::uint64_t kTwoWhite = ~std::uint64_t(0);
    for (; x + 2 <= w; x += 2) {
        std::uint64_t two;
        std::memcpy(&two, p + x, sizeof two);
        if (two != kTwoWhite)
            break;
    }
    return x < w && p[x] == 0xFFFFFFFFu ? x + 1 : x;
}

// Rasters of at least this many pixels are read by two threads, half the rows each: a
// thread costs less than reading a quarter of a megapixel.
constexpr qint64 kPixelsWorthSharing = 1 << 20;

// Calls rows(from, to) for the raster's rows: on two threads, a half each, when the raster
// is large enough.
template <typename Rows> void forRowHalves(const QImage& img, Rows rows) {
    const int h = img.height();
    if (qint64(img.width()) * h < kPixelsWorthSharing) {
        rows(0, h);
        return;
    }
    auto lower = std::async(std::launch::async, rows, h / 2, h);
    rows(0, h / 2);
    lower.get();
}

QImage asRgb32(const QImage& raster) {
    if (raster.format() == QImage::Format_RGB32 || raster.format() == QImage::Format_ARGB32)
        return raster;
    return raster.convertToFormat(QImage::Format_ARGB32);
}

using ColourCounts = std::unordered_map<std::uint32_t, std::size_t>;

// How many pixels of rows [from, to) have each non-paper colour (alpha dropped).
ColourCounts inkHistogramOfRows(const QImage& img, int from, int to) {
    ColourCounts counts;
    std::uint32_t last = 0;
    std::size_t run = 0;
    const int w = img.width(); // read once: the loops cannot hoist the call
    for (int y = from; y < to; ++y) {
        const auto* p = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
        for (int x = whiteRunEnd(p, 0, w); x < w; x = whiteRunEnd(p, x + 1, w)) {
            if (isPaperPixel(p[x]))
                continue;
            const std::uint32_t c = p[x] & 0xFFFFFF;
            if (c == last && run > 0) {
                ++run;
                continue;
            }
            if (run > 0)
                counts[last] += run;
            last = c;
            run = 1;
        }
    }
    if (run > 0)
        counts[last] += run;
    return counts;
}

ColourCounts inkHistogram(const QImage& img) {
    ColourCounts halves[2];
    forRowHalves(img, [&](int from, int to) {
        halves[from == 0 ? 0 : 1] = inkHistogramOfRows(img, from, to);
    });
    for (const auto& [colour, n] : halves[1])
        halves[0][colour] += n;
    return std::move(halves[0]);
}

// The main inks, largest first, and for every colour seen the ink it goes to
// (kPaperLabel for the paper).
struct InkTable {
    std::vector<std::uint32_t> inks; // 0xRRGGBB
    std::unordered_map<std::uint32_t, std::uint8_t> labelOf;
};

InkTable inkTable(const ColourCounts& counts) {
    std::vector<std::pair<std::size_t, std::uint32_t>> byCount;
    std::size_t total = 0;
    for (const auto& [colour, n] : counts) {
        byCount.push_back({n, colour});
        total += n;
    }
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    InkTable t;
    for (const auto& [n, colour] : byCount)
        if (t.inks.size() < kMaxInks && (t.inks.empty() || double(n) >= kMinInkShare * total))
            t.inks.push_back(colour);
    for (const auto& [n, colour] : byCount) {
        std::uint8_t best = kPaperLabel;
        int bestDistance = colourDistance(colour, 0xFFFFFF);
        for (std::size_t i = 0; i < t.inks.size(); ++i) {
            const int d = colourDistance(colour, t.inks[i]);
            if (d < bestDistance) {
                bestDistance = d;
                best = std::uint8_t(i);
            }
        }
        t.labelOf[colour] = best;
    }
    return t;
}

} // namespace

std::size_t InkMask::count() const {
    return std::size_t(std::count(bits.begin(), bits.end(), std::uint8_t(1)));
}

// The 5-6-5 canvas split without a 32-bit copy: its 65536 possible pixels counted and
// labelled through tables, each colour widened as Qt widens it.
std::vector<InkLayer> splitRgb16ByInk(const QImage& img) {
    constexpr std::uint16_t kWhite565 = 0xFFFF;
    const int w = img.width();
    std::vector<std::size_t> halves[2];
    forRowHalves(img, [&](int from, int to) {
        std::vector<std::size_t>& counts = halves[from == 0 ? 0 : 1];
        counts.assign(1 << 16, 0);
        for (int y = from; y < to; ++y) {
            const auto* p = reinterpret_cast<const std::uint16_t*>(img.constScanLine(y));
            for (int x = 0; x < w; ++x)
                ++counts[p[x]];
        }
    });
    QImage one(1, 1, QImage::Format_RGB16);
    auto widened = [&](std::uint16_t c) {
        *reinterpret_cast<std::uint16_t*>(one.scanLine(0)) = c;
        return std::uint32_t(one.pixel(0, 0)) & 0xFFFFFF;
    };
    ColourCounts counts;
    std::vector<std::uint32_t> colourOf(1 << 16, 0);
    for (std::size_t c = 0; c < (1u << 16); ++c) {
        const std::size_t n = halves[0][c] + (halves[1].empty() ? 0 : halves[1][c]);
        if (n > 0 && c != kWhite565) {
            colourOf[c] = widened(std::uint16_t(c));
            counts[colourOf[c]] += n;
        }
    }
    const InkTable table = inkTable(counts);
    std::vector<std::uint8_t> labelOf(1 << 16, kPaperLabel);
    for (std::size_t c = 0; c < (1u << 16); ++c)
        if (c != kWhite565 && table.labelOf.count(colourOf[c]) &&
            (halves[0][c] + (halves[1].empty() ? 0 : halves[1][c])) > 0)
            labelOf[c] = table.labelOf.at(colourOf[c]);
    std::vector<InkLayer> layers;
    for (std::uint32_t ink : table.inks)
        layers.push_back(InkLayer{fromArgb(ink), InkMask(img.width(), img.height())});
    forRowHalves(img, [&](int from, int to) {
        for (int y = from; y < to; ++y) {
            const auto* p = reinterpret_cast<const std::uint16_t*>(img.constScanLine(y));
            const std::size_t rowStart = std::size_t(y) * w;
            for (int x = 0; x < w; ++x)
                if (const std::uint8_t label = labelOf[p[x]]; label != kPaperLabel)
                    layers[label].mask.bits[rowStart + x] = 1;
        }
    });
    return layers;
}

std::vector<InkLayer> splitByInk(const QImage& raster, InkColouring colouring) {
    if (colouring == InkColouring::Black)
        return {InkLayer{kBlack, inkMaskOf(raster)}};
    if (raster.format() == QImage::Format_RGB16)
        return splitRgb16ByInk(raster);
    const QImage img = asRgb32(raster);
    const InkTable table = inkTable(inkHistogram(img));
    std::vector<InkLayer> layers;
    for (std::uint32_t ink : table.inks)
        layers.push_back(InkLayer{fromArgb(ink), InkMask(img.width(), img.height())});
    const int w = img.width();
    forRowHalves(img, [&](int from, int to) {
        std::uint32_t lastColour = 0;
        std::uint8_t lastLabel = kPaperLabel;
        for (int y = from; y < to; ++y) {
            const auto* p = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
            const std::size_t rowStart = std::size_t(y) * w;
            for (int x = whiteRunEnd(p, 0, w); x < w; x = whiteRunEnd(p, x + 1, w)) {
                if (isPaperPixel(p[x]))
                    continue;
                const std::uint32_t c = p[x] & 0xFFFFFF;
                if (c != lastColour || lastLabel == kPaperLabel) {
                    lastColour = c;
                    lastLabel = table.labelOf.at(c);
                }
                if (lastLabel != kPaperLabel)
                    layers[lastLabel].mask.bits[rowStart + x] = 1;
            }
        }
    });
    return layers;
}

// The 5-6-5 canvas read as it is, without a 32-bit copy: it has no transparency, and
// only its white is paper.
InkMask inkMaskOfRgb16(const QImage& img) {
    constexpr std::uint16_t kWhite565 = 0xFFFF;
    const int w = img.width(), h = img.height();
    InkMask mask(w, h);
    forRowHalves(img, [&](int from, int to) {
        for (int y = from; y < to; ++y) {
            const auto* p = reinterpret_cast<const std::uint16_t*>(img.constScanLine(y));
            std::uint8_t* m = mask.row(y);
            for (int x = 0; x < w; ++x)
                m[x] = std::uint8_t(p[x] != kWhite565);
        }
    });
    return mask;
}

InkMask inkMaskOf(const QImage& raster) {
    if (raster.format() == QImage::Format_RGB16)
        return inkMaskOfRgb16(raster);
    const QImage img = asRgb32(raster);
    const int w = img.width(), h = img.height();
    InkMask mask(w, h);
    forRowHalves(img, [&](int from, int to) {
        for (int y = from; y < to; ++y) {
            const auto* p = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
            std::uint8_t* m = mask.row(y);
            // isPaperPixel spelt out without branches, so that whole vectors of pixels go
            // at once.
            for (int x = 0; x < w; ++x)
                m[x] = std::uint8_t((p[x] >> 24) != 0 && (p[x] & 0xFFFFFF) != 0xFFFFFF);
        }
    });
    return mask;
}

namespace {

// Weights by which source cells [0, from) cover each of to equal cells spanning the
// same length: for target cell t, the source cells first..first+n-1 with their shares.
struct AreaSpan {
    int first = 0;
    std::vector<float> weights;
};

std::vector<AreaSpan> areaSpans(int from, int to) {
    std::vector<AreaSpan> spans(std::size_t(std::max(to, 0)));
    const double step = double(from) / to; // source cells per target cell
    for (int t = 0; t < to; ++t) {
        const double a = t * step, b = (t + 1) * step;
        AreaSpan& s = spans[std::size_t(t)];
        s.first = int(a);
        for (int i = s.first; i < from && i < b; ++i) {
            const double overlap = std::min<double>(b, i + 1) - std::max<double>(a, i);
            s.weights.push_back(float(overlap / step));
        }
    }
    return spans;
}

} // namespace

InkMask scaleMaskByArea(const InkMask& mask, int size) {
    InkMask out(size, size);
    if (mask.width <= 0 || mask.height <= 0 || size <= 0)
        return out;
    const std::vector<AreaSpan> across = areaSpans(mask.width, size);
    const std::vector<AreaSpan> down = areaSpans(mask.height, size);
    // Each source row first spread over the target columns, then the rows weighed in.
    std::vector<float> spread(std::size_t(mask.height) * size);
    for (int y = 0; y < mask.height; ++y) {
        const std::uint8_t* src = mask.row(y);
        float* dst = spread.data() + std::size_t(y) * size;
        for (int x = 0; x < size; ++x) {
            const AreaSpan& s = across[std::size_t(x)];
            float v = 0;
            for (std::size_t k = 0; k < s.weights.size(); ++k)
                v += s.weights[k] * src[s.first + int(k)];
            dst[x] = v;
        }
    }
    std::vector<float> cover(static_cast<std::size_t>(size));
    for (int y = 0; y < size; ++y) {
        std::fill(cover.begin(), cover.end(), 0.0f);
        const AreaSpan& s = down[std::size_t(y)];
        for (std::size_t k = 0; k < s.weights.size(); ++k) {
            const float* src = spread.data() + std::size_t(s.first + int(k)) * size;
            for (int x = 0; x < size; ++x)
                cover[std::size_t(x)] += s.weights[k] * src[x];
        }
        std::uint8_t* dst = out.row(y);
        for (int x = 0; x < size; ++x)
            dst[x] = cover[std::size_t(x)] >= 0.5f ? 1 : 0;
    }
    return out;
}

} // namespace kelvane
