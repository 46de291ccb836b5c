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
    SourceSpan lastRows{-1, -1};
    for (std::int64_t y = y0; y < y1; ++y) {
        // AND of the source rows under this drawn row, reused while enlarging repeats rows.
        const SourceSpan rows = sourceSpan(y - box.top, box.height, sh);
        if (rows.first != lastRows.first || rows.last != lastRows.last) {
            std::fill(rowAnd.begin(), rowAnd.end(), 0xFFFFFFFFu);
            for (int sy = rows.first; sy < rows.last; ++sy) {
                const auto* s = reinterpret_cast<const std::uint32_t*>(src.constScanLine(sy));
                for (int sx = 0; sx < sw; ++sx)
                    rowAnd[std::size_t(sx)] &= s[sx];
            }
            lastRows = rows;
        }
        std::uint32_t* out = target.row(int(y));
        for (std::int64_t x = x0; x < x1; ++x) {
            const SourceSpan cols = columns[std::size_t(x - x0)];
            std::uint32_t v = 0xFFFFFFFFu;
            for (int sx = cols.first; sx < cols.last; ++sx)
                v &= rowAnd[std::size_t(sx)];
            const std::uint32_t coloured = (ink | v) & 0xFFFFFFu;
            if (coloured == 0xFFFFFFu)
                continue; // paper: the target keeps its pixel
            const std::uint32_t anded = out[x] & coloured;
            out[x] = toArgb(target.stored(fromArgb(anded)));
        }
    }
}

} // namespace kelvane
