#include "export/disc_opening.h"

#include "export/byte_search.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelvane {

namespace {

// The smallest whole number whose square is at least n (n >= 0).
std::int32_t ceilSqrt(std::int64_t n) {
    auto r = std::int64_t(std::sqrt(double(n)));
    while (r * r < n)
        ++r;
    while (r > 0 && (r - 1) * (r - 1) >= n)
        --r;
    return std::int32_t(r);
}

// The largest whole number whose square is at most n (n >= 0).
std::int32_t floorSqrt(std::int64_t n) {
    auto r = std::int64_t(std::sqrt(double(n)));
    while (r * r > n)
        --r;
    while ((r + 1) * (r + 1) <= n)
        ++r;
    return std::int32_t(r);
}

// Each pixel's distance along the row to the nearest pixel marked target (0 on one),
// capped at the type's largest value, which also stands for "none in the row".
template <typename Run>
void rowRuns(const std::uint8_t* marks, int w, std::uint8_t target, Run* out) {
    constexpr int cap = std::numeric_limits<Run>::max();
    const auto n = std::size_t(w);
    std::size_t x = 0;
    while (x < n) {
        const std::size_t from = x + findOtherByte(marks + x, n - x, target);
        std::fill(out + x, out + from, Run(0));
        if (from == n)
            break;
        const std::size_t to = from + findByte(marks + from, n - from, target);
        // Targets at from - 1 and at to, where they exist; otherwise beyond the cap.
        const int left = from > 0 ? int(from) - 1 : -cap - 1;
        const int right = to < n ? int(to) : w + cap;
        for (std::size_t i = from; i < to; ++i)
            out[i] = Run(std::min({int(i) - left, right - int(i), cap}));
        x = to;
    }
}

// One row of a disc: rows dy away from the centre need at least room pixels along them.
struct DiscRow {
    int dy;
    int room;
};

// fits[x] stays 1 where every row of the disc centred on row y finds its room in runs;
// rows of the disc beyond the grid ask for nothing.
template <typename Run>
void discFits(std::vector<std::uint8_t>& fits, const std::vector<DiscRow>& disc, int y, int h,
              int w, const Run* const* rows) {
    std::fill(fits.begin(), fits.end(), std::uint8_t(1));
    // The disc's rows that lie on the grid, four at a time: fits is then read and written
    // once for four rows. Bytes may alias anything: without restrict the compiler would not
    // load whole vectors.
    std::vector<const Run*> run;
    std::vector<Run> room;
    for (const DiscRow& r : disc)
        if (y + r.dy >= 0 && y + r.dy < h) {
            run.push_back(rows[y + r.dy]);
            room.push_back(Run(r.room));
        }
    // Padding rows that every pixel passes: a run is never below 0.
    while (run.size() % 4 != 0) {
        run.push_back(run.front());
        room.push_back(Run(0));
    }
    std::uint8_t* __restrict f = fits.data();
    for (std::size_t k = 0; k < run.size(); k += 4) {
        const Run* __restrict r0 = run[k];
        const Run* __restrict r1 = run[k + 1];
        const Run* __restrict r2 = run[k + 2];
        const Run* __restrict r3 = run[k + 3];
        const Run a = room[k], b = room[k + 1], c = room[k + 2], d = room[k + 3];
        for (int x = 0; x < w; ++x)
            f[x] &= std::uint8_t((r0[x] >= a) & (r1[x] >= b) & (r2[x] >= c) & (r3[x] >= d));
    }
}

} // namespace

DiscOpening::DiscOpening(const DiscOpeningRequest& request)
    : grid_(*request.grid), w_(request.width), h_(request.height), radius_(request.radius),
      putBack_(request.putBack), keep_(std::int32_t(std::ceil(request.radius * request.radius))) {
    const double reach = std::max(radius_, putBack_) + 1;
    if (reach < std::numeric_limits<std::uint8_t>::max())
        open(shortRuns_);
    else
        open(longRuns_);
}

template <typename Run> void DiscOpening::open(std::vector<Run>& runs) {
    const int w = w_, h = h_;
    if (w <= 0 || h <= 0)
        return;
    runs.resize(grid_.size());
    std::vector<const Run*> rowOf(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        rowRuns(grid_.data() + std::size_t(y) * w, w, kOutsideSet,
                runs.data() + std::size_t(y) * w);
        rowOf[std::size_t(y)] = runs.data() + std::size_t(y) * w;
    }
    // The disc fits where nothing outside the set is nearer than radius: a row dy away
    // needs h with h^2 + dy^2 >= keep.
    std::vector<DiscRow> erosion;
    for (int dy = 0; std::int64_t(dy) * dy < keep_; ++dy)
        for (int sign : {1, -1})
            if (dy > 0 || sign > 0)
                erosion.push_back(
                    {sign * dy, ceilSqrt(std::int64_t(keep_) - std::int64_t(dy) * dy)});
    std::vector<std::uint8_t> fits(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y) {
        discFits(fits, erosion, y, h, w, rowOf.data());
        std::uint8_t* g = grid_.data() + std::size_t(y) * w;
        for (int x = 0; x < w; ++x)
            g[x] = fits[std::size_t(x)] ? std::uint8_t(kDiscFits) : g[x];
    }
    // Put back, a disc of putBack on every pixel where it fits: a pixel of the set stays
    // uncovered when every eroded pixel is farther than putBack, that is, when each row
    // dy away holds none within floor(sqrt(back - dy^2)) of it. Those rows' distances to
    // the erosion are kept for as many rows as the disc is high.
    const auto back = std::int64_t(std::floor(putBack_ * putBack_));
    std::vector<DiscRow> dilation;
    for (int dy = 0; std::int64_t(dy) * dy <= back; ++dy)
        for (int sign : {1, -1})
            if (dy > 0 || sign > 0)
                dilation.push_back({sign * dy, floorSqrt(back - std::int64_t(dy) * dy) + 1});
    const int reach = floorSqrt(back);
    const int held = std::min(h, 2 * reach + 1);
    std::vector<Run> window(std::size_t(held) * w);
    std::vector<const Run*> eroded(static_cast<std::size_t>(h), nullptr);
    int ready = 0; // rows of eroded computed so far
    for (int y = 0; y < h; ++y) {
        for (; ready < h && ready <= y + reach; ++ready) {
            Run* row = window.data() + std::size_t(ready % held) * w;
            rowRuns(grid_.data() + std::size_t(ready) * w, w, kDiscFits, row);
            eroded[std::size_t(ready)] = row;
        }
        discFits(fits, dilation, y, h, w, eroded.data());
        std::uint8_t* g = grid_.data() + std::size_t(y) * w;
        for (int x = 0; x < w; ++x)
            g[x] = g[x] == kInSet && fits[std::size_t(x)] ? std::uint8_t(kResidue) : g[x];
    }
}

template <typename Run>
std::int32_t DiscOpening::depthIn(const std::vector<Run>& runs, int x, int y) const {
    std::int32_t best = keep_;
    const std::size_t w = std::size_t(w_);
    for (int dy = 0; dy * dy < best; ++dy)
        for (int yy : {y - dy, y + dy}) {
            if (yy < 0 || yy >= h_)
                continue;
            const std::int64_t run = runs[std::size_t(yy) * w + std::size_t(x)];
            best = std::int32_t(std::min<std::int64_t>(best, run * run + dy * dy));
        }
    return best;
}

std::int32_t DiscOpening::depthAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_)
        return 0;
    return shortRuns_.empty() ? depthIn(longRuns_, x, y) : depthIn(shortRuns_, x, y);
}

} // namespace kelvane
