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

// Pixels are handled in blocks of this many: a loop of a fixed count with no early exit is
// one the compiler turns into vector instructions. A multiple of 8, so that a block of
// one-bit pixels fills whole bytes.
constexpr int kBlock = 32;

// The first x in [from, w) whose pixel's key differs from run, or w.
template <typename Pixel> int endOfRun(const Pixel* p, int from, int w, Pixel run) {
    int x = from;
    for (; x + kBlock <= w; x += kBlock) {
        Pixel differs = 0;
        for (int i = 0; i < kBlock; ++i)
            differs |= Pixel(keyOf(p[x + i]) ^ run);
        if (differs)
            break;
    }
    while (x < w && keyOf(p[x]) == run)
        ++x;
    return x;
}

// The colours of the raster, first seen first; false when there are too many.
template <typename Pixel>
bool collectColours(Canvas::Rows<const Pixel> raster, QList<QRgb>& table) {
    ColourIndexer<Pixel> indexer(table);
    const int w = raster.width, h = raster.height;
    for (int y = 0; y < h; ++y) {
        const Pixel* p = raster.row(y);
        for (int x = 0; x < w;) {
            const Pixel run = keyOf(p[x]);
            if (indexer.indexOf(run) < 0)
                return false;
            x = endOfRun(p, x + 1, w, run);
        }
    }
    return true;
}

// Eight 0/1 bytes, the first lowest in memory, as one byte with the first in the high bit:
// the multiplier moves byte i's bit to bit 63 - i, and no two partial products overlap.
inline uchar packEightFlags(const uchar* flags) {
    static_assert(std::endian::native == std::endian::little, "flags are read lowest byte first");
    std::uint64_t v;
    std::memcpy(&v, flags, sizeof v);
    return uchar((v * 0x8040201008040201ull) >> 56);
}

// Eight pixels to a byte, the first in the high bit: set where the pixel's key is `one`.
template <typename Pixel> void packOneBit(const Pixel* p, int w, Pixel one, uchar* out) {
    uchar flags[kBlock];
    int x = 0;
    for (; x + kBlock <= w; x += kBlock) {
        for (int i = 0; i < kBlock; ++i)
            flags[i] = uchar(keyOf(p[x + i]) == one);
        for (int i = 0; i < kBlock; i += 8)
            *out++ = packEightFlags(flags + i);
    }
    if (x == w)
        return;
    std::fill(std::begin(flags), std::end(flags), uchar(0));
    for (int i = 0; x + i < w; ++i)
        flags[i] = uchar(keyOf(p[x + i]) == one);
    for (int i = 0; i < (w - x + 7) / 8; ++i)
        *out++ = packEightFlags(flags + 8 * i);
}

// A byte per pixel: each run of one key is one index, written at once.
template <typename Pixel>
void indexRow(const Pixel* p, int w, ColourIndexer<Pixel>& indexer, uchar* out) {
    for (int x = 0; x < w;) {
        const Pixel run = keyOf(p[x]);
        const int end = endOfRun(p, x + 1, w, run);
        std::memset(out + x, indexer.indexOf(run), std::size_t(end - x));
        x = end;
    }
}

// The rows of the file: the filter byte and the indices of each row, every byte written.
template <typename Pixel> void fillRows(Canvas::Rows<const Pixel> raster, PaletteRows& r) {
    auto* out = reinterpret_cast<uchar*>(r.data.data());
    ColourIndexer<Pixel> indexer(r.table);
    // Index 1 is the set bit of a one-bit picture.
    const Pixel one =
        r.table.size() > 1 ? keyOf(PixelCodec<Pixel>::store(fromArgb(r.table[1]))) : Pixel(0);
    for (int y = 0; y < r.height; ++y, out += r.rowBytes + 1) {
        out[0] = 0;
        const Pixel* p = raster.row(y);
        if (r.table.size() == 1)
            std::memset(out + 1, 0, std::size_t(r.rowBytes));
        else if (r.depth == 1)
            packOneBit(p, r.width, one, out + 1);
        else
            indexRow(p, r.width, indexer, out + 1);
    }
}

} // namespace

std::optional<PaletteRows> paletteRows(const Canvas& raster) {
    PaletteRows r;
    r.width = raster.width();
    r.height = raster.height();
    if (r.width <= 0 || r.height <= 0 ||
        !raster.visit([&](auto rows) { return collectColours(rows, r.table); }))
        return std::nullopt;
    r.depth = r.table.size() <= 2 ? 1 : 8;
    r.rowBytes = r.depth == 1 ? (qsizetype(r.width) + 7) / 8 : qsizetype(r.width);
    r.data = QByteArray(qsizetype(r.height) * (r.rowBytes + 1), Qt::Uninitialized);
    raster.visit([&](auto rows) { fillRows(rows, r); });
    return r;
}

QImage paletteRowsImage(const PaletteRows& rows) {
    QImage img(rows.width, rows.height,
               rows.depth == 1 ? QImage::Format_Mono : QImage::Format_Indexed8);
    img.setColorTable(rows.table.size() == 1 ? QList<QRgb>{rows.table[0], rows.table[0]}
                                             : rows.table);
    for (int y = 0; y < rows.height; ++y)
        std::memcpy(img.scanLine(y), rows.row(y), std::size_t(rows.rowBytes));
    return img;
}

} // namespace kelvane
