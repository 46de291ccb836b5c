#include "export/ink_tracing.h"

#include "bilevel/bilevel_calls.h"
#include "export/byte_search.h"
#include "platform/errors.h"

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <future>
#include <memory>

namespace kelvane {

namespace {

constexpr int kWordBits = TraceBitmap::kWordBits;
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

// The bitmap potrace traces, of some runs: rows go down as the mask's do, so its curves
// keep the raster's y-down orientation.
class PieceBitmap {
public:
    PieceBitmap(BitmapPlace place, int width, int height) : place_(place), bitmap_(width, height) {}
    void add(const InkRun& run) {
        const int from = run.from - place_.left, to = run.to - place_.left;
        TraceBitmap::Word* row = bitmap_.row(run.y - place_.top);
        for (int x = from; x < to;) {
            // The run's bits within one word at a time.
            const int bit = x % kWordBits, n = std::min(kWordBits - bit, to - x);
            const TraceBitmap::Word ones = n == kWordBits ? ~TraceBitmap::Word(0)
                                                          : ((TraceBitmap::Word(1) << n) - 1)
                                                                << (kWordBits - bit - n);
            row[x / kWordBits] |= ones;
            x += n;
        }
    }
    const TraceBitmap& get() const { return bitmap_; }
    BitmapPlace place() const { return place_; }

private:
    BitmapPlace place_;
    TraceBitmap bitmap_;
};

// From a bitmap's pixels to the mask's, scaled to millimetres.
struct CurveScale {
    BitmapPlace place;
    double mmPerPixel = 1;
    ArtPoint operator()(const TracedPoint& p) const {
        return {(p.x + place.left) * mmPerPixel, (p.y + place.top) * mmPerPixel};
    }
};

ArtCurve curveOf(const TracedOutline& outline, const CurveScale& s) {
    ArtCurve out;
    if (outline.empty())
        return out;
    out.start = s(outline.back().end);
    out.segments.reserve(outline.size() * 2);
    for (const TracedSegment& t : outline) {
        if (t.corner) {
            out.segments.push_back({false, {}, {}, s(t.c2)});
            out.segments.push_back({false, {}, {}, s(t.end)});
        } else {
            out.segments.push_back({true, s(t.c1), s(t.c2), s(t.end)});
        }
    }
    return out;
}

std::vector<ArtCurve> traceBitmap(const PieceBitmap& bitmap, double mmPerPixel,
                                  TraceDetail detail) {
    std::vector<TracedOutline> outlines;
    if (!traceOutlines(bitmap.get(), detail == TraceDetail::DropSpecks ? kSpeckPixels : 0,
                       outlines))
        throw KelvaneError(QCoreApplication::translate(
            "kelvane::InkTracing", "The seal could not be traced (out of memory)"));
    const CurveScale scale{bitmap.place(), mmPerPixel};
    std::vector<ArtCurve> curves;
    curves.reserve(outlines.size());
    for (const TracedOutline& o : outlines)
        curves.push_back(curveOf(o, scale));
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
    PieceBitmap bitmap({task.left, task.top}, task.right - task.left, task.bottom - task.top);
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
        PieceBitmap whole({0, 0}, mask.width, mask.height);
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
