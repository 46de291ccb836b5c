#include "centre/picture_stamp.h"

#include <algorithm>
#include <array>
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

// The picture's rows as 32-bit colours. A one-bit picture (the emblem, every picture
// made one-coloured by its threshold) is read through its two colours a row at a time;
// any other is copied to 32 bits whole first. Only the colours' RGB bits are used.
class SourceRows {
public:
    explicit SourceRows(const QImage& picture) {
        const QImage::Format f = picture.format();
        if ((f == QImage::Format_Mono || f == QImage::Format_MonoLSB) &&
            picture.colorCount() >= 2) {
            bits_ = picture;
            // The eight colours of each byte value, so that a row is read a byte at a time.
            const bool lowFirst = f == QImage::Format_MonoLSB;
            for (int b = 0; b < 256; ++b)
                for (int i = 0; i < 8; ++i)
                    byteColours_[std::size_t(b)][std::size_t(i)] =
                        picture.color((b >> (lowFirst ? i : 7 - i)) & 1);
            row_.resize(std::size_t(picture.width() + 7) / 8 * 8);
        } else {
            wide_ = picture.convertToFormat(QImage::Format_RGB32);
        }
    }
    int width() const { return bits_.isNull() ? wide_.width() : bits_.width(); }
    int height() const { return bits_.isNull() ? wide_.height() : bits_.height(); }

    // Row sy, width() colours (a one-bit row's last byte may add a few beyond them).
    const std::uint32_t* row(int sy) {
        if (bits_.isNull())
            return reinterpret_cast<const std::uint32_t*>(wide_.constScanLine(sy));
        const uchar* bits = bits_.constScanLine(sy);
        for (std::size_t i = 0; i < row_.size() / 8; ++i)
            std::copy_n(byteColours_[bits[i]].begin(), 8, row_.begin() + std::ptrdiff_t(8 * i));
        return row_.data();
    }

private:
    QImage wide_, bits_;
    std::array<std::array<std::uint32_t, 8>, 256> byteColours_{};
    std::vector<std::uint32_t> row_;
};

// The AND of the source rows [rows.first, rows.last) for every source column.
void andSourceRows(SourceRows& src, SourceSpan rows, std::vector<std::uint32_t>& rowAnd) {
    std::fill(rowAnd.begin(), rowAnd.end(), 0xFFFFFFFFu);
    const std::size_t sw = rowAnd.size();
    for (int sy = rows.first; sy < rows.last; ++sy) {
        const std::uint32_t* s = src.row(sy);
        for (std::size_t sx = 0; sx < sw; ++sx)
            rowAnd[sx] &= s[sx];
    }
}

// A run [first, last) of drawn columns whose coloured value is not paper.
struct InkRun {
    int first, last;
};

// The part of the box over the target, and the source columns its drawn columns cover.
struct StampColumns {
    std::int64_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    std::vector<SourceSpan> columns; // one per drawn column from x0
    // Enlarged: each drawn column shows one source column, and source column s shows in
    // the drawn columns [firstDrawn[s], firstDrawn[s + 1]).
    bool enlarged = false;
    std::vector<int> firstDrawn;
    bool blocksOfTwoAtMost = false; // each drawn column shows one or two source columns

    StampColumns(const StampBox& box, int sourceWidth, QSize target) {
        x0 = std::max<std::int64_t>(box.left, 0);
        x1 = std::min<std::int64_t>(box.left + box.width, target.width());
        y0 = std::max<std::int64_t>(box.top, 0);
        y1 = std::min<std::int64_t>(box.top + box.height, target.height());
        if (x0 >= x1 || y0 >= y1)
            return;
        columns.reserve(std::size_t(x1 - x0));
        for (std::int64_t x = x0; x < x1; ++x)
            columns.push_back(sourceSpan(x - box.left, box.width, sourceWidth));
        enlarged = box.width >= sourceWidth;
        blocksOfTwoAtMost = 2 * box.width >= sourceWidth;
        if (!enlarged)
            return;
        firstDrawn.resize(std::size_t(sourceWidth) + 1);
        int d = 0;
        for (int s = 0; s <= sourceWidth; ++s) {
            while (d < int(columns.size()) && columns[std::size_t(d)].first < s)
                ++d;
            firstDrawn[std::size_t(s)] = d;
        }
    }
    bool empty() const { return columns.empty(); }
};

// One drawn row: the drawn columns' coloured values in the target's own pixel form, and
// their runs of ink. Ink turns the ink colour and paper stays white (c | v), v the AND of
// the drawn column's block of source pixels. Cutting to 5-6-5 commutes with AND, so the 5-6-5 word
// of (target & value) is the AND of the two words: a drawn row only ANDs words into words.
template <typename Pixel> class StampRow {
public:
    static constexpr Pixel kPaper = PixelCodec<Pixel>::kWhite;

    void take(const std::vector<std::uint32_t>& rowAnd, std::uint32_t ink, const StampColumns& g) {
        values_.resize(g.columns.size());
        runs_.clear();
        if (g.enlarged)
            takeEnlarged(rowAnd, ink, g);
        else
            takeBlocks(rowAnd, ink, g);
    }

    void andInto(Pixel* out) const {
        for (const InkRun& run : runs_)
            for (int x = run.first; x < run.last; ++x)
                out[x] &= values_[std::size_t(x)];
    }

private:
    static Pixel colour(std::uint32_t ink, std::uint32_t v) {
        return PixelCodec<Pixel>::store(fromArgb((ink | v) & 0xFFFFFFu));
    }

    // The runs of ink are found among the source's few columns and only their drawn
    // columns are filled in: most of an emblem's row is paper.
    void takeEnlarged(const std::vector<std::uint32_t>& rowAnd, std::uint32_t ink,
                      const StampColumns& g) {
        source_.resize(rowAnd.size());
        for (std::size_t sx = 0; sx < rowAnd.size(); ++sx)
            source_[sx] = colour(ink, rowAnd[sx]);
        const int sw = int(source_.size());
        for (int s = 0; s < sw;) {
            while (s < sw && source_[std::size_t(s)] == kPaper)
                ++s;
            const int first = s;
            while (s < sw && source_[std::size_t(s)] != kPaper)
                ++s;
            const int d0 = g.firstDrawn[std::size_t(first)], d1 = g.firstDrawn[std::size_t(s)];
            if (d0 >= d1)
                continue;
            for (int d = d0; d < d1; ++d)
                values_[std::size_t(d)] = source_[std::size_t(g.columns[std::size_t(d)].first)];
            runs_.push_back({d0, d1});
        }
    }

    // A shrunk picture's many source columns are coloured only once ANDed into blocks.
    void takeBlocks(const std::vector<std::uint32_t>& rowAnd, std::uint32_t ink,
                    const StampColumns& g) {
        // Paper columns are passed over before any colour is made of them: a shrunk
        // picture is drawn anew for every drawn row, and most of its row is paper.
        const int n = int(g.columns.size());
        for (int i = 0; i < n; ++i) {
            const SourceSpan block = g.columns[std::size_t(i)];
            // A block of one or two pixels (shrunk to no less than half) is its first and
            // last pixel, read without a loop whose length changes from column to column.
            std::uint32_t v =
                rowAnd[std::size_t(block.first)] & rowAnd[std::size_t(block.last - 1)];
            if (!g.blocksOfTwoAtMost)
                for (int sx = block.first + 1; sx < block.last - 1; ++sx)
                    v &= rowAnd[std::size_t(sx)];
            if (((ink | v) & 0xFFFFFFu) == 0xFFFFFFu)
                continue;
            values_[std::size_t(i)] = colour(ink, v);
            if (!runs_.empty() && runs_.back().last == i)
                ++runs_.back().last;
            else
                runs_.push_back({i, i + 1});
        }
    }

    std::vector<Pixel> source_, values_;
    std::vector<InkRun> runs_;
};

template <typename Pixel>
void stampRows(Canvas::Rows<Pixel> target, SourceRows& src, const StampBox& box,
               const StampColumns& g, std::uint32_t ink) {
    std::vector<std::uint32_t> rowAnd(std::size_t(src.width()), 0);
    // An enlarged picture repeats each source row over several drawn rows, which then
    // only AND its runs of ink into the target.
    StampRow<Pixel> row;
    SourceSpan lastRows{-1, -1};
    for (std::int64_t y = g.y0; y < g.y1; ++y) {
        const SourceSpan rows = sourceSpan(y - box.top, box.height, src.height());
        if (rows.first != lastRows.first || rows.last != lastRows.last) {
            andSourceRows(src, rows, rowAnd);
            row.take(rowAnd, ink, g);
            lastRows = rows;
        }
        row.andInto(target.row(int(y)) + g.x0);
    }
}

} // namespace

void stampPicture(Canvas& target, const QImage& picture, const StampBox& box, Colour c) {
    if (box.width <= 0 || box.height <= 0 || picture.isNull())
        return;
    // Only the part of the box over the target is computed (cost: the visible drawn
    // pixels plus one pass over the source rows they cover).
    const StampColumns g(box, picture.width(), target.rect().size());
    if (g.empty())
        return;
    SourceRows src(picture);
    const std::uint32_t ink = toArgb(c) & 0xFFFFFFu;
    target.visit([&](auto rows) { stampRows(rows, src, box, g, ink); });
}

} // namespace kelvane
