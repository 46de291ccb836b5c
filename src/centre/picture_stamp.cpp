#include "centre/picture_stamp.h"

#include <algorithm>
#include <vector>

namespace kelvane {

namespace {

// The source pixels [first, last) that drawn pixel d of a stretch from src to dst pixels
// covers: a block when shrinking, the single nearest pixel when enlarging.
struct SourceSpan {
    int first = 0, last = 0;
};

SourceSpan sourceSpan(std::int64_t d, std::int64_t dst, int src) {
    const auto first = int(d * src / dst);
    if (dst >= src)
        return {first, first + 1};
    return {first, std::max(first + 1, int((d + 1) * src / dst))};
}

// The AND of the source rows [rows.first, rows.last) for every source column.
void andSourceRows(const QImage& src, SourceSpan rows, std::vector<std::uint32_t>& rowAnd) {
    std::fill(rowAnd.begin(), rowAnd.end(), 0xFFFFFFFFu);
    const std::size_t sw = rowAnd.size();
    for (int sy = rows.first; sy < rows.last; ++sy) {
        const auto* s = reinterpret_cast<const std::uint32_t*>(src.constScanLine(sy));
        for (std::size_t sx = 0; sx < sw; ++sx)
            rowAnd[sx] &= s[sx];
    }
}

// Each drawn column's block of rowAnd, coloured: ink turns ink, paper stays white.
void colourColumns(const std::vector<std::uint32_t>& rowAnd, const std::vector<SourceSpan>& columns,
                   std::uint32_t ink, std::vector<std::uint32_t>& coloured) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        std::uint32_t v = 0xFFFFFFFFu;
        for (int sx = columns[i].first; sx < columns[i].last; ++sx)
            v &= rowAnd[std::size_t(sx)];
        coloured[i] = (ink | v) & 0xFFFFFFu;
    }
}

// A run [first, last) of drawn columns whose coloured value is not paper.
struct InkRun {
    int first, last;
};

void findInkRuns(const std::vector<std::uint32_t>& coloured, std::vector<InkRun>& runs) {
    runs.clear();
    const int n = int(coloured.size());
    for (int x = 0; x < n;) {
        while (x < n && coloured[std::size_t(x)] == 0xFFFFFFu)
            ++x;
        const int first = x;
        while (x < n && coloured[std::size_t(x)] != 0xFFFFFFu)
            ++x;
        if (first < x)
            runs.push_back({first, x});
    }
}

// The target pixels of a run ANDed with the coloured values in the canvas's own form:
// cutting to 5-6-5 commutes with AND, so the 5-6-5 word of (pixel & c) is word & word.
template <typename Pixel> void andRun(Pixel* out, const std::uint32_t* c, int n) {
    for (int i = 0; i < n; ++i)
        out[i] &= PixelCodec<Pixel>::store(fromArgb(c[i]));
}

} // namespace

void stampPicture(Canvas& target, const QImage& picture, const StampBox& box, Colour c) {
    if (box.width <= 0 || box.height <= 0 || picture.isNull())
        return;
    // Only the part of the box over the target is computed (cost: the visible drawn
    // pixels plus one pass over the source rows they cover).
    const std::int64_t x0 = std::max<std::int64_t>(box.left, 0);
    const std::int64_t x1 = std::min<std::int64_t>(box.left + box.width, target.width());
    const std::int64_t y0 = std::max<std::int64_t>(box.top, 0);
    const std::int64_t y1 = std::min<std::int64_t>(box.top + box.height, target.height());
    if (x0 >= x1 || y0 >= y1)
        return;

    const QImage src = picture.convertToFormat(QImage::Format_RGB32);
    const int sw = src.width(), sh = src.height();
    std::vector<SourceSpan> columns;
    columns.reserve(std::size_t(x1 - x0));
    for (std::int64_t x = x0; x < x1; ++x)
        columns.push_back(sourceSpan(x - box.left, box.width, sw));

    const std::uint32_t ink = toArgb(c) & 0xFFFFFFu;
    std::vector<std::uint32_t> rowAnd(std::size_t(sw), 0);
    // The coloured value of every drawn column for the current source rows, and its runs
    // of ink: an enlarged picture repeats each source row over several drawn rows, which
    // then only AND these runs into the target.
    std::vector<std::uint32_t> coloured(std::size_t(x1 - x0));
    std::vector<InkRun> runs;
    SourceSpan lastRows{-1, -1};
    for (std::int64_t y = y0; y < y1; ++y) {
        const SourceSpan rows = sourceSpan(y - box.top, box.height, sh);
        if (rows.first != lastRows.first || rows.last != lastRows.last) {
            andSourceRows(src, rows, rowAnd);
            colourColumns(rowAnd, columns, ink, coloured);
            findInkRuns(coloured, runs);
            lastRows = rows;
        }
        target.visit([&](auto pixels) {
            auto* out = pixels.row(int(y)) + x0;
            for (const InkRun& run : runs)
                andRun(out + run.first, coloured.data() + run.first, run.last - run.first);
        });
    }
}

} // namespace kelvane
