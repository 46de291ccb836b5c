#include "export/palette_rows.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace kelvane {

namespace {

// Looks colours up in the table, remembering the last one: a seal's rows are long runs of
// one colour, so nearly every pixel is found without a search.
class ColourIndexer {
public:
    explicit ColourIndexer(QList<QRgb>& table) : table_(table) {}

    // The index of c, appended to the table when new; -1 when the table is full.
    int indexOf(QRgb c) {
        if (c == last_ && lastIndex_ >= 0)
            return lastIndex_;
        qsizetype i = table_.indexOf(c);
        if (i < 0) {
            if (table_.size() == kPaletteLimit)
                return -1;
            table_.append(c);
            i = table_.size() - 1;
        }
        last_ = c;
        lastIndex_ = int(i);
        return lastIndex_;
    }

private:
    QList<QRgb>& table_;
    QRgb last_ = 0;
    int lastIndex_ = -1;
};

// Pixels as they go into the file: the colours the raster's pixels read back as, opaque.
template <typename Pixel> QRgb opaque(Pixel p) {
    return PixelCodec<Pixel>::argb(p);
}

// The first x in [from, w) whose pixel differs from run, or w. Blocks of the row are
// compared whole first: a seal's rows are mostly long runs, and a block test without an
// early exit is one the compiler turns into vector instructions.
template <typename Pixel> int endOfRun(const Pixel* p, int from, int w, Pixel run) {
    constexpr int kBlock = 16;
    int x = from;
    for (; x + kBlock <= w; x += kBlock) {
        Pixel differs = 0;
        for (int i = 0; i < kBlock; ++i)
            differs |= Pixel(p[x + i] ^ run);
        if (differs)
            break;
    }
    while (x < w && p[x] == run)
        ++x;
    return x;
}

// The colours of the raster, first seen first; false when there are too many.
template <typename Pixel>
bool collectColours(Canvas::Rows<const Pixel> raster, QList<QRgb>& table) {
    ColourIndexer indexer(table);
    const int w = raster.width, h = raster.height;
    for (int y = 0; y < h; ++y) {
        const Pixel* p = raster.row(y);
        for (int x = 0; x < w;) {
            const Pixel run = p[x];
            if (indexer.indexOf(opaque(run)) < 0)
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

// Eight pixels to a byte, the first in the high bit: set where the pixel is `one`. The
// comparisons go into a row of flags first, a loop the compiler does in vector registers.
template <typename Pixel>
void packOneBit(const Pixel* p, int w, QRgb one, std::vector<uchar>& flags, uchar* out) {
    flags.assign((std::size_t(w) + 7) / 8 * 8, 0);
    for (int x = 0; x < w; ++x)
        flags[std::size_t(x)] = uchar(opaque(p[x]) == one);
    for (std::size_t i = 0; i < flags.size(); i += 8)
        *out++ = packEightFlags(flags.data() + i);
}

// The rows of the file: the filter byte and the indices of each row, every byte written.
template <typename Pixel> void fillRows(Canvas::Rows<const Pixel> raster, PaletteRows& r) {
    auto* out = reinterpret_cast<uchar*>(r.data.data());
    ColourIndexer indexer(r.table);
    std::vector<uchar> flags;
    for (int y = 0; y < r.height; ++y, out += r.rowBytes + 1) {
        out[0] = 0;
        const Pixel* p = raster.row(y);
        if (r.table.size() == 1) {
            std::memset(out + 1, 0, std::size_t(r.rowBytes));
            continue;
        }
        if (r.depth == 1) {
            packOneBit(p, r.width, r.table[1], flags, out + 1); // index 1 is the set bit
            continue;
        }
        for (int x = 0; x < r.width; ++x)
            out[1 + x] = uchar(indexer.indexOf(opaque(p[x])));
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
