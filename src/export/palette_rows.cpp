#include "export/palette_rows.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace kelvane {

namespace {

// The raster's pixels are compared as the words it stores, not as colours: each word reads
// back as one colour and no two as the same one, once the unused alpha byte of a 32-bit
// word is set (Qt keeps it set, but a picture handed in may not). A 5-6-5 word is its own
// key, so the loops below never widen a pixel.
constexpr std::uint16_t keyOf(std::uint16_t p) {
    return p;
}
constexpr std::uint32_t keyOf(std::uint32_t p) {
    return p | 0xFF000000u;
}

// The colour that goes into the file for a key: the one the raster's pixel reads back as.
template <typename Pixel> QRgb colourOfKey(Pixel key) {
    return PixelCodec<Pixel>::argb(key);
}

// Looks keys up in the table, remembering the last one: a seal's rows are long runs of
// one colour, so nearly every run is found without a search. The file's colours are kept
// beside the keys in the same order.
template <typename Pixel> class ColourIndexer {
public:
    explicit ColourIndexer(QList<QRgb>& table) : table_(table) {
        for (QRgb c : table)
            keys_.push_back(keyFromColour(c));
    }

    // The index of key, appended to the table when new; -1 when the table is full.
    int indexOf(Pixel key) {
        if (key == last_ && lastIndex_ >= 0)
            return lastIndex_;
        const auto i = int(std::find(keys_.begin(), keys_.end(), key) - keys_.begin());
        if (i == int(keys_.size())) {
            if (table_.size() == kPaletteLimit)
                return -1;
            keys_.push_back(key);
            table_.append(colourOfKey(key));
        }
        last_ = key;
        lastIndex_ = i;
        return i;
    }

private:
    // Every colour of the table came from a key, so storing it again gives that key back.
    static Pixel keyFromColour(QRgb c) { return keyOf(PixelCodec<Pixel>::store(fromArgb(c))); }

    QList<QRgb>& table_;
    std::vector<Pixel> keys_;
    Pixel last_ = 0;
    int lastIndex_ = -1;
};

// Runs are measured in blocks of this many pixels: a loop of a fixed count with no early
// exit is one the compiler turns into vector instructions.
constexpr int kBlock = 32;

// The first x in [from, w) whose pixel's key differs from run, or w. Each block's pixels
// are compared into a row of 0/1 bytes, eight of which are then read as one word: the
// first differing pixel is its lowest set byte, found without a pixel-by-pixel search.
template <typename Pixel> int endOfRun(const Pixel* p, int from, int w, Pixel run) {
    static_assert(std::endian::native == std::endian::little, "flags are read lowest byte first");
    int x = from;
    for (; x + kBlock <= w; x += kBlock) {
        uchar differs[kBlock];
        for (int i = 0; i < kBlock; ++i)
            differs[i] = uchar(keyOf(p[x + i]) != run);
        for (int i = 0; i < kBlock; i += 8) {
            std::uint64_t eight;
            std::memcpy(&eight, differs + i, sizeof eight);
            if (eight)
                return x + i + std::countr_zero(eight) / 8;
        }
    }
    while (x < w && keyOf(p[x]) == run)
        ++x;
    return x;
}

// Sets pixels [from, to) of a row of one-bit pixels, the first pixel in the high bit.
void setBits(uchar* row, int from, int to) {
    const auto mask = [](int first, int last) { // bits first..last of one byte, 0 = high
        return uchar((0xFFu >> first) & (0xFFu << (7 - last)));
    };
    const int b0 = from / 8, b1 = (to - 1) / 8;
    if (b0 == b1) {
        row[b0] |= mask(from % 8, (to - 1) % 8);
        return;
    }
    row[b0] |= mask(from % 8, 7);
    std::memset(row + b0 + 1, 0xFF, std::size_t(b1 - b0 - 1));
    row[b1] |= mask(0, (to - 1) % 8);
}

enum class RowResult { Written, NeedsBytes, TooManyColours };

// One row's indices, a run of one colour at a time (a seal's rows are a few long runs):
// one bit a pixel while the picture has at most two colours, else a byte. NeedsBytes when
// a third colour turns up in one-bit rows.
template <typename Pixel>
RowResult writeRow(const Pixel* p, int w, int depth, ColourIndexer<Pixel>& indexer, uchar* out) {
    if (depth == 1)
        std::memset(out, 0, (std::size_t(w) + 7) / 8);
    for (int x = 0; x < w;) {
        const Pixel run = keyOf(p[x]);
        const int end = endOfRun(p, x + 1, w, run);
        const int i = indexer.indexOf(run);
        if (i < 0)
            return RowResult::TooManyColours;
        if (depth == 8)
            std::memset(out + x, i, std::size_t(end - x));
        else if (i > 1)
            return RowResult::NeedsBytes;
        else if (i == 1)
            setBits(out, x, end);
        x = end;
    }
    return RowResult::Written;
}

// The bytes of rows [0, height) of one-bit rows as one byte a pixel, each with its filter
// byte: what a picture with a third colour needs for the rows that had only two.
QByteArray widenedRows(const PaletteRows& r, int height) {
    const qsizetype rowBytes = r.width;
    QByteArray data(qsizetype(r.height) * (rowBytes + 1), Qt::Uninitialized);
    auto* out = reinterpret_cast<uchar*>(data.data());
    for (int y = 0; y < height; ++y, out += rowBytes + 1) {
        const uchar* bits = r.row(y);
        out[0] = 0;
        for (int x = 0; x < r.width; ++x)
            out[1 + x] = uchar((bits[x / 8] >> (7 - x % 8)) & 1);
    }
    return data;
}

// The rows of the file, the filter byte and the indices of each row, every byte written,
// in one pass over the raster: each row's colours are found and its indices written run by
// run. The rows start as one bit a pixel and become a byte a pixel when a third colour
// turns up.
template <typename Pixel> bool fillRows(Canvas::Rows<const Pixel> raster, PaletteRows& r) {
    ColourIndexer<Pixel> indexer(r.table);
    r.depth = 1;
    r.rowBytes = (qsizetype(r.width) + 7) / 8;
    r.data = QByteArray(qsizetype(r.height) * (r.rowBytes + 1), Qt::Uninitialized);
    for (int y = 0; y < r.height; ++y) {
        const Pixel* p = raster.row(y);
        const auto rowAt = [&] {
            uchar* out = reinterpret_cast<uchar*>(r.data.data()) + y * (r.rowBytes + 1);
            out[0] = 0; // the row filter "None"
            return out + 1;
        };
        RowResult written = writeRow(p, r.width, r.depth, indexer, rowAt());
        if (written == RowResult::NeedsBytes) {
            r.data = widenedRows(r, y);
            r.depth = 8;
            r.rowBytes = r.width;
            written = writeRow(p, r.width, r.depth, indexer, rowAt());
        }
        if (written == RowResult::TooManyColours)
            return false;
    }
    return true;
}

} // namespace

std::optional<PaletteRows> paletteRows(const Canvas& raster) {
    PaletteRows r;
    r.width = raster.width();
    r.height = raster.height();
    if (r.width <= 0 || r.height <= 0 ||
        !raster.visit([&](auto rows) { return fillRows(rows, r); }))
        return std::nullopt;
    return r;
}

QImage paletteRowsImage(const PaletteRows& rows) {
    QImage img(rows.width, rows.height,
               rows.depth == 1 ? QImage::Format_Mono : QImage::Format_Indexed8);
    img.setColorTable(rows.table.size() == 1 ? QList<QRgb>{rows.table[0], rows.table[0]}
                                             : rows.table);
    // The padding after each row's pixels is zeroed: image writers put whole rows into the
    // file, and a new QImage's memory holds whatever was there before.
    const auto padding = std::size_t(img.bytesPerLine() - rows.rowBytes);
    for (int y = 0; y < rows.height; ++y) {
        uchar* line = img.scanLine(y);
        std::memcpy(line, rows.row(y), std::size_t(rows.rowBytes));
        std::memset(line + rows.rowBytes, 0, padding);
    }
    return img;
}

} // namespace kelvane
