#include "export/ink_tracing.h"

#include "export/byte_search.h"
#include "platform/errors.h"

#include <potracelib.h>

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <future>
#include <memory>

namespace kelvane {

namespace {

constexpr int kWordBits = int(sizeof(potrace_word) * CHAR_BIT);
// Ink areas of at most this many pixels are noise of the effects, not artwork.
constexpr int kSpeckPixels = 2;

// A run of ink along a row: pixels [from, to) of row y.
struct InkRun {
    int y = 0, from = 0, to = 0;
};

// The mask's runs of ink, row by row, left to right.
std::vector<InkRun> inkRuns(const InkMask& mask) {
    std::vector<InkRun> runs;
    const auto w = std::size_t(mask.width);
    for (int y = 0; y < mask.height; ++y) {
        const std::uint8_t* row = mask.row(y);
        for (std::size_t x = findOtherByte(row, w, 0); x < w;) {
            const std::size_t end = x + findOtherByte(row + x, w - x, 1);
            runs.push_back(InkRun{y, int(x), int(end)});
            x = end + findOtherByte(row + end, w - end, 0);
        }
    }
    return runs;
}

// The 8-connected piece of ink each run belongs to, as the index of one run of the piece.
std::vector<std::size_t> pieceOfRuns(const std::vector<InkRun>& runs) {
    std::vector<std::size_t> parent(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i)
        parent[i] = i;
    auto root = [&](std::size_t i) {
        while (parent[i] != i)
            i = parent[i] = parent[parent[i]];
        return i;
    };
    // The runs of the previous row, [above, rowStart), against those of this one.
    std::size_t above = 0, rowStart = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (i == 0 || runs[i].y != runs[i - 1].y) {
            above = i > 0 && runs[i - 1].y == runs[i].y - 1 ? rowStart : i;
            rowStart = i;
        }
        // Runs touch across rows when they overlap or meet at a corner.
        for (std::size_t j = above; j < rowStart && runs[j].from <= runs[i].to; ++j)
            if (runs[i].from <= runs[j].to)
                parent[root(i)] = root(j);
        // Runs of the row above that end before this one ends cannot touch the next run.
        while (above < rowStart && runs[above].to < runs[i].to)
            ++above;
    }
    for (std::size_t i = 0; i < runs.size(); ++i)
        parent[i] = root(i);
    return parent;
}

// potrace's own bitmap of some runs: bits packed into words, leftmost pixel in the most
// significant bit. Row y of the mask is potrace's row y, so its curves keep the raster's
// y-down orientation.
class PotraceBitmap {
public:
    PotraceBitmap(int width, int height) {
        bm_.w = width;
        bm_.h = height;
        bm_.dy = (width + kWordBits - 1) / kWordBits;
        words_.assign(std::size_t(bm_.dy) * std::size_t(height), 0);
        bm_.map = words_.data();
    }
    void add(const InkRun& run) {
        potrace_word* row = words_.data() + std::size_t(run.y) * std::size_t(bm_.dy);
        for (int x = run.from; x < run.to;) {
            // The run's bits within one word at a time.
            const int bit = x % kWordBits, n = std::min(kWordBits - bit, run.to - x);
            const potrace_word ones = n == kWordBits
                                          ? ~potrace_word(0)
                                          : ((potrace_word(1) << n) - 1) << (kWordBits - bit - n);
            row[x / kWordBits] |= ones;
            x += n;
        }
    }
    const potrace_bitmap_t* get() const { return &bm_; }

private:
    potrace_bitmap_t bm_{};
    std::vector<potrace_word> words_;
};

struct ParamDeleter {
    void operator()(potrace_param_t* p) const { potrace_param_free(p); }
};
struct StateDeleter {
    void operator()(potrace_state_t* s) const { potrace_state_free(s); }
};

ArtPoint scaled(const potrace_dpoint_t& p, double s) {
    return {p.x * s, p.y * s};
}

ArtCurve curveOf(const potrace_curve_t& c, double s) {
    ArtCurve out;
    if (c.n <= 0)
        return out;
    out.start = scaled(c.c[c.n - 1][2], s);
    out.segments.reserve(std::size_t(c.n) * 2);
    for (int i = 0; i < c.n; ++i) {
        if (c.tag[i] == POTRACE_CORNER) {
            out.segments.push_back({false, {}, {}, scaled(c.c[i][1], s)});
            out.segments.push_back({false, {}, {}, scaled(c.c[i][2], s)});
        } else {
            out.segments.push_back(
                {true, scaled(c.c[i][0], s), scaled(c.c[i][1], s), scaled(c.c[i][2], s)});
        }
    }
    return out;
}

} // namespace

namespace {

std::vector<ArtCurve> traceBitmap(const PotraceBitmap& bitmap, double mmPerPixel,
                                  TraceDetail detail) {
    std::unique_ptr<potrace_param_t, ParamDeleter> param(potrace_param_default());
    if (!param)
        throw KelvaneError(QCoreApplication::translate("kelvane::InkTracing",
                                                       "Out of memory while tracing the seal"));
    param->turdsize = detail == TraceDetail::DropSpecks ? kSpeckPixels : 0;
    std::unique_ptr<potrace_state_t, StateDeleter> state(potrace_trace(param.get(), bitmap.get()));
    if (!state || state->status != POTRACE_STATUS_OK)
        throw KelvaneError(QCoreApplication::translate(
            "kelvane::InkTracing", "The seal could not be traced (out of memory)"));
    std::vector<ArtCurve> curves;
    for (const potrace_path_t* p = state->plist; p; p = p->next)
        curves.push_back(curveOf(p->curve, mmPerPixel));
    return curves;
}

// Below this many runs of ink a second thread costs more than it saves.
constexpr std::size_t kRunsWorthSharing = 4000;

} // namespace

std::vector<ArtCurve> traceMask(const InkMask& mask, double mmPerPixel, TraceDetail detail) {
    if (mask.width <= 0 || mask.height <= 0)
        return {};
    const std::vector<InkRun> runs = inkRuns(mask);
    PotraceBitmap first(mask.width, mask.height);
    if (runs.size() < kRunsWorthSharing) {
        for (const InkRun& r : runs)
            first.add(r);
        return traceBitmap(first, mmPerPixel, detail);
    }
    // Pieces of ink that touch nowhere, not even at a corner, are traced apart from one
    // another, so the pieces are shared out between two threads, about as many runs
    // (as much outline) to each: the larger pieces first, each to the lighter side.
    const std::vector<std::size_t> piece = pieceOfRuns(runs);
    std::vector<std::size_t> size(runs.size(), 0);
    for (std::size_t p : piece)
        ++size[p];
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < runs.size(); ++i)
        if (size[i] > 0)
            order.push_back(i);
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return size[a] > size[b]; });
    std::vector<std::uint8_t> side(runs.size(), 0);
    std::size_t load[2] = {0, 0};
    for (std::size_t p : order) {
        const int lighter = load[1] < load[0] ? 1 : 0;
        side[p] = std::uint8_t(lighter);
        load[lighter] += size[p];
    }
    PotraceBitmap second(mask.width, mask.height);
    for (std::size_t i = 0; i < runs.size(); ++i)
        (side[piece[i]] ? second : first).add(runs[i]);
    auto other = std::async(std::launch::async, traceBitmap, std::cref(second), mmPerPixel, detail);
    std::vector<ArtCurve> curves = traceBitmap(first, mmPerPixel, detail);
    std::vector<ArtCurve> more = other.get();
    curves.insert(curves.end(), std::make_move_iterator(more.begin()),
                  std::make_move_iterator(more.end()));
    return curves;
}

VectorArt traceSeal(const QImage& raster, const TraceRequest& request) {
    VectorArt art;
    if (raster.isNull() || raster.width() <= 0)
        return art;
    const double mmPerPixel = request.shapeSizeMm / raster.width();
    art.widthMm = request.shapeSizeMm;
    art.heightMm = raster.height() * mmPerPixel;
    for (const InkLayer& layer : splitByInk(raster, request.colouring))
        art.inks.push_back(InkShape{layer.colour, traceMask(layer.mask, mmPerPixel), {}});
    return art;
}

} // namespace kelvane
