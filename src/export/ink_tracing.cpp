#include "export/ink_tracing.h"

#include "export/byte_search.h"
#include "platform/errors.h"

#include <potracelib.h>

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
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

// Where a bitmap lies on the mask: its (0, 0) is the mask's pixel (left, top).
struct BitmapPlace {
    int left = 0, top = 0;
};

// potrace's own bitmap of some runs: bits packed into words, leftmost pixel in the most
// significant bit. Rows go down as the mask's do, so its curves keep the raster's y-down
// orientation.
class PotraceBitmap {
public:
    PotraceBitmap(BitmapPlace place, int width, int height) : place_(place) {
        bm_.w = width;
        bm_.h = height;
        bm_.dy = (width + kWordBits - 1) / kWordBits;
        words_.assign(std::size_t(bm_.dy) * std::size_t(height), 0);
        bm_.map = words_.data();
    }
    void add(const InkRun& run) {
        const int from = run.from - place_.left, to = run.to - place_.left;
        potrace_word* row = words_.data() + std::size_t(run.y - place_.top) * std::size_t(bm_.dy);
        for (int x = from; x < to;) {
            // The run's bits within one word at a time.
            const int bit = x % kWordBits, n = std::min(kWordBits - bit, to - x);
            const potrace_word ones = n == kWordBits
                                          ? ~potrace_word(0)
                                          : ((potrace_word(1) << n) - 1) << (kWordBits - bit - n);
            row[x / kWordBits] |= ones;
            x += n;
        }
    }
    const potrace_bitmap_t* get() const { return &bm_; }
    BitmapPlace place() const { return place_; }

private:
    BitmapPlace place_;
    potrace_bitmap_t bm_{};
    std::vector<potrace_word> words_;
};

struct ParamDeleter {
    void operator()(potrace_param_t* p) const { potrace_param_free(p); }
};
struct StateDeleter {
    void operator()(potrace_state_t* s) const { potrace_state_free(s); }
};

// From a bitmap's pixels to the mask's, scaled to millimetres.
struct CurveScale {
    BitmapPlace place;
    double mmPerPixel = 1;
    ArtPoint operator()(const potrace_dpoint_t& p) const {
        return {(p.x + place.left) * mmPerPixel, (p.y + place.top) * mmPerPixel};
    }
};

ArtCurve curveOf(const potrace_curve_t& c, const CurveScale& s) {
    ArtCurve out;
    if (c.n <= 0)
        return out;
    out.start = s(c.c[c.n - 1][2]);
    out.segments.reserve(std::size_t(c.n) * 2);
    for (int i = 0; i < c.n; ++i) {
        if (c.tag[i] == POTRACE_CORNER) {
            out.segments.push_back({false, {}, {}, s(c.c[i][1])});
            out.segments.push_back({false, {}, {}, s(c.c[i][2])});
        } else {
            out.segments.push_back({true, s(c.c[i][0]), s(c.c[i][1]), s(c.c[i][2])});
        }
    }
    return out;
}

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
    const CurveScale scale{bitmap.place(), mmPerPixel};
    std::vector<ArtCurve> curves;
    for (const potrace_path_t* p = state->plist; p; p = p->next)
        curves.push_back(curveOf(p->curve, scale));
    return curves;
}

// Below this many runs of ink a second thread costs more than it saves.
constexpr std::size_t kRunsWorthSharing = 4000;
// A piece of fewer runs is traced together with the other small ones: a bitmap of its
// own would cost more than tracing it.
constexpr std::size_t kRunsOfOwnBitmap = 64;

// Pieces of ink traced on one bitmap, as large as the box of their runs.
struct TraceTask {
    std::vector<std::size_t> runs; // indices into the mask's runs, row by row
    int left = INT_MAX, top = INT_MAX, right = 0, bottom = 0;
    double cost = 0;

    void take(const InkRun& run, std::size_t index) {
        runs.push_back(index);
        left = std::min(left, run.from);
        right = std::max(right, run.to);
        top = std::min(top, run.y);
        bottom = std::max(bottom, run.y + 1);
    }
};

// The mask's pieces grouped into tasks, the costliest first. Pieces of ink that touch
// nowhere, not even at a corner, trace apart exactly as together.
std::vector<TraceTask> traceTasks(const std::vector<InkRun>& runs) {
    const std::vector<std::size_t> piece = pieceOfRuns(runs);
    std::vector<std::size_t> size(runs.size(), 0);
    for (std::size_t p : piece)
        ++size[p];
    std::vector<TraceTask> tasks(1); // the first holds the small pieces
    // A piece is named by any one of its runs, not always its first (the right arm of a
    // "U" names the left arm's first run): every task is made before any run is given out.
    std::vector<std::size_t> taskOf(runs.size(), 0);
    for (std::size_t p = 0; p < runs.size(); ++p)
        if (size[p] >= kRunsOfOwnBitmap) {
            taskOf[p] = tasks.size();
            tasks.emplace_back();
        }
    for (std::size_t i = 0; i < runs.size(); ++i)
        tasks[taskOf[piece[i]]].take(runs[i], i);
    // potrace's work on an outline point grows with the straight stretch it tries from
    // there, which grows with the piece's size: a large ring costs far more per run than
    // a letter.
    for (TraceTask& t : tasks)
        t.cost = double(t.runs.size()) * std::sqrt(double(std::max(1, t.bottom - t.top)));
    tasks.erase(std::remove_if(tasks.begin(), tasks.end(),
                               [](const TraceTask& t) { return t.runs.empty(); }),
                tasks.end());
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const TraceTask& a, const TraceTask& b) { return a.cost > b.cost; });
    return tasks;
}

std::vector<ArtCurve> traceTask(const TraceTask& task, const std::vector<InkRun>& runs,
                                double mmPerPixel, TraceDetail detail) {
    PotraceBitmap bitmap({task.left, task.top}, task.right - task.left, task.bottom - task.top);
    for (std::size_t i : task.runs)
        bitmap.add(runs[i]);
    return traceBitmap(bitmap, mmPerPixel, detail);
}

} // namespace

std::vector<ArtCurve> traceMask(const InkMask& mask, double mmPerPixel, TraceDetail detail) {
    if (mask.width <= 0 || mask.height <= 0)
        return {};
    const std::vector<InkRun> runs = inkRuns(mask);
    if (runs.size() < kRunsWorthSharing) {
        PotraceBitmap whole({0, 0}, mask.width, mask.height);
        for (const InkRun& r : runs)
            whole.add(r);
        return traceBitmap(whole, mmPerPixel, detail);
    }
    // The tasks go to two threads, each taking the next costliest when it is free, so that
    // both finish at about the same time; the curves keep the tasks' order.
    const std::vector<TraceTask> tasks = traceTasks(runs);
    std::vector<std::vector<ArtCurve>> traced(tasks.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < tasks.size(); i = next++)
            traced[i] = traceTask(tasks[i], runs, mmPerPixel, detail);
    };
    auto helper = std::async(std::launch::async, work);
    work();
    helper.get();
    std::vector<ArtCurve> curves;
    for (std::vector<ArtCurve>& t : traced)
        curves.insert(curves.end(), std::make_move_iterator(t.begin()),
                      std::make_move_iterator(t.end()));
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
